#!/bin/bash
# Writes the fixture drives and expected files of the Lgtst scenarios:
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
VEMTRA-SITE 2026 現場L
No.3 ルジオン
30.00
35.00
SITE
}
base() {
  put "$1/$B/CommonDic.txt" <<'DIC'
//共通辞書
[地質状況]
砂岩
[天候]
晴れ
[END]
DIC
}

# conditions VALUES(13)
conditions() {
  values "$@"
  echo "<試験情報>"
  echo "<試験条件>"
  echo "<試験区間>"; val 試験区間_上端深度; val 試験区間_下端深度; echo "</試験区間>"
  val 試験区間の長さ; val 試験区間の地質状況; val 注入管長; val 圧力計深さ; val 孔内水位
  val 圧力計と試験区間中央の高さの差; val 天候; val 試験孔の孔径; val 試験区間中央深さ
  val 試験区間内の平衡水位; val 平衡水位と試験区間中央の高さの差
  echo "</試験条件>"
}
# record VALUES(16)
record() {
  echo "<試験記録>"
  echo "<注水圧力>$1</注水圧力>"
  echo "<平衡水位と水圧計の高さの差>$2</平衡水位と水圧計の高さの差>"
  echo "<注水管の損失水頭>$3</注水管の損失水頭>"
  echo "<有効注水圧力>$4</有効注水圧力>"
  shift 4
  for s in 1 2 3 4 5; do
    echo "<注水流量>"
    echo "<段階>$1</段階>"
    echo "<注水流量_注水流量>$2</注水流量_注水流量>"
    echo "</注水流量>"
    shift 2
  done
  echo "<測定注水流量>$1</測定注水流量>"
  echo "<単位長さ当たりの注水流量>$2</単位長さ当たりの注水流量>"
  echo "</試験記録>"
}
# results VALUES(5): four results and the sketch
results() {
  echo "<試験結果>"
  echo "<最大注水圧力>$1</最大注水圧力>"
  echo "<ルジオン値>$2</ルジオン値>"
  echo "<換算ルジオン値>$3</換算ルジオン値>"
  echo "<限界圧力>$4</限界圧力>"
  echo "</試験結果>"
  echo "<試験方法スケッチ>$5</試験方法スケッチ>"
}
# graph N M TITLE O IMAGE
trailer() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</ルジオン試験データシート情報>"
}

# ---- a full sheet: every element, graphs 12 / 3 and 13 / 1 ---------------------------
full() {
  conditions 30.0 35.0 5.0 "砂岩 &amp; 泥岩" 1.5 2.0 3.0 4.0 晴れ 66 32.5 3.5 29.0
  record 0.1 2.0 0.5 1.6 0 10 1 11 2 12 3 13 4 14 12 1.5
  record "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  record 0.2 "ｴｰ" "&lt;h3&gt;" 1.7 0 20 1 21 2 22 3 23 4 24 22 2.5
  results 1.0 5.5 "6.5" 0.9 SH02.TIF
  graph 12 3 "有効圧力-注水流量曲線" 0 GR1203.TIF
  graph 13 1 "経時変化" 1 GR1301.TIF
  trailer "$1"
}
full "全項目 ｺﾒﾝﾄ &lt;日本語&gt; &amp; ASCII" | put fixtures/full/d/$W/Lgtst.tmp
site fixtures/full/d
base fixtures/full/d

# ---- inside the first record: stage 0's two lines swapped ------------------------
site fixtures/stage_swapped/d
base fixtures/stage_swapped/d
derive fixtures/full/d/$W/Lgtst.tmp fixtures/stage_swapped/d/$W/Lgtst.tmp '/<段階>0/{N;s/\(.*\)\n\(.*\)/\2\n\1/}'

# ---- inside the first record: stage 0's block written twice ----------------------------
site fixtures/stage_twice/d
base fixtures/stage_twice/d
derive fixtures/full/d/$W/Lgtst.tmp fixtures/stage_twice/d/$W/Lgtst.tmp '24,27{H};27{p;x;s/^\n//}'

# ---- the full sheet with its third record written twice in a row ----------------------
# The same pressure may be recorded twice (the rising and the falling step):
# the writer writes two records alike, and they stay.
site fixtures/record_twice/d
base fixtures/record_twice/d
pasted fixtures/full/d/$W/Lgtst.tmp 75 102 > fixtures/record_twice/d/$W/Lgtst.tmp

# ---- inside the first record: a sixth stage, beyond the record's five -------------------
site fixtures/stage_beyond/d
base fixtures/stage_beyond/d
derive fixtures/full/d/$W/Lgtst.tmp fixtures/stage_beyond/d/$W/Lgtst.tmp \
  '43s/$/\n<注水流量>\r\n<段階>5<\/段階>\r\n<注水流量_注水流量>15<\/注水流量_注水流量>\r\n<\/注水流量>\r/'

# ---- two comment lines: the first holds --------------------------------------------
{
  full "最初"
  echo "<コメント>二つ目</コメント>"
} | put fixtures/comments/d/$W/Lgtst.tmp
site fixtures/comments/d
base fixtures/comments/d
full "最初" | put expected/comments.tmp

# ---- a first start ------------------------------------------------------------------
site fixtures/new/d
base fixtures/new/d

# ---- the sheet typed from an empty start (24 records, no graph) ---------------------
{
  conditions 30 "" "" "" "" "" "" "" "" "" "" "" ""
  record 0.1 "" "" "" "" 1.5 "" "" "" "" "" "" "" "" "" ""
  for k in $(seq 2 24); do record "$k" "" "" "" 0 "" 1 "" 2 "" 3 "" 4 "" "" ""; done
  results "" "" "" "" SH01.TIF
  trailer "手入力"
} | put expected/typed.tmp

# ---- 25 records, one more than the grid's 24 rows -------------------------------------
{
  conditions "" "" "" "" "" "" "" "" "" "" "" "" ""
  for k in $(seq 1 25); do record "$k" "" "" "" 0 "" 1 "" 2 "" 3 "" 4 "" "" ""; done
  results "" "" "" "" SH01.TIF
  trailer ""
} | put fixtures/over25/d/$W/Lgtst.tmp
site fixtures/over25/d
base fixtures/over25/d

# ---- the full sheet with its sketch names cleared by the person (a new sheet's default) ----
site fixtures/nosketch/d
base fixtures/nosketch/d
derive fixtures/full/d/$W/Lgtst.tmp fixtures/nosketch/d/$W/Lgtst.tmp 's|\(スケッチ>\)[^<]*<|\1<|'
