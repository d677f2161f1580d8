#!/bin/bash
# Writes the fixture drives of the body-twice scenarios: programs' full
# fixture drives with the sheet's body (the head block "<試験情報>" ...
# "</試験情報>") pasted again right after itself, as a careless copy of the
# sheet pastes it; once line for line, once with the copy's last value line
# lost. What OK is to write on the first is each program's own fixture
# sheet, which the scenarios name.
set -euo pipefail
cd "$(dirname "$0")"
. ../../support/fixtures.sh

rm -rf fixtures
mkdir -p fixtures

# body_lines SHEET: the numbers of the head block's opening and closing lines.
body_lines() {
  iconv -f CP932 -t UTF-8 "$1" | awk '/^<試験情報>\r$/ && !o { o = NR } /^<\/試験情報>\r$/ && !c { c = NR } END { print o, c }'
}

# body_pasted FIXTURE SOURCE-DRIVE WORK-FOLDER SHEET [LOST]: fixtures/FIXTURE,
# a copy of SOURCE-DRIVE, its sheet's body pasted after itself; LOST: the
# copy's line of that number in the body (from 1) left out.
body_pasted() {
  damage "$2" "$1" "$3" "$4"
  read -r first last < <(body_lines "$sheet")
  pasted "$sheet" "$first" "$last" > "$sheet.new"
  if [ -n "${5:-}" ]; then
    damaged "$sheet.new" "$((last + $5))" "" > "$sheet"
    rm "$sheet.new"
  else
    mv "$sheet.new" "$sheet"
  fi
}

SNDRP=../../field-sounding/Sndrp/fixtures/full/c
PTCON=../../field-sounding/Ptcon/fixtures

body_pasted sndrp/c $SNDRP Brenhol/Vemtra2017/A2017 Sndrp.tmp
body_pasted ptcon/d $PTCON/full/d Brenhol/Vemtra2026/A2026 Ptcon.tmp
cp -r $PTCON/loc/c fixtures/ptcon/c
# The copy without its last 測定 record's 記事 (line 25 of the body).
body_pasted ptcon_differs/d $PTCON/full/d Brenhol/Vemtra2026/A2026 Ptcon.tmp 25
cp -r $PTCON/loc/c fixtures/ptcon_differs/c
