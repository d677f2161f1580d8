#!/bin/bash
# Writes the fixture drives and expected files of the Shprm scenarios:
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
  put "$1/$W/VeskSiti.tmp" <<'SITE'
VEMTRA-SITE 2017 現場S
B-1 単孔
5.00
6.00
SITE
  put "$1/$B/CommonDic.txt" <<'DIC'
//共通辞書
[天候]
晴れ
曇り
[END]
DIC
}

# conditions KIND METHOD UPPER LOWER L TIMING HO SP|QO WEATHER MOUTH L1 L2 D d|HS de|SO SKETCH
conditions() {
  local k=$1 p
  case $k in 0) p=直線勾配法 ;; 1) p=曲線一致法 ;; 2) p=定常法 ;; esac
  shift
  echo "<試験情報>"
  echo "<$p>"
  echo "<${p}_試験条件>"
  echo "<${p}_試験方法>$1</${p}_試験方法>"
  echo "<${p}_試験区間>"
  echo "<${p}_上端深度>$2</${p}_上端深度>"
  echo "<${p}_下端深度>$3</${p}_下端深度>"
  echo "</${p}_試験区間>"
  echo "<${p}_試験区間の長さ>$4</${p}_試験区間の長さ>"
  echo "<${p}_平衡水位測定>$5</${p}_平衡水位測定>"
  echo "<${p}_平衡水位>$6</${p}_平衡水位>"
  if [ "$k" = 2 ]; then echo "<${p}_定常時の流量>$7</${p}_定常時の流量>"
  else echo "<${p}_試験開始水位差>$7</${p}_試験開始水位差>"; fi
  echo "<${p}_天候>$8</${p}_天候>"
  echo "<${p}_管口の高さ>$9</${p}_管口の高さ>"
  if [ "$k" != 1 ]; then
    echo "<${p}_上部離隔長L1>${10}</${p}_上部離隔長L1>"
    echo "<${p}_下部離隔長L2>${11}</${p}_下部離隔長L2>"
  fi
  echo "<${p}_試験区間の孔径>${12}</${p}_試験区間の孔径>"
  if [ "$k" = 2 ]; then
    echo "<${p}_定常時の水位>${13}</${p}_定常時の水位>"
    echo "<${p}_定常時の水位差>${14}</${p}_定常時の水位差>"
  else
    echo "<${p}_測定パイプの内径>${13}</${p}_測定パイプの内径>"
    echo "<${p}_等価内径>${14}</${p}_等価内径>"
  fi
  echo "</${p}_試験条件>"
  echo "<${p}_試験方法スケッチ>${15}</${p}_試験方法スケッチ>"
}
# record KIND T H S [FOURTH]
record() {
  local k=$1 p
  case $k in 0) p=直線勾配法 ;; 1) p=曲線一致法 ;; 2) p=定常法 ;; esac
  echo "<${p}_試験記録>"
  echo "<${p}_経過時間>$2</${p}_経過時間>"
  [ "$k" = 2 ] && echo "<${p}_流量>$5</${p}_流量>"
  echo "<${p}_水位測定管内水位>$3</${p}_水位測定管内水位>"
  echo "<${p}_水位差>$4</${p}_水位差>"
  [ "$k" = 1 ] && echo "<${p}_水位差比>$5</${p}_水位差比>"
  echo "</${p}_試験記録>"
}
# results KIND VALUES...
results() {
  local k=$1 p
  case $k in 0) p=直線勾配法 ;; 1) p=曲線一致法 ;; 2) p=定常法 ;; esac
  shift
  echo "<${p}_試験結果>"
  case $k in
    0) echo "<t1>$1</t1>"; echo "<t2>$2</t2>"; echo "<s1>$3</s1>"; echo "<s2>$4</s2>"
       echo "<${p}_直線勾配>$5</${p}_直線勾配>"; echo "<${p}_透水係数>$6</${p}_透水係数>" ;;
    1) echo "<${p}_合致点の実測時間座標>$1</${p}_合致点の実測時間座標>"
       echo "<${p}_合致点の無次元時間座標>$2</${p}_合致点の無次元時間座標>"
       echo "<${p}_合致した標準曲線の貯留係数比>$3</${p}_合致した標準曲線の貯留係数比>"
       echo "<${p}_比貯留係数>$4</${p}_比貯留係数>"
       echo "<${p}_透水係数>$5</${p}_透水係数>" ;;
    2) echo "<${p}_透水係数>$1</${p}_透水係数>" ;;
  esac
  echo "</${p}_試験結果>"
  echo "</$p>"
}
graph() {
  echo '<グラフ DTD_version="03">'
  echo "<グラフ基本情報>"
  echo "<グラフ番号>$1</グラフ番号>"
  echo "<繰返し番号>1</繰返し番号>"
  echo "<グラフタイトル>$2</グラフタイトル>"
  echo "<グラフの向き>0</グラフの向き>"
  echo "</グラフ基本情報>"
  echo "<イメージファイル名>GR0${1}01.TIF</イメージファイル名>"
  echo "</グラフ>"
}
trailer() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</単孔を利用した透水試験データシート情報>"
}

