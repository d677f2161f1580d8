#!/bin/bash
# Writes the fixture drives and expected files of the Prsmt scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

B=Brenhol/Vemtra2017
W=$B/A2017
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2017

# drive FOLDER: the site file and the soil-name list.
drive() {
  put "$1/$W/VeskSiti.tmp" <<'EOF2'
VEMTRA-SITE 2017 現場B
No.3 孔内
5.00
5.80
EOF2
  mkdir -p "$1/$B/Mst"
  printf 'コード,名称\r\n埋土,1\r\n礫まじり砂,2\r\nシルト質砂,3\r\n' | iconv -f UTF-8 -t CP932 > "$1/$B/Mst/Zbn.mst"
}

# header DEVICE: the test information of the sheets.
header() {
  cat <<EOF2
<試験情報>
<測定器名>$1</測定器名>
<試験孔径>66</試験孔径>
<孔内水位>-2.50</孔内水位>
<地盤名>礫まじり砂</地盤名>
<その他>PMT &amp; 試験</その他>
<ガードセル初期圧>10</ガードセル初期圧>
EOF2
}

# stage PM PC P ELEMENT R15 R30 R60 R120 R180 DV DH V H R DR: a stage of five
# readings in ELEMENT (Vm or Hm).
stage() {
  local s=(15 30 60 120 180)
  echo "<測定>"
  echo "<メーター指示圧力>$1</メーター指示圧力>"
  echo "<圧力>"
  echo "<補正圧力>$2</補正圧力>"
  echo "<測定管載荷圧力>$3</測定管載荷圧力>"
  echo "</圧力>"
  echo "<変位>"
  local el=$4
  shift 4
  for i in 0 1 2 3 4; do
    echo "<スタンドパイプ読み>"
    echo " <秒>${s[$i]}</秒>"
    if [ "$el" = Vm ]; then echo " <Vm>$1</Vm>"; echo " <Hm></Hm>"; else echo " <Vm></Vm>"; echo " <Hm>$1</Hm>"; fi
    echo "</スタンドパイプ読み>"
    shift
  done
  echo "<ΔV>$1</ΔV>"
  echo "<ΔH>$2</ΔH>"
  echo "<V>$3</V>"
  echo "<H>$4</H>"
  echo "<r>$5</r>"
  echo "<Δr>$6</Δr>"
  echo "</変位>"
  echo "</測定>"
}

# zero_stage ELEMENT R0 [PC P]: the stage of Pm 0 with its 0-s reading.
zero_stage() {
  local pc=${3-0} p=${4-0}
  cat <<EOF2
<測定>
<メーター指示圧力>0</メーター指示圧力>
<圧力>
<補正圧力>$pc</補正圧力>
<測定管載荷圧力>$p</測定管載荷圧力>
</圧力>
<変位>
<スタンドパイプ読み>
 <秒>0</秒>
 <$1>$2</$1>
</スタンドパイプ読み>
<ΔV></ΔV>
<ΔH></ΔH>
<V></V>
<H></H>
<r></r>
<Δr></Δr>
</変位>
</測定>
EOF2
}

trailer() {
  cat <<EOF2
<備考>$1</備考>
</試験情報>
<コメント>$2</コメント>
</孔内載荷試験データシート情報>
EOF2
}

# A form without a sheet; one with settings "auto on, Pc=Pm-P, creep 7".
drive fixtures/new/d
drive fixtures/settings/d
put_raw fixtures/settings/d/$W/Vav.ndx "Prsmt,1,1,0,0,\$1,1,7\r\n_\r\n"

# A full sheet of the device 12 (readings in Hm).
drive fixtures/full/d
{
  header 12
  zero_stage Hm 10.2
  stage 100 15 85 Hm 11.0 11.2 11.5 11.7 11.8 "" 0.3 "" 1.5 33.1 ""
  stage 200 30 170 Hm 12.0 12.5 13.1 13.6 13.9 "" 0.6 "" 2.5 33.6 ""
  trailer "備考 &lt;あり&gt;" "コメント ①"
} | put fixtures/full/d/$W/Prsmt.tmp

