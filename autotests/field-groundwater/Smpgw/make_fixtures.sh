#!/bin/bash
# Writes the fixture drives and expected files of the Smpgw scenarios:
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
No.3 観測井
2.00
5.00
SITE
}
base() {
  put "$1/$B/CommonDic.txt" <<'DIC'
//共通辞書
[天候]
晴れ
曇り
[END]
DIC
  put "$1/$B/Mst/Zbn.mst" <<'MST'
土質名称一覧,記号
埋土,B
砂,S
粘土,C
MST
}

# sheet VALUES(33): the sheet with these values, in template order
sheet() {
  values "$@"
  echo "<試験情報>"
  val 採取年月日; val 採取時刻; val 天候; val 気温
  echo "<井戸構造>"
  val 井戸材質; val 井戸口径; val 井戸深度; val 観測井の管頭標高
  echo "<観測井のスクリーン設置区間>"
  val 観測井のスクリーン設置区間_上端深度; val 観測井のスクリーン設置区間_下端深度
  echo "</観測井のスクリーン設置区間>"
  val 自然地下水位
  echo "</井戸構造>"
  val 採取用具_コード; val 採取用具_名称; val 採水深さ; val 予備揚水量; val 採水量
  echo "<水質>"
  val 水温; val 電気伝導率; val pH; val 性状_色; val 性状_臭い; val 性状_濁り; val その他の異常記載
  echo "</水質>"
  echo "<試料容器>"
  val 材質; val 色
  echo "</試料容器>"
  echo "<その他>"
  val 対象化学物質; val 現場での保管方法
  echo "<試料の輸送方法>"
  val 梱包; val 温度; val 輸送
  echo "</試料の輸送方法>"
  val 土質; val 観測井の構造
  echo "</その他>"
  echo "</試験情報>"
  val コメント
  echo "</環境化学分析のためのサンプリングの記録_地下水データシート情報>"
}

# ---- a full sheet: every element ---------------------------------------------------------
sheet 2026-05-12 10.30 晴れ 18.5 塩ビ 50 12.0 35.20 6.0 11.0 3.25 1 ベーラー 8.0 20 2.0 \
  15.2 32.5 7.1 無色 なし 微濁 特になし ガラス 褐色 "VOC &amp; 重金属" クーラーボックスで冷蔵 1 2 3 砂 SJ02.TIF \
  "コメント &lt;全項目&gt;" | put fixtures/full/d/$W/Smpgw.tmp
site fixtures/full/d
base fixtures/full/d
put_raw "fixtures/full/d/$W/Vav.ndx" 'Smpgw,1,1,0,0,$keep\r\n_\r\n'

# ---- empty elements in the self-closing form; the comment on two lines -----------------------
{
  echo "<試験情報>"
  echo "<採取年月日>2026-05-12</採取年月日>"
  echo "<採取時刻/>"
  echo "<天候>曇り</天候>"
  echo "<気温>12</気温>"
  echo "<気温/>"
  echo "<井戸材質>塩ビ</井戸材質>"
  echo "</試験情報>"
  echo "<コメント>一行目</コメント>"
  echo "<コメント>二行目</コメント>"
  echo "</環境化学分析のためのサンプリングの記録_地下水データシート情報>"
} | put fixtures/selfclose/d/$W/Smpgw.tmp
site fixtures/selfclose/d
base fixtures/selfclose/d

# ---- a first start -------------------------------------------------------------------------------
site fixtures/new/d
base fixtures/new/d

# ---- typed from an empty start ---------------------------------------------------------------------
sheet 2026-06-01 "" 雨 "" "" "" "" "" "" "" "" 2 "" "" "" "" "" "" "" "" 刺激臭あり "" "" "" "" "" "" "" "" 3 粘土 SJ03.TIF \
  "手入力" | put expected/typed.tmp
put expected/typed_dic.txt <<'DIC'
//共通辞書
[天候]
雨
晴れ
曇り
[END]
DIC
