#!/bin/bash
# Writes the fixture drives and expected files of the Rkprm scenarios:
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
VEMTRA-SITE 2017 現場R
No.7 岩盤透水
20.00
25.00
SITE
}
base() {
  put "$1/$B/CommonDic.txt" <<'DIC'
//共通辞書
[地質状況]
花崗岩
[天候]
晴れ
曇り
[END]
DIC
}

# conditions VALUES(14)
conditions() {
  values "$@"
  echo "<試験情報>"
  echo "<試験条件>"
  echo "<試験区間>"; val 試験区間_上端深度; val 試験区間_下端深度; echo "</試験区間>"
  val 試験区間の長さ; val 試験区間の地質状況; val 流量の測定方法; val 水圧計深さ; val 孔内水位
  val 水圧計と試験区間中央の高さの差; val 天候; val 試験区間の孔径; val 水の単位体積重量; val 試験区間中央深さ
  val 試験区間内の平衡水位; val 平衡水位と試験区間中央の高さの差
  echo "</試験条件>"
}
# record VALUES(16)
record() {
  echo "<試験記録>"
  echo "<注水圧力>$1</注水圧力>"
  echo "<平衡水位と水圧計の高さの差>$2</平衡水位と水圧計の高さの差>"
  echo "<注水管の損失水頭>$3</注水管の損失水頭>"
  echo "<試験記録_有効注水圧力水頭>$4</試験記録_有効注水圧力水頭>"
  shift 4
  for s in 1 2 3 4 5; do
    echo "<注水流量>"
    echo "<段階>$1</段階>"
    echo "<注水流量_注水流量>$2</注水流量_注水流量>"
    echo "</注水流量>"
    shift 2
  done
  echo "<平均注水流量>$1</平均注水流量>"
  echo "<試験記録_測定注水流量>$2</試験記録_測定注水流量>"
  echo "</試験記録>"
}
# results VALUES(8): seven results and the sketch
results() {
  echo "<試験結果>"
  echo "<試験結果_有効注水圧力水頭>"
  echo "<試験結果_有効注水圧力水頭_低圧側>$1</試験結果_有効注水圧力水頭_低圧側>"
  echo "<試験結果_有効注水圧力水頭_高圧側>$2</試験結果_有効注水圧力水頭_高圧側>"
  echo "</試験結果_有効注水圧力水頭>"
  echo "<試験結果_測定注水流量>"
  echo "<試験結果_測定注水流量_低圧側>$3</試験結果_測定注水流量_低圧側>"
  echo "<試験結果_測定注水流量_高圧側>$4</試験結果_測定注水流量_高圧側>"
  echo "</試験結果_測定注水流量>"
  echo "<注水圧力の増加過程における直線部分の傾き>$5</注水圧力の増加過程における直線部分の傾き>"
  echo "<透水係数>$6</透水係数>"
  echo "<最大有効注水圧力水頭>$7</最大有効注水圧力水頭>"
  echo "</試験結果>"
  echo "<試験方法スケッチ>$8</試験方法スケッチ>"
}
# trailer COMMENT
trailer() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</注水による岩盤の透水試験データシート情報>"
}

# ---- a full sheet: every element, an empty record between used ones, two graphs ----
# (each graph in its own "<グラフ>" block, as the graph dialog writes them)
{
  conditions 10.0 15.0 5.0 "花崗岩 &amp; 片麻岩" 電磁流量計 1.2 3.4 13.7 晴れ 66 9810 12.5 3.0 9.5
  record 0.1 2.0 0.5 1.6 0 10 1 11 2 12 3 13 4 14 12 1.5E-05
  record "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  record 0.2 2.0 0.5 1.7 0 20 1 21 2 22 3 23 4 24 22 1.5e-05
  record "0.1" "ｴｰ" "&lt;h3&gt;" "" 0 "" 1 "" 2 "" 3 "" 4 "" "" "abcE-05"
  results 1.1 2.2 3.3E-05 4.4E-05 0.5 "1.2E-06" 9.9 SH02.TIF
  graph 1 1 "有効圧力-注水流量曲線" 0 GR0101.TIF
  graph 1 2 "有効圧力-注水流量曲線 &amp; 2" 1 GR0102.JPG
  trailer "全項目 ｺﾒﾝﾄ &lt;日本語&gt; &amp; ASCII"
} | put fixtures/full/d/$W/Rkprm.tmp
site fixtures/full/d
base fixtures/full/d

