#!/bin/bash
# Writes the fixture drives and expected files of the Pltld scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

B=Brenhol/Vemtra2026
W=$B/A2026
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2026

site() {
  put "$1/$W/VeskSiti.tmp" <<'EOF2'
VEMTRA-SITE 2026 現場P
No.7 平板
0.00
0.30
EOF2
}
base() {
  put "$1/$B/CommonDic.txt" <<'EOF2'
//共通辞書
[形状]
円形
正方形
[ジャッキの種類]
油圧ジャッキ
[反力装置]
アンカー
実荷重
[天候]
晴
曇
[END]
EOF2
}
drive() { site "$1"; base "$1"; }

# general VALUES(11)
general() {
  values "$@"
  echo "<試験情報>"
  echo "<一般情報>"
  val 載荷板の形状; val 載荷板の寸法; val 載荷板の面積; val ジャッキの種類; val ジャッキの能力
  val 反力装置の種類; val 載荷方法; val 荷重計の較正係数; val 天候; val 試験地盤の観察結果; val 地下水の状況
  echo "</一般情報>"
}
GENERAL=("円形" "300" "706.9" "油圧ジャッキ" "200kN" "実荷重" "段階式繰返し載荷" "0.998" "晴" "ローム &lt;乾燥&gt;" "なし")
EMPTY_GENERAL=("" "" "" "" "" "" "" "" "" "" "")
open_cycle() { echo "<サイクル>"; echo "<サイクル数>$1</サイクル数>"; }
close_cycle() { echo "</サイクル>"; }
# reading LOAD PRESSURE TIME ELAPSED G1 G2 G3 G4 MEAN TOTAL: gauges numbered 1 to 4
reading() {
  echo "<測定>"
  echo "<荷重計読み>$1</荷重計読み>"
  echo "<載荷圧力>$2</載荷圧力>"
  echo "<時刻>$3</時刻>"
  echo "<経過時間>$4</経過時間>"
  local n=1
  for g in "$5" "$6" "$7" "$8"; do
    echo "<変位計の読み>"
    echo "<番号>$n</番号>"
    echo "<読み値>$g</読み値>"
    echo "</変位計の読み>"
    n=$((n + 1))
  done
  echo "<変位計読みの平均値>$9</変位計読みの平均値>"
  echo "<累計沈下量>${10}</累計沈下量>"
  echo "</測定>"
}
results() {
  echo "<測定結果>"
  echo "<単位面積当たりの荷重変化量>$1</単位面積当たりの荷重変化量>"
  echo "<地盤反力係数>$2</地盤反力係数>"
  echo "<Δpに対応する沈下量>$3</Δpに対応する沈下量>"
  echo "<極限支持力>$4</極限支持力>"
  echo "</測定結果>"
}
closing() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</平板載荷試験データシート情報>"
}

# ---- a full sheet: every element, three blocks, two graphs ------------------------------
full_graphs() {
  graph 1 1 "時間-載荷圧力曲線" 0 GR0101.TIF
  graph 4 1 "載荷圧力-沈下量曲線" 1 GR0401.JPG
}
{
  general "${GENERAL[@]}"
  open_cycle "予備載荷"
  reading 10 141 "9:00" 0 0.00 0.00 0.01 0.00 0.00 0.00
  reading 10 141 "9:05" 5 0.12 0.10 0.11 0.13 0.12 0.12
  close_cycle
  open_cycle "第1サイクル"
  reading 20 283 "9:30" 0 0.20 0.21 0.19 0.20 0.20 0.32
  reading 20 283 "10:30" 60 0.35 0.36 0.34 0.35 0.35 0.47
  close_cycle
  open_cycle "第2サイクル"
  reading 30 424 "11:00" 0 0.50 0.52 0.49 0.51 0.51 0.98
  close_cycle
  results 141 "52.3" 2.5 "&gt;600"
  full_graphs
  closing "平板 &amp; 載荷 ①"
} | put fixtures/full/d/$W/Pltld.tmp
drive fixtures/full/d
full_graphs | put expected/full_graphs.tmp