# ---- full sheets of each kind ---------------------------------------------------------
{
  conditions 0 2 5.00 6.00 -1.00 1 -2.000 0.500 晴れ 0.30 0.50 0.60 66 50 48 MY01.TIF
  record 0 0 -1.500 0.500
  record 0 30 -1.650 0.350
  record 0 60 -1.800 0.200
  results 0 10 60 0.45 0.2 "1.2E-02" "3.4E-05"
  graph 1 "直線勾配法h-t曲線"
  graph 2 "直線勾配法logs-t曲線"
  trailer "全項目 &lt;0&gt; &amp; ASCII"
} | put fixtures/full0/d/$W/Shprm.tmp
site fixtures/full0/d
{
  conditions 1 1 3.0 4.5 -1.50 2 -1.000 0.800 曇り 0.25 "" "" 86 40 38 SH02.TIF
  record 1 0 -0.200 0.800 1.000
  record 1 10 -0.600 0.400 0.500
  results 1 12.5 0.33 "1E-3" 2.1E-5 3.0E-06
  graph 3 "曲線一致法logsp-t曲線"
  trailer "曲線一致"
} | put fixtures/full1/d/$W/Shprm.tmp
site fixtures/full1/d
{
  conditions 2 1 8.0 9.0 -1.00 "" -2.000 2.5E-5 晴れ 0.10 0.4 0.4 116 -1.55 0.45 SH03.TIF
  record 2 0 -1.25 0.3 2.1E-5
  record 2 60 -1.40 0.6 2.4E-5
  results 2 4.2E-06
  trailer "定常法"
} | put fixtures/full2/d/$W/Shprm.tmp
site fixtures/full2/d

# ---- a kind-0 sheet switched to 定常法 -------------------------------------------------
{
  conditions 2 2 5.00 6.00 -1.00 1 -2.000 "" 晴れ 0.30 0.50 0.60 66 "" "" SH03.TIF
  record 2 0 -1.500 0.500 ""
  record 2 30 -1.650 0.350 ""
  record 2 60 -1.800 0.200 ""
  results 2 "3.4E-05"
  graph 1 "直線勾配法h-t曲線"
  graph 2 "直線勾配法logs-t曲線"
  trailer "全項目 &lt;0&gt; &amp; ASCII"
} | put expected/switched.tmp

# ---- a record block of four empty values -------------------------------------------------
{
  conditions 1 "" "" "" "" "" "" "" "" "" "" "" "" "" "" SH02.TIF
  record 1 "" "" "" ""
  results 1 "" "" "" "" ""
  trailer ""
} | put fixtures/empty1/d/$W/Shprm.tmp
site fixtures/empty1/d
{
  conditions 0 "" "" "" "" "" "" "" "" "" "" "" "" "" "" SH01.TIF
  record 0 "" "" ""
  results 0 "" "" "" "" "" ""
  trailer ""
} | put fixtures/empty0/d/$W/Shprm.tmp
site fixtures/empty0/d
# kind 0 leaves the empty reading out: the block's two lines alone, as
# for no readings.
{
  conditions 0 "" "" "" "" "" "" "" "" "" "" "" "" "" "" SH01.TIF
  echo "<直線勾配法_試験記録>"
  echo "</直線勾配法_試験記録>"
  results 0 "" "" "" "" "" ""
  trailer ""
} | put expected/empty0.tmp

