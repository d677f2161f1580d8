#!/bin/bash
# Writes the fixture drives and expected files of the Ptcon scenarios:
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
VEMTRA-SITE 2026 現場P
No.2 ポータブル
0.00
2.00
EOS
  printf '%s\n' "[天候]" "晴" "[貫入試験記事]" "[END]" | put "$1/$B/CommonDic.txt"
}
header() {
  local -a e=(試験機の種類 荷重計容量 較正係数 ロッド質量 先端コーン質量 コーン底面積 貫入速度 最終貫入深さ 天候)
  echo "<試験情報>"
  for i in 0 1 2 3 4 5 6 7 8; do echo "<${e[$i]}>${1:-}</${e[$i]}>"; shift || true; done
}
block() {
  local -a e=(測定深さ ロッド本数 荷重計読み値 貫入力 コーン貫入抵抗 記事)
  echo "<測定>"
  for i in 0 1 2 3 4 5; do echo "<${e[$i]}>${1:-}</${e[$i]}>"; shift || true; done
  echo "</測定>"
}
trailer() {
  graph "$1" "$2" "$3" "$4" "$5"
  echo "</試験情報>"
  echo "<コメント>$6</コメント>"
  echo "</ポータブルコーン貫入試験データシート情報>"
}

base fixtures/new/d
full_sheet() {
  header 2 5 0.98 1.2 0.3 6.45 1 1.50 晴
  block 0.25 1 100 98 152 ""
  block 0.50 1 120 117.6 182 粘土
  trailer 1 1 コーン貫入抵抗の深さ分布図 0 GR0101.JPG "現場"
}
base fixtures/full/d
full_sheet | put "fixtures/full/d/$W/Ptcon.tmp"
full_sheet | put expected/full.tmp

# typed: 1022 on, K 2 and D 3 give 6; rows 0.25, 0.50 propose 0.75
{ header 1 "" 2 "" "" "" "" "" ""
  block 0.25 1 3 6 "" ""
  block 0.50 2 "" "" "" ""
  trailer "" "" "" "" "" ""; } | put expected/typed.tmp

# over83: 83 blocks, one more than the grid's 82 rows
base fixtures/over83/d
{ header 1 "" "" "" "" "" "" "" ""
  for i in $(seq 1 83); do block "$(printf '%d.%02d' $((i / 10)) $(( (i % 10) * 10 )))" 1 "" "" "" ""; done
  trailer "" "" "" "" "" ""; } | put "fixtures/over83/d/$W/Ptcon.tmp"

# k_follows: the full sheet with K made 2 while 自動計算 is on: every row's
# Qrd follows it
{ header 2 5 2 1.2 0.3 6.45 1 1.50 晴
  block 0.25 1 100 200 152 ""
  block 0.50 1 120 240 182 粘土
  trailer 1 1 コーン貫入抵抗の深さ分布図 0 GR0101.JPG "現場"; } | put expected/k_follows.tmp
