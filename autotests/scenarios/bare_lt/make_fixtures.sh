#!/bin/bash
# Writes the fixture drives of the bare "<" scenarios: programs' full
# fixture drives whose sheet holds a value with a "<" not escaped, as a
# writer that does not escape or a hand edit leaves it (a form value, a
# grid's, a comment, a section's that a dialog reads, a graph entry's, a
# record's key), and the sheets OK is to write: the same with the value
# escaped ("1&lt;2"). Where the value lies in a section no dialog
# rewrites, OK copies it as found: the scenario names the fixture itself.
set -euo pipefail
cd "$(dirname "$0")"
. ../../support/fixtures.sh

rm -rf fixtures expected
mkdir -p fixtures expected

# bare NAME SOURCE-DRIVE WORK-FOLDER SHEET BARE ESCAPED: fixtures/NAME, the
# drive SOURCE-DRIVE whose sheet has the sed script BARE applied, and
# expected/NAME.tmp, its sheet with ESCAPED applied instead.
bare() {
  damage "$2" "$1" "$3" "$4"
  refilter sed "$5"
  derive "$2/$3/$4" "expected/$1.tmp" "$6"
}

LAB=../../lab-physical
MECH=../../lab-mechanical
SOUND=../../field-sounding
GROUND=../../field-groundwater
Y17=Brenhol/Vemtra2017/A2017
Y26=Brenhol/Vemtra2026/A2026

# Form, grid and comment values.
bare wtcnt $LAB/Wtcnt/fixtures/full/c $Y17 Wtcnt.tmp \
  's|<ma>85.20</ma>|<ma>1<2</ma>|; s|<コメント>.*</コメント>|<コメント>x>y 1<2</コメント>|' \
  's|<ma>85.20</ma>|<ma>1\&lt;2</ma>|; s|<コメント>.*</コメント>|<コメント>x\&gt;y 1\&lt;2</コメント>|'
bare cydef $MECH/Cydef/fixtures/full/c $Y17 Cydef.tmp \
  '0,/<土質名称>粘土</s||<土質名称><粘土<|' '0,/<土質名称>粘土</s||<土質名称>\&lt;粘土<|'
bare dbshr $MECH/Dbshr/fixtures/full/c $Y26 Dbshr.tmp \
  's|すき間設定用ねじ<|すき間<設定用ねじ<|' 's|すき間設定用ねじ<|すき間\&lt;設定用ねじ<|'
bare cnsil $MECH/Cnsil/fixtures/full/d $Y26 Cnsil.tmp \
  '0,/<室温>20.1</s||<室温>20.1<21<|; 0,/<変位計の読み>4.950</s||<変位計の読み>4.9<50<|' \
  '0,/<室温>20.1</s||<室温>20.1\&lt;21<|; 0,/<変位計の読み>4.950</s||<変位計の読み>4.9\&lt;50<|'
bare swsnd $SOUND/Swsnd/fixtures/full/d $Y17 Swsnd.tmp \
  's|<記事>ストン<|<記事>ス<トン<|' 's|<記事>ストン<|<記事>ス\&lt;トン<|'
bare mccpt $SOUND/Mccpt/fixtures/full/d $Y17 Mccpt.tmp \
  's|<記事>砂混り<|<記事>砂<混り<|' 's|<記事>砂混り<|<記事>砂\&lt;混り<|'
bare pltld $SOUND/Pltld/fixtures/full/d $Y26 Pltld.tmp \
  's|<天候>晴<|<天候>晴<曇<|' 's|<天候>晴<|<天候>晴\&lt;曇<|'
bare smpec $GROUND/Smpec/fixtures/full/d $Y17 Smpec.tmp \
  's|<サンプリング状況>良好<|<サンプリング状況>良<好<|' 's|<サンプリング状況>良好<|<サンプリング状況>良\&lt;好<|'
bare extns $GROUND/Extns/fixtures/over97/d $Y17 Extns.tmp \
  's|<測定地点No>E-9<|<測定地点No>E<9<|; 0,/<変位量>1</s||<変位量>1<2<|' \
  's|<測定地点No>E-9<|<測定地点No>E\&lt;9<|; 0,/<変位量>1</s||<変位量>1\&lt;2<|'
# A record's key: Pzmtr's elapsed time, by which OK orders the readings.
bare pzmtr $GROUND/Pzmtr/fixtures/full/d $Y17 Pzmtr.tmp \
  's|<経過時間>3599<|<経過時間>3599<1<|' 's|<経過時間>3599<|<経過時間>3599\&lt;1<|'

# A graph entry's value, in the summary the form shows (the entry itself
# is copied as found): Gwlvl's, Rkprm's beside a value of the form.
damage $GROUND/Gwlvl/fixtures/full/d gwlvl $Y17 Gwlvl.tmp
refilter sed 's|>地下水位の経時変化曲線<|>地下水位<の経時変化曲線<|'
bare rkprm $GROUND/Rkprm/fixtures/full/d $Y17 Rkprm.tmp \
  's|>有効圧力-注水流量曲線<|>有効圧力<注水流量曲線<|; s|<天候>晴れ<|<天候>晴<れ<|' \
  's|>有効圧力-注水流量曲線<|>有効圧力<注水流量曲線<|; s|<天候>晴れ<|<天候>晴\&lt;れ<|'

# A section's value, which its summary and its dialog show: Grdtn's,
# Trxcp's and Sndrp's. OKed unchanged, or not opened, the section is
# copied as found; rewritten (Grdtn's, the whole sample's container
# number typed A-6), the value is written escaped.
bare grdtn $LAB/Grdtn/fixtures/full/c $Y26 Grdtn.tmp \
  '0,/_容器No>12</s||_容器No>1<2<|' \
  '0,/_容器No>12</s||_容器No>1\&lt;2<|; s|<全試料_容器No>A-5<|<全試料_容器No>A-6<|'
damage $MECH/Trxcp/fixtures/full/c trxcp $Y17 Trxcp.tmp
refilter sed '0,/<圧力室No>1</s||<圧力室No>1<2<|'
damage $SOUND/Sndrp/fixtures/full/c sndrp $Y17 Sndrp.tmp
refilter sed '0,/<ジャー_m2>2800.5</s||<ジャー_m2>2800<5<|'
