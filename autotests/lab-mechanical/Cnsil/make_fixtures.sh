#!/bin/bash
# Writes the fixture drives and expected sheets of the Cnsil scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

W=Brenhol/Vemtra2026/A2026
B=Brenhol/Vemtra2026
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2026

# A drive with the launcher's site file and the soil-name list.
base() {
  put "$1/$W/VeskSiti.tmp" <<'EOF'
VEMTRA-SITE 2026 現場B
No.7 圧密試料
3.00
3.80
EOF
  put "$1/$B/Mst/Zbn.mst" <<'EOF'
土質名,記号
盛土,F
埋土,B
粘土,C
シルト,M
EOF
}

# ---- sheet pieces -------------------------------------------------------------------

# header NAME RHO_S WL WP ...: the header with the values given (40 values,
# in template order; missing ones empty).
header() {
  local -a v=("$@")
  local i=0
  next() { cur="${v[$i]:-}"; i=$((i + 1)); }
  echo "<試験情報>"
  echo "<試料情報>"
  for e in 土質名称 土粒子の密度 液性限界 塑性限界; do next; echo "<$e>$cur</$e>"; done
  echo "</試料情報>"
  echo "<試験機>"
  for e in 試験機No 圧密リングNo 圧密リングの質量 最低室温 最高室温; do next; echo "<$e>$cur</$e>"; done
  echo "</試験機>"
  echo "<供試体>"
  echo "<試験前>"
  for e in 直径 断面積 高さ 供試体_圧密リング質量 供試体質量; do next; echo "<$e>$cur</$e>"; done
  echo "</試験前>"
  echo "<炉乾燥後>"
  for e in 容器No 供試体_容器質量 容器質量 炉乾燥質量; do next; echo "<$e>$cur</$e>"; done
  echo "</炉乾燥後>"
  next; echo "<実質高さ>$cur</実質高さ>"
  echo "</供試体>"
  echo "<初期状態>"
  for e in 初期状態_含水比 初期状態_間隙比 初期状態_体積比 初期状態_湿潤密度 初期状態_飽和度; do
    next; echo "<$e>$cur</$e>"
  done
  echo "</初期状態>"
  echo "<初期含水比>"
  for s in 1 2 3; do
    echo "<初期含水比_含水比>"
    for e in 含水比_容器No ma mb mc w; do next; echo "<$e>$cur</$e>"; done
    echo "</初期含水比_含水比>"
  done
  next; echo "<初期含水比_平均含水比>$cur</初期含水比_平均含水比>"
  echo "</初期含水比>"
}

STAGE_TAIL="圧密圧力 圧密増分 圧密量 供試体高さ 平均供試体高さ 圧縮ひずみ 体積圧縮係数 間隙比 体積比 平均圧密圧力 t90 t50 圧密係数 透水係数k 一次圧密量 一次圧密比 補正圧密係数 透水係数k_dash 載荷直前読み 圧密度0読み 最終読み 圧密度90読み 圧密度100読み"

# stage NUMBER DATE TEMP "READINGS" VALUES...: one stage block; READINGS is
# "date|time|elapsed|reading" groups separated by blanks (empty: the empty
# pair); VALUES are the 23 values of fields 5 to 27.
stage() {
  local num=$1 date=$2 temp=$3 readings=$4
  shift 4
  local -a v=("$@")
  echo "<載荷>"
  echo "<載荷段階>$num</載荷段階>"
  echo "<試験日>$date</試験日>"
  echo "<室温>$temp</室温>"
  if [ -z "$readings" ]; then
    echo "<圧密量測定>"
    echo "</圧密量測定>"
  else
    for r in $readings; do
      IFS='|' read -r d t e x <<<"$r"
      echo "<圧密量測定>"
      echo "<測定年月日>$d</測定年月日>"
      echo "<測定時刻>$t</測定時刻>"
      echo "<経過時間>$e</経過時間>"
      echo "<変位計の読み>$x</変位計の読み>"
      echo "</圧密量測定>"
    done
  fi
  local i=0
  for e in $STAGE_TAIL; do echo "<$e>${v[$i]:-}</$e>"; i=$((i + 1)); done
  echo "</載荷>"
}

