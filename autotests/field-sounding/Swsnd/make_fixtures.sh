#!/bin/bash
# Writes the fixture drives and expected files of the Swsnd scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

B=Brenhol/Vemtra2017
W=$B/A2017
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2017

base() {
  put "$1/$W/VeskSiti.tmp" <<'EOS'
VEMTRA-SITE 2017 現場W
No.1 SWS
0.00
5.00
EOS
  printf '%s\n' "[天候]" "晴" "雨" "[END]" | put "$1/$B/CommonDic.txt"
}

header() {
  echo "<試験情報>"
  echo "<載荷装置の種類>$1</載荷装置の種類>"
  echo "<回転装置の種類>$2</回転装置の種類>"
  echo "<天候>$3</天候>"
}
# block Wsw Na D L Nsw remark
block() {
  echo "<測定>"
  echo "<荷重>$1</荷重>"
  echo "<半回転数>$2</半回転数>"
  echo "<貫入深さ>$3</貫入深さ>"
  echo "<貫入量>$4</貫入量>"
  echo "<貫入量1m当たりの半回転数>$5</貫入量1m当たりの半回転数>"
  echo "<記事>$6</記事>"
  echo "</測定>"
}
graphs() {
  echo '<グラフ DTD_version="04">'
  echo "<グラフ基本情報>"
  echo "<グラフ番号>1</グラフ番号>"
  echo "<繰返し番号>1</繰返し番号>"
  echo "<グラフタイトル>Wswの深さ分布図</グラフタイトル>"
  echo "<グラフの向き>0</グラフの向き>"
  echo "</グラフ基本情報>"
  echo "<イメージファイル名>GR0101.TIF</イメージファイル名>"
  echo "</グラフ>"
}
trailer() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</スウェーデン式サウンディング試験データシート情報>"
}

base fixtures/new/d

# full: a sheet as we write it
full_sheet() {
  header 人力 自動 晴
  block 1000 0 0.25 25.0 0 ストン
  block 750 12 0.50 25.0 48 "砂音(ガリガリ)"
  block 1000 30 0.75 25.0 120 "a&lt;b"
  graphs
  trailer "晴れ &amp; 無風"
}
base fixtures/full/d
full_sheet | put "fixtures/full/d/$W/Swsnd.tmp"
full_sheet | put expected/full.tmp
graphs | put expected/full_graph.tmp
# the full sheet and a depth typed over row 2 that its overwrite refused, added
{ full_sheet | sed '/^<グラフ /,$d'; block 500 12 3.33 258.0 48 "砂音(ガリガリ)"; graphs; trailer "晴れ &amp; 無風"; } \
  | put expected/new_key_after_refusal.tmp

# nodepth: the second block has an empty depth and is dropped on reading (told)
base fixtures/nodepth/d
{ header "" "" ""; block 750 1 0.25 25.0 "" ""; block 750 2 "" "" "" ""; block 750 3 0.50 25.0 "" ""; trailer ""; } \
  | put "fixtures/nodepth/d/$W/Swsnd.tmp"
{ header "" "" ""; block 750 1 0.25 25.0 "" ""; block 750 3 0.50 25.0 "" ""; trailer ""; } | put expected/nodepth.tmp

# export: an instrument export file in place of the sheet
export_file() {
  echo '$$_SWCKRAMO3 2024/05/01'
  echo "ignored,line"
  echo '$$Z'
  for i in $(seq 1 15); do echo "header $i"; done
  echo "おもり"
  echo "ハンドル"
  echo "曇"
  echo '$$A'
  echo "2.5,10,0.25,0.234,40,砂音,7,8,9,10,11,12,13"
  echo "0.75,\"2,0\",0.50,0.25,,\"x,y\""
  echo "abc,1,0.75,0.25"
  echo "1,1,1.00,0.25"
}
base fixtures/export/d
export_file | put "fixtures/export/d/$W/Swsnd.tmp"

# export_lf: the same export file with LF line ends
base fixtures/export_lf/d
export_file | iconv -f UTF-8 -t CP932 > "fixtures/export_lf/d/$W/Swsnd.tmp"
{ header おもり ハンドル 曇
  block 2500 10 0.25 25.0 40 砂音
  block 750 "2,0" 0.50 25.0 "" "x,y"
  echo "</試験情報>"; echo "<コメント></コメント>"; echo "</スウェーデン式サウンディング試験データシート情報>"; } | put expected/export.tmp

# export1352: 1352 A rows, one beyond the table
base fixtures/export1352/d
{ echo '$$_SWJKRAMO3'; echo '$$A'; for i in $(seq 1 1352); do echo "1,1,$i"; done; } | put "fixtures/export1352/d/$W/Swsnd.tmp"

# full1351: every row used
base fixtures/full1351/d
{ header "" "" ""; for i in $(seq 1 1351); do block 750 1 "$i" "" "" ""; done; trailer ""; } | put "fixtures/full1351/d/$W/Swsnd.tmp"

