#!/bin/bash
# Writes the fixture drives and expected sheets of the Cnscr scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

W=Brenhol/Vemtra2017/A2017
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2017

site() {
  put "$1/$W/VeskSiti.tmp" <<'EOF'
VEMTRA-SITE 2017 現場B
No.7 ＣＲＳ
3.00
3.80
EOF
}

# header VALUES...: the header lines with the 22 values in template order
header() {
  values "$@"
  echo "<試験情報>"
  echo "<試料情報>"; val 土粒子の密度; val 液性限界; val 塑性限界; echo "</試料情報>"
  echo "<試験機>"; val 試験機No; val 最低室温; val 最高室温; val 圧密に要した時間; echo "</試験機>"
  echo "<供試体>"; val 直径; val 断面積; val 高さ; val 供試体質量; val 炉乾燥質量; val 実質高さ; echo "</供試体>"
  echo "<初期状態>"; val 含水比; val 間隙比; val 体積比; val 湿潤密度; val 飽和度; echo "</初期状態>"
  echo "<試験条件>"; val ひずみ速度; val 背圧; echo "</試験条件>"
  echo "<試験結果>"; val 圧縮指数; val 圧密降伏応力; echo "</試験結果>"
}
# graph N M TITLE O IMAGE: one entry of the graph section
trailer() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</土の定ひずみ速度載荷による圧密試験データシート情報>"
}

full_graphs() {
  graph 1 1 "圧密量-時間" 0 GR0101.TIF
  graph 4 1 "圧縮曲線" 0 GR0401.JPG
  graph 5 2 "Cv,mv,-p関係 &amp; &lt;補正&gt;" 1 GR0502.TIF
}
FULL=(2.685 48.2 26.1 "CRS-2号機" 19.5 21.0 "18時間" 6.00 28.27 2.00 102.35 71.80 1.013 42.55 1.254 2.254 1.806 91.1 "0.02 %/min" 200 0.412 128.5)

# ---- a full sheet: every element, three graphs (one title escaped) ----------------
{
  header "${FULL[@]}"
  full_graphs
  trailer "灰色の粘土 ｼﾙﾄ混じり &lt;背圧 &amp; 飽和&gt; ①"
} | put fixtures/full/d/$W/Cnscr.tmp
site fixtures/full/d
# the graph section of the full sheet, as the scratch file holds it
full_graphs | put expected/full_graphs.tmp

# ---- a first start: only the site file ----------------------------------------------
site fixtures/new/d

# ---- the sheet typed from an empty start, with two graphs ----------------------------
TYPED=(2.70 "" "" "No.2" "" "" "" 6.00 "" "" "" "" "" "" "" "" "" "" "" "" "" 150)
{
  header "${TYPED[@]}"
  graph 1 1 "圧密量-時間" 0 GR0101.TIF
  graph 4 2 "圧縮曲線 &lt;e-logp&gt;" 1 GR0402.JPG
  trailer "手入力 &amp; 図"
} | put expected/typed.tmp

# ---- a graph typed without its numbers first, then numbered: no orientation ----------
NONE=(); for i in $(seq 1 22); do NONE+=(""); done
{
  header "${NONE[@]}"
  graph 1 1 "圧密曲線" "" GR0101.TIF
  trailer ""
} | put expected/graph_entry.tmp

# ---- a sheet without graph section, and a stale scratch file of another sample ------
{
  header "${FULL[@]}"
  trailer "グラフなし"
} | put fixtures/nograph/d/$W/Cnscr.tmp
site fixtures/nograph/d
graph 9 9 "別の試料" 0 GR0909.TIF | put fixtures/nograph/d/$W/A0000.tmp

# ---- a sheet that cannot be written: its place is taken by a folder -------------------
site fixtures/blocked/d
mkdir -p fixtures/blocked/d/$W/Cnscr.tmp
echo "a folder where the sheet should be" > fixtures/blocked/d/$W/Cnscr.tmp/README

# ---- a graph scratch file that cannot be written: a folder in its place --------------
mkdir -p fixtures/noscratch && cp -r fixtures/full/d fixtures/noscratch/d
mkdir -p fixtures/noscratch/d/$W/A0000.tmp
echo "a folder where the graph scratch file should be" > fixtures/noscratch/d/$W/A0000.tmp/README
