#!/bin/bash
# Writes the fixture drives and expected files of the Trclg scenarios:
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
  put "$1/$W/VeskSiti.tmp" <<'SITE'
VEMTRA-SITE 2026 現場T
B-2 検層
0.00
30.00
SITE
  put "$1/$B/CommonDic.txt" <<'DIC'
//共通辞書
[天候]
晴れ
曇り
[END]
DIC
}

# conditions METHOD(0|1) V1..V14
conditions() {
  local p own
  if [ "$1" = 0 ]; then p=温度測定; own=(投入水温 投入量 投入時間); else p=電気抵抗測定; own=(水温 食塩濃度 食塩投入量); fi
  shift
  echo "<試験情報>"
  echo "<$p>"
  echo "<${p}_試験条件>"
  echo "<${p}_ボーリング掘進長>$1</${p}_ボーリング掘進長>"
  echo "<${p}_孔内水位_検層前>$2</${p}_孔内水位_検層前>"
  echo "<${p}_孔内水位_検層後>$3</${p}_孔内水位_検層後>"
  echo "<${p}_有効水深>$4</${p}_有効水深>"
  echo "<${p}_ストレーナー区間>"
  echo "<${p}_ストレーナー区間_上端深度>$5</${p}_ストレーナー区間_上端深度>"
  echo "<${p}_ストレーナー区間_下端深度>$6</${p}_ストレーナー区間_下端深度>"
  echo "</${p}_ストレーナー区間>"
  echo "<${p}_塩ビ管内径>$7</${p}_塩ビ管内径>"
  echo "<${p}_水の体積>$8</${p}_水の体積>"
  echo "<${p}_${own[0]}>$9</${p}_${own[0]}>"
  echo "<${p}_${own[1]}>${10}</${p}_${own[1]}>"
  echo "<${p}_${own[2]}>${11}</${p}_${own[2]}>"
  echo "<${p}_天候>${12}</${p}_天候>"
  echo "<${p}_測定開始時間>${13}</${p}_測定開始時間>"
  echo "<${p}_測定終了時間>${14}</${p}_測定終了時間>"
  echo "</${p}_試験条件>"
}
# record METHOD NUMBER DEPTH BEFORE AFTER [T:O:R ...]
record() {
  local p third n
  if [ "$1" = 0 ]; then p=温度測定; third=温度復元率; n=13; else p=電気抵抗測定; third=変化量; n=9; fi
  n=${READINGS:-$n}  # READINGS=N record ...: N readings in place of the dialog's
  echo "<${p}_測定記録>"
  echo "<${p}_測定番号>$2</${p}_測定番号>"
  echo "<${p}_深度>$3</${p}_深度>"
  echo "<${p}_投入前測定値>$4</${p}_投入前測定値>"
  echo "<${p}_投入直後測定値>$5</${p}_投入直後測定値>"
  shift 5
  local readings=("$@") t o r
  for i in $(seq 0 $((n - 1))); do
    IFS=: read -r t o r <<< "${readings[$i]:-::}"
    echo "<${p}_測定>"
    echo "<${p}_測定_経過時間>$t</${p}_測定_経過時間>"
    echo "<${p}_測定_観測値>$o</${p}_測定_観測値>"
    echo "<${p}_測定_${third}>$r</${p}_測定_${third}>"
    echo "</${p}_測定>"
  done
  echo "</${p}_測定記録>"
}
trailer() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</トレーサーによる地下水流動層検層データシート情報>"
}
E14=("" "" "" "" "" "" "" "" "" "" "" "" "" "")

# The conditions and the end of the temperature sheets below.
temperature_conditions() {
  conditions 0 30.0 2.50 2.60 27.5 10.0 29.0 50 1.96 45 20 5 晴れ 9.00 12.00
}
temperature_end() {
  echo "</温度測定>"
  trailer "温度 &amp; 検層"
}

# ---- a new sheet ------------------------------------------------------------------------
site fixtures/new/d
{
  conditions 0 "${E14[@]}"
  echo "</温度測定>"
  trailer ""
} | put expected/new.tmp