# ---- a first start -----------------------------------------------------------------------
drive fixtures/new/d

# ---- typed from empty (the typed scenario) ----------------------------------------------
{
  general "正方形" "300" "900" "油圧ジャッキ" "" "アンカー" "1サイクル方式" "" "曇" "" ""
  open_cycle "第1サイクル"
  reading 20 222 "10:05" 15 0.1 "" "" "" "" ""
  reading 20 222 "10:20" 30 0.2 "" "" "" "" "0.2"
  close_cycle
  results "" "" "" ""
  closing "手入力"
} | put expected/typed.tmp

# ---- two readings typed one after another, the second added -------------------------------
{
  general "" "" "" "" "" "" "" "" "" "" ""
  open_cycle "第1サイクル"
  reading 20 222 "10:05" "" 0.1 "" "" "" "" ""
  reading 20 222 "10:20" "" 0.2 "" "" "" "" ""
  close_cycle
  results "" "" "" ""
  closing ""
} | put expected/readings_typed.tmp
# a time refused (10.75) then corrected: the one reading typed
{
  general "" "" "" "" "" "" "" "" "" "" ""
  open_cycle "第1サイクル"
  reading 20 "" "10:15" "" 0.1 "" "" "" "" ""
  close_cycle
  results "" "" "" ""
  closing ""
} | put expected/refused_time_kept_nowhere.tmp
{
  general "" "" "" "" "" "" "" "" "" "" ""
  open_cycle "予備載荷"
  reading 10 141 "10:00" "" 0.00 "" "" "" "" ""
  reading 10 141 "11:00" "" 0.12 "" "" "" "" ""
  close_cycle
  results "" "" "" ""
  closing ""
} | put expected/readings_key_first.tmp
{
  echo "//共通辞書"
  echo "[形状]"; echo "正方形"; echo "円形"
  echo "[ジャッキの種類]"; echo "油圧ジャッキ"
  echo "[反力装置]"; echo "アンカー"; echo "実荷重"
  echo "[天候]"; echo "曇"; echo "晴"
  echo "[END]"
} | put expected/typed_dic.txt

# ---- cycles 1, 1, 2, 1 in grid order: three blocks; sorted: two ---------------------
{
  general "${EMPTY_GENERAL[@]}"
  open_cycle "第1サイクル"
  reading 20 1 "10:30" 30 "" "" "" "" "" ""
  reading 20 1 "10:00" 0 "" "" "" "" "" ""
  close_cycle
  open_cycle "第2サイクル"
  reading 30 2 "11:00" 0 "" "" "" "" "" ""
  close_cycle
  open_cycle "第1サイクル"
  reading 20 1 "9:50" 0 "" "" "" "" "" ""
  close_cycle
  results "" "" "" ""
  closing ""
} | put fixtures/sort/d/$W/Pltld.tmp
drive fixtures/sort/d
{
  general "${EMPTY_GENERAL[@]}"
  open_cycle "第1サイクル"
  reading 20 1 "9:50" 0 "" "" "" "" "" ""
  reading 20 1 "10:00" 0 "" "" "" "" "" ""
  reading 20 1 "10:30" 30 "" "" "" "" "" ""
  close_cycle
  open_cycle "第2サイクル"
  reading 30 2 "11:00" 0 "" "" "" "" "" ""
  close_cycle
  results "" "" "" ""
  closing ""
} | put expected/sorted.tmp

# ---- 250 readings, more than the grid's 200 rows ----------------------------------------
{
  general "${EMPTY_GENERAL[@]}"
  open_cycle "第1サイクル"
  for n in $(seq 1 250); do reading "$n" "" "" "$n" "" "" "" "" "" ""; done
  close_cycle
  results "" "" "" ""
  closing "250件"
} | put fixtures/many/d/$W/Pltld.tmp
drive fixtures/many/d

