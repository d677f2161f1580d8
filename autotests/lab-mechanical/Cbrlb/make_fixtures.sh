#!/bin/bash
# Writes the fixture drives and expected files of the Cbrlb scenarios:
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
  put "$1/$W/VeskSiti.tmp" <<'EOF2'
VEMTRA-SITE 2017 CBR
No.3 路盤材
1.00
1.50
EOF2
}

form_head() {
  echo "<試験情報>"
  echo "<試験条件>"
  echo "<試験方法>1</試験方法>"
  echo "<突固め方法>E-b</突固め方法>"
  echo "<試験条件_試験条件>2</試験条件_試験条件>"
  echo "</試験条件>"
  echo "<試料準備>"
  echo "<試料の準備方法>1</試料の準備方法>"
  echo "<空気乾燥前含水比>12.1</空気乾燥前含水比>"
  echo "<試料調製後含水比>10.5</試料調製後含水比>"
  echo "<土質名称>砂質土</土質名称>"
  echo "<自然含水比>14.2</自然含水比>"
  echo "<最適含水比>11.0</最適含水比>"
  echo "<最大乾燥密度>1.85</最大乾燥密度>"
  echo "</試料準備>"
  echo "<養生条件>"
  echo "<空気中養生日数>1</空気中養生日数>"
  echo "<水浸養生日数>4</水浸養生日数>"
  echo "</養生条件>"
  echo "<ランマー>"
  echo "<ランマーの質量>4.5</ランマーの質量>"
  echo "<落下高さ>45</落下高さ>"
  echo "</ランマー>"
  echo "<モールド>"
  echo "<モールド内径>15</モールド内径>"
  echo "<モールド高さ>17.5</モールド高さ>"
  echo "<モールド容量>2209</モールド容量>"
  echo "</モールド>"
  echo "<貫入条件>"
  echo "<貫入速さ>1</貫入速さ>"
  echo "<貫入ピストン断面積>19.6</貫入ピストン断面積>"
  echo "<較正係数_荷重強さ>0.0102</較正係数_荷重強さ>"
  echo "<較正係数_荷重>0.02</較正係数_荷重>"
  echo "</貫入条件>"
}
modified() {
  echo "<修正CBR試験>"
  echo "<締固め度>$1</締固め度>"
  echo "<修正CBR>$2</修正CBR>"
  echo "</修正CBR試験>"
  echo "<修正CBR試験>"
  echo "<締固め度>$3</締固め度>"
  echo "<修正CBR>$4</修正CBR>"
  echo "</修正CBR試験>"
}
graph() {
  echo '<グラフ DTD_version="04">'
  echo "<グラフ基本情報>"
  echo "<グラフ番号>$1</グラフ番号>"
  echo "<繰返し番号>$2</繰返し番号>"
  echo "<グラフタイトル>$3</グラフタイトル>"
  echo "<グラフの向き>0</グラフの向き>"
  echo "</グラフ基本情報>"
  echo "<イメージファイル名>$4</イメージファイル名>"
  echo "</グラフ>"
}
form_tail() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</CBR試験データシート情報>"
}
# set_head BLOWS LAYERS GAUGE PLATE CAPACITY
set_head() {
  echo "<CBR試験>"
  echo "<突固め回数>$1</突固め回数>"
  echo "<突固め層数>$2</突固め層数>"
  echo "<荷重計>"
  echo "<荷重計No>$3</荷重計No>"
  echo "<荷重板質量>$4</荷重板質量>"
  echo "<荷重計容量>$5</荷重計容量>"
  echo "</荷重計>"
}
# set_tail DRYDENSITY(or -) CBR25 CBR50 CBR
set_tail() {
  echo "<平均値>"
  [ "$1" != - ] && echo "<乾燥密度>$1</乾燥密度>"
  echo "<貫入量2.5mmCBR平均値>$2</貫入量2.5mmCBR平均値>"
  echo "<貫入量5.0mmCBR平均値>$3</貫入量5.0mmCBR平均値>"
  echo "<平均CBR>$4</平均CBR>"
  echo "</平均値>"
  echo "</CBR試験>"
}
hours=(0 1 2 4 8 24 48 72 96 120)
steps=(0 0.5 1.0 1.5 2.0 2.5 3.0 4.0 5.0 7.5 10.0 12.5 15.0)
# specimen NO [PENETRATION_ROWS [SWELLING_ROWS]]: a full specimen (12 penetration
# and 9 swelling rows by default)
specimen() {
  echo "<供試体>"
  echo "<供試体No>$1</供試体No>"
  echo "<初期状態>"
  for g in 1 2; do
    echo "<初期状態_含水比>"
    echo "<初期状態_含水比_容器No>C$1$g</初期状態_含水比_容器No>"
    echo "<初期状態_ma>5$g.1</初期状態_ma>"
    echo "<初期状態_mb>4$g.2</初期状態_mb>"
    echo "<初期状態_mc>1$g.3</初期状態_mc>"
    echo "<初期状態_w>1$g.4</初期状態_w>"
    echo "</初期状態_含水比>"
  done
  echo "<初期状態_平均含水比>11.9</初期状態_平均含水比>"
  echo "<初期状態_密度>"
  echo "<初期状態_試料_モールド質量>9012</初期状態_試料_モールド質量>"
  echo "<初期状態_モールド質量>4800</初期状態_モールド質量>"
  echo "<初期状態_湿潤密度>1.907</初期状態_湿潤密度>"
  echo "<初期状態_乾燥密度>1.704</初期状態_乾燥密度>"
  echo "</初期状態_密度>"
  echo "</初期状態>"
  echo "<吸水膨張試験>"
  for i in $(seq 0 $((${3:-9} - 1))); do
    echo "<測定>"
    echo "<水浸時間>${hours[$i]}</水浸時間>"
    echo "<年月日>2024-03-0$((1 + i / 5))</年月日>"
    echo "<時刻>9:$((10 + i))</時刻>"
    echo "<変位計の読み>0.$((i * 7))</変位計の読み>"
    echo "<膨張量>0.0$i</膨張量>"
    echo "</測定>"
  done
  echo "<吸水膨張後>"
  echo "<吸水膨張後_試料_モールド質量>9100</吸水膨張後_試料_モールド質量>"
  echo "<吸水膨張後_膨張比>0.05</吸水膨張後_膨張比>"
  echo "<吸水膨張後_湿潤密度>1.95</吸水膨張後_湿潤密度>"
  echo "<吸水膨張後_乾燥密度>1.70</吸水膨張後_乾燥密度>"
  echo "<吸水膨張後_平均含水比>14.7</吸水膨張後_平均含水比>"
  echo "</吸水膨張後>"
  echo "</吸水膨張試験>"
  for i in $(seq 0 $((${2:-12} - 1))); do
    echo "<貫入試験>"
    echo "<貫入量_読み1>${steps[$i]}</貫入量_読み1>"
    echo "<貫入量_読み2>${steps[$i]}</貫入量_読み2>"
    echo "<貫入量_平均>${steps[$i]}</貫入量_平均>"
    echo "<貫入試験_荷重計の読み>$((i * 4))</貫入試験_荷重計の読み>"
    echo "<貫入試験_荷重強さ>0.$((i * 4))</貫入試験_荷重強さ>"
    echo "<貫入試験_荷重>$i.2</貫入試験_荷重>"
    echo "</貫入試験>"
  done
  echo "<貫入試験後の含水比>"
  for g in 1 2; do
    echo "<貫入試験後の_含水比>"
    echo "<貫入試験後_容器No>P$1$g</貫入試験後_容器No>"
    echo "<貫入試験後_ma>6$g.1</貫入試験後_ma>"
    echo "<貫入試験後_mb>5$g.2</貫入試験後_mb>"
    echo "<貫入試験後_mc>2$g.3</貫入試験後_mc>"
    echo "<貫入試験後_w>1$g.5</貫入試験後_w>"
    echo "</貫入試験後の_含水比>"
  done
  echo "<貫入試験後_平均含水比>12.0</貫入試験後_平均含水比>"
  echo "</貫入試験後の含水比>"
  echo "<CBR>"
  echo "<貫入量2.5mmにおけるCBR>8.$1</貫入量2.5mmにおけるCBR>"
  echo "<貫入量5.0mmにおけるCBR>7.$1</貫入量5.0mmにおけるCBR>"
  echo "<CBR_CBR>8.$1</CBR_CBR>"
  echo "</CBR>"
  echo "</供試体>"
}
set1() { set_head 25 3 A1 2.1 50; specimen 1; specimen 2; set_tail - 8.15 7.15 8.15; }
set2() { set_head 55 3 A1 2.1 50; specimen 3; set_tail 1.70 8.3 7.3 8.3; }
set3() { set_head 92 3 A2 2.1 50; specimen 4; set_tail - 8.4 7.4 8.4; }

