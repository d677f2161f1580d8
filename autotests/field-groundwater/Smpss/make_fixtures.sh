#!/bin/bash
# Writes the fixture drives and expected files of the Smpss scenarios:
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
VEMTRA-SITE 2017 現場S
No.7 表層土
0.00
0.30
SITE
}
# base DRIVE: dictionary, soil names (two lines before 埋土), colour words
base() {
  put "$1/$B/CommonDic.txt" <<'DIC'
[天候]
晴れ
[END]
DIC
  put "$1/$B/Mst/Zbn.mst" <<'MST'
土質名称一覧,記号
名称,分類記号
埋土,B
砂,S
MST
  printf '暗\n褐\n灰\n' | put "$1/$B/Mst/C0.mst"
  put "$1/$W/DicMntrsCO.txt" <<'HIS'
旧社名
HIS
}

# sheet VALUES(48)
sheet() {
  values "$@"
  echo "<試験情報>"
  echo "<一般情報>"
  val 採取年月日; val 採取時刻; val 採取位置
  echo "<表層の状態>"
  val 植物被覆; val 土地利用等
  echo "<表層の状態_その他>"
  val 表層の状態_その他_項目; val 表層の状態_その他_記載
  echo "</表層の状態_その他>"
  echo "</表層の状態>"
  echo "<サンプリングの方法>"
  val サンプリングの方法_コード; val サンプリングの方法_名称
  echo "</サンプリングの方法>"
  echo "</一般情報>"
  echo "<手堀り>"
  echo "<手堀り_採取器具材質>"
  val 手堀り_採取器具材質_コード; val 手堀り_採取器具材質_名称
  echo "</手堀り_採取器具材質>"
  val 手掘り_器具洗浄法; val 手掘り_採取孔
  echo "<手堀り_試料採取位置>"
  val 手堀り_試料採取位置_上端深度; val 手堀り_試料採取位置_下端深度
  echo "</手堀り_試料採取位置>"
  echo "</手堀り>"
  echo "<採土器>"
  val 採土器_型式; val 採土器_社名
  echo "<採土器_採取器具材質>"
  val 採土器_採取器具材質_コード; val 採土器_採取器具材質_名称
  echo "</採土器_採取器具材質>"
  val 採土器_器具洗浄法
  echo "<採土器_試料採取位置>"
  val 採土器_試料採取位置_上端深度; val 採土器_試料採取位置_下端深度
  echo "</採土器_試料採取位置>"
  val 採土器_押込深さ
  echo "</採土器>"
  echo "<ハンドオーガー>"
  val ハンドオーガー_型式; val ハンドオーガー_社名
  echo "<ハンドオーガー_採取器具材質>"
  val ハンドオーガー_採取器具材質_コード; val ハンドオーガー_採取器具材質_名称
  echo "</ハンドオーガー_採取器具材質>"
  val ハンドオーガー_器具洗浄法
  echo "<ハンドオーガー_試料採取位置>"
  val ハンドオーガー_試料採取位置_上端深度; val ハンドオーガー_試料採取位置_下端深度
  echo "</ハンドオーガー_試料採取位置>"
  val ハンドオーガー_押込深さ
  echo "</ハンドオーガー>"
  echo "<採取土性状>"
  val 色調; val 乾湿; val 異物混入有無; val 油臭有無
  echo "<採取土性状_その他>"
  val 採取土性状_その他_項目; val 採取土性状_その他_記載
  echo "</採取土性状_その他>"
  echo "</採取土性状>"
  val 対象化学物質; val 現場での保管方法; val 採取容器; val 天候; val 土質名称; val 気温
  echo "<試料の輸送方法>"
  val 梱包; val 温度; val 輸送
  echo "</試料の輸送方法>"
  val 試料状態スケッチ
  echo "</試験情報>"
  val コメント
  echo "</環境化学分析のためのサンプリングの記録_表層土データシート情報>"
}

# ---- a full sheet ------------------------------------------------------------------------------
# full_sheet HOLE: HOLE is the 手掘り_採取孔.
full_sheet() {
  sheet 2026-04-20 9.15 添付図に示す なし 畑地 傾斜 5度 1 手堀り 1 ステンレス 2 "$1" 0.00 0.15 \
    HS-1 "A&amp;B社" 1 ステンレス 2 0.00 0.30 0.30 HA-2 C社 2 鉄 3 0.10 0.50 0.40 \
    暗褐 湿 無 無 礫 少量 "鉛、ヒ素" 屋内の暗所 ガラスビン 晴れ 砂 21.0 1 2 3 SJ05.TIF "表層 &lt;試料&gt;"
}
full_sheet 新たに作成 | put fixtures/full/d/$W/Smpss.tmp
# 採取孔 typed with a blank inside, kept whole.
full_sheet "既存 試掘孔を利用" | put expected/hole_text.tmp
site fixtures/full/d
base fixtures/full/d
put_raw "fixtures/full/d/$W/Vav.ndx" 'Smpss,1,1,0,0,$0,0,0\r\n_\r\n'

# ---- a first start, with a colour list of 300 lines ------------------------------------------------
site fixtures/new/d
base fixtures/new/d
for i in $(seq 1 300); do
  if [ $((i % 50)) -eq 0 ]; then echo ""; else echo "色$i"; fi
done | put fixtures/new/d/$B/Mst/C0.mst

# ---- the full sheet whose sketch name the person cleared -------------------------------------------------
full_sheet 新たに作成 | sed 's|<試料状態スケッチ>SJ05.TIF<|<試料状態スケッチ><|' | put fixtures/nosketch/d/$W/Smpss.tmp
site fixtures/nosketch/d
base fixtures/nosketch/d

# ---- typed from an empty start -------------------------------------------------------------------------
sheet "" "" "" "" "" "" "" 2 "" "" "" "" "" "" "" "" A "" "" "" "" "" "" "" B "" "" "" "" "" "" \
  色1色3 "" "" "" "" "" "" "" "" 雨 "" "" "" "" 3 SJ09.TIF "" | put expected/typed.tmp
put expected/typed_history.txt <<'HIS'
B
旧社名
HIS

# ---- the scenario of the 300-line colour list (its items written out) ----------------------------------
{
  echo "# Of a colour list of 300 lines the first 249 are looked at and its empty"
  echo "# lines (every 50th) are passed over: 245 words. (Written by make_fixtures.sh.)"
  echo "program Smpss"
  echo "drive C fixtures/loc/c"
  echo "drive D fixtures/new/d"
  echo "start"
  echo "expect-no-message"
  printf 'expect-items 1073'
  for i in $(seq 1 249); do [ $((i % 50)) -eq 0 ] || printf ' "色%d"' "$i"; done
  echo
  echo "click 1069"
  echo "expect-closed"
} > colours.scn