# The full sheet damaged: the seconds of the Pm 0 stage's one reading and
# of the 180-s reading of the stage Pm 100 lost; the Hm of that one reading
# lost; the Pm of the stage Pm 100 lost.
drive fixtures/seconds_lost/d
damaged fixtures/full/d/$W/Prsmt.tmp "16 55" "" > fixtures/seconds_lost/d/$W/Prsmt.tmp
drive fixtures/zero_value_lost/d
damaged fixtures/full/d/$W/Prsmt.tmp 17 "" > fixtures/zero_value_lost/d/$W/Prsmt.tmp
derive fixtures/full/d/$W/Prsmt.tmp expected/zero_value_lost.tmp '17s|>10.2<|><|'
drive fixtures/pm_lost/d
damaged fixtures/full/d/$W/Prsmt.tmp 28 "" > fixtures/pm_lost/d/$W/Prsmt.tmp
damaged fixtures/full/d/$W/Prsmt.tmp "$(seq -s ' ' 27 66)" "" > expected/pm_lost.tmp

# The same stages in volumes with the device 2, and a sheet whose Vm and
# Hm values differ with the device 12 (read from Hm).
drive fixtures/vm/d
{
  header 2
  stage 100 15 85 Vm 21.0 21.2 21.5 21.7 21.8 0.3 "" 150 "" "" ""
  trailer "" ""
} | put fixtures/vm/d/$W/Prsmt.tmp
drive fixtures/vmhm/d
{
  header 12
  echo "<測定>"
  echo "<メーター指示圧力>100</メーター指示圧力>"
  echo "<変位>"
  for s in 15 30 60 120 180; do
    printf '<スタンドパイプ読み>\n <秒>%s</秒>\n <Vm>V%s</Vm>\n <Hm>H%s</Hm>\n</スタンドパイプ読み>\n' $s $s $s
  done
  echo "</変位>"
  echo "</測定>"
  trailer "" ""
} | put fixtures/vmhm/d/$W/Prsmt.tmp

# The device 9: readings in Hm whose first stage has ΔV but no ΔH, the
# second stage without its 15-s reading (HM9 DEVICE); readings in Vm, the
# second stage without its 15-s reading.
hm9() {
  header "$1"
  stage 100 15 85 Hm 11.0 11.2 11.5 11.7 11.8 0.3 "" 150 "" "" ""
  stage 200 30 170 Hm "" 12.5 13.1 13.6 13.9 0.6 "" 160 "" "" ""
  trailer "" ""
}
drive fixtures/hm9/d
hm9 9 | put fixtures/hm9/d/$W/Prsmt.tmp
hm9 11 | put expected/hm9_device11.tmp
drive fixtures/vm9/d
{
  header 9
  stage 100 15 85 Vm 21.0 21.2 21.5 21.7 21.8 0.3 "" 150 "" "" ""
  stage 200 30 170 Vm "" 22.5 23.1 23.6 23.9 0.6 "" 160 "" "" ""
  trailer "" ""
} | put fixtures/vm9/d/$W/Prsmt.tmp

# 130 stages: all load and are all written.
drive fixtures/many/d
{
  header 11
  for i in $(seq 1 130); do stage $((i * 10)) 1 $((i * 10 - 1)) Hm $i "" "" "" "" "" "" "" "" "" ""; done
  trailer "" ""
} | put fixtures/many/d/$W/Prsmt.tmp

# The two instrument export formats.
drive fixtures/ll/d
{
  echo '$$_LLKRAMO3 LLT'
  echo '$$Z'
  for k in $(seq 1 50); do
    case $k in
      4) echo "1.20" ;;
      12) echo "砂礫" ;;
      15) echo "2.5" ;;
      44) echo "-1" ;;
      *) echo "z$k" ;;
    esac
  done
  echo '$$A'
  echo '0,10.0,10.1,10.2,10.3,10.4,0.1,5,,,0,33.0'
  echo '100,11.0,11.1,11.3,11.6,11.8,0.5,6,,,80,33.4'
  echo ',12.0,12.1,12.3,12.6,12.8,0.5,6,,,80,33.4'
  echo '300,13.0,13.1,13.3,13.6,13.8,0.5,6,,,280,33.8'
} | put fixtures/ll/d/$W/Prsmt.tmp
drive fixtures/pr/d
{
  echo '$$_LLKRAMO3 $$_PRKRAMO3'
  echo '$$Z'
  for k in $(seq 1 50); do
    case $k in
      4) echo "3.25" ;;
      12) echo "粘土" ;;
      18) echo "15" ;;
      44) echo "1" ;;
      *) echo "z$k" ;;
    esac
  done
  echo '$$A'
  echo '50,101,102,103,104,105,106,40,2.5,x,y,z'
} | put fixtures/pr/d/$W/Prsmt.tmp

