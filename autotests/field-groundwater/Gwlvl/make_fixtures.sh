#!/bin/bash
# Writes the fixture drives and expected files of the Gwlvl scenarios:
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
VEMTRA-SITE 2017 現場G
No.7 観測井
0.00
12.50
SITE
}
# base D: the soil-name list, the dictionary and the instrument history
base() {
  mkdir -p "$1/$B/Mst"
  printf 'コード,名称\r\n埋土,1\r\n礫まじり砂,2\r\nシルト質砂,3\r\n' | iconv -f UTF-8 -t CP932 > "$1/$B/Mst/Zbn.mst"
  put "$1/$B/CommonDic.txt" <<'DIC'
//共通辞書
[遮水]
ベントナイト
セメントミルク
[END]
DIC
  put "$1/$W/DicWlmonS.txt" <<'HIS'
触針式水位計
自記水位計
HIS
}

header() {
  echo "<試験情報>"
  echo "<一般情報>"
  echo "<観測井の深さ>$1</観測井の深さ>"
  echo "<観測井立上り>$2</観測井立上り>"
  echo "<測定の基準標高>$3</測定の基準標高>"
  echo "<測定区間>"
  echo "<測定区間_上端深度>$4</測定区間_上端深度>"
  echo "<測定区間_下端深度>$5</測定区間_下端深度>"
  echo "</測定区間>"
  echo "<観測井の内径>$6</観測井の内径>"
  echo "<水位測定器の種類>$7</水位測定器の種類>"
  echo "<測定対象土層>$8</測定対象土層>"
  echo "<遮水方法>$9</遮水方法>"
  echo "</一般情報>"
}
# reading DATE TIME WATER LEVEL NOTE
reading() {
  echo "<測定>"
  echo "<年月日>$1</年月日>"
  echo "<時刻>$2</時刻>"
  echo "<水位>$3</水位>"
  echo "<地下水位>$4</地下水位>"
  echo "<備考>$5</備考>"
  echo "</測定>"
}
closing() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</観測井による砂質_礫質地盤の地下水位測定データシート情報>"
}

# ---- a full sheet: every element, readings in their written order, two graphs ------
full_graphs() {
  graph 1 1 "地下水位の経時変化曲線" 0 GR0101.TIF
  graph 1 2 "地下水位 &lt;冬&gt;" 1 GR0102.JPG
}
# full_sheet WATER [MORE]: WATER is the water level of the reading of 2017/05/01 9:30;
# MORE writes readings written after 2017/05/02 8:00.
full_sheet() {
  header 12.50 0.50 "T.P.+12.00" 8.00 11.00 50 "触針式水位計 &lt;A&amp;B&gt;" "礫まじり砂" "ベントナイト"
  reading "1950/01/15" "12:00" "-2.00" "10.50" "昭和"
  reading "abc" "" "-1.00" "" "日付なし"
  reading "2017/05/01" "9:30" "$1" "9.30" "晴れ ①"
  reading "2017-05-01" "23:59" "-3.25" "9.25" ""
  reading "2017.05.02" "8:00" "+1.25" "13.75" "ｶﾅ &amp; 記号"
  ${2:-true}
  reading "2040/12/31" "24:00" "1-2" "" "未来"
  full_graphs
  closing "観測 ｺﾒﾝﾄ &lt;全項目&gt; &amp; 日本語"
}
full_sheet "-3.20" | put fixtures/full/d/$W/Gwlvl.tmp
site fixtures/full/d
base fixtures/full/d
full_graphs | put expected/full_graphs.tmp
# The reading of 2017/05/01 9:30 overwritten below the reading without a date-time.
full_sheet "-3.30" | put expected/key_after_undated.tmp
# A reading of 2017/05/02 10:00 added from the reading of 8:00 shown.
at_ten() { reading "2017.05.02" "10:00" "+1.25" "13.75" "ｶﾅ &amp; 記号"; }
full_sheet "-3.20" at_ten | put expected/new_key_after_refusal.tmp

# ---- a first start --------------------------------------------------------------------
site fixtures/new/d
base fixtures/new/d

# ---- the sheet typed from an empty start (minus option and automatic level on) -------
{
  header "" 0.50 "" "" "" "" "自記水位計" "シルト質砂" "セメントミルク"
  reading "abc" "8:00" "-1.00" "11.50" "日付なし"
  reading "2017/05/01" "23:59" "-3.2" "9.30" ""
  reading "2017/05/02" "8:00" "-2.00" "10.50" "朝"
  reading "2017/05/02" "8:30" "+1.25" "13.75" ""
  graph 1 1 "地下水位の経時変化曲線" 0 GR0101.TIF
  closing "手入力"
} | put expected/typed.tmp

# ---- a stored level without a numeric water level, automatic calculation on ----------
{
  header "" 0.50 "" "" "" "" "" "" ""
  reading "2017/05/01" "9:00" "" "8.88" "水位なし"
  reading "2017/05/01" "10:00" "-3.2" "1.00" ""
  reading "2017/05/01" "11:00" "3.2" "" "符号なし"
  closing ""
} | put fixtures/mend/d/$W/Gwlvl.tmp
site fixtures/mend/d
base fixtures/mend/d
put_raw "fixtures/mend/d/$W/Vav.ndx" 'Gwlvl,1,1,0,0,$1,1,\r\n_\r\n'
{
  header "" 0.50 "" "" "" "" "" "" ""
  reading "2017/05/01" "9:00" "" "8.88" "水位なし"
  reading "2017/05/01" "10:00" "-3.2" "9.30" ""
  reading "2017/05/01" "11:00" "3.2" "15.70" "符号なし"
  closing ""
} | put expected/mend.tmp

# ---- a reading typed again and corrected by the overwrite: held once; a new time -----
{
  header "" "" "" "" "" "" "" "" ""
  reading "2017/05/02" "8:30" "2" "" "後"
  reading "2017/05/03" "0:00" "3" "" ""
  reading "2017/05/03" "10:00" "4" "" ""
  closing ""
} | put expected/twice.tmp

# ---- one reading taken by the current row, a second one typed but not added ----------
{
  header "" "" "" "" "" "" "" "" ""
  reading "2026/12/01" "10:00" "1.5" "" "朝"
  closing ""
} | put expected/entry_not_added.tmp

# ---- 103 readings for a grid of 100 rows ---------------------------------------------
overflow() {
  header "" "" "" "" "" "" "" "" ""
  for n in $(seq 1 103); do
    d=$(( (n - 1) / 24 + 1 )); h=$(( (n - 1) % 24 ))
    reading "$(printf '2017/06/%02d' "$d")" "$h:00" "-$n" "" ""
  done
  closing "百三件"
}
overflow | put fixtures/overflow/d/$W/Gwlvl.tmp
site fixtures/overflow/d
base fixtures/overflow/d

# ---- two readings typed one after another on a new sheet, the second added -----------
{
  header "" "" "" "" "" "" "" "" ""
  reading "2017/05/01" "9:00" "3.2" "" ""
  reading "2017/05/02" "9:00" "2.8" "" ""
  closing ""
} | put expected/readings_typed.tmp

# ---- a time refused, a level typed again, then the time corrected: one reading -------
{
  header "" "" "" "" "" "" "" "" ""
  reading "2017/05/01" "9:30" "3.3" "" "note"
  closing ""
} | put expected/refused_time_kept_nowhere.tmp
