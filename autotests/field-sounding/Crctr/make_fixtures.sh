#!/bin/bash
# Writes the fixture drives and expected files of the Crctr scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

B=Brenhol/Vemtra2026
W=$B/A2026
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2026

# drive FOLDER [SETTINGS]: the site file, the soil-name list and, when
# given, the settings record's text.
drive() {
  put "$1/$W/VeskSiti.tmp" <<'EOF2'
VEMTRA-SITE 2026 現場C
No.5 コア
0.50
0.80
EOF2
  mkdir -p "$1/$B/Mst"
  printf 'コード,名称\r\n埋土,1\r\n礫まじり砂,2\r\nローム,3\r\n' | iconv -f UTF-8 -t CP932 > "$1/$B/Mst/Zbn.mst"
  if [ $# -ge 2 ]; then put_raw "$1/$W/Vav.ndx" "Crctr,1,0,0,0,\$$2\r\n_\r\n"; fi
}

# block VALUES(26): one measurement.
block() {
  values "$@"
  echo "<測定>"
  val 測定No
  echo "<コアカッターの諸元>"
  val コアカッターNo; val コアカッターの最大外径; val コアカッターの最小内径; val 断面積比
  val コアカッターの刃先部分の内径D1; val コアカッターの刃先部分の内径D2; val 内径の平均値
  val コアカッターの高さ; val コアカッターの体積; val コアカッターの質量
  echo "</コアカッターの諸元>"
  val 湿潤土_コアカッター質量; val 湿潤土質量
  for k in 1 2; do
    echo "<含水比>"
    val 容器No; val ma; val mb; val mc; val w
    echo "</含水比>"
  done
  val 平均含水比; val 湿潤密度; val 乾燥密度
  echo "</測定>"
}

# numbered NO: a measurement whose values end in its No.
numbered() {
  local n=$1 v=()
  v+=("$n")
  for k in $(seq 2 26); do v+=("$k.$n"); done
  block "${v[@]}"
}

head_() {
  echo "<試験情報>"
  echo "<土質名称>$1</土質名称>"
}
tail_() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</コアカッターによる土の密度試験データシート情報>"
}

drive fixtures/new/d

# A full sheet: three measurements, every item filled, the comment.
drive fixtures/full/d
{
  head_ "ローム"
  block 1 C-12 50.2 48.8 5.8 48.6 48.7 48.65 51.0 94.8 180.5 352.1 171.6 A1 55.2 48.1 30.2 39.7 A2 56.0 48.6 30.1 40.0 39.9 1.81 1.29
  block 2 C-13 50.1 48.7 5.7 48.5 48.6 48.55 51.1 94.6 179.9 350.0 170.1 B1 54.0 47.3 30.0 38.7 B2 53.1 46.7 29.9 38.1 38.4 1.80 1.30
  block 3a "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "&lt;空&gt;"
  tail_ "コア &amp; カッター"
} | put fixtures/full/d/$W/Crctr.tmp

# The full sheet without a measurement's first line, its No.: start-up
# is quiet, OK names the measurement it cannot write.
drive fixtures/number_lost/d
damaged fixtures/full/d/$W/Crctr.tmp 38 "" > fixtures/number_lost/d/$W/Crctr.tmp

# Nine measurements: eight load, the ninth is told.
drive fixtures/nine/d
{
  head_ ""
  for n in $(seq 1 9); do numbered $n; done
  tail_ ""
} | put fixtures/nine/d/$W/Crctr.tmp

# Measurements in the grid's order given; "s" after the folder: sorted by
# the settings record.
for case in "order312 3 1 2" "order312s 3 1 2" "order2a 3 2a 1"; do
  set -- $case
  folder=$1
  shift
  if [ "${folder%s}" != "$folder" ] || [ "$folder" = order2a ]; then drive fixtures/$folder/d 1,0,0; else drive fixtures/$folder/d; fi
  {
    head_ ""
    for n in "$@"; do numbered $n; done
    tail_ ""
  } | put fixtures/$folder/d/$W/Crctr.tmp
done

# ---- expected sheets ---------------------------------------------------------
for order in "1 2 3" "1 2a 3"; do
  name=$(echo "$order" | tr -d ' ')
  {
    head_ ""
    for n in $order; do numbered $n; done
    tail_ ""
  } | put expected/order_$name.tmp
done

# Enter goes down the items (b = 1 in the settings record).
drive fixtures/down/d
put_raw fixtures/down/d/$W/Vav.ndx "Crctr,1,1,0,0,\$0,0,0\r\n_\r\n"

# Typed: the first measurement by overwrite, corrected by a second overwrite
# (the cutter No. left from a refused add), a second measurement.
{
  head_ ""
  block 1 C-2 "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" 1.29
  block 7 "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  tail_ "入力"
} | put expected/typed.tmp

# The full sheet with a fourth measurement whose No. was put right.
{
  sed '$d' fixtures/full/d/$W/Crctr.tmp | iconv -f CP932 -t UTF-8 | tr -d '\r' | sed '$d' | sed '$d'
  block 4 C-9 "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  tail_ "コア &amp; カッター"
} | put expected/fixed.tmp

# The full sheet after its first two columns were deleted.
{
  head_ "ローム"
  block 3a "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "&lt;空&gt;"
  tail_ "コア &amp; カッター"
} | put expected/deleted.tmp