# trailer CC PC COMMENT [graph lines on fd 3]
trailer() {
  echo "<試験結果>"
  echo "<圧縮指数>$1</圧縮指数>"
  echo "<圧密降伏応力>$2</圧密降伏応力>"
  echo "</試験結果>"
  if [ -n "${GRAPH:-}" ]; then printf '%s\n' "$GRAPH"; fi
  echo "</試験情報>"
  echo "<コメント>$3</コメント>"
  echo "</土の段階載荷による圧密試験データシート情報>"
}

graph_block() {  # n m title orientation image
  cat <<EOF
<グラフ DTD_version="04">
<グラフ基本情報>
<グラフ番号>$1</グラフ番号>
<繰返し番号>$2</繰返し番号>
<グラフタイトル>$3</グラフタイトル>
<グラフの向き>$4</グラフの向き>
</グラフ基本情報>
<イメージファイル名>$5</イメージファイル名>
</グラフ>
EOF
}

FULL_HEADER=(粘土（高液性限界） 2.654 68.2 31.5  C-3 R-12 52.30 19.5 21.0  6.00 28.27 2.00 148.21 95.91
             K-7 112.40 52.40 60.00 0.800  59.85 1.500 2.500 1.696 105.9
             W1 45.12 35.60 19.70 59.87  W2 44.80 35.40 19.65 59.68  W3 46.02 36.10 20.01 61.65  60.07)
S1_VALUES=(9.8 9.8 0.052 1.948 1.974 2.60 2.65 1.435 2.435 4.9 2.8 0.7 45.1 1.2 0.042 0.81 44.0 1.1 5.000 4.990 4.948 4.955 4.950)
S2_VALUES=(19.6 9.8 0.081 1.867 1.908 4.10 4.18 1.334 2.334 14.7 3.5 0.9 33.7 1.3 0.070 0.86 32.9 1.3 4.948 4.940 4.867 4.875 4.870)
S3_VALUES=(39.2 19.6 0.120 1.747 1.807 6.30 3.21 1.184 2.184 29.4 4.2 1.1 25.6 0.8 0.104 0.87 24.8 0.8 4.867 4.860 4.747 4.755 4.750)
S1_READINGS="2024-03-04|9:30|0|5.000 2024-03-04|9:30|0.1|4.950 2024-03-04|9:31|1|4.900 2024-03-04|9:45|15|4.850 2024-03-05|9:30|1440|4.700"
S2_READINGS="2024-03-05|9:40|0|4.948 2024-03-05|10:40|60|4.900 2024-03-06|9:40|1440|4.867"
GRAPH="$(graph_block 1 1 'd-√t曲線' 1 GR0101.TIF; graph_block 3 1 '圧縮曲線' 0 GR0301.JPG)"

# full_sheet S1_READINGS: the full sheet with stage 1's readings given.
full_sheet() {
  header "${FULL_HEADER[@]}"
  stage 1 2024-03-04 20.1 "$1" "${S1_VALUES[@]}"
  stage 2 2024-03-05 20.3 "$S2_READINGS" "${S2_VALUES[@]}"
  stage 3 2024-03-06 20.2 "" "${S3_VALUES[@]}"
  trailer 0.62 85.3 "一次圧密 &lt;良好&gt; &amp; 二次圧密あり"
}

# ---- a full sheet: three stages (the last without readings) and two graphs -------
base fixtures/full/d
full_sheet "$S1_READINGS" | put fixtures/full/d/$W/Cnsil.tmp
GRAPH_ONLY="$GRAPH"
printf '%s\n' "$GRAPH_ONLY" | put expected/graph.tmp

# ---- the full sheet with stage 1's 15-minute reading taken a minute late --------------
# (looking_keeps_clock.scn): its clock time is no working-out of the start.
base fixtures/late/d
full_sheet "${S1_READINGS/9:45|15/9:46|15}" | put fixtures/late/d/$W/Cnsil.tmp

# ---- stage 1's last "</圧密量測定>" replaced by the "</載荷>" around it ----------------
# (lost_close.scn): OK writes the full sheet.
base fixtures/lost/d
full_sheet "$S1_READINGS" | awk '/^<\/圧密量測定>$/ && ++n == 5 { print "</載荷>"; next } { print }' \
  | put fixtures/lost/d/$W/Cnsil.tmp

# ---- the full sheet with its second stage written twice -------------------------------
base fixtures/twice/d
pasted fixtures/full/d/$W/Cnsil.tmp 120 165 > fixtures/twice/d/$W/Cnsil.tmp

