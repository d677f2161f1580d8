#!/bin/bash
# Writes the fixture drives and expected files of the Vnshr scenarios:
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
  put "$1/$W/VeskSiti.tmp" <<'EOF2'
VEMTRA-SITE 2026 現場V
No.2 ベーン
2.00
2.50
EOF2
}

header() {
  echo "<試験情報>"
  echo "<ベーン寸法D>$1</ベーン寸法D>"
  echo "<ベーン寸法H>$2</ベーン寸法H>"
  echo "<回転速度>$3</回転速度>"
}
# reading R A LR L
reading() {
  echo "<回転角荷重測定>"
  echo "<回転角度_読み>$1</回転角度_読み>"
  echo "<回転角>$2</回転角>"
  echo "<荷重_読み>$3</荷重_読み>"
  echo "<荷重>$4</荷重>"
  echo "</回転角荷重測定>"
}
# strength TYPE MAXLOAD TORQUE APPARENT TRUE
strength() {
  echo "<せん断強さの算出>"
  echo "<せん断強さ_測定の種類>$1</せん断強さ_測定の種類>"
  echo "<最大荷重>$2</最大荷重>"
  echo "<最大トルク>$3</最大トルク>"
  echo "<せん断強さ_見かけ値>$4</せん断強さ_見かけ値>"
  echo "<せん断強さ_正しい値>$5</せん断強さ_正しい値>"
  echo "</せん断強さの算出>"
}
closing() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</原位置ベーンせん断試験データシート情報>"
}

measurement1() {
  echo "<測定>"
  echo "<測定_測定の種類>1</測定_測定の種類>"
  reading 0 0 1.5 2.25
  reading 5 5 1.9 2.85
  reading 10 10 2.1 3.15
  echo "</測定>"
}
measurement2() {
  echo "<測定>"
  echo "<測定_測定の種類>2</測定_測定の種類>"
  reading 0 0 0.5 0.75
  reading 15 15 3.2 4.8
  echo "</測定>"
}
measurement3() {
  echo "<測定>"
  echo "<測定_測定の種類>3</測定_測定の種類>"
  reading "" "" "" ""
  echo "</測定>"
}

# ---- a full sheet: three measurements, three strength columns, a graph ---------------
{
  header 50 100 "0.1"
  measurement1
  measurement2
  measurement3
  strength 1 "3.15" "0.62" "12.5" "12.0"
  strength 2 "4.8" "0.95" "19.1" "18.3"
  strength 3 "" "" "" ""
  graph 1 1 "荷重,トルク-回転角グラフ" 0 GR0101.TIF
  closing "ベーン &lt;粘土&gt; &amp; 試験"
} | put fixtures/full/d/$W/Vnshr.tmp
site fixtures/full/d
measurement1 | put expected/full_m1.tmp
measurement2 | put expected/full_m2.tmp

# ---- the full sheet without record 2's first line, its type -------------------------
# The record keeps its values in its own column, its type written empty.
site fixtures/type_lost/d
damaged fixtures/full/d/$W/Vnshr.tmp 58 "" > fixtures/type_lost/d/$W/Vnshr.tmp
derive fixtures/full/d/$W/Vnshr.tmp expected/type_lost.tmp '58s|>2<|><|'

# ---- a first start ---------------------------------------------------------------------
site fixtures/new/d

# ---- strength blocks of types 2, 1, 3 -----------------------------------------------------
types_sheet() {
  header 50 100 "0.1"
  for b in "$@"; do
    case $b in
      A) strength 2 "12.5" "a" "" "" ;;
      B) strength 1 "7.0" "b" "" "" ;;
      C) strength 3 "9.0" "c" "" "" ;;
      D) strength 2 "13.0" "d" "" "" ;;
    esac
  done
  graph "" "" "" "" ""
  closing ""
}
types_sheet A B C | put fixtures/types213/d/$W/Vnshr.tmp
site fixtures/types213/d
types_sheet B A C | put expected/types213.tmp
# types 2, 2, 3: the second block of type 2 takes the free first column
types_sheet A D C | put fixtures/types223/d/$W/Vnshr.tmp
site fixtures/types223/d
types_sheet D A C | put fixtures/types223b/d/$W/Vnshr.tmp
site fixtures/types223b/d

