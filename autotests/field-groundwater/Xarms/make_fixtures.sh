#!/bin/bash
# Writes the fixture drives of the Xarms scenarios: UTF-8 text below, saved
# in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

B=Brenhol/Vemtra2017
W=$B/A2017
rm -rf fixtures
mkdir -p fixtures

location_file 2017

# full: every element; column 2 is written as "<沈下計の高さ>".
put fixtures/full/d/$W/VeskSiti.tmp <<'SITE'
VEMTRA-SITE 2017 現場X
No.5 沈下計
0.00
3.00
SITE
mkdir -p fixtures/full/d/$B/Mst
printf 'コード,名称\r\n埋土,1\r\n礫まじり砂,2\r\n' | iconv -f UTF-8 -t CP932 > fixtures/full/d/$B/Mst/Zbn.mst
put fixtures/full/d/$W/Xarms.tmp <<'SHEET'
<試験情報>
<測定内容>
<盛土材料>礫まじり砂</盛土材料>
<最大粒径>53</最大粒径>
<設置年月日>2017/04/01</設置年月日>
<設置場所>盛土中央 &amp; 法尻</設置場所>
<測定用具の仕様>電磁式沈下計</測定用具の仕様>
<製造No>EM-0012</製造No>
</測定内容>
<試験方法スケッチ>平面.TIF</試験方法スケッチ>
<試験方法スケッチ>SH02.TIF</試験方法スケッチ>
<測定結果>
<測定地点No>X-1</測定地点No>
<沈下計>No.3 ｱｰﾑ</沈下計>
<測定開始日>2017/04/02</測定開始日>
<測定>
<測定日>2017/04/02</測定日>
<沈下計の高さ>1.250</沈下計の高さ>
<鉛直変位量>0.0</鉛直変位量>
<盛土高さ>0.30</盛土高さ>
</測定>
<測定>
<測定日>2017/04/09</測定日>
<沈下計の高さ>1.238</沈下計の高さ>
<鉛直変位量>-12 &lt;mm&gt;</鉛直変位量>
<盛土高さ>0.90</盛土高さ>
</測定>
</測定結果>
</試験情報>
<コメント>盛土中の沈下</コメント>
</クロスアーム式沈下計を用いた盛土内鉛直変位測定データシート情報>
SHEET

# full180: every row of the grid used (180 readings).
mkdir -p fixtures/full180/d/$W
cp fixtures/full/d/$W/VeskSiti.tmp fixtures/full180/d/$W/
cp -r fixtures/full/d/$B/Mst fixtures/full180/d/$B/
{
  printf '<試験情報>\n<測定内容>\n<盛土材料></盛土材料>\n<最大粒径></最大粒径>\n<設置年月日></設置年月日>\n'
  printf '<設置場所></設置場所>\n<測定用具の仕様></測定用具の仕様>\n<製造No></製造No>\n</測定内容>\n'
  printf '<試験方法スケッチ>SH01.TIF</試験方法スケッチ>\n<試験方法スケッチ>SH02.TIF</試験方法スケッチ>\n'
  printf '<測定結果>\n<測定地点No></測定地点No>\n<沈下計></沈下計>\n<測定開始日></測定開始日>\n'
  for i in $(seq 1 180); do
    printf '<測定>\n<測定日>2017/%02d/%02d</測定日>\n' $(( (i - 1) / 28 + 1 )) $(( (i - 1) % 28 + 1 ))
    printf '<沈下計の高さ>%d</沈下計の高さ>\n<鉛直変位量></鉛直変位量>\n<盛土高さ></盛土高さ>\n</測定>\n' "$i"
  done
  printf '</測定結果>\n</試験情報>\n<コメント></コメント>\n'
  printf '</クロスアーム式沈下計を用いた盛土内鉛直変位測定データシート情報>\n'
} | put fixtures/full180/d/$W/Xarms.tmp

# over181: 181 readings, one more than the grid's 180 rows.
mkdir -p fixtures/over181/d/$W
cp fixtures/full/d/$W/VeskSiti.tmp fixtures/over181/d/$W/
cp -r fixtures/full/d/$B/Mst fixtures/over181/d/$B/
{
  printf '<試験情報>\n<測定内容>\n<盛土材料></盛土材料>\n<最大粒径></最大粒径>\n<設置年月日></設置年月日>\n'
  printf '<設置場所></設置場所>\n<測定用具の仕様></測定用具の仕様>\n<製造No></製造No>\n</測定内容>\n'
  printf '<試験方法スケッチ>SH01.TIF</試験方法スケッチ>\n<試験方法スケッチ>SH02.TIF</試験方法スケッチ>\n'
  printf '<測定結果>\n<測定地点No></測定地点No>\n<沈下計></沈下計>\n<測定開始日></測定開始日>\n'
  for i in $(seq 1 181); do
    printf '<測定>\n<測定日>2017/%02d/%02d</測定日>\n' $(( (i - 1) / 28 + 1 )) $(( (i - 1) % 28 + 1 ))
    printf '<沈下計の高さ>%d</沈下計の高さ>\n<鉛直変位量></鉛直変位量>\n<盛土高さ></盛土高さ>\n</測定>\n' "$i"
  done
  printf '</測定結果>\n</試験情報>\n<コメント></コメント>\n'
  printf '</クロスアーム式沈下計を用いた盛土内鉛直変位測定データシート情報>\n'
} | put fixtures/over181/d/$W/Xarms.tmp
