#!/bin/bash
# Writes the fixture drives and expected files of the Smpec scenarios:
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
VEMTRA-SITE 2017 現場E
No.1 B-1
0.00
10.00
SITE
}
base() {
  put "$1/$B/CommonDic.txt" <<'DIC'
[天候]
晴れ
[END]
DIC
  put "$1/$B/Mst/Zbn.mst" <<'MST'
土質名称一覧,記号
埋土,B
粘土,C
砂,S
礫,G
MST
}

# header VALUES(24)
header() {
  values "$@"
  echo "<試験情報>"
  echo "<現場記録>"
  val 採取年月日; val 採取時刻
  echo "<ボーリングの方法>"
  val ボーリングの方法_コード; val ボーリングの方法_名称
  echo "</ボーリングの方法>"
  echo "<サンプリングの方法_土>"
  val サンプリングの方法_土_コード; val サンプリングの方法_土_名称
  echo "</サンプリングの方法_土>"
  echo "<サンプリングの方法_地下水>"
  val サンプリングの方法_地下水_コード; val サンプリングの方法_地下水_名称
  echo "</サンプリングの方法_地下水>"
  echo "<サンプリング>"
  val サンプラー押込み長さ; val 採取試料長; val 採取率; val サンプリング状況; val サンプリングにおける異常記載
  val 対象化学物質; val 現場での保管方法; val 掘削流体; val 採取容器; val 天候; val 土質名称; val 採取器具洗浄方法
  val 気温
  echo "<試料の輸送方法>"
  val 梱包; val 温度; val 輸送
  echo "</試料の輸送方法>"
  echo "</サンプリング>"
  echo "</現場記録>"
}
trailer() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</環境化学分析のためのサンプリングの記録_土_地下水データシート情報>"
}
soil() { printf '<土質区分>\n<土質区分_下端深度>%s</土質区分_下端深度>\n<土質区分_土質名称>%s</土質区分_土質名称>\n</土質区分>\n' "$1" "$2"; }
wall() { printf '<孔壁保護>\n<孔壁保護_上端深度>%s</孔壁保護_上端深度>\n<孔壁保護_下端深度>%s</孔壁保護_下端深度>\n<孔壁保護方法>%s</孔壁保護方法>\n</孔壁保護>\n' "$1" "$2" "$3"; }
position() { printf '<サンプリング位置>\n<サンプリング位置_上端深度>%s</サンプリング位置_上端深度>\n<サンプリング位置_下端深度>%s</サンプリング位置_下端深度>\n</サンプリング位置>\n' "$1" "$2"; }
remark() { printf '<記事情報>\n<記事情報_上端深度>%s</記事情報_上端深度>\n<記事情報_下端深度>%s</記事情報_下端深度>\n<記事>%s</記事>\n</記事情報>\n' "$1" "$2" "$3"; }

FULL_HEADER=(2026-05-20 13.45 1 ロータリー式 2 オープンチューブ 1 二重管式 1.00 0.95 95 良好 "なし &amp; 良" VOC 冷蔵庫 清水 ガラスビン 晴れ 砂 洗剤、ブラシ 22.5 1 2 6)

# ---- a full sheet with all four sections ------------------------------------------------
{ wall 0.00 3.00 ケーシング; wall 3.00 10.00 泥水; } | put expected/full_B0002.tmp
{ position 1.00 1.50; } | put expected/full_B0003.tmp
{ remark 0.00 1.00 '表土\n黒色'; remark 1.00 2.00 地下水あり; echo "</試料採取記録>"; } | put expected/full_B0004.tmp
{ echo "<試料採取記録>"; soil 1.00 粘土; soil 2.50 砂; soil 4.00 礫; } | put expected/split_B0001.tmp
{
  header "${FULL_HEADER[@]}"
  echo "<試料採取記録>"; soil 1.00 粘土; soil 2.50 砂; soil 4.00 礫
  wall 0.00 3.00 ケーシング; wall 3.00 10.00 泥水
  position 1.00 1.50
  remark 0.00 1.00 '表土\n黒色'; remark 1.00 2.00 地下水あり; echo "</試料採取記録>"
  trailer "全項目 &lt;環境&gt;"
} | put fixtures/full/d/$W/Smpec.tmp
site fixtures/full/d
base fixtures/full/d
put_raw "fixtures/full/d/$W/Vav.ndx" 'Smpec,1,1,0,0,$1,0,0\r\n_\r\n'

# ---- the full sheet, the wall from 3.00 corrected after an add of 10.00 to 12.00 ---------------
{
  header "${FULL_HEADER[@]}"
  echo "<試料採取記録>"; soil 1.00 粘土; soil 2.50 砂; soil 4.00 礫
  wall 0.00 3.00 ケーシング; wall 3.00 11.00 泥水; wall 10.00 12.00 セメンティング
  position 1.00 1.50
  remark 0.00 1.00 '表土\n黒色'; remark 1.00 2.00 地下水あり; echo "</試料採取記録>"
  trailer "全項目 &lt;環境&gt;"
} | put expected/wall_key_after_add.tmp