# ---- a full sheet: three sets, two modified rows, graphs ----------------------------------
{
  form_head; set1; set2; set3; modified 95 7.5 90 5.1
  graph 1 1 "荷重強さ,荷重-貫入量曲線" GR0101.TIF
  graph 2 1 "乾燥密度-含水比曲線" GR0201.TIF
  form_tail "CBR &lt;路盤&gt; &amp; 試験"
} | put fixtures/full/d/$W/Cbrlb.tmp
site fixtures/full/d
set1 | put expected/full_set1.tmp
# Set 2 as its dialog found it, its averages' dry density included: an
# unchanged OK leaves it so.
set2 | put expected/full_set2.tmp

# ---- coded combos holding words: whole texts, a code with one blank, an item -------------------
{
  form_head | sed -e 's|<試験方法>1<|<試験方法>締め固めた土<|' -e 's|<試験条件_試験条件>2<|<試験条件_試験条件>1  水浸<|' \
    -e 's|<試料の準備方法>1<|<試料の準備方法>2 乾燥<|'
  modified 95 7.5 90 5.1
  form_tail ""
} | put fixtures/worded/d/$W/Cbrlb.tmp
site fixtures/worded/d
# 試験方法 and 試料の準備方法 chosen by a person: their codes; 水侵 as read.
{
  form_head | sed -e 's|<試験方法>1<|<試験方法>2<|' -e 's|<試験条件_試験条件>2<|<試験条件_試験条件>1  水浸<|'
  modified 95 7.5 90 5.1
  form_tail ""
} | put expected/worded_chosen.tmp