# ---- inside the first record: stage 0's block written twice ----------------------------
site fixtures/stage_twice/d
base fixtures/stage_twice/d
derive fixtures/full/d/$W/Rkprm.tmp fixtures/stage_twice/d/$W/Rkprm.tmp '25,28{H};28{p;x;s/^\n//}'

# ---- 45 records: more than the grid's 40 rows -------------------------------------------
{
  conditions "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  for k in $(seq 1 45); do record "$k" "" "" "" 0 "" 1 "" 2 "" 3 "" 4 "" "" "$k.5E-05"; done
  results "" "" "" "" "" "" "" SH01.TIF
  trailer ""
} | put fixtures/big/d/$W/Rkprm.tmp
site fixtures/big/d
base fixtures/big/d

# ---- a plain flow after one with its power of ten: H3 is the second record's h3, then its flow
plain_flow() {
  conditions "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  record 0.1 2.0 0.5 1.6 0 10 1 11 2 12 3 13 4 14 12 2.5E-05
  record 0.2 2.0 "$1" 1.7 0 20 1 21 2 22 3 23 4 24 22 "${2:-12}"
  results "" "" "" "" "" "" "" SH01.TIF
  trailer ""
}
plain_flow 0.5 | put fixtures/plain_flow/d/$W/Rkprm.tmp
site fixtures/plain_flow/d
base fixtures/plain_flow/d
plain_flow 0.6 | put expected/plain_flow.tmp
# The second flow edited in place with the power of ten picked for it.
plain_flow 0.5 3.2E-04 | put expected/flow_in_place.tmp

# ---- a first start ---------------------------------------------------------------------
site fixtures/new/d
base fixtures/new/d
put_raw "fixtures/new/d/$W/Vav.ndx" 'Gwlvl,1,1,0,0,$1,0,\r\nLgtst,2,1,0,0,$9,9,9\r\n_\r\n'

# ---- nothing typed: no record, no graph ---------------------------------------------------
{
  conditions "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  results "" "" "" "" "" "" "" SH01.TIF
  trailer ""
} | put expected/empty.tmp

# ---- the sheet typed from an empty start ---------------------------------------------------
{
  conditions 10 15 5 花崗岩 水道メーター "" "" "" 雨 "" "" "" "" ""
  record 0.1 2.0 0.5 1.6 "" 10 "" 11 "" 12 "" 13 "" 14 12 1.5E-05
  record 0.1 2.0 0.5 1.7 0 20 1 21 2 22 3 23 4 24 22 2e-3
  record -150 2.0 0.5 "" 0 "" 1 "" 2 "" 3 "" 4 "" "" abcE-05
  record 0.3 "" 0.5 "" 0 "" 1 "" 2 "" 3 "" 4 "" "" 3.2E-04
  record 0.4 "" 0.5 "" "" "" "" "" "" "" "" "" "" "" "" 1.5
  results "" "" "" "" "" "" "" SH01.TIF
  trailer "手入力"
} | put expected/typed.tmp
{
  echo "//共通辞書"
  echo "[地質状況]"
  echo "花崗岩"
  echo "[天候]"
  echo "雨"
  echo "晴れ"
  echo "曇り"
  echo "[END]"
} | put expected/typed_dic.txt

# ---- the full sheet with its sketch names cleared by the person (a new sheet's default) ----
site fixtures/nosketch/d
base fixtures/nosketch/d
derive fixtures/full/d/$W/Rkprm.tmp fixtures/nosketch/d/$W/Rkprm.tmp 's|\(スケッチ>\)[^<]*<|\1<|'