# ---- a reading with nothing in it among used ones (a sheet edited by hand) ------------
blank_sheet() {
  general "${EMPTY_GENERAL[@]}"
  if [ "$1" = with ]; then
    echo "<サイクル>"
    echo "<測定>"
    echo "</測定>"
    echo "</サイクル>"
  fi
  open_cycle "第1サイクル"
  reading 20 1 "10:00" 0 "" "" "" "" "" ""
  close_cycle
  open_cycle "第2サイクル"
  reading 30 2 "11:00" 0 "" "" "" "" "" ""
  close_cycle
  results "" "" "" ""
  closing ""
}
blank_sheet with | put fixtures/blank/d/$W/Pltld.tmp
drive fixtures/blank/d
blank_sheet without | put expected/blank_passed_over.tmp

# ---- a stale graph scratch file of another sample -----------------------------------
drive fixtures/stale/d
{
  general "${EMPTY_GENERAL[@]}"
  results "" "" "" ""
  closing ""
} | put fixtures/stale/d/$W/Pltld.tmp
graph 9 9 "別の試料" 0 GR0909.TIF | put fixtures/stale/d/$W/B0000.tmp

# ---- the full sheet with the second reading of the preliminary cycle without "</測定>" ---------
cp -r fixtures/full fixtures/unclosed
damaged fixtures/full/d/$W/Pltld.tmp "64" "" > fixtures/unclosed/d/$W/Pltld.tmp

# ---- the full sheet without the first line of two records -----------------------------
# The first reading of the first cycle without its load reading, the second
# cycle without its cycle text: each place is written empty, and no value of
# another reading or cycle takes it.
drive fixtures/first_lines_lost/d
damaged fixtures/full/d/$W/Pltld.tmp "69 118" "" > fixtures/first_lines_lost/d/$W/Pltld.tmp
derive fixtures/full/d/$W/Pltld.tmp expected/first_lines_lost.tmp '69s|>20<|><|;118s|>第2サイクル<|><|'

# ---- the second reading of the preliminary cycle with its first gauge's block twice ------
drive fixtures/gauge_twice/d
derive fixtures/full/d/$W/Pltld.tmp fixtures/gauge_twice/d/$W/Pltld.tmp '46,49{H};49{p;x;s/^\n//}'

# ---- the same reading with a fifth gauge, beyond the reading's four ----------------------
drive fixtures/gauge_beyond/d
derive fixtures/full/d/$W/Pltld.tmp fixtures/gauge_beyond/d/$W/Pltld.tmp \
  '61s/$/\n<変位計の読み>\r\n<番号>5<\/番号>\r\n<読み値>0.14<\/読み値>\r\n<\/変位計の読み>\r/'

# ---- looked_time: a reading time written with a leading zero (looking keeps it so) ------
drive fixtures/looked_time/d
{
  general "${GENERAL[@]}"
  open_cycle "第1サイクル"
  reading 20 283 "9:30" 0 0.20 0.21 0.19 0.20 0.20 0.32
  reading 20 283 "09:35" 60 0.35 0.36 0.34 0.35 0.35 0.47
  close_cycle
  results "" "" "" ""
  closing ""
} | put fixtures/looked_time/d/$W/Pltld.tmp

# ---- looked: a reading whose third gauge has no number (looking keeps it so) ---------
drive fixtures/looked/d
{
  general "${GENERAL[@]}"
  open_cycle "第1サイクル"
  reading 20 283 "9:30" 0 0.20 0.21 0.19 0.20 0.20 0.32
  reading 20 283 "10:30" 60 0.35 0.36 0.34 0.35 0.35 0.47 | sed 's|<番号>3</番号>|<番号></番号>|'
  close_cycle
  results "" "" "" ""
  closing ""
} | put fixtures/looked/d/$W/Pltld.tmp