# ---- two sets: OK writes two blocks --------------------------------------------------------
{
  form_head; set1; set2; modified 95 7.5 "" ""; form_tail ""
} | put fixtures/two/d/$W/Cbrlb.tmp
site fixtures/two/d

# ---- four sets: the fourth is dropped, a set before <試験情報> is not split off ---------------
{
  set_head 1 1 X 1 1; set_tail - 1 1 1
  form_head; set1; set2; set3; set_head 99 9 Z 9 9; specimen 9; set_tail - 9 9 9
  modified 95 7.5 90 5.1; form_tail ""
} | put fixtures/four/d/$W/Cbrlb.tmp
site fixtures/four/d
{
  form_head; set1; set2; set3; modified 95 7.5 90 5.1; form_tail ""
} | put expected/four.tmp

# ---- a specimen with 13 penetration rows, one more than the penetration dialog's 12 ----------
{
  form_head; set_head 25 3 A1 2.1 50; specimen 1 13; set_tail - 8.15 7.15 8.15; modified 95 7.5 90 5.1; form_tail ""
} | put fixtures/thirteen_rows/d/$W/Cbrlb.tmp
site fixtures/thirteen_rows/d
{
  form_head; set_head 25 3 A1 2.1 50; specimen 1; set_tail - 8.15 7.15 8.15; modified 95 7.5 90 5.1; form_tail ""
} | put expected/twelve_rows.tmp

# ---- a specimen with 10 swelling rows, one more than the set dialog's 9 ---------------------
{
  form_head; set_head 25 3 A1 2.1 50; specimen 1 12 10; set_tail - 8.15 7.15 8.15; modified 95 7.5 90 5.1; form_tail ""
} | put fixtures/ten_swelling_rows/d/$W/Cbrlb.tmp
site fixtures/ten_swelling_rows/d

# ---- a set of 17 full specimens, more than the set dialog's 16 rows --------------------------
{
  form_head
  set_head 25 3 A1 2.1 50
  for n in $(seq 1 17); do specimen "$n"; done
  set_tail - 8.15 7.15 8.15
  modified 95 7.5 90 5.1
  form_tail ""
} | put fixtures/seventeen/d/$W/Cbrlb.tmp
site fixtures/seventeen/d

