#!/bin/bash
# Writes the fixture drives and expected files of the Smpmt scenarios:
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
VEMTRA-SITE 2017 現場M
No.2 T-1
3.00
3.80
SITE
}
base() {
  put "$1/$B/Mst/Zbn.mst" <<'MST'
土質名称一覧,記号
埋土,B
粘土,C
MST
  put "$1/$W/DicSmpmtK.txt" <<'HIS'
ベントナイト泥水
清水
HIS
}

# sheet VALUES(41)
sheet() {
  values "$@"
  echo "<試験情報>"
  echo "<現場記録>"
  val 採取年月日; val 現場記録_担当者; val ボーリングの方法_コード; val ボーリングの方法_名称; val 掘削流体の種類
  val サンプリングの方法_コード; val サンプリングの方法_名称
  echo "<サンプリングチューブ>"
  val 長さ; val 外径; val 内径; val 肉厚; val 刃先肉厚; val 刃先角度; val 内径比; val 材質; val 断面積比; val 内径差
  echo "</サンプリングチューブ>"
  echo "<サンプリング>"
  val サンプラー押込み長さ; val 試料採取長; val 採取率; val サンプリング状況; val シールの方法; val 刃先部シール厚さ
  val 上部シール厚さ; val サンプリングにおける異常の記載
  echo "<凍結処理の記録>"
  val 凍結前質量; val 凍結後質量; val 排水量; val 膨張量
  echo "</凍結処理の記録>"
  val 土質名称; val 現場での保管方法; val 試料の輸送方法_梱包; val 試料の輸送方法_輸送
  echo "</サンプリング>"
  echo "</現場記録>"
  echo "<室内記録>"
  val 試料到着年月日; val 室内記録_担当者; val 試料押出し年月日; val 試料押出し方法_1; val 試料押出し方法_2
  val 室内での保管方法; val 試料状態スケッチ
  echo "</室内記録>"
  echo "</試験情報>"
  val コメント
  echo "</力学試験のためのサンプリングの記録データシート情報>"
}

# ---- a full sheet, 異常の記載 on three lines ------------------------------------------------
sheet 2026-03-10 山田 2 ハイドロリックフィード式 ベントナイト泥水 1 固定ピストン 1000 75 73 1.5 0.5 6 0.98 ステンレス 9.6 0.6 \
  800 780 97.5 良好 パラフィン 10 20 '上部に乱れ\n中央に礫\n下端は良好' 1500 1490 10 0.5 粘土 冷暗所 1 2 \
  2026-03-12 佐藤 2026-03-15 1 2 冷蔵 SJ01.TIF "T-1 &amp; コメント" | put fixtures/full/d/$W/Smpmt.tmp
site fixtures/full/d
base fixtures/full/d
put_raw "fixtures/full/d/$W/Vav.ndx" 'Smpmt,0,1,0,0,$text\r\n_\r\n'

# ---- a first start ----------------------------------------------------------------------------
site fixtures/new/d
base fixtures/new/d

# ---- typed from an empty start: three lines, kept / joined --------------------------------------
# typed FINDINGS: fields 1 to 41 as typed in typed.scn
typed() {
  local -a v
  for k in $(seq 1 41); do v[$k]=""; done
  v[1]=2026-07-01; v[3]=1; v[5]=清水; v[25]="$1"; v[40]=SJ07.TIF
  sheet "${v[@]:1}"
}
typed '一行目\n二行目\n三行目' | put expected/typed_kept.tmp
typed '一行目二行目三行目' | put expected/typed_joined.tmp
put expected/typed_historyK.txt <<'HIS'
清水
ベントナイト泥水
HIS

# ---- the two typed sheets as data sheets of a later start -------------------------------------------
for kind in kept joined; do
  mkdir -p fixtures/$kind/d/$W
  cp expected/typed_$kind.tmp fixtures/$kind/d/$W/Smpmt.tmp
  site fixtures/$kind/d
  base fixtures/$kind/d
done
