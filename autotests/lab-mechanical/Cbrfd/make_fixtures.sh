#!/bin/bash
# Writes the fixture drives and expected files of the Cbrfd scenarios:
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
VEMTRA-SITE 2026 現場CBR
No.5 路床
0.00
0.30
EOF2
  put "$1/$B/CommonDic.txt" <<'EOF2'
[ジャッキの種類]
油圧ジャッキ
[反力装置]
トラック
[天候]
晴れ
[END]
EOF2
}

head_table() {
  echo "<試験情報>"
  echo "<一般情報>"
  echo "<貫入ピストン直径>50</貫入ピストン直径>"
  echo "<貫入ピストン面積>19.6</貫入ピストン面積>"
  echo "<貫入速度>1</貫入速度>"
  echo "<ジャッキの種類>油圧ジャッキ</ジャッキの種類>"
  echo "<ジャッキの能力>50</ジャッキの能力>"
  echo "<反力装置の種類>トラック</反力装置の種類>"
  echo "<荷重計容量>50</荷重計容量>"
  echo "<荷重計の較正係数_荷重強さ>0.0102</荷重計の較正係数_荷重強さ>"
  echo "<荷重計の較正係数_荷重>0.02</荷重計の較正係数_荷重>"
  echo "<天候>晴れ</天候>"
  echo "</一般情報>"
}
steps=(0 0.5 1.0 1.5 2.0 2.5 3.0 4.0 5.0 7.5 10.0 12.5 15.0)
means=(0 0.5 1 1.5 2 2.5 3 4 5 7.5 10 12.5)  # "%g" of the steps
# point NAME FACTOR [ROWS [ROW READ2]]: a measuring point with twelve rows
# (or ROWS); row ROW (from 0) with READ2 in place of its "<読み2>" line
# ("-": none); with LACKS=読み1, in place of its "<読み1>" line
point() {
  local lacks=${LACKS:-読み2}
  echo "<測定>"
  echo "<測点No>$1</測点No>"
  for i in $(seq 0 $((${3:-12} - 1))); do
    echo "<貫入試験>"
    for reading in 読み1 読み2; do
      if [ "$reading" != "$lacks" ] || [ "$i" != "${4-}" ]; then echo "<$reading>${steps[$i]}</$reading>"
      elif [ "$5" != - ]; then echo "$5"; fi
    done
    echo "<貫入量読みの平均値>${steps[$i]}</貫入量読みの平均値>"
    echo "<荷重計の読み>$((i * $2))</荷重計の読み>"
    echo "<貫入試験_荷重強さ>0.$((i * $2))</貫入試験_荷重強さ>"
    echo "<貫入試験_荷重>$i.5</貫入試験_荷重>"
    echo "</貫入試験>"
  done
  echo "<貫入量2.5mmにおけるCBR>8.2</貫入量2.5mmにおけるCBR>"
  echo "<貫入量5.0mmにおけるCBR>7.9</貫入量5.0mmにおけるCBR>"
  echo "<CBR>8.2</CBR>"
  echo "<試験箇所の含水比>15.3</試験箇所の含水比>"
  echo "</測定>"
}
results() {
  echo "<試験結果>"
  echo "<貫入量>2.5</貫入量>"
  echo "<試験結果_測点No>No.1</試験結果_測点No>"
  echo "<荷重強さ>0.55</荷重強さ>"
  echo "<荷重>1.1</荷重>"
  echo "</試験結果>"
  echo "<試験結果>"
  echo "<貫入量>5.0</貫入量>"
  echo "<試験結果_測点No>No.2</試験結果_測点No>"
  echo "<荷重強さ>0.81</荷重強さ>"
  echo "<荷重>1.6</荷重>"
  echo "</試験結果>"
}
graph() {
  echo '<グラフ DTD_version="04">'
  echo "<グラフ基本情報>"
  echo "<グラフ番号>$1</グラフ番号>"
  echo "<繰返し番号>$2</繰返し番号>"
  echo "<グラフタイトル>荷重強さ,荷重-貫入量曲線</グラフタイトル>"
  echo "<グラフの向き>0</グラフの向き>"
  echo "</グラフ基本情報>"
  echo "<イメージファイル名>GR0$10$2.TIF</イメージファイル名>"
  echo "</グラフ>"
}
tail_table() {
  echo "</試験情報>"
  echo "<コメント>現場 &lt;路床&gt; &amp; CBR</コメント>"
  echo "</現場CBR試験データシート情報>"
}

# ---- a full sheet ---------------------------------------------------------------
{
  head_table; point No.1 3; point No.2 4; results; graph 1 1; graph 1 2; tail_table
} | put fixtures/full/d/$W/Cbrfd.tmp
site fixtures/full/d
point No.1 3 | put expected/full_p1.tmp

# ---- point 1 with 13 rows, one more than the measurement dialog's 12 --------------------
{
  head_table; point No.1 3 13; point No.2 4; results; graph 1 1; graph 1 2; tail_table
} | put fixtures/thirteen_rows/d/$W/Cbrfd.tmp
site fixtures/thirteen_rows/d

# ---- a penetration row of point No.1 without its "<読み2>" ---------------------------
{
  head_table; point No.1 3 12 2 -; point No.2 4; results; graph 1 1; graph 1 2; tail_table
} | put fixtures/no_read2/d/$W/Cbrfd.tmp
site fixtures/no_read2/d
{
  head_table; point No.1 3 12 2 "<読み2></読み2>"; point No.2 4; results; graph 1 1; graph 1 2; tail_table
} | put expected/no_read2.tmp