# ---- a new sheet typed from an empty start ------------------------------------------------
site fixtures/new/d
{
  conditions 0 2 5 6 -1.00 "" "" "" 晴れ "" "" "" "" "" "" SH01.TIF
  echo "<直線勾配法_試験記録>"
  echo "</直線勾配法_試験記録>"
  results 0 "" "" "" "" "" ""
  trailer "新規"
} | put expected/typed.tmp

# ---- readings for the dialog ------------------------------------------------------------
# kind 0, ho -2.000: a reading without s
{
  conditions 0 1 "" "" "" "" -2.000 "" "" "" "" "" "" "" "" SH01.TIF
  record 0 30 -1.650 ""
  results 0 "" "" "" "" "" ""
  trailer ""
} | put fixtures/rule/d/$W/Shprm.tmp
site fixtures/rule/d
# ... its s worked out (ho - h) when the test record opens, kept through a
# focus pass
{
  conditions 0 1 "" "" "" "" -2.000 "" "" "" "" "" "" "" "" SH01.TIF
  record 0 30 -1.650 -0.350
  results 0 "" "" "" "" "" ""
  trailer ""
} | put expected/rule_opened.tmp
# kind 1, Sp 0.5: the ratio follows s
{
  conditions 1 "" "" "" "" "" -1.000 0.5 "" "" "" "" "" "" "" SH02.TIF
  record 1 0 -0.650 0.350 0.999
  results 1 "" "" "" "" ""
  trailer ""
} | put fixtures/ratio/d/$W/Shprm.tmp
site fixtures/ratio/d
# ho -1.050 and Sp 0.4 typed, the depths typed and the upper one
# corrected: L and the reading follow them (computed_follow.scn)
{
  conditions 1 "" -4.0 -6.0 2.00 "" -1.050 0.4 "" "" "" "" "" "" "" SH02.TIF
  record 1 0 -0.650 0.400 1.000
  results 1 "" "" "" "" ""
  trailer ""
} | put expected/computed_follow.tmp
# kind 1, Sp 1.2: s 0.623 and its ratio 0.520, both of the unrounded s
# 0.6234 (h -0.3766), as the dialog stored them
{
  conditions 1 "" "" "" "" "" -1.000 1.2 "" "" "" "" "" "" "" SH02.TIF
  record 1 0 -0.3766 0.623 0.520
  results 1 "" "" "" "" ""
  trailer ""
} | put fixtures/ratio_stored/d/$W/Shprm.tmp
site fixtures/ratio_stored/d
# ho 0 and Sp 0.01 typed (the stored reading follows them), a reading at
# 30 s typed: the ratio of the unrounded s
{
  conditions 1 "" "" "" "" "" 0 0.01 "" "" "" "" "" "" "" SH02.TIF
  record 1 0 -0.650 0.650 65.000
  record 1 30 -0.0456 0.046 4.560
  results 1 "" "" "" "" ""
  trailer ""
} | put expected/ratio_unrounded.tmp
# kind 2: rows 120, 60.00005 ... and a time that is not a number
{
  conditions 2 "" "" "" "" "" "" "" "" "" "" "" "" "" "" SH03.TIF
  record 2 120 -1.0 0.1 1E-5
  record 2 abc -1.1 0.2 2E-5
  record 2 60.00005 -1.2 0.3 3E-5
  results 2 ""
  trailer ""
} | put fixtures/rows/d/$W/Shprm.tmp
site fixtures/rows/d
# kind 0 with 121 readings
{
  conditions 0 "" "" "" "" "" "" "" "" "" "" "" "" "" "" SH01.TIF
  for t in $(seq 1 121); do record 0 $t -1.0 0.1; done
  results 0 "" "" "" "" "" ""
  trailer ""
} | put fixtures/many/d/$W/Shprm.tmp
site fixtures/many/d

