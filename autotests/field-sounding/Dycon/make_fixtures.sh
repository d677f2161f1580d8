#!/bin/bash
# Writes the fixture drives and expected files of the Dycon scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

B=Brenhol/Vemtra2026
W=$B/A2026
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2026

base() {
  put "$1/$W/VeskSiti.tmp" <<'EOS'
VEMTRA-SITE 2026 現場D
No.7 動的コーン
0.00
2.00
EOS
  # The weather words are not in order: the sorted combo orders them.
  printf '%s\n' "[天候]" "雨" "くもり" "晴れ" "[END]" | put "$1/$B/CommonDic.txt"
}

header() {
  echo "<試験情報>"
  echo "<試験深さ>$1</試験深さ>"
  echo "<ロッド長さ>$2</ロッド長さ>"
  echo "<天候>$3</天候>"
}
# block N length penetration Nd remark
block() {
  echo "<測定>"
  echo "<打撃回数>$1</打撃回数>"
  echo "<貫入長さ>$2</貫入長さ>"
  echo "<貫入量>$3</貫入量>"
  echo "<Nd>$4</Nd>"
  echo "<記事>$5</記事>"
  echo "</測定>"
}
# trailer GRAPH(5) COMMENT
trailer() {
  graph "$1" "$2" "$3" "$4" "$5"
  echo "</試験情報>"
  echo "<コメント>$6</コメント>"
  echo "</簡易動的コーン貫入試験データシート情報>"
}

base fixtures/new/d

full_sheet() {
  header 1.50 2.00 晴れ
  block 3 0 0 "" 表土
  block 5 45 45 11 ""
  block 6 100 55 11 "礫 &amp; 砂"
  trailer 1 1 深度-Ndグラフ 0 GR0101.TIF "comment"
}
base fixtures/full/d
full_sheet | put "fixtures/full/d/$W/Dycon.tmp"
full_sheet | put expected/full.tmp

# nolength: a block whose length was written in quotes by hand is not read (told)
base fixtures/nolength/d
{ header "" "" ""; block 3 0 0 "" ""; block 5 '"45"' 45 11 砂; block 6 100 55 11 ""; trailer "" "" "" "" "" ""; } \
  | put "fixtures/nolength/d/$W/Dycon.tmp"
{ header "" "" ""; block 3 0 0 "" ""; block 6 100 55 11 ""; trailer "" "" "" "" "" ""; } | put expected/nolength.tmp

# export: section C rows in cm
base fixtures/export/d
{ echo '$$_PDCKRAMO'
  echo '$$A'
  echo "9,9,9,9"
  echo '$$C'
  echo "5,4.5,4.5,11"
  echo "4,10,5.5,7,x"
  echo ",12,2,3"; } | put "fixtures/export/d/$W/Dycon.tmp"
{ header "" "" ""; block 5 45 45 11 ""; block 4 100 55 7 ""; trailer "" "" "" "" "" ""; } | put expected/export.tmp

# full100: every row used
base fixtures/full100/d
{ header "" "" ""; for i in $(seq 1 100); do block 1 "$i" "" "" ""; done; trailer "" "" "" "" "" ""; } \
  | put "fixtures/full100/d/$W/Dycon.tmp"

# full100_entry: the full100 sheet, the row of length 5 overwritten with N 7
{ header "" "" ""
  for i in $(seq 1 100); do block "$([ "$i" = 5 ] && echo 7 || echo 1)" "$i" "" "" ""; done
  trailer "" "" "" "" "" ""; } | put expected/full100_entry.tmp

# typed: lengths 0, 45, 100 with N 3, 5, 6 (added 100, 0, 45)
{ header 1.0 1.5 くもり
  block 3 0 0 "" ""
  block 5 45 45 11 ""
  block 6 100 55 11 締まる
  trailer "" "" "" "" "" ""; } | put expected/typed.tmp

# records_typed_count_first: N 6, 3, 5 over lengths 10, 20, 30, each typed
# count first
{ header "" "" ""; block 6 10 "" "" ""; block 3 20 "" "" ""; block 5 30 "" "" ""
  trailer "" "" "" "" "" ""; } | put expected/records_typed_count_first.tmp

# nd: N 1 over penetrations 200 and 201
{ header "" "" ""; block 1 200 200 1 ""; block 1 401 201 0 ""; trailer "" "" "" "" "" ""; } | put expected/nd.tmp

# gap: rows 1 and 3 used, row 2 without any text
{ header "" "" ""; block 5 45 45 11 ""; block "" 100 55 "" ""; trailer "" "" "" "" "" ""; } | put expected/gap.tmp

# empty: no rows
{ header "" "" ""; echo "<測定>"; echo "</測定>"; trailer "" "" "" "" "" ""; } | put expected/empty.tmp
{ header "" "" ""; echo "<測定>"; echo "</測定>"; trailer 1 1 深度-Ndグラフ 0 GR0101.TIF ""; } | put expected/graph.tmp

# unkeyed: the full sheet with a fourth row, first typed without a length
{ header 1.50 2.00 晴れ
  block 3 0 0 "" 表土
  block 5 45 45 11 ""
  block 6 100 55 11 "礫 &amp; 砂"
  block "" 150 "" "" 追記
  trailer 1 1 深度-Ndグラフ 0 GR0101.TIF "comment"; } | put expected/unkeyed.tmp

# over101: 101 blocks, one more than the grid's 100 rows, 10 mm each
base fixtures/over101/d
{ header "" "" ""; for i in $(seq 1 101); do block 1 "$((i * 10))" 10 10 ""; done; trailer "" "" "" "" "" ""; } \
  | put "fixtures/over101/d/$W/Dycon.tmp"

# looked: penetrations stored in another form than the working-out writes
# them ("45.0" for 45); OK keeps them, as they equal the lengths
looked_sheet() {
  header 1.50 2.00 晴れ
  block 3 0 0.0 "" 表土
  block 5 45 45.0 11 ""
  block 6 100 55.0 11 ""
  trailer 1 1 深度-Ndグラフ 0 GR0101.TIF ""
}
base fixtures/looked/d
looked_sheet | put "fixtures/looked/d/$W/Dycon.tmp"
# looked_auto: the same with both calculations remembered on
base fixtures/looked_auto/d
looked_sheet | put "fixtures/looked_auto/d/$W/Dycon.tmp"
put_raw "fixtures/looked_auto/d/$W/Vav.ndx" "Dycon,1,1,0,0,\$1,1,0\r\n_\r\n"

# neighbour_length: the full sheet with both calculations on and the second
# set's length made 40 in its cell
{ header 1.50 2.00 晴れ
  block 3 0 0 "" 表土
  block 5 40 40 13 ""
  block 6 100 60 10 "礫 &amp; 砂"
  trailer 1 1 深度-Ndグラフ 0 GR0101.TIF "comment"; } | put expected/neighbour_length.tmp