# ---- a penetration row of point No.1 without its "<読み1>" (written by hand) -------------
{
  head_table; LACKS=読み1 point No.1 3 12 1 -; point No.2 4; results; graph 1 1; graph 1 2; tail_table
} | put fixtures/no_read1/d/$W/Cbrfd.tmp
site fixtures/no_read1/d
{
  head_table; LACKS=読み1 point No.1 3 12 1 "<読み1></読み1>"; point No.2 4; results; graph 1 1; graph 1 2
  tail_table
} | put expected/no_read1.tmp
# ...and the sheet its OK wrote, as the data sheet of a later start
mkdir -p fixtures/no_read1_written/d/$W
cp expected/no_read1.tmp fixtures/no_read1_written/d/$W/Cbrfd.tmp
site fixtures/no_read1_written/d

# ---- three points: the third is dropped --------------------------------------------
{
  head_table; point No.1 3; point No.2 4; point No.3 5; results; graph 1 1; tail_table
} | put fixtures/three/d/$W/Cbrfd.tmp
site fixtures/three/d
{
  head_table; point No.1 3; point No.2 4; results; graph 1 1; tail_table
} | put expected/three.tmp

# ---- eight graphs: the graph dialog is full -----------------------------------------------
{
  head_table; results; for m in 1 2 3 4 5 6 7 8; do graph 1 $m; done; tail_table
} | put fixtures/graph8/d/$W/Cbrfd.tmp
site fixtures/graph8/d

# ---- no sheet -------------------------------------------------------------------------
mkdir -p fixtures/new/d/$W
site fixtures/new/d

# ---- a point file that cannot be written ------------------------------------------------
site fixtures/blocked/d
mkdir -p fixtures/blocked/d/$W/A0001.tmp
echo "a folder where the point file should be" > fixtures/blocked/d/$W/A0001.tmp/README

# ---- typed from empty -----------------------------------------------------------------
{
  echo "<試験情報>"
  echo "<一般情報>"
  echo "<貫入ピストン直径>50</貫入ピストン直径>"
  for e in 貫入ピストン面積 貫入速度; do echo "<$e></$e>"; done
  echo "<ジャッキの種類>手動ジャッキ</ジャッキの種類>"
  echo "<ジャッキの能力></ジャッキの能力>"
  echo "<反力装置の種類></反力装置の種類>"
  for e in 荷重計容量 荷重計の較正係数_荷重強さ 荷重計の較正係数_荷重 天候; do echo "<$e></$e>"; done
  echo "</一般情報>"
  echo "<測定>"
  echo "<測点No>No.1</測点No>"
  for i in $(seq 0 11); do
    echo "<貫入試験>"
    if [ $i = 0 ]; then
      echo "<読み1>0.01</読み1>"
      echo "<読み2>0.02</読み2>"
      echo "<貫入量読みの平均値>0.015</貫入量読みの平均値>"
      echo "<荷重計の読み>12</荷重計の読み>"
    else
      echo "<読み1>${steps[$i]}</読み1>"
      echo "<読み2>${steps[$i]}</読み2>"
      echo "<貫入量読みの平均値>${means[$i]}</貫入量読みの平均値>"
      echo "<荷重計の読み></荷重計の読み>"
    fi
    echo "<貫入試験_荷重強さ></貫入試験_荷重強さ>"
    echo "<貫入試験_荷重></貫入試験_荷重>"
    echo "</貫入試験>"
  done
  for e in 貫入量2.5mmにおけるCBR 貫入量5.0mmにおけるCBR CBR 試験箇所の含水比; do echo "<$e></$e>"; done
  echo "</測定>"
  echo "<試験結果>"
  echo "<貫入量>2.5</貫入量>"
  for e in 試験結果_測点No 荷重強さ 荷重; do echo "<$e></$e>"; done
  echo "</試験結果>"
  echo "<試験結果>"
  echo "<貫入量>5.0</貫入量>"
  for e in 試験結果_測点No 荷重強さ 荷重; do echo "<$e></$e>"; done
  echo "</試験結果>"
  echo "</試験情報>"
  echo "<コメント></コメント>"
  echo "</現場CBR試験データシート情報>"
} | put expected/typed.tmp

# ---- the full sheet with "<測定>" of point 2 and its first "<貫入試験>" written twice -----------
cp -r fixtures/full fixtures/twice
damaged fixtures/full/d/$W/Cbrfd.tmp "" "117 119" > fixtures/twice/d/$W/Cbrfd.tmp

# ---- the full sheet cut inside the first "<測定>" (lines 20 to 219 lost) -------------------
# OK writes it back with the two blocks closed where the results begin,
# the cut row and the point whole, as the point's dialog writes them, the
# values lost empty.
cp -r fixtures/full fixtures/cut
damaged fixtures/full/d/$W/Cbrfd.tmp "$(seq -s ' ' 20 219)" "" > fixtures/cut/d/$W/Cbrfd.tmp
{
  head -n 19 fixtures/cut/d/$W/Cbrfd.tmp
  printf '%s\r\n' "<荷重計の読み></荷重計の読み>" "<貫入試験_荷重強さ></貫入試験_荷重強さ>" "<貫入試験_荷重></貫入試験_荷重>" \
    "</貫入試験>" "<貫入量2.5mmにおけるCBR></貫入量2.5mmにおけるCBR>" "<貫入量5.0mmにおけるCBR></貫入量5.0mmにおけるCBR>" \
    "<CBR></CBR>" "<試験箇所の含水比></試験箇所の含水比>" "</測定>" | iconv -f UTF-8 -t CP932
  tail -n +20 fixtures/cut/d/$W/Cbrfd.tmp
} > expected/cut_after_ok.tmp
