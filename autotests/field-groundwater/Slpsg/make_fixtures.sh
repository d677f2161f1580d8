#!/bin/bash
# Writes the fixture drives and expected files of the Slpsg scenarios:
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
VEMTRA-SITE 2017 現場L
BV-1 地すべり
2.00
15.00
SITE
}
soil() {
  mkdir -p "$1/$B/Mst"
  printf 'コード,名称\r\n埋土,1\r\n礫まじり砂,2\r\n' | iconv -f UTF-8 -t CP932 > "$1/$B/Mst/Zbn.mst"
}
# history DRIVE WORD...: the combo history shared with the tilt and
# sampling programs.
history() {
  local d=$1
  shift
  printf '%s\n' "$@" | put "$d/$W/DicMntrsCO.txt"
}

header() {
  cat <<HEAD
<試験情報>
<測定内容>
<設置年月日>$1</設置年月日>
<地盤高>$2</地盤高>
<設置場所>$3</設置場所>
<設置方向>$4</設置方向>
<地中ひずみ計の仕様>$5</地中ひずみ計の仕様>
<測定用具の仕様>$6</測定用具の仕様>
</測定内容>
<試験方法スケッチ>$7</試験方法スケッチ>
<試験方法スケッチ>$8</試験方法スケッチ>
<測定結果>
<測定地点No>$9</測定地点No>
<測定開始日>${10}</測定開始日>
HEAD
}
# depth DEPTH N R I Io S ΣS: one depth block of a reading.
depth() {
  printf '<測定値>\n<設置深度>%s</設置深度>\n<地中ひずみ計の測定値Nμ>%s</地中ひずみ計の測定値Nμ>\n' "$1" "$2"
  printf '<地中ひずみ計の測定値Rμ>%s</地中ひずみ計の測定値Rμ>\n<地中ひずみ計の測定値Iμ>%s</地中ひずみ計の測定値Iμ>\n' "$3" "$4"
  printf '<初期値>%s</初期値>\n<各深さでの変動量>%s</各深さでの変動量>\n<累積変動量>%s</累積変動量>\n</測定値>\n' "$5" "$6" "$7"
}
# reading DATE DEPTH N R I Io S ΣS: a reading of one depth, as the
# program writes every row.
reading() {
  printf '<測定>\n<測定日>%s</測定日>\n' "$1"
  shift
  depth "$@"
  echo '</測定>'
}
graphs() {
  cat <<'GRAPH'
<グラフ DTD_version="04">
<グラフ番号>1</グラフ番号>
<繰り返し番号>1</繰り返し番号>
<グラフタイトル>累積変動量と深さの関係図</グラフタイトル>
<向き>0</向き>
<図ファイル名>GR0101.TIF</図ファイル名>
<グラフ番号>2</グラフ番号>
<繰り返し番号>1</繰り返し番号>
<グラフタイトル>変動量経時変化図</グラフタイトル>
<向き>1</向き>
<図ファイル名>GR0201.JPG</図ファイル名>
</グラフ>
GRAPH
}
trailer() {
  printf '</試験情報>\n<コメント>%s</コメント>\n</地中ひずみ計を用いた地すべり面測定データシート情報>\n' "$1"
}
full_header() {
  header 2017/04/10 125.30 "地すべり中央部 &lt;北&gt;" N-S方向 "塩ビ管 ｹﾞｰｼﾞ 1m間隔" "指示計 SG-100" \
    SKA.TIF 深さ図.JPG "BV-1 ｶﾅ" 2017-04-12
}

# full: every element, Japanese and ASCII values, a reading whose date is no
# date, an empty row between readings, a graph section, the history file.
site fixtures/full/d
soil fixtures/full/d
history fixtures/full/d "指示計 SG-100" "旧型指示計"
{
  full_header
  reading 2017/05/03 1.0 120 -35 85 80 5 5
  reading abc "2.5" "ﾌﾟﾗｽ &amp; 大" "" "" "" "" ""
  reading "" "" "" "" "" "" "" ""
  reading 2017/05/01 "1.0" "100" "-30" "70" "80" "-10" "-10 &lt;減&gt;"
  echo '</測定結果>'
  graphs
  trailer "ひずみ ｺﾒﾝﾄ &amp; 日本語"
} | put fixtures/full/d/$W/Slpsg.tmp

