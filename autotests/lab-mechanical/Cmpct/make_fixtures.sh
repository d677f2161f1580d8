#!/bin/bash
# Writes the fixture drives and expected files of the Cmpct scenarios:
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
  put "$1/$W/VeskSiti.tmp" <<'EOF'
VEMTRA-SITE 2017 現場C
No.3 締固め
0.50
1.20
EOF
}
# base D: the soil-name list and the dictionary in the base folder
base() {
  # Names start at the line holding 埋土; the short line is passed over; the
  # last line has no line end and keeps its whole name.
  mkdir -p "$1/$B/Mst"
  printf 'コード,名称\r\n砂,1\r\n埋土,2\r\n\r\n盛土,3\r\n礫まじり砂,4\r\nシルト質粘土,5\r\n有機質土' \
    | iconv -f UTF-8 -t CP932 > "$1/$B/Mst/Zbn.mst"
  put "$1/$B/CommonDic.txt" <<'EOF'
//共通辞書
[天候]
晴れ
[締固め試験方法]
//JIS A 1210 の呼び名
A-a
A-b
B-c
[END]
EOF
}
# dictionary WORD OTHER...: the dictionary after OK with WORD in the combo
# (the section's comment stays after its header)
dictionary() {
  echo "//共通辞書"
  echo "[天候]"
  echo "晴れ"
  echo "[締固め試験方法]"
  echo "//JIS A 1210 の呼び名"
  for w in "$@"; do echo "$w"; done
  echo "[END]"
}

# head VALUES(16): the head lines
head_lines() {
  values "$@"
  echo "<試験情報>"
  echo "<試料情報>"; val 土質名称; val 土粒子の密度; val 試料調製前の最大粒径; echo "</試料情報>"
  echo "<試料準備>"; val 試験方法; val 試料の準備方法; val 試料の使用方法; val 試料分取後の含水比; val 乾燥処理後の含水比; echo "</試料準備>"
  echo "<ランマー>"; val ランマーの質量; val 落下高さ; val 突固め回数; val 突固め層数; echo "</ランマー>"
  echo "<モールド>"; val モールド内径; val モールド高さ; val モールド容量; val モールド質量; echo "</モールド>"
}
# measure VALUES(15): one measurement block
measure() {
  local -a v=("$@")
  echo "<測定>"
  echo "<測定No>${v[0]}</測定No>"
  echo "<試料_モールド質量>${v[1]}</試料_モールド質量>"
  echo "<湿潤密度>${v[2]}</湿潤密度>"
  echo "<平均含水比>${v[3]}</平均含水比>"
  echo "<乾燥密度>${v[4]}</乾燥密度>"
  for b in 5 10; do
    echo "<含水比>"
    echo "<容器No>${v[$b]}</容器No>"
    echo "<ma>${v[$((b + 1))]}</ma>"
    echo "<mb>${v[$((b + 2))]}</mb>"
    echo "<mc>${v[$((b + 3))]}</mc>"
    echo "<w>${v[$((b + 4))]}</w>"
    echo "</含水比>"
  done
  echo "</測定>"
}
results() {
  echo "<試験結果>"
  echo "<最大乾燥密度>$1</最大乾燥密度>"
  echo "<最適含水比>$2</最適含水比>"
}
# graph N M TITLE O IMAGE: one entry of the graph section
closing() {
  echo "</試験結果>"
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</突固めによる土の締固め試験データシート情報>"
}

HEAD=("礫まじり砂" 2.652 37.5 "A-b" 2 1 8.5 "" 2.5 30 25 3 10.0 12.73 1000 4250.3)
full_measurements() {
  measure 1 6012.5 1.762 6.1 1.661 "缶Ａ-1" 52.10 49.20 3.10 6.3 "A&amp;B" 50.80 48.10 3.20 6.0
  measure 2 6105.0 1.855 8.0 1.718 "缶Ａ-2" 51.40 47.70 3.00 8.3 "缶Ｂ-2" 50.20 46.90 3.10 7.5
  measure 3 6188.2 1.938 10.2 1.759 "缶Ａ-3" 53.00 48.20 3.30 10.7 "缶Ｂ-3" 52.60 48.00 3.20 10.3
  measure 4 6190.4 1.940 12.3 1.728 "缶Ａ-4" 50.90 45.60 3.00 12.4 "" "" "" "" ""
  measure 5 6150.0 1.900 14.1 1.665 "" "" "" "" "" "" "" "" "" ""
}
full_graphs() {
  graph 1 1 "乾燥密度-含水比曲線" 0 GR0101.TIF
  graph 1 2 "乾燥密度-含水比曲線 &lt;再&gt;" 1 GR0102.JPG
}

