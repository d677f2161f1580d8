#!/bin/bash
# Writes the fixture drives and expected files of the Pzmtr scenarios:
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
VEMTRA-SITE 2017 現場P
No.2 間隙水圧
9.50
10.50
SITE
}
base() {
  put "$1/$B/CommonDic.txt" <<'DIC'
//共通辞書
[フィルター]
煮沸
真空脱気
[遮水]
ベントナイト
ペレット
[END]
DIC
}

# header VALUES(17)
header() {
  values "$@"
  echo "<試験情報>"
  echo "<一般情報>"
  echo "<測定孔の諸元>"; val 掘削径; val 掘削方法; val 水圧計設置深さ
  echo "<測定区間>"; val 測定区間_上端深度; val 測定区間_下端深度; echo "</測定区間>"
  echo "</測定孔の諸元>"
  echo "<電気式間隙水圧計の仕様>"; val 型式; val メーカー; val 定格容量; val 精度; val 較正係数; val 無負荷状態読み値
  echo "</電気式間隙水圧計の仕様>"
  echo "<電気式間隙水圧計の設置>"; val 設置方法; val フィルター脱気方法; val 遮水方法; val 遮水材料; val 遮水厚さ
  echo "</電気式間隙水圧計の設置>"
  echo "</一般情報>"
  val 試験方法スケッチ
}
# reading DATE TIME ELAPSED D PW LEVEL
reading() {
  echo "<測定>"
  echo "<年月日>$1</年月日>"
  echo "<時刻>$2</時刻>"
  echo "<経過時間>$3</経過時間>"
  echo "<読み値>$4</読み値>"
  echo "<間隙水圧>$5</間隙水圧>"
  echo "<地下水位>$6</地下水位>"
  echo "</測定>"
}
# graph_trailer N M TITLE O IMAGE COMMENT
graph_trailer() {
  graph "$1" "$2" "$3" "$4" "$5"
  echo "</試験情報>"
  echo "<コメント>$6</コメント>"
  echo "</ボーリング孔内に設置した電気式間隙水圧計による間隙水圧の測定データシート情報>"
}

# ---- a full sheet: every element, readings in their written order ---------------------
# full_sheet TIME [LEVEL [ADDED...]]: TIME is the stored clock time of the
# 3599 s reading, LEVEL its groundwater level (5.10); ADDED, when given, the
# values of a reading stored after it (as `reading` takes them).
full_sheet() {
  header 86 "ロータリー式" 10.0 9.5 10.5 "KPE-200KPA" "東京測器 &amp; Co" 200kPa "0.1%RO" 0.25 100 1 "煮沸" "ベントナイト" "ペレット &lt;粒&gt;" 1.0 SH02.TIF
  reading "2017-05-01" "9:30" "0" "100" "0.0" "5.20"
  reading "" "" "abc" "" "" "経過なし"
  reading "2017-05-01" "9:30" "59.9" "104" "1.0" ""
  reading "2017-05-01" "9:30" "59.2" "105" "1.25" "ﾒﾓ"
  reading "2017-05-01" "$1" "3599" "112" "3.0" "${2-5.10}"
  [ $# -le 2 ] || reading "${@:3}"
  reading "2040-12-31" "23:59" "739000000" "120" "5.0" ""
  graph_trailer 1 1 "間隙水圧の経時変化曲線" 0 GR0101.TIF "全項目 ｺﾒﾝﾄ &lt;日本語&gt; &amp; ASCII"
}
full_sheet "10:29" | put fixtures/full/d/$W/Pzmtr.tmp
site fixtures/full/d
base fixtures/full/d

# ---- the full sheet with clock time on: the 3599 s reading keeps its own 10:35 --------
full_sheet "10:35" | put fixtures/clock_kept/d/$W/Pzmtr.tmp
site fixtures/clock_kept/d
base fixtures/clock_kept/d
put_raw "fixtures/clock_kept/d/$W/Vav.ndx" 'Pzmtr,1,1,0,0,$1,0,0\r\n_\r\n'

# ---- a reading added, then the stored 3599 s one shown by its key and overwritten -----
full_sheet "10:29" 5.15 "" "" 7200 130 "" 5.00 | put expected/stored_key_after_add.tmp

# ---- a first start --------------------------------------------------------------------
site fixtures/new/d
base fixtures/new/d

# ---- the sheet typed from an empty start (clock time and Pw on, one decimal) --------
{
  header "" "" "" "" "" "" "" "" "" 0.25 100 1 "超音波" "" "" "" SH01.TIF
  reading "2017-12-31" "23:59" "0" "100" "0.0" ""
  reading "2017-12-31" "23:59" "59.9" "abc" "" "4.8"
  reading "2018-01-01" "0:00" "60" "112" "3.0" ""
  reading "2018-01-01" "0:58" "3599" "120" "5.0" ""
  graph_trailer 1 1 "間隙水圧の経時変化曲線" 0 GR0101.TIF "手入力"
} | put expected/typed.tmp

# ---- two readings typed one after another, each clock time first ----------------------
{
  header "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" SH01.TIF
  reading "2017-12-31" "9:00" "0" "100" "" ""
  reading "2017-12-31" "9:10" "600" "112" "" ""
  graph_trailer "" "" "" "" "" ""
} | put expected/readings_typed_time_first.tmp
{
  echo "//共通辞書"
  echo "[フィルター]"
  echo "超音波"
  echo "煮沸"
  echo "真空脱気"
  echo "[遮水]"
  echo "ベントナイト"
  echo "ペレット"
  echo "[END]"
} | put expected/typed_dic.txt

# ---- a stored Pw without a numeric reading, Pw worked out at OK ----------------------
mend_sheet() {
  header "" "" "" "" "" "" "" "" "" "${2-0.5}" 100 "" "" "" "" "" SH01.TIF
  reading "2017-05-01" "9:00" "0" "" "7.7" ""
  reading "2017-05-01" "9:01" "60" "120" "$1" ""
  graph_trailer "" "" "" "" "" ""
}
mend_sheet 1.00 | put fixtures/mend/d/$W/Pzmtr.tmp
site fixtures/mend/d
base fixtures/mend/d
put_raw "fixtures/mend/d/$W/Vav.ndx" 'Pzmtr,1,1,0,0,$0,1,2\r\n_\r\n'
mend_sheet 10.00 | put expected/mend.tmp
# A emptied: Pw cannot be worked out, every reading keeps its own.
mend_sheet 1.00 "" | put expected/mend_no_a.tmp

# ---- 101 readings, one more than the grid's 100 rows ------------------------------------
{
  header "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" SH01.TIF
  for i in $(seq 1 101); do reading "2017-05-01" "9:00" "$i" "" "" ""; done
  graph_trailer "" "" "" "" "" ""
} | put fixtures/over101/d/$W/Pzmtr.tmp
site fixtures/over101/d
base fixtures/over101/d