# typed: depths 1.25, 1.00, 1.50 added in that order
{ header 自動 人力 雨
  block 750 4 1.00 100.0 4 ""
  block 750 12 1.25 25.0 48 ""
  block 750 8 1.50 25.0 32 砂
  trailer "メモ"; } | put expected/typed.tmp

# empty: no rows, one empty block
{ header "" "" ""; echo "<測定>"; echo "</測定>"; trailer ""; } | put expected/empty.tmp

# gap: rows 1 and 3 used, row 2 without any text
{ header "" "" ""; block 750 2 0.50 50.0 "" ""; block "" "" 1.00 50.0 "" ""; trailer ""; } | put expected/gap.tmp

# graph: the full sheet with a second graph
{ header 人力 自動 晴
  block 1000 0 0.25 25.0 0 ストン
  block 750 12 0.50 25.0 48 "砂音(ガリガリ)"
  block 1000 30 0.75 25.0 120 "a&lt;b"
  graphs
  echo '<グラフ DTD_version="04">'
  echo "<グラフ基本情報>"
  echo "<グラフ番号>2</グラフ番号>"
  echo "<繰返し番号>1</繰返し番号>"
  echo "<グラフタイトル>Nswの深さ分布図</グラフタイトル>"
  echo "<グラフの向き>0</グラフの向き>"
  echo "</グラフ基本情報>"
  echo "<イメージファイル名>GR0201.JPG</イメージファイル名>"
  echo "</グラフ>"
  trailer "晴れ &amp; 無風"; } | put expected/graph.tmp

# unkeyed: the full sheet with a fourth row, first typed without a depth
{ header 人力 自動 晴
  block 1000 0 0.25 25.0 0 ストン
  block 750 12 0.50 25.0 48 "砂音(ガリガリ)"
  block 1000 30 0.75 25.0 120 "a&lt;b"
  block 750 "" 1.00 25.0 "" 追記
  graphs
  trailer "晴れ &amp; 無風"; } | put expected/unkeyed.tmp

# over1352: 1352 blocks, one more than the grid's 1351 rows, each 25 cm deeper
base fixtures/over1352/d
{ header "" "" ""
  for i in $(seq 1 1352); do block 750 1 "$(printf '%d.%02d' $((i * 25 / 100)) $((i * 25 % 100)))" 25.0 "" ""; done
  trailer ""; } | put "fixtures/over1352/d/$W/Swsnd.tmp"

# looked: L and Nsw stored in other forms than the working-out writes them
# ("25" for 25.0, "48.0" for 48); OK keeps them, as they equal the depths
base fixtures/looked/d
{ header 人力 自動 晴
  block 1000 0 0.25 25 0 ストン
  block 750 12 0.50 25 48.0 ""
  block 1000 30 0.75 25.00 120 ""
  trailer ""; } | put "fixtures/looked/d/$W/Swsnd.tmp"

# stored_depth_states: the looked sheet after an add at 1.00 m and the stored
# 0.50 and 0.75 m records overwritten with a new Na (a stored depth typed
# shows its record: their depths and L stay as stored)
{ header 人力 自動 晴
  block 1000 0 0.25 25 0 ストン
  block 750 14 0.50 25 48.0 ""
  block 1000 31 0.75 25.00 120 ""
  block 500 10 1.00 25.0 "" ""
  trailer ""; } | put expected/stored_depth_states.tmp

# proposed_depth: five rows typed from a first start, each at the depth proposed
{ header "" "" ""
  block 750 4 0.25 25.0 16 ""
  block 750 5 0.50 25.0 20 ""
  block 750 6 0.75 25.0 24 ""
  block 750 8 1.00 25.0 32 ""
  block 750 10 1.25 25.0 40 ""
  trailer ""; } | put expected/proposed_depth.tmp

# neighbour_depth: the full sheet with Nsw computed, the 0.50 m depth made
# 0.60 m in its cell and the 0.25 m step deleted: each L follows the depth
# above it, each Nsw its L
{ header 人力 自動 晴
  block 750 12 0.60 60.0 20 "砂音(ガリガリ)"
  block 1000 30 0.75 15.0 200 "a&lt;b"
  graphs
  trailer "晴れ &amp; 無風"; } | put expected/neighbour_depth.tmp

# two depths typed one after another on a new sheet, the second added
{
  header "" "" ""
  block 1000 12 0.25 25.0 "" ""
  block 1000 20 0.50 25.0 "" ""
  trailer ""
} | put expected/depths_typed.tmp

# the full sheet and the next depth typed over row 0.50 clicked (its
# shown L, Nsw and remark go with it), added: row 0.50 as it was
{ full_sheet | sed '/^<グラフ /,$d'; block 500 30 1.00 25.0 48 "砂音(ガリガリ)"; graphs; trailer "晴れ &amp; 無風"; } \
  | put expected/shown_depth_left_by_next_depth.tmp
