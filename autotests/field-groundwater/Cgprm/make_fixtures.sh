#!/bin/bash
# Writes the fixture drives and expected files of the Cgprm scenarios:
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
VEMTRA-SITE 2017 現場C
No.5 締固め
0.50
1.00
SITE
}
base() {
  put "$1/$B/CommonDic.txt" <<'DIC'
//共通辞書
[天候]
晴れ
[END]
DIC
}

# header VALUES(16)
header() {
  values "$@"
  echo "<試験情報>"
  echo "<一般情報>"
  val 試験装置; val 気密水槽の半径; val 気密水槽の外寸; val 気密水槽の高さ; val 天候; val 水温
  val 試験孔の半径; val 試験孔内水深; val 試験孔内の水深から地下水面までの深さ; val 定常流量; val 透水係数
  val 乾燥密度; val 最大乾燥密度; val 締固め度; val 初期含水比; val 初期飽和度
  echo "</一般情報>"
}
# record T LEVEL FLOW
record() {
  echo "<試験記録>"
  echo "<経過時間>$1</経過時間>"
  echo "<水槽内水位>$2</水槽内水位>"
  echo "<注入流量>$3</注入流量>"
  echo "</試験記録>"
}
# graph_trailer N M TITLE O IMAGE COMMENT
graph_trailer() {
  graph "$1" "$2" "$3" "$4" "$5"
  echo "</試験情報>"
  echo "<コメント>$6</コメント>"
  echo "</締め固めた地盤の透水試験データシート情報>"
}

# ---- a full sheet: every element, records in integer-t order ------------------------
{
  header マリオットサイフォン 10.0 25.0 50.0 晴れ 15.5 5.0 30.0 80.0 "1.2" "3.4E-05" 1.650 1.800 91.7 12.5 "85 &amp; 計"
  record 0 50.0 ""
  record 1.9 49.5 3.2E-06
  record 1.2 49.0 3.2e-6
  record 30 45.0 2.5E-05
  graph_trailer 1 1 "注入流量の経時変化曲線" 0 GR0101.TIF "全項目 ｺﾒﾝﾄ &lt;日本語&gt; &amp; ASCII"
} | put fixtures/full/d/$W/Cgprm.tmp
site fixtures/full/d
base fixtures/full/d
put_raw "fixtures/full/d/$W/Vav.ndx" 'Cgprm,1,1,0,0,$7,abc\r\n_\r\n'

# ---- the full sheet, 1.9's level corrected after an add of 45 -----------------------
{
  header マリオットサイフォン 10.0 25.0 50.0 晴れ 15.5 5.0 30.0 80.0 "1.2" "3.4E-05" 1.650 1.800 91.7 12.5 "85 &amp; 計"
  record 0 50.0 ""
  record 1.9 49.6 3.2E-06
  record 1.2 49.0 3.2e-6
  record 30 45.0 2.5E-05
  record 45 44.0 ""
  graph_trailer 1 1 "注入流量の経時変化曲線" 0 GR0101.TIF "全項目 ｺﾒﾝﾄ &lt;日本語&gt; &amp; ASCII"
} | put expected/key_after_add.tmp

# ---- a plain flow after one with its power of ten: LEVEL is the third record's level ----
plain_flow() {
  header "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  record 0 50.0 ""
  record 30 45.0 2.5E-05
  record 60 "$1" 12
  graph_trailer "" "" "" "" "" ""
}
plain_flow 40.0 | put fixtures/plain_flow/d/$W/Cgprm.tmp
site fixtures/plain_flow/d
base fixtures/plain_flow/d
plain_flow 39.5 | put expected/plain_flow.tmp

# ---- a first start ------------------------------------------------------------------
site fixtures/new/d
base fixtures/new/d

# ---- typed from an empty start -------------------------------------------------------
{
  header マリオットサイフォン "" "" "" 雨 "" "" "" "" "" "" "" "" "" "" ""
  record -50 "" 3.2E-06
  record 1.9 "" 3.2e-6
  record 1.2 "" 12
  record 30 "" 3.2E-06
  graph_trailer 1 1 "注入流量の経時変化曲線" 0 GR0101.TIF "手入力"
} | put expected/typed.tmp

# ---- 101 records, one more than the grid's 100 rows ------------------------------------
{
  header "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  for i in $(seq 1 101); do record "$i" "" ""; done
  graph_trailer "" "" "" "" "" ""
} | put fixtures/over101/d/$W/Cgprm.tmp
site fixtures/over101/d
base fixtures/over101/d