# ---- the vane dialog's measurements --------------------------------------------------------
# bare_sheet: the measurement lines on stdin in a sheet with nothing else filled in
bare_sheet() {
  header "" "" ""
  cat
  strength "" "" "" "" ""
  strength "" "" "" "" ""
  strength "" "" "" "" ""
  graph "" "" "" "" ""
  closing ""
}
{
  echo "<測定>"
  echo "<測定_測定の種類>2</測定_測定の種類>"
  reading 12 2 0.8 1.2
  reading "" "" "" 3
  reading 1 0 0.4 0.6
  echo "</測定>"
} | bare_sheet | put fixtures/loadonly/d/$W/Vnshr.tmp
site fixtures/loadonly/d
# the loadonly measurement after readings at 30 and the angles proposed
# after it are added, written by angle
{
  echo "<測定>"
  echo "<測定_測定の種類>2</測定_測定の種類>"
  reading 1 0 0.4 0.6
  reading 12 2 0.8 1.2
  reading 40 30 "" 0.9
  reading 41 31 "" 1.0
  reading 42 32 "" ""
  echo "</測定>"
} | bare_sheet | put expected/proposed_angle.tmp
# two readings added on a first start, the second's load overwritten
{
  echo "<測定>"
  echo "<測定_測定の種類></測定_測定の種類>"
  reading 12 2 "" 0.8
  reading 25 10 "" 1.3
  echo "</測定>"
} | bare_sheet | put expected/stored_angle.tmp

# angles 10, 0, 5, 0 written by angle
{
  echo "<測定>"
  echo "<測定_測定の種類>1</測定_測定の種類>"
  reading 1 0 "a" ""
  reading 3 0 "b" ""
  reading 2 5 "" ""
  reading 0 10 "" ""
  echo "</測定>"
} | put expected/order_m1.tmp
# the dialog's summary example
{
  echo "<測定>"
  echo "<測定_測定の種類>2</測定_測定の種類>"
  reading 0 0 1.5 2.25
  reading 0 10 1.6 2.4
  echo "</測定>"
} | put expected/summary_m1.tmp

# ---- a first measurement section without "</測定>" ----------------------------------
# It ends where the second one begins: three measurements, each its own
# scratch file, and OK writes the sheet back whole.
unclosed_sheet() {
  header 50 100 "0.1"
  measurement1 | if [ "${1:-}" = cut ]; then sed '$d'; else cat; fi
  measurement2
  measurement3
  strength "" "" "" "" ""
  strength "" "" "" "" ""
  strength "" "" "" "" ""
  graph "" "" "" "" ""
  closing ""
}
unclosed_sheet cut | put fixtures/unclosed/d/$W/Vnshr.tmp
site fixtures/unclosed/d
unclosed_sheet | put expected/unclosed_after_ok.tmp
measurement1 | put expected/unclosed_m1.tmp
measurement2 | put expected/unclosed_m2.tmp
measurement3 | put expected/unclosed_m3.tmp

# ---- the last measurement section without "</測定>" --------------------------------
# It ends where the strength results begin: they, the graph and the
# closing lines stay the form's, and OK writes the sheet back whole.
lastopen_sheet() {
  header 50 100 "0.1"
  measurement1
  measurement2 | if [ "${1:-}" = cut ]; then sed '$d'; else cat; fi
  strength 1 "3.15" "0.62" "12.5" "12.0"
  strength 2 "4.8" "0.95" "19.1" "18.3"
  strength 3 "" "" "" ""
  graph 1 1 "荷重,トルク-回転角グラフ" 0 GR0101.TIF
  closing "末尾"
}
lastopen_sheet cut | put fixtures/lastopen/d/$W/Vnshr.tmp
site fixtures/lastopen/d
lastopen_sheet | put expected/lastopen_after_ok.tmp
measurement2 | put expected/lastopen_m2.tmp