# ---- a first start, with a stale section file of an earlier sample -----------------------------
site fixtures/new/d
base fixtures/new/d
wall 5.00 6.00 泥水 | put fixtures/new/d/$W/B0002.tmp

# ---- a sheet of three remark rows (one with a kanji depth) and a section file that cannot be written
{
  header "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  echo "<試料採取記録>"
  remark 0.50 1.00 一; remark 一 2.00 漢字; remark 2.00 3.00 二; remark 3.00 4.00 三
  echo "</試料採取記録>"
  trailer ""
} | put fixtures/rows/d/$W/Smpec.tmp
site fixtures/rows/d
base fixtures/rows/d
mkdir -p fixtures/rows/d/$W/B0003.tmp
echo "a folder where the section file should go" > fixtures/rows/d/$W/B0003.tmp/readme.txt

# ---- expected sheets ----------------------------------------------------------------------------
TYPED_HEADER=(2026-06-02 "" 1 "" "" "" "" "" "" "" "" "" "" "" 冷蔵庫 "" "" 雨 "" "" "" "" "" 3)
{
  header "${TYPED_HEADER[@]}"
  echo "<試料採取記録>"; soil 0.5 粘土; soil 2.0 砂; soil 10 礫; soil 20000 ""
  remark 1.00 2.00 '一行目\n二行目'; echo "</試料採取記録>"
  trailer "手入力"
} | put expected/typed.tmp
{
  header "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  echo "<試料採取記録>"
  wall 1.00 2.00 ケーシング
  echo "</試料採取記録>"
  trailer ""
} | put expected/only_wall.tmp
{
  header "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  trailer ""
} | put expected/empty.tmp
{
  header "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""
  echo "<試料採取記録>"
  remark 0.50 1.00 一; remark 2.00 3.00 二; remark 3.00 4.00 三; remark 3.50 "" 一行目二行目
  echo "</試料採取記録>"
  trailer ""
} | put expected/rows.tmp
{
  header "${FULL_HEADER[@]}"
  echo "<試料採取記録>"; soil 1.00 粘土; soil 2.50 砂; soil 4.00 礫
  wall 0.00 3.00 ケーシング; wall 3.00 10.00 泥水
  position 1.00 1.50
  remark 0.00 1.00 '表土\n黒色'; remark 1.00 2.00 地下水あり; remark 2.00 3.00 礫混じり灰色; echo "</試料採取記録>"
  trailer "全項目 &lt;環境&gt;"
} | put expected/remark_written.tmp

# ---- the sheet of only_wall.scn as the data sheet of a later start ------------------------------
mkdir -p fixtures/wall/d/$W
cp expected/only_wall.tmp fixtures/wall/d/$W/Smpec.tmp
site fixtures/wall/d
base fixtures/wall/d

# ---- the soil-division section of the full sheet with a fourth row, typed before its depth ----------
{ echo "<試料採取記録>"; soil 1.00 粘土; soil 2.50 砂; soil 4.00 礫; soil 5.00 シルト; } | put expected/undepthed_B0001.tmp

# ---- a borehole-wall section of 101 rows, one more than the dialog's 100 ---------------------
{
  header "${FULL_HEADER[@]}"
  echo "<試料採取記録>"; soil 1.00 粘土
  for i in $(seq 1 101); do wall "$i.00" "$((i + 1)).00" 泥水; done
  position 1.00 1.50
  remark 0.00 1.00 地下水あり; echo "</試料採取記録>"
  trailer ""
} | put fixtures/wall101/d/$W/Smpec.tmp
site fixtures/wall101/d
base fixtures/wall101/d

# ---- a soil division whose depth was written by hand in quotes ("2.50") ------------------------
quoted_sheet() {
  header "${FULL_HEADER[@]}"
  echo "<試料採取記録>"; soil 1.00 粘土; [ "${1:-}" = dropped ] || soil '"2.50"' 砂; soil 4.00 礫
  wall 0.00 3.00 ケーシング; wall 3.00 10.00 泥水
  position 1.00 1.50
  remark 0.00 1.00 '表土\n黒色'; remark 1.00 2.00 地下水あり; echo "</試料採取記録>"
  trailer "全項目 &lt;環境&gt;"
}
quoted_sheet | put fixtures/quoted/d/$W/Smpec.tmp
site fixtures/quoted/d
base fixtures/quoted/d
put_raw "fixtures/quoted/d/$W/Vav.ndx" 'Smpec,1,1,0,0,$1,0,0\r\n_\r\n'
quoted_sheet dropped | put expected/quoted_ok.tmp