# ---- expected sheets ---------------------------------------------------------

# header_of DEVICE DIAMETER LEVEL SOIL OTHER GUARD: the test information as
# typed or imported.
header_of() {
  echo "<試験情報>"
  echo "<測定器名>$1</測定器名>"
  echo "<試験孔径>$2</試験孔径>"
  echo "<孔内水位>$3</孔内水位>"
  echo "<地盤名>$4</地盤名>"
  echo "<その他>$5</その他>"
  echo "<ガードセル初期圧>$6</ガードセル初期圧>"
}

# Typed: the device 2 in volumes, Pm 300, 100, 200 written in order, two
# 100s in grid order (Pc 1 before Pc 2).
{
  header_of 2 "" "" "" "" ""
  stage 100 1 "" Vm 1 "" "" "" "" "" "" "" "" "" ""
  stage 100 2 "" Vm 2 "" "" "" "" "" "" "" "" "" ""
  stage 200 "" "" Vm 3 "" "" "" "" "" "" "" "" "" ""
  stage 300 "" "" Vm 4 "" "" "" "" "" "" "" "" "" ""
  trailer "" ""
} | put expected/ordered.tmp

# A stage of Pm 50 with a 0-s reading keeps its five readings; Pm 0 with a
# 0-s reading gives one reading of seconds 0.
{
  header_of "" "" "" "" "" ""
  zero_stage Hm 9.5 "" ""
  stage 50 "" "" Hm 10.5 "" "" "" "" "" "" "" "" "" ""
  trailer "" ""
} | put expected/zero_stages.tmp

# An empty grid.
{
  header_of "" "" "" "" "" ""
  echo "<測定>"
  echo "</測定>"
  trailer "" ""
} | put expected/empty.tmp

# The two export formats as the form writes them.
{
  header_of 11 "" -2.50 砂礫 "初期スタンドパイプ水位 1.20" ""
  stage 0 0 0 Hm 10.1 10.2 10.3 10.4 "" "" 0.1 "" 5 33.0 ""
  stage 100 20 80 Hm 11.1 11.3 11.6 11.8 "" "" 0.5 "" 6 33.4 ""
  trailer "" ""
} | put expected/export_ll.tmp
{
  header_of 2 "" -3.25 粘土 "" 15
  stage 50 10 40 Vm 101 102 103 104 "" 2.5 "" 103 "" "" ""
  trailer "" ""
} | put expected/export_pr.tmp

# The full sheet with a fourth stage whose 15-s reading was typed before
# its Pm.
{
  header 12
  zero_stage Hm 10.2
  stage 100 15 85 Hm 11.0 11.2 11.5 11.7 11.8 "" 0.3 "" 1.5 33.1 ""
  stage 200 30 170 Hm 12.0 12.5 13.1 13.6 13.9 "" 0.6 "" 2.5 33.6 ""
  stage 300 "" "" Hm 14.0 "" "" "" "" "" "" "" "" "" ""
  trailer "備考 &lt;あり&gt;" "コメント ①"
} | put expected/unkeyed.tmp

# looked: P and ΔH stored in other forms than the working-out writes them
# ("85.0" for 85, "0.30" for 0.3)
drive fixtures/looked/d
{
  header 12
  zero_stage Hm 10.2
  stage 100 15 85.0 Hm 11.0 11.2 11.5 11.7 11.8 "" 0.30 "" 1.5 33.1 ""
  stage 200 30 170 Hm 12.0 12.5 13.1 13.6 13.9 "" 0.6 "" 2.5 33.6 ""
  trailer "" ""
} | put fixtures/looked/d/$W/Prsmt.tmp

# Typed and corrected on a new sheet: P, Pc and ΔH follow what they are
# worked out from (computed_follow.scn).
{
  header_of "" "" "" "" "" ""
  stage 260 15 245 Hm "" "" "" "" "" "" "" "" "" "" ""
  stage 300 20 280 Hm "" 12.4 13.1 "" "" "" 0.7 "" "" "" ""
  trailer "" ""
} | put expected/computed_follow.tmp
