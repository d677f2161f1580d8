#!/bin/bash
# Writes the fixture drives and expected files of the Mccpt scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

B=Brenhol/Vemtra2017
W=$B/A2017
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2017

site() {
  put "$1/$W/VeskSiti.tmp" <<'EOS'
VEMTRA-SITE 2017 現場S
No.5 コーン
0.00
3.20
EOS
}
dictionary() {
  echo "//共通辞書"
  echo "[天候]"
  echo "晴"
  echo "曇"
  echo "[貫入試験記事]"
  for w in "$@"; do echo "$w"; done
  echo "砂混り"
  echo "[END]"
}
base() {
  site "$1"
  dictionary | put "$1/$B/CommonDic.txt"
}

# header VALUES(9)
header() {
  local -a e=(試験機の種類 計測装置容量 較正係数 内管質量 マントルコーン質量 コーン底面積 貫入速度 最終貫入深さ 天候)
  echo "<試験情報>"
  for i in 0 1 2 3 4 5 6 7 8; do echo "<${e[$i]}>${1:-}</${e[$i]}>"; shift || true; done
}
# block VALUES(6)
block() {
  local -a e=(測定深さ 内管本数 計測装置読み値 圧入力 コーン貫入抵抗 記事)
  echo "<測定>"
  for i in 0 1 2 3 4 5; do echo "<${e[$i]}>${1:-}</${e[$i]}>"; shift || true; done
  echo "</測定>"
}
# trailer GRAPH(5) COMMENT
trailer() {
  graph "$1" "$2" "$3" "$4" "$5"
  echo "</試験情報>"
  echo "<コメント>$6</コメント>"
  echo "</機械式コーン貫入試験データシート情報>"
}

# new: no sheet
base fixtures/new/d

# full: a sheet as we write it (rows sorted, every element), and the same
# with two comment lines
full_sheet() {
  header 1 20 1.5 2.3 0.85 10 1 3.20 晴
  block 0.20 1 12 18 1.8 砂混り
  block 0.40 2 20 30 3.0 "a&amp;b"
  block 1.00 5 8 12 1.2 ""
  trailer 1 1 コーン貫入抵抗の深さ分布図 0 GR0101.TIF "現場 &lt;北&gt;"
}
base fixtures/full/d
full_sheet | put "fixtures/full/d/$W/Mccpt.tmp"
full_sheet | put expected/full.tmp
# started_row: the full sheet and 1.50 typed into the free row
{ header 1 20 1.5 2.3 0.85 10 1 3.20 晴
  block 0.20 1 12 18 1.8 砂混り
  block 0.40 2 20 30 3.0 "a&amp;b"
  block 1.00 5 8 12 1.2 ""
  block 1.50 6 10 "" "" ""
  trailer 1 1 コーン貫入抵抗の深さ分布図 0 GR0101.TIF "現場 &lt;北&gt;"
} | put expected/started_row.tmp
# key_after_add: the full sheet, 1.50 added, the reading at 0.40 corrected
{ header 1 20 1.5 2.3 0.85 10 1 3.20 晴
  block 0.20 1 12 18 1.8 砂混り
  block 0.40 2 21 30 3.0 "a&amp;b"
  block 1.00 5 8 12 1.2 ""
  block 1.50 6 10 "" "" ""
  trailer 1 1 コーン貫入抵抗の深さ分布図 0 GR0101.TIF "現場 &lt;北&gt;"; } | put expected/key_after_add.tmp