# ---- the older export formats ---------------------------------------------------------
z_lines() {  # z_lines FILE-OF-LINE-SETTINGS: 90 header lines, line N from "N=value"
  local -A z=()
  while IFS='=' read -r n v; do [ -n "$n" ] && z[$n]="$v"; done
  for i in $(seq 1 90); do echo "${z[$i]:-}"; done
}
{
  echo '$$_ZIRIVEZU304 EXPORT'
  echo '$$Z'
  z_lines <<'Z'
12=揚水(汲み上げ)
18=曇り
19=1
20=48
21=0.30
22=50
23=66
24=1.00
25=8.0
26=9.0
27=-2.000
28=0.5
33=4
36=10
37=60
38=0.4
39=0.2
42=2.5E-6
63=1.2E-2
66=2.5E-5
67=-1.55
68=0.45
70=0.4
71=0.5
Z
  echo '$$A'
  echo '0,x,x,-1.25,0.3,2.1E-5'
  echo '60,x,x,-1.40,0.6,2.4E-5'
  echo ',x,x,-1.50,0.7,2.5E-5'
  echo '90,x,x,-1.60,0.8,2.6E-5'
} | put fixtures/f204/d/$W/Shprm.tmp
site fixtures/f204/d
{
  echo '$$_ZIRIVEZU300'
  echo '$$A'
  echo '30,x,x,125,40'
  echo '$$Z'
  z_lines <<'Z'
12=回復
22=50
23=66
24=86
25=5.0
26=6.0
42=0.0000025
Z
} | put fixtures/f200/d/$W/Shprm.tmp
site fixtures/f200/d
# ... as a plain start and OK write it
{
  conditions 0 1 5.0 6.0 0.8600 "" "" "" "" "" "" "" 0.6600 0.5000 "" SH01.TIF
  record 0 30 1.250 0.400
  results 0 "" "" "" "" "" 0.0000025
  trailer ""
} | put expected/f200.tmp
{
  echo '$$_ZIRIVEZU300'
  echo '$$Z'
  z_lines <<'Z'
12=回復後に注水
Z
} | put fixtures/f200b/d/$W/Shprm.tmp
site fixtures/f200b/d

# ---- more readings than the dialog shows: the writer keeps every one -------------------------
{
  conditions 0 "" "" "" "" "" "" "" "" "" "" "" "" "" "" SH01.TIF
  for t in $(seq 1 501); do record 0 $t -1.0 0.1; done
  results 0 "" "" "" "" "" ""
  trailer ""
} | put fixtures/long/d/$W/Shprm.tmp
site fixtures/long/d

# ---- the full 直線勾配法 sheet with its last reading without its closing line -----------------------
cp -r fixtures/full0 fixtures/unclosed
damaged fixtures/full0/d/$W/Shprm.tmp "36" "" > fixtures/unclosed/d/$W/Shprm.tmp

# ---- the full 直線勾配法 sheet cut inside the water level of its last reading ----------------------
cp -r fixtures/full0 fixtures/cut
{
  head -n 33 fixtures/full0/d/$W/Shprm.tmp
  printf '%s' "<直線勾配法_水位測定管内水位>-1.8" | iconv -f UTF-8 -t CP932
} > fixtures/cut/d/$W/Shprm.tmp
# What OK writes: the cut reading kept with its time, the values after the
# cut empty, the graphs and the comment lost.
{
  head -n 33 fixtures/full0/d/$W/Shprm.tmp | iconv -f CP932 -t UTF-8 | tr -d '\r'
  for e in 直線勾配法_水位測定管内水位 直線勾配法_水位差; do echo "<$e></$e>"; done
  echo "</直線勾配法_試験記録>"
  echo "<直線勾配法_試験結果>"
  for e in t1 t2 s1 s2 直線勾配法_直線勾配 直線勾配法_透水係数; do echo "<$e></$e>"; done
  echo "</直線勾配法_試験結果>"
  echo "</直線勾配法>"
  trailer ""
} | put expected/cut_after_ok.tmp

# ---- readings whose values hold ",", a double quote or "$" -------------------------------
{
  conditions 2 2 5.00 6.00 -1.00 1 -2.000 0.500 晴れ 0.30 0.50 0.60 66 50 48 MY01.TIF
  record 2 0 '-1,500' '0.35"0' '$1E-5'
  record 2 30 '"-1.650"' '0.3$,' '2"1E-5'
  results 2 "3.4E-05"
  trailer "記号"
} | put fixtures/awkward/d/$W/Shprm.tmp
site fixtures/awkward/d

# ---- the full sheet with its sketch names cleared by the person (a new sheet's default) ----
site fixtures/nosketch/d
derive fixtures/full1/d/$W/Shprm.tmp fixtures/nosketch/d/$W/Shprm.tmp 's|\(スケッチ>\)[^<]*<|\1<|'