# ---- the full sheet with a folder where the graph scratch file should be --------------
mkdir -p fixtures/noscratch && cp -r fixtures/full/d fixtures/noscratch/d
mkdir -p fixtures/noscratch/d/$W/A0000.tmp
echo "a folder where the graph scratch file should be" > fixtures/noscratch/d/$W/A0000.tmp/README

# ---- after the readings of stage 1 were edited in the dialog (readings.scn) -------
full_sheet "2024-03-04|9:30|0|5.000 2024-03-04|9:30|0.1|4.950 2024-03-04|9:30|0.5|4.930 2024-03-04|9:30|0.7|4.925 2024-03-04|9:31|1|4.900 2024-03-04|9:33|3|4.880 2024-03-04|9:46|16|4.850 2024-03-05|9:30|1440|4.700" \
  | put expected/readings.tmp

# ---- a first start: only the site file and the soil names ---------------------------
base fixtures/new/d

# ---- the sheet that the typing scenario writes (typed.scn) ----------------------------
{
  typed=(粘土 2.65 55.0 30.1 C-1)
  header "${typed[@]}"
  stage 1 2024-05-01 20.5 "2024-05-01|9:00|0|10.00 2024-05-01|9:00|0.05|9.95 2024-05-01|9:00|0.1|9.90 2024-05-01|9:00|1440|8.00"
  stage 2 2024-05-02 21.0 ""
  stage 3 2024-05-03 20.0 "" 39.2
  GRAPH="$(graph_block 3 1 '圧縮曲線' 0 GR0301.TIF)" trailer 0.55 120 "a, b &amp; &lt;c&gt;"
} | put expected/typed.tmp

# ---- the sheet of the clock-time scenario (clock_times.scn) ---------------------------
{
  header
  stage 1 2024-03-10 "" "2024-03-10|1:50|0|2.000 2024-03-10|1:51|1.5|1.990 2024-03-10|2:10|20|1.950 2024-03-10|3:20|90|1.900 2024-03-11|1:50|1440|1.800"
  GRAPH="" trailer "" "" ""
} | put expected/clock_times.tmp

# ---- readings taken before the stage was numbered (readings_before_stage.scn) ---------
{
  header
  stage 1 "" "" "2024/05/01|10:30|87|12"
  GRAPH="" trailer "" "" ""
} | put expected/readings_before_stage.tmp

# ---- results without any loading stage; a stale graph file from another sheet -----
base fixtures/nostage/d
{
  header 砂質土 2.70
  GRAPH="" trailer 0.48 98.0 "段階なし"
} | put fixtures/nostage/d/$W/Cnsil.tmp
graph_block 9 9 '古いグラフ' 0 GR0909.TIF | put fixtures/nostage/d/$W/A0000.tmp

# ---- more stages than the grid's rows, more readings than the dialog's rows ------------
base fixtures/many/d
{
  header
  readings=""
  for k in $(seq 1 55); do readings="$readings 2024-06-01|9:00|$k|$((100 - k))"; done
  stage 1 2024-06-01 20.0 "$readings"
  for s in $(seq 2 52); do stage "$s" 2024-06-01 20.0 "2024-06-01|9:00|0|1.0"; done
  GRAPH="" trailer "" "" ""
} | put fixtures/many/d/$W/Cnsil.tmp

# ---- sixty stages, more than the grid's 50 rows, each with its own reading ------------
base fixtures/sixty/d
{
  header 粘土
  for s in $(seq 1 60); do stage "$s" 2024-07-01 20.0 "2024-07-01|9:00|$s|$((200 - s))" "$((10 * s))"; done
  GRAPH="" trailer 0.48 98.0 "六十段階"
} | put fixtures/sixty/d/$W/Cnsil.tmp

# ---- a sheet that cannot be written: its place is taken by a folder ------------------
base fixtures/blocked/d
mkdir -p fixtures/blocked/d/$W/Cnsil.tmp
echo "a folder where the sheet should be" > fixtures/blocked/d/$W/Cnsil.tmp/README

# ---- a sheet written by hand whose reading values hold commas -----------------------
base fixtures/comma/d
{
  header 粘土
  stage 1 2024-03-04 20.1 "2024-03-04|9:30|0|5,000 2024-03-04|9:31|1|4,9,0" 9.8
  GRAPH="" trailer "" "" ""
} | put fixtures/comma/d/$W/Cnsil.tmp