# nofirst: the full sheet without its first line "<試験情報>"
base fixtures/nofirst/d
full_sheet | tail -n +2 | put "fixtures/nofirst/d/$W/Mccpt.tmp"
base fixtures/comments/d
{ header 1 20 1.5 "" "" "" "" "" 晴; block 0.20 1 12 18 1.8 ""
  echo '<グラフ DTD_version="04">'; echo "<グラフ基本情報>"; echo "<グラフ番号></グラフ番号>"; echo "<繰返し番号></繰返し番号>"
  echo "<グラフタイトル></グラフタイトル>"; echo "<グラフの向き></グラフの向き>"; echo "</グラフ基本情報>"
  echo "<イメージファイル名></イメージファイル名>"; echo "</グラフ>"; echo "</試験情報>"
  echo "<コメント>一行目</コメント>"; echo "<コメント>二行目</コメント>"; echo "</機械式コーン貫入試験データシート情報>"; } \
  | put "fixtures/comments/d/$W/Mccpt.tmp"
{ header 1 20 1.5 "" "" "" "" "" 晴; block 0.20 1 12 18 1.8 ""; trailer "" "" "" "" "" "一行目二行目"; } | put expected/comments.tmp

# typed: rows added 0.6, 0.2, 0.4 come out sorted, Qrd = K x D
{ header 2 100 1.5 "" "" "" "" "" 曇
  block 0.2 1 12 18 "" ""
  block 0.4 2 10 15 "" 礫混り
  block 0.6 3 "" "" "" ""
  trailer "" "" "" "" "" ""; } | put expected/typed.tmp
# The weather typed goes first in its section, the new remark first in its.
printf '%s\n' "//共通辞書" "[天候]" "曇" "晴" "[貫入試験記事]" "礫混り" "砂混り" "[END]" | put expected/typed_dic.txt

# full82: all 82 rows used
base fixtures/full82/d
{ header 1 20 1.5 "" "" "" "" "" ""
  for i in $(seq 1 82); do block "$(printf '%d.%02d' $((i / 10)) $(( (i % 10) * 10 )))" 1 "" "" "" ""; done
  trailer "" "" "" "" "" ""; } | put "fixtures/full82/d/$W/Mccpt.tmp"
{ header "" "" "" "" "" "" "" "" ""; trailer 1 2 コーン貫入抵抗の深さ分布図 0 GR0102.TIF ""; } | put expected/graph.tmp

# unkeyed: the full sheet with a remark in a block without a depth, last
# as the writer puts it
unkeyed_sheet() {
  header 1 20 1.5 2.3 0.85 10 1 3.20 晴
  block 0.20 1 12 18 1.8 砂混り
  block 0.40 2 20 30 3.0 "a&amp;b"
  block 1.00 5 8 12 1.2 ""
  block "" "" "" "" "" 追記
  trailer 1 1 コーン貫入抵抗の深さ分布図 0 GR0101.TIF "現場 &lt;北&gt;"
}
base fixtures/unkeyed/d
unkeyed_sheet | put "fixtures/unkeyed/d/$W/Mccpt.tmp"

# over83: 83 blocks, one more than the grid's 82 rows
base fixtures/over83/d
{ header 1 20 1.5 "" "" "" "" "" ""
  for i in $(seq 1 83); do block "$(printf '%d.%02d' $((i / 10)) $(( (i % 10) * 10 )))" 1 "" "" "" ""; done
  trailer "" "" "" "" "" ""; } | put "fixtures/over83/d/$W/Mccpt.tmp"

# looked: Qrd as stored, not as K x D would give it: 18.0 for 18, and a
# typed 29.5 where K x D gives 30
base fixtures/looked/d
{ header 1 20 1.5 "" "" "" "" "" 晴
  block 0.20 1 12 18.0 1.8 砂混り
  block 0.40 2 20 29.5 3.0 ""
  block 1.00 5 8 12 1.2 ""
  trailer 1 1 コーン貫入抵抗の深さ分布図 0 GR0101.TIF ""; } | put "fixtures/looked/d/$W/Mccpt.tmp"

# k_follows: the full sheet with K made 3 while 自動計算 is on: every row's
# Qrd follows it
{ header 1 20 3 2.3 0.85 10 1 3.20 晴
  block 0.20 1 12 36 1.8 砂混り
  block 0.40 2 20 60 3.0 "a&amp;b"
  block 1.00 5 8 24 1.2 ""
  trailer 1 1 コーン貫入抵抗の深さ分布図 0 GR0101.TIF "現場 &lt;北&gt;"; } | put expected/k_follows.tmp