# depths: readings holding several depth blocks; the last reading has no
# date of its own.
site fixtures/depths/d
soil fixtures/depths/d
{
  full_header
  printf '<測定>\n<測定日>2017/06/01</測定日>\n'
  depth 10 110 -10 100 90 10 30
  depth 2 102 -2 100 95 5 20
  depth 5 105 -5 100 98 2 15
  echo '</測定>'
  printf '<測定>\n<測定日>2017/05/01</測定日>\n'
  depth 12000 1 1 1 1 1 1
  depth 9999.99 2 2 2 2 2 2
  depth abc 3 3 3 3 3 3
  depth 1.5 4 4 4 4 4 4
  depth "" 5 5 5 5 5 5
  echo '</測定>'
  printf '<測定>\n'
  depth 3 6 6 6 6 6 6
  echo '</測定>'
  echo '</測定結果>'
  trailer ""
} | put fixtures/depths/d/$W/Slpsg.tmp

# depths, written back with the sort box clear: one reading per depth, in
# the order read.
depths_rows() {
  reading 2017/06/01 10 110 -10 100 90 10 30
  reading 2017/06/01 2 102 -2 100 95 5 20
  reading 2017/06/01 5 105 -5 100 98 2 15
  reading 2017/05/01 12000 1 1 1 1 1 1
  reading 2017/05/01 9999.99 2 2 2 2 2 2
  reading 2017/05/01 abc 3 3 3 3 3 3
  reading 2017/05/01 1.5 4 4 4 4 4 4
  reading 2017/05/01 "" 5 5 5 5 5 5
  reading "" 3 6 6 6 6 6 6
}
{
  full_header
  depths_rows
  echo '</測定結果>'
  trailer ""
} | put expected/depths_clear.tmp

# ... and ticked: by date (the row without one as 1 January 1980), then by
# depth: abc and the empty depth as 0, 12000 as 9999.99; ties in grid order.
{
  full_header
  reading "" 3 6 6 6 6 6 6
  reading 2017/05/01 abc 3 3 3 3 3 3
  reading 2017/05/01 "" 5 5 5 5 5 5
  reading 2017/05/01 1.5 4 4 4 4 4 4
  reading 2017/05/01 12000 1 1 1 1 1 1
  reading 2017/05/01 9999.99 2 2 2 2 2 2
  reading 2017/06/01 2 102 -2 100 95 5 20
  reading 2017/06/01 5 105 -5 100 98 2 15
  reading 2017/06/01 10 110 -10 100 90 10 30
  echo '</測定結果>'
  trailer ""
} | put expected/depths_sorted.tmp

# over151: 151 readings of one depth each, one more than the grid's 150 rows.
site fixtures/over151/d
{
  full_header
  for i in $(seq 1 151); do
    reading "$(printf '2017/%02d/%02d' $(( (i - 1) / 28 + 1 )) $(( (i - 1) % 28 + 1 )))" 1.0 "$i" "" "" "" "" ""
  done
  echo '</測定結果>'
  trailer ""
} | put fixtures/over151/d/$W/Slpsg.tmp

# new: the site, the soil names and a history, no sheet yet.
site fixtures/new/d
soil fixtures/new/d
history fixtures/new/d "旧型指示計"
mkdir -p fixtures/new/d/$W

# typed from the empty form: three depths of one date in the order 10, 2,
# 5, then a later date; no graph section, the default sketch names.
typed_header() {
  header 2017/04/10 "98.5" 地すべり中央部 E-W方向 "新型ひずみ計" "新型指示計 &lt;2&gt;" SH01.TIF SH02.TIF No.2 2017-05-01
}
{
  typed_header
  reading 2017/05/01 10 110 -10 100 90 10 30
  reading 2017/05/01 2 102 -2 100 95 5 20
  reading 2017/05/01 5 105 -5 100 98 2 15
  reading 2017/05/08 "" 1 "" "" "" "" "ΣS &amp; 計"
  echo '</測定結果>'
  trailer "入力 &lt;テスト&gt;"
} | put expected/typed.tmp
{
  typed_header
  reading 2017/05/01 2 102 -2 100 95 5 20
  reading 2017/05/01 5 105 -5 100 98 2 15
  reading 2017/05/01 10 110 -10 100 90 10 30
  reading 2017/05/08 "" 1 "" "" "" "" "ΣS &amp; 計"
  echo '</測定結果>'
  trailer "入力 &lt;テスト&gt;"
} | put expected/typed_sorted.tmp
# The history after OK: 1022's word and list; 1042's word is not kept.
history expected "新型指示計 <2>" "旧型指示計"
mv expected/$W/DicMntrsCO.txt expected/typed_history.txt
rm -rf expected/Brenhol

# next: the start after that OK, the history in both combos.
site fixtures/next/d
soil fixtures/next/d
history fixtures/next/d "新型指示計 <2>" "旧型指示計"

# two depths of one date typed one after another on the empty form.
{
  header "" "" "" "" "" "" SH01.TIF SH02.TIF "" ""
  reading 2017/05/01 10 110 "" "" "" "" ""
  reading 2017/05/01 2 102 "" "" "" "" ""
  echo '</測定結果>'
  trailer ""
} | put expected/depths_typed.tmp
