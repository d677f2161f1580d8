#!/bin/bash
# Writes the fixture drives and expected files of the Extns scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

B=Brenhol/Vemtra2017
W=$B/A2017
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2017
# an empty work folder (git keeps no empty folder, hence the marker file)
mkdir -p fixtures/new/d/$W && : > fixtures/new/d/$W/.keep

# typed from the empty form: the start date as typed, the default sketches.
put expected/typed.tmp <<'SHEET'
<試験情報>
<測定内容>
<対象地盤></対象地盤>
<盛土材料></盛土材料>
<最大粒径></最大粒径>
<杭_移動側_設置年月日>2017/04/20</杭_移動側_設置年月日>
<杭_移動側_の設置場所>盛土法尻</杭_移動側_の設置場所>
<杭_移動側_の仕様>木杭(10cm×10cm角)</杭_移動側_の仕様>
<杭_記録器_設置年月日></杭_記録器_設置年月日>
<杭_記録器_の設置場所></杭_記録器_の設置場所>
<杭_記録器_の仕様></杭_記録器_の仕様>
</測定内容>
<試験方法スケッチ>SH01.TIF</試験方法スケッチ>
<試験方法スケッチ>SH02.TIF</試験方法スケッチ>
<試験方法スケッチ>SH03.TIF</試験方法スケッチ>
<測定結果>
<測定地点No>E-1</測定地点No>
<測定開始日>2017.4.21</測定開始日>
<測定>
<測定日>2017/04/21</測定日>
<変位量>2.5</変位量>
<盛土高さ></盛土高さ>
</測定>
</測定結果>
</試験情報>
<コメント></コメント>
</伸縮計を用いた地表面移動量測定データシート情報>
SHEET

# two readings typed one after another on the empty form, the second added.
put expected/readings_typed.tmp <<'SHEET'
<試験情報>
<測定内容>
<対象地盤></対象地盤>
<盛土材料></盛土材料>
<最大粒径></最大粒径>
<杭_移動側_設置年月日></杭_移動側_設置年月日>
<杭_移動側_の設置場所></杭_移動側_の設置場所>
<杭_移動側_の仕様></杭_移動側_の仕様>
<杭_記録器_設置年月日></杭_記録器_設置年月日>
<杭_記録器_の設置場所></杭_記録器_の設置場所>
<杭_記録器_の仕様></杭_記録器_の仕様>
</測定内容>
<試験方法スケッチ>SH01.TIF</試験方法スケッチ>
<試験方法スケッチ>SH02.TIF</試験方法スケッチ>
<試験方法スケッチ>SH03.TIF</試験方法スケッチ>
<測定結果>
<測定地点No></測定地点No>
<測定開始日></測定開始日>
<測定>
<測定日>2017/04/21</測定日>
<変位量>2.5</変位量>
<盛土高さ></盛土高さ>
</測定>
<測定>
<測定日>2017/04/28</測定日>
<変位量>3.0</変位量>
<盛土高さ></盛土高さ>
</測定>
</測定結果>
</試験情報>
<コメント></コメント>
</伸縮計を用いた地表面移動量測定データシート情報>
SHEET

# over97: 97 readings, one more than the grid's 96 rows, with the soil-name
# list (the start-up then says nothing).
mkdir -p fixtures/over97/d/$B/Mst
printf 'コード,名称\r\n埋土,1\r\n礫まじり砂,2\r\n' | iconv -f UTF-8 -t CP932 > fixtures/over97/d/$B/Mst/Zbn.mst
{
  printf '<試験情報>\n<測定内容>\n<対象地盤></対象地盤>\n<盛土材料></盛土材料>\n<最大粒径></最大粒径>\n'
  printf '<杭_移動側_設置年月日></杭_移動側_設置年月日>\n<杭_移動側_の設置場所></杭_移動側_の設置場所>\n'
  printf '<杭_移動側_の仕様></杭_移動側_の仕様>\n<杭_記録器_設置年月日></杭_記録器_設置年月日>\n'
  printf '<杭_記録器_の設置場所></杭_記録器_の設置場所>\n<杭_記録器_の仕様></杭_記録器_の仕様>\n</測定内容>\n'
  printf '<試験方法スケッチ>SH01.TIF</試験方法スケッチ>\n<試験方法スケッチ>SH02.TIF</試験方法スケッチ>\n'
  printf '<試験方法スケッチ>SH03.TIF</試験方法スケッチ>\n<測定結果>\n<測定地点No>E-9</測定地点No>\n<測定開始日></測定開始日>\n'
  for i in $(seq 1 97); do
    printf '<測定>\n<測定日>2017/%02d/%02d</測定日>\n' $(( (i - 1) / 28 + 1 )) $(( (i - 1) % 28 + 1 ))
    printf '<変位量>%d</変位量>\n<盛土高さ></盛土高さ>\n</測定>\n' "$i"
  done
  printf '</測定結果>\n</試験情報>\n<コメント></コメント>\n</伸縮計を用いた地表面移動量測定データシート情報>\n'
} | put fixtures/over97/d/$W/Extns.tmp