# ---- a full sheet: every element, five measurements, two graphs -----------------------
{
  head_lines "${HEAD[@]}"
  full_measurements
  results 1.760 10.5
  full_graphs
  closing "礫分多い ｻﾝﾌﾟﾙ &lt;湿潤法&gt; &amp; 繰返し ①"
} | put fixtures/full/d/$W/Cmpct.tmp
site fixtures/full/d
base fixtures/full/d
full_graphs | put expected/full_graphs.tmp
dictionary A-b A-a B-c | put expected/full_dic.txt

# ---- a first start: site file, soil-name list and dictionary ---------------------------
site fixtures/new/d
base fixtures/new/d

# ---- the sheet typed from an empty start ----------------------------------------------
{
  head_lines "シルト質粘土" 2.70 19.0 "E-c" 2 1 "" "" 2.5 30.5 55 3 15.0 12.5 2209 5120.0
  measure 1 9150.0 1.832 12.1 1.634 "缶1" "" "" "" "" "" "" "" "" ""
  measure 2 9231.0 1.870 "" "" "" "" "" "" "" "" "" "" "" ""
  measure 3 9310.5 1.905 18.2 1.612 "缶3" 45.30 39.10 5.20 18.3 "缶4" 44.10 38.20 5.30 17.9
  results 1.641 15.8
  graph 1 1 "乾燥密度-含水比曲線" 0 GR0101.TIF
  closing "手入力 &lt;A &amp; B&gt;"
} | put expected/typed.tmp
dictionary E-c A-a A-b B-c | put expected/typed_dic.txt

# ---- more measurements than the grid's 16 rows -----------------------------------------
{
  head_lines "${HEAD[@]}"
  for n in $(seq 1 20); do measure "$n" "60$n" "" "" "" "" "" "" "" "" "" "" "" "" ""; done
  results "" ""
  closing "二十件"
} | put fixtures/overflow/d/$W/Cmpct.tmp
site fixtures/overflow/d
base fixtures/overflow/d

# ---- rows out of order, an empty number first, a number that is no number ------------
{
  head_lines "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  measure "" 7001 "" "" "" "" "" "" "" "" "" "" "" "" ""
  measure 5 7005 "" "" "" "" "" "" "" "" "" "" "" "" ""
  measure "x" 7099 "" "" "" "" "" "" "" "" "" "" "" "" ""
  measure 2 7002 "" "" "" "" "" "" "" "" "" "" "" "" ""
  results "" ""
  closing ""
} | put fixtures/order/d/$W/Cmpct.tmp
site fixtures/order/d
base fixtures/order/d
# a graph scratch file left behind by another sample
graph 9 9 "別の試料" 0 GR0909.TIF | put fixtures/order/d/$W/A0000.tmp

# ---- no soil-name list, no dictionary ---------------------------------------------------
site fixtures/nolists/d

# ---- a sheet that cannot be written: its place is taken by a folder -------------------
site fixtures/blocked/d
base fixtures/blocked/d
mkdir -p fixtures/blocked/d/$W/Cmpct.tmp
echo "a folder where the sheet should be" > fixtures/blocked/d/$W/Cmpct.tmp/README

# ---- a graph scratch file that cannot be written: a folder in its place --------------
mkdir -p fixtures/noscratch && cp -r fixtures/full/d fixtures/noscratch/d
mkdir -p fixtures/noscratch/d/$W/A0000.tmp
echo "a folder where the graph scratch file should be" > fixtures/noscratch/d/$W/A0000.tmp/README

# ---- the full sheet after one cell was edited in place ---------------------------------
sed 's/6012\.5/6013.0/' fixtures/full/d/$W/Cmpct.tmp > expected/full_edited.tmp

# ---- what OK writes from the rows out of order --------------------------------------------
{
  head_lines "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  measure "" 7001 "" "" "" "" "" "" "" "" "" "" "" "" ""
  measure "x" 7099 "" "" "" "" "" "" "" "" "" "" "" "" ""
  measure 2 7002 "" "" "" "" "" "" "" "" "" "" "" "" ""
  measure 5 7005 "" "" "" "" "" "" "" "" "" "" "" "" ""
  results "" ""
  closing ""
} | put expected/order_written.tmp

# ---- typed one after another on a new sheet: two measurements; two graphs; one graph ----
E16=("" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "")
{
  head_lines "${E16[@]}"
  measure 1 6012.5 "" "" "" "" "" "" "" "" "" "" "" "" ""
  measure 2 6105.0 "" "" "" "" "" "" "" "" "" "" "" "" ""
  results "" ""
  closing ""
} | put expected/measurements_typed.tmp
{
  head_lines "${E16[@]}"
  results "" ""
  graph 1 1 "曲線1" "" GR0101.TIF
  graph 2 1 "曲線2" "" GR0201.TIF
  closing ""
} | put expected/graphs_typed.tmp
{
  head_lines "${E16[@]}"
  results "" ""
  graph 1 1 "曲線1" "" GR0101.TIF
  closing ""
} | put expected/graph_left.tmp