# The first record typed and added once, the preset elapsed times with it.
{
  conditions 0 "${E14[@]}"
  record 0 1 5.0 "" "" 1:20.1: 2:: 3:: 4:: 5:: 6:: 7:: 10:: 15:: 20:: 25:: 30:: 60::
  echo "</温度測定>"
  trailer ""
} | put expected/first_add.tmp

# Two records typed one after another, the second added.
{
  conditions 0 "${E14[@]}"
  record 0 1 5.0 "" "" 1:20.1: 2:: 3:: 4:: 5:: 6:: 7:: 10:: 15:: 20:: 25:: 30:: 60::
  record 0 2 6.0 "" "" 1:21.1: 2:: 3:: 4:: 5:: 6:: 7:: 10:: 15:: 20:: 25:: 30:: 60::
  echo "</温度測定>"
  trailer ""
} | put expected/records_typed.tmp

# ---- a temperature sheet, records in number order ---------------------------------------
{
  temperature_conditions
  record 0 1 10.0 15.2 40.1 1:38.0:90 2:35.5:80 3:33.0:70
  record 0 2 12.0 15.1 39.8 1:37.0:88
  record 0 3 14.0 15.0 39.0
  temperature_end
} | put fixtures/temp/d/$W/Trclg.tmp
site fixtures/temp/d
put_raw "fixtures/temp/d/$W/Vav.ndx" 'Trclg,1,0,0,0,$1,2,3\r\n'

# Record 3 given the preset elapsed times by "セット".
{
  temperature_conditions
  record 0 1 10.0 15.2 40.1 1:38.0:90 2:35.5:80 3:33.0:70
  record 0 2 12.0 15.1 39.8 1:37.0:88
  record 0 3 14.0 15.0 39.0 1:: 2:: 3:: 4:: 5:: 6:: 7:: 10:: 15:: 20:: 25:: 30:: 60::
  temperature_end
} | put expected/presets_kept.tmp

# A stored number typed shows its record: reading 2 typed into record 2,
# record 3's depth changed, and no second record of either number.
{
  temperature_conditions
  record 0 1 10.0 15.2 40.1 1:38.0:90 2:35.5:80 3:33.0:70
  record 0 2 12.0 15.1 39.8 1:37.0:88 2:36.0:
  record 0 3 14.5 15.0 39.0
  temperature_end
} | put expected/key_typed.tmp

# A new number typed, its depth, then a stored number over it: record 7
# stays as typed; a depth typed goes into record 1 by "↑上書き"; record 3
# deleted.
{
  temperature_conditions
  record 0 1 20.0 15.2 40.1 1:38.0:90 2:35.5:80 3:33.0:70
  record 0 2 12.0 15.1 39.8 1:37.0:88
  record 0 7 20.0 "" ""
  temperature_end
} | put expected/key_typed_started.tmp

# ---- records numbered 3, 1, 2 and 2, 2 --------------------------------------------------
{
  conditions 0 "${E14[@]}"
  record 0 3 14.0 15.0 39.0
  record 0 1 10.0 15.2 40.1 1:38.0:90
  record 0 2 12.0 15.1 39.8
  echo "</温度測定>"
  trailer ""
} | put fixtures/order/d/$W/Trclg.tmp
site fixtures/order/d
{
  conditions 0 "${E14[@]}"
  record 0 1 10.0 15.2 40.1 1:38.0:91
  record 0 2 12.0 15.1 39.8
  record 0 3 14.0 15.0 39.0
  echo "</温度測定>"
  trailer ""
} | put expected/order.tmp
{
  conditions 0 "${E14[@]}"
  record 0 2 10.0 "" ""
  record 0 2 12.0 "" ""
  echo "</温度測定>"
  trailer ""
} | put fixtures/twice/d/$W/Trclg.tmp
site fixtures/twice/d

