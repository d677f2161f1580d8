#!/bin/bash
# Writes the fixture drives of the body-twice scenarios: programs' full
# fixture drives with the sheet's body (the head block "<試験情報>" ...
# "</試験情報>") pasted again right after itself, as a careless copy of the
# sheet pastes it; line for line, or the copy without a value line. What
# OK is to write is each program's own fixture sheet, which the scenarios
# name.
set -euo pipefail
cd "$(dirname "$0")"
. ../../support/fixtures.sh

rm -rf fixtures
mkdir -p fixtures

# body_lines SHEET: the numbers of the head block's opening and closing lines.
body_lines() {
  iconv -f CP932 -t UTF-8 "$1" | awk '/^<試験情報>\r$/ && !o { o = NR } /^<\/試験情報>\r$/ && !c { c = NR } END { print o, c }'
}

# body_pasted FIXTURE SOURCE-DRIVE WORK-FOLDER SHEET [FILTER...]: fixtures/FIXTURE,
# a copy of SOURCE-DRIVE, its sheet's body pasted after itself; FILTER: a
# command that changes the copy (its UTF-8 lines on stdin, CR LF kept).
body_pasted() {
  damage "$2" "$1" "$3" "$4"
  shift 4
  read -r first last < <(body_lines "$sheet")
  local copy
  copy=$(mktemp)
  sed -n "${first},${last}p" "$sheet" > "$copy"
  if [ $# -gt 0 ]; then
    iconv -f CP932 -t UTF-8 "$copy" | "$@" | iconv -f UTF-8 -t CP932 > "$copy.new"
    mv "$copy.new" "$copy"
  fi
  { head -n "$last" "$sheet"; cat "$copy"; tail -n "+$((last + 1))" "$sheet"; } > "$sheet.new"
  mv "$sheet.new" "$sheet"
  rm "$copy"
}

SNDRP=../../field-sounding/Sndrp/fixtures/full/c
PTCON=../../field-sounding/Ptcon/fixtures

body_pasted sndrp/c $SNDRP Brenhol/Vemtra2017/A2017 Sndrp.tmp
body_pasted ptcon/d $PTCON/full/d Brenhol/Vemtra2026/A2026 Ptcon.tmp
cp -r $PTCON/loc/c fixtures/ptcon/c
# The copy without its last 測定's 記事: it holds nothing the body does not.
body_pasted ptcon_line_lost/d $PTCON/full/d Brenhol/Vemtra2026/A2026 Ptcon.tmp sed '/^<記事>粘土<\/記事>\r$/d'
cp -r $PTCON/loc/c fixtures/ptcon_line_lost/c