# ---- four measurement sections -----------------------------------------------------------
{
  header 50 100 "0.1"
  measurement1
  measurement2
  measurement3
  measurement2
  strength "" "" "" "" ""
  strength "" "" "" "" ""
  strength "" "" "" "" ""
  graph "" "" "" "" ""
  closing ""
} | put fixtures/four/d/$W/Vnshr.tmp
site fixtures/four/d
{
  header 50 100 "0.1"
  measurement1
  measurement2
  measurement3
  strength "" "" "" "" ""
  strength "" "" "" "" ""
  strength "" "" "" "" ""
  graph "" "" "" "" ""
  closing ""
} | put expected/four_written.tmp

# ---- a scratch file that cannot be written: a folder in its place ---------------------
site fixtures/blocked/d
mkdir -p fixtures/blocked/d/$W/B0001.tmp
echo "a folder where the scratch file should be" > fixtures/blocked/d/$W/B0001.tmp/README

# ---- a measurement of 73 readings, one more than the dialog's rows -----------------
{
  header "" "" ""
  echo "<測定>"
  echo "<測定_測定の種類>1</測定_測定の種類>"
  for n in $(seq 1 73); do reading "$n" "$n" "" ""; done
  echo "</測定>"
  strength "" "" "" "" ""
  strength "" "" "" "" ""
  strength "" "" "" "" ""
  graph "" "" "" "" ""
  closing ""
} | put fixtures/many/d/$W/Vnshr.tmp
site fixtures/many/d

# ---- a whole sheet typed on a first start -------------------------------------------
# The header, three measurements through the dialog (each written by angle),
# three strength columns, the graph picked from its title list, the comment.
{
  header 50 100 "0.1"
  echo "<測定>"
  echo "<測定_測定の種類>1</測定_測定の種類>"
  reading 0 0 1.5 2.25
  reading 5 5 1.9 2.85
  reading 10 10 2.1 3.15
  echo "</測定>"
  echo "<測定>"
  echo "<測定_測定の種類>2</測定_測定の種類>"
  reading 3 0 0.5 0.75
  reading 10.5 7.5 2 3
  reading 18 15 3.2 4.8
  echo "</測定>"
  echo "<測定>"
  echo "<測定_測定の種類>3</測定_測定の種類>"
  reading 2 0 "a&lt;b&amp;c" 0.3
  reading 4 2 0.9 1.35
  echo "</測定>"
  strength 1 "3.15" "0.62" "12.5" "12.0"
  strength 2 "4.8" "0.95" "19.1" "18.3"
  strength 3 "1.35" "" "" "1.2"
  graph 1 2 "荷重,トルク-回転角グラフ" 0 GR0102.TIF
  closing "ベーン &lt;粘土&gt; &amp; 試験"
} | put expected/typed.tmp
# ... and the same sheet to reload
mkdir -p fixtures/typed/d/$W
cp expected/typed.tmp fixtures/typed/d/$W/Vnshr.tmp
site fixtures/typed/d

# measurement 1 of the full sheet with a fourth reading, its load typed
# before its angle
{
  echo "<測定>"
  echo "<測定_測定の種類>1</測定_測定の種類>"
  reading 0 0 1.5 2.25
  reading 5 5 1.9 2.85
  reading 10 10 2.1 3.15
  reading "" 15 "" 3.6
  echo "</測定>"
} | put expected/load_first_m1.tmp

# measurement 1 of the full sheet with 回転読み on and the first reading's
# rotation reading edited to 2 in its cell: the others follow its offset
{
  echo "<測定>"
  echo "<測定_測定の種類>1</測定_測定の種類>"
  reading 2 0 1.5 2.25
  reading 7 5 1.9 2.85
  reading 12 10 2.1 3.15
  echo "</測定>"
} | put expected/offset_follows_m1.tmp