# ---- a resistivity sheet -------------------------------------------------------------------
{
  conditions 1 30.0 2.50 2.60 27.5 10.0 29.0 50 1.96 12.5 3.0 200 曇り 9.00 12.00
  record 1 1 10.0 25.0 5.0 5:6.0:1.0 10:8.0:3.0
  record 1 2 12.0 24.0 5.5
  echo "</電気抵抗測定>"
  trailer "電気抵抗"
} | put fixtures/res/d/$W/Trclg.tmp
site fixtures/res/d
# Record 5 typed on the reopened sheet and added once.
{
  conditions 1 30.0 2.50 2.60 27.5 10.0 29.0 50 1.96 12.5 3.0 200 曇り 9.00 12.00
  record 1 1 10.0 25.0 5.0 5:6.0:1.0 10:8.0:3.0
  record 1 2 12.0 24.0 5.5
  record 1 5 30.0 "" "" 5:: 10:: 15:: 30:: 60:: 90:: 120:: 150:: 180::
  echo "</電気抵抗測定>"
  trailer "電気抵抗"
} | put expected/res_first_add.tmp

# ---- a reading more than a record's columns: 14 temperature, 10 resistivity ---------------
T14=(1:38.0:90 2:35.5:80 3:33.0:70 4:32.0:66 5:31.0:62 6:30.0:58 7:29.0:54 10:28.0:50 15:27.0:46 20:26.0:42
     25:25.0:38 30:24.0:34 60:23.0:30 90:22.0:26)
for n in 14 13; do
  {
    temperature_conditions
    READINGS=$n record 0 1 10.0 15.2 40.1 "${T14[@]:0:$n}"
    record 0 2 12.0 15.1 39.8 1:37.0:88
    echo "</温度測定>"
    trailer ""
  } | put fixtures/temp$n/d/$W/Trclg.tmp
done
site fixtures/temp14/d
mv fixtures/temp13/d/$W/Trclg.tmp expected/temp13.tmp
R10=(5:6.0:1.0 10:8.0:3.0 15:9.0:4.0 20:9.5:4.5 30:9.8:4.8 40:9.9:4.9 50:10.0:5.0 60:10.1:5.1 90:10.2:5.2 120:10.3:5.3)
for n in 10 9; do
  {
    conditions 1 30.0 2.50 2.60 27.5 10.0 29.0 50 1.96 12.5 3.0 200 曇り 9.00 12.00
    READINGS=$n record 1 1 10.0 25.0 5.0 "${R10[@]:0:$n}"
    echo "</電気抵抗測定>"
    trailer ""
  } | put fixtures/res$n/d/$W/Trclg.tmp
done
site fixtures/res10/d
mv fixtures/res9/d/$W/Trclg.tmp expected/res9.tmp
rm -r fixtures/temp13 fixtures/res9

# ---- switched from temperature to resistivity ---------------------------------------------
{
  conditions 1 30.0 2.50 2.60 27.5 10.0 29.0 50 1.96 "" "" "" 晴れ 9.00 12.00
  echo "</電気抵抗測定>"
  trailer "温度 &amp; 検層"
} | put expected/switched.tmp

# ---- two comment lines ------------------------------------------------------------------------
{
  conditions 0 "${E14[@]}"
  echo "</温度測定>"
  echo "</試験情報>"
  echo "<コメント>一行目</コメント>"
  echo "<コメント>二行目</コメント>"
  echo "</トレーサーによる地下水流動層検層データシート情報>"
} | put fixtures/comments/d/$W/Trclg.tmp
site fixtures/comments/d
{
  conditions 0 "${E14[@]}"
  echo "</温度測定>"
  trailer "一行目"
} | put expected/comments.tmp

# ---- 34 temperature records: 102 rows, more than the dialog's 100 ----------------------
{
  conditions 0 "${E14[@]}"
  for i in $(seq 1 34); do record 0 "$i" "$i.0" "" ""; done
  echo "</温度測定>"
  trailer ""
} | put fixtures/over34/d/$W/Trclg.tmp
site fixtures/over34/d