# ---- sets of bare specimens: 16 (the grid is full) and 2 ------------------------------------
bare_set() {
  set_head 10 3 A 1 50
  for n in $(seq 1 $1); do echo "<供試体>"; echo "<供試体No>$n</供試体No>"; echo "</供試体>"; done
  set_tail - "" "" ""
}
{ form_head; bare_set 16; form_tail ""; } | put fixtures/sixteen/d/$W/Cbrlb.tmp
site fixtures/sixteen/d
{ form_head; bare_set 2; form_tail ""; } | put fixtures/bare2/d/$W/Cbrlb.tmp
site fixtures/bare2/d

# ---- a specimen with empty swelling and penetration tables, as the set dialog writes it ------
# (each table one empty pair)
empty_elements() { for e in "$@"; do echo "<$e></$e>"; done; }
# dialog_specimen NO W [HOURS:DATE:TIME ...]: a specimen as the set dialog
# writes it, its average water content W and its swelling rows; the other
# values empty, and each table without rows one empty pair.
dialog_specimen() {
  echo "<供試体>"
  echo "<供試体No>$1</供試体No>"
  echo "<初期状態>"
  for g in 1 2; do
    echo "<初期状態_含水比>"
    empty_elements 初期状態_含水比_容器No 初期状態_ma 初期状態_mb 初期状態_mc 初期状態_w
    echo "</初期状態_含水比>"
  done
  echo "<初期状態_平均含水比>$2</初期状態_平均含水比>"
  shift 2
  echo "<初期状態_密度>"
  empty_elements 初期状態_試料_モールド質量 初期状態_モールド質量 初期状態_湿潤密度 初期状態_乾燥密度
  echo "</初期状態_密度>"
  echo "</初期状態>"
  echo "<吸水膨張試験>"
  [ $# -gt 0 ] || { echo "<測定>"; echo "</測定>"; }
  local row h d t
  for row in "$@"; do
    IFS=: read -r h d t <<< "$row"
    echo "<測定>"
    echo "<水浸時間>$h</水浸時間>"
    echo "<年月日>$d</年月日>"
    echo "<時刻>${t/./:}</時刻>"
    empty_elements 変位計の読み 膨張量
    echo "</測定>"
  done
  echo "<吸水膨張後>"
  empty_elements 吸水膨張後_試料_モールド質量 吸水膨張後_膨張比 吸水膨張後_湿潤密度 吸水膨張後_乾燥密度 吸水膨張後_平均含水比
  echo "</吸水膨張後>"
  echo "</吸水膨張試験>"
  echo "<貫入試験>"
  echo "</貫入試験>"
  echo "<貫入試験後の含水比>"
  for g in 1 2; do
    echo "<貫入試験後の_含水比>"
    empty_elements 貫入試験後_容器No 貫入試験後_ma 貫入試験後_mb 貫入試験後_mc 貫入試験後_w
    echo "</貫入試験後の_含水比>"
  done
  empty_elements 貫入試験後_平均含水比
  echo "</貫入試験後の含水比>"
  echo "<CBR>"
  empty_elements 貫入量2.5mmにおけるCBR 貫入量5.0mmにおけるCBR CBR_CBR
  echo "</CBR>"
  echo "</供試体>"
}
{
  form_head
  set_head 10 3 A 1 50; dialog_specimen 1 11.5; dialog_specimen 2 ""; set_tail - "" "" ""
  modified 95 7.5 "" ""; form_tail ""
} | put fixtures/empty_tables/d/$W/Cbrlb.tmp
site fixtures/empty_tables/d

# ---- the swelling buttons' values kept: the bare set rewritten by its dialog -------------------
{
  form_head
  set_head 10 3 A 1 50
  dialog_specimen 1 "" 0:: 1:: 2:: 4:: 8:: 24:: 48:: 72:: 96::
  dialog_specimen 2 "" 0:2024-01-31:9.30 1:2024-01-31:10.30 2:2024-01-31:11.30 4:2024-01-31:13.30 \
    8:2024-01-31:17.30 24:2024-02-01:9.30 48:2024-02-02:9.30 72:2024-02-03:9.30 96:2024-02-04:9.30
  set_tail - "" "" ""
  modified "" "" "" ""
  form_tail ""
} | put expected/swelling_buttons_kept.tmp

# ---- graphs without a graph number ---------------------------------------------------------
{
  form_head; modified "" "" "" ""
  graph "" 1 "番号なし1" GR0001.TIF
  graph 2 1 "乾燥密度-含水比曲線" GR0201.TIF
  graph "" 2 "番号なし2" GR0002.TIF
  graph 1 1 "荷重強さ,荷重-貫入量曲線" GR0101.TIF
  form_tail ""
} | put fixtures/unnumbered/d/$W/Cbrlb.tmp
site fixtures/unnumbered/d
{
  graph 1 1 "荷重強さ,荷重-貫入量曲線" GR0101.TIF
  graph 2 1 "乾燥密度-含水比曲線" GR0201.TIF
  graph "" 1 "番号なし1" GR0001.TIF
  graph "" 2 "番号なし 改" GR0002.TIF
} | put expected/unnumbered_graphs.tmp

# ---- no sheet -------------------------------------------------------------------------------
mkdir -p fixtures/new/d/$W
site fixtures/new/d

# ---- the full sheet where no scratch file can be written (folders in their place) ------------------
mkdir -p fixtures/startup_blocked/d/$W
cp fixtures/full/d/$W/Cbrlb.tmp fixtures/full/d/$W/VeskSiti.tmp fixtures/startup_blocked/d/$W/
for f in A0000 A0001 A0002 A0003; do
  mkdir -p fixtures/startup_blocked/d/$W/$f.tmp
  echo "a folder where the scratch file should be" > fixtures/startup_blocked/d/$W/$f.tmp/README
done

# ---- a set file that cannot be written -----------------------------------------------------------
site fixtures/blocked/d
mkdir -p fixtures/blocked/d/$W/A0001.tmp
echo "a folder where the set file should be" > fixtures/blocked/d/$W/A0001.tmp/README

# ---- typed from empty: the form and one set with one specimen ---------------------------------------
# typed_specimen NO W SWELLING STEPS: a specimen typed, its number and its
# first w, SWELLING rows of the swelling table with their soaking hours
# copied and STEPS penetration steps of empty
# readings (0: its bare "<貫入試験>" pair, as its table only looked at
# leaves it).
typed_specimen() {
  echo "<供試体>"
  echo "<供試体No>$1</供試体No>"
  echo "<初期状態>"
  for g in 1 2; do
    echo "<初期状態_含水比>"
    for e in 初期状態_含水比_容器No 初期状態_ma 初期状態_mb 初期状態_mc; do echo "<$e></$e>"; done
    if [ $g = 1 ]; then echo "<初期状態_w>$2</初期状態_w>"; else echo "<初期状態_w></初期状態_w>"; fi
    echo "</初期状態_含水比>"
  done
  echo "<初期状態_平均含水比></初期状態_平均含水比>"
  echo "<初期状態_密度>"
  for e in 初期状態_試料_モールド質量 初期状態_モールド質量 初期状態_湿潤密度 初期状態_乾燥密度; do echo "<$e></$e>"; done
  echo "</初期状態_密度>"
  echo "</初期状態>"
  echo "<吸水膨張試験>"
  for i in $(seq 0 $(($3 - 1))); do
    echo "<測定>"
    echo "<水浸時間>${hours[$i]}</水浸時間>"
    echo "<年月日></年月日>"
    echo "<時刻></時刻>"
    echo "<変位計の読み></変位計の読み>"
    echo "<膨張量></膨張量>"
    echo "</測定>"
  done
  echo "<吸水膨張後>"
  for e in 吸水膨張後_試料_モールド質量 吸水膨張後_膨張比 吸水膨張後_湿潤密度 吸水膨張後_乾燥密度 吸水膨張後_平均含水比; do
    echo "<$e></$e>"
  done
  echo "</吸水膨張後>"
  echo "</吸水膨張試験>"
  if [ "$4" = 0 ]; then
    echo "<貫入試験>"
    echo "</貫入試験>"
  fi
  for i in $(seq 0 $(($4 - 1))); do
    echo "<貫入試験>"
    echo "<貫入量_読み1>${steps[$i]}</貫入量_読み1>"
    for e in 貫入量_読み2 貫入量_平均 貫入試験_荷重計の読み 貫入試験_荷重強さ 貫入試験_荷重; do echo "<$e></$e>"; done
    echo "</貫入試験>"
  done
  echo "<貫入試験後の含水比>"
  for g in 1 2; do
    echo "<貫入試験後の_含水比>"
    for e in 貫入試験後_容器No 貫入試験後_ma 貫入試験後_mb 貫入試験後_mc 貫入試験後_w; do echo "<$e></$e>"; done
    echo "</貫入試験後の_含水比>"
  done
  echo "<貫入試験後_平均含水比></貫入試験後_平均含水比>"
  echo "</貫入試験後の含水比>"
  echo "<CBR>"
  for e in 貫入量2.5mmにおけるCBR 貫入量5.0mmにおけるCBR CBR_CBR; do echo "<$e></$e>"; done
  echo "</CBR>"
  echo "</供試体>"
}
# typed_set SPECIMEN...: the set typed (10, 3, A-1, 5.2, 50; the 2.5 mm
# average 8.1), each specimen the arguments of typed_specimen in one word.
typed_set() {
  echo "<CBR試験>"
  echo "<突固め回数>10</突固め回数>"
  echo "<突固め層数>3</突固め層数>"
  echo "<荷重計>"
  echo "<荷重計No>A-1</荷重計No>"
  echo "<荷重板質量>5.2</荷重板質量>"
  echo "<荷重計容量>50</荷重計容量>"
  echo "</荷重計>"
  for specimen in "$@"; do
    # shellcheck disable=SC2086
    typed_specimen $specimen
  done
  echo "<平均値>"
  echo "<貫入量2.5mmCBR平均値>8.1</貫入量2.5mmCBR平均値>"
  echo "<貫入量5.0mmCBR平均値></貫入量5.0mmCBR平均値>"
  echo "<平均CBR></平均CBR>"
  echo "</平均値>"
  echo "</CBR試験>"
}
typed_set "1 12.3 9 0" | put expected/typed_set1.tmp
# typed_sheet SPECIMEN...: the form typed, with that set.
typed_sheet() {
  echo "<試験情報>"
  echo "<試験条件>"
  echo "<試験方法>2</試験方法>"
  echo "<突固め方法></突固め方法>"
  echo "<試験条件_試験条件>2</試験条件_試験条件>"
  echo "</試験条件>"
  echo "<試料準備>"
  echo "<試料の準備方法></試料の準備方法>"
  for e in 空気乾燥前含水比 試料調製後含水比 土質名称 自然含水比 最適含水比 最大乾燥密度; do echo "<$e></$e>"; done
  echo "</試料準備>"
  echo "<養生条件>"
  for e in 空気中養生日数 水浸養生日数; do echo "<$e></$e>"; done
  echo "</養生条件>"
  echo "<ランマー>"
  for e in ランマーの質量 落下高さ; do echo "<$e></$e>"; done
  echo "</ランマー>"
  echo "<モールド>"
  for e in モールド内径 モールド高さ モールド容量; do echo "<$e></$e>"; done
  echo "</モールド>"
  echo "<貫入条件>"
  for e in 貫入速さ 貫入ピストン断面積 較正係数_荷重強さ 較正係数_荷重; do echo "<$e></$e>"; done
  echo "</貫入条件>"
  typed_set "$@"
  modified 95 "" "" ""
  form_tail "メモ"
}
typed_sheet "1 12.3 9 0" | put expected/typed.tmp
# Two specimens, the second typed after the first was added, no row
# current, its penetration table only looked at.
typed_set "1 12.3 9 0" "2 12.4 9 0" | put expected/looked_added_set1.tmp
typed_sheet "1 12.3 9 0" "2 12.4 9 0" | put expected/looked_added.tmp

# ---- a sheet this program wrote (the one typed above, as an earlier version wrote it: the steps
# ---- its penetration table proposed written as the specimen's readings) -----------------------
mkdir -p fixtures/written/d/$W
typed_sheet "1 12.3 9 12" | put fixtures/written/d/$W/Cbrlb.tmp
site fixtures/written/d

# ---- the full sheet as an earlier version wrote it: each swelling date followed by a blank ---
derive fixtures/full/d/$W/Cbrlb.tmp fixtures/blank_dates/d/$W/Cbrlb.tmp 's|<年月日>\(2024-03-0[12]\)<|<年月日>\1 <|'
site fixtures/blank_dates/d

# ---- the full sheet damaged: specimen 1 without "</供試体>", specimen 2's swelling readings ----
# ---- without "</吸水膨張試験>", specimen 4's last swelling and penetration rows without ----------
# ---- their closing lines, set 3's "<CBR試験>" written twice -----------------------------------
cp -r fixtures/full fixtures/unclosed
damaged fixtures/full/d/$W/Cbrlb.tmp "258 355 808 912" "712" > fixtures/unclosed/d/$W/Cbrlb.tmp

# ---- one set of one specimen, its only "</貫入試験>" lost (lost_close.scn) --------------------
# The set dialog's unchanged OK and the form's OK write the sheet as it was.
one_set() {
  form_head; set3; modified 95 7.5 90 5.1
  graph 1 1 "荷重強さ,荷重-貫入量曲線" GR0101.TIF
  form_tail ""
}
one_set | put expected/one_set.tmp
mkdir -p fixtures/lost/d/$W
site fixtures/lost/d
one_set | grep -v '^</貫入試験>$' | put fixtures/lost/d/$W/Cbrlb.tmp

# ---- the full sheet cut inside specimen 1's penetration readings (cut_penetration.scn) --------
# The set dialog keeps the readings read, and its unchanged OK changes
# nothing: the form's OK writes what a plain OK writes, the cut reading
# closed with the specimen and its set.
mkdir -p fixtures/cutpen/d/$W
cp fixtures/full/d/$W/VeskSiti.tmp fixtures/cutpen/d/$W/
head -c $(($(head -n 151 fixtures/full/d/$W/Cbrlb.tmp | wc -c) + 5)) fixtures/full/d/$W/Cbrlb.tmp \
  > fixtures/cutpen/d/$W/Cbrlb.tmp
{
  echo "</貫入試験>"
  echo "</供試体>"
  echo "</CBR試験>"
  modified "" "" "" ""
  form_tail ""
} | put /tmp/cbrlb_cutpen_tail.txt
{ head -n 151 fixtures/full/d/$W/Cbrlb.tmp; cat /tmp/cbrlb_cutpen_tail.txt; } > expected/cut_penetration_dialog.tmp
rm -f /tmp/cbrlb_cutpen_tail.txt

# ---- the full sheet cut inside the first "<CBR試験>" (lines 41 to 941 lost) ------------------
# OK writes it back with the two blocks closed where the modified CBR lines begin,
# the one line the load cell lacks then written empty.
mkdir -p fixtures/cut/d/$W
cp fixtures/full/d/$W/VeskSiti.tmp fixtures/cut/d/$W/
damaged fixtures/full/d/$W/Cbrlb.tmp "$(seq -s ' ' 41 941)" "" > fixtures/cut/d/$W/Cbrlb.tmp
{
  head -n 40 fixtures/cut/d/$W/Cbrlb.tmp
  printf '%s\r\n' "<荷重計容量></荷重計容量>" "</荷重計>" "</CBR試験>" | iconv -f UTF-8 -t CP932
  tail -n +41 fixtures/cut/d/$W/Cbrlb.tmp
} > expected/cut_after_ok.tmp

# ---- swelling and penetration values holding ",", a double quote or "$" -------------------
awkward_set() {
  set1 | sed -e 's|<膨張量>0.01<|<膨張量>"0.01"<|' -e 's|<膨張量>0.02<|<膨張量>0,02<|' -e 's|<膨張量>0.03<|<膨張量>$0.03<|' \
    -e 's|<変位計の読み>0.28<|<変位計の読み>"0.28<|' -e 's|<貫入試験_荷重>1.2<|<貫入試験_荷重>1"2<|' \
    -e 's|<貫入試験_荷重強さ>0.8<|<貫入試験_荷重強さ>$0,8<|' -e 's|<貫入量_読み2>1.0<|<貫入量_読み2>1.0$,<|'
}
{ form_head; awkward_set; modified 95 7.5 90 5.1; form_tail "記号"; } | put fixtures/awkward/d/$W/Cbrlb.tmp
site fixtures/awkward/d
# What "a\"b" typed into specimen 1's first 読み2 and first 膨張量 makes of it.
{
  form_head
  awkward_set | sed -e '/<供試体No>1</,/<\/供試体>/{s|<貫入量_読み2>0<|<貫入量_読み2>a"b<|;s|<膨張量>0.00<|<膨張量>a"b<|}'
  modified 95 7.5 90 5.1
  form_tail "記号"
} | put expected/awkward_typed.tmp
