#!/bin/bash
# Writes the fixture drives of the after-the-end scenarios: programs' full
# fixture drives with lines after the root's closing line that ends the
# sheet, as a paste, a sync tool or a file written shorter over a longer
# one leaves them. What OK is to write is each program's own fixture
# sheet, which the scenarios name.
set -euo pipefail
cd "$(dirname "$0")"
. ../../support/fixtures.sh

rm -rf fixtures
mkdir -p fixtures

# after FIXTURE SOURCE-DRIVE WORK-FOLDER SHEET: fixtures/FIXTURE, a copy of
# SOURCE-DRIVE, its sheet followed by stdin (UTF-8 lines, CR LF kept).
after() {
  damage "$2" "$1" "$3" "$4"
  iconv -f UTF-8 -t CP932 >> "$sheet"
}

# lines SHEET FIRST: the lines of SHEET from line FIRST (numbered from 1)
# to its end, UTF-8.
lines() { iconv -f CP932 -t UTF-8 "$1" | tail -n "+$2"; }

CGPRM=../../field-groundwater/Cgprm/fixtures
PZMTR=../../field-groundwater/Pzmtr/fixtures
GRDTN=../../lab-physical/Grdtn/fixtures/full/c
CMPCT=../../lab-mechanical/Cmpct/fixtures
CYLIQ=../../lab-mechanical/Cyliq/fixtures/full/c
TRXUN=../../lab-mechanical/Trxun/fixtures/full/c

# The last three lines (</試験情報>, the comment, the root's closing line)
# pasted again.
lines $CGPRM/full/d/Brenhol/Vemtra2017/A2017/Cgprm.tmp 50 | after cgprm_last_lines/d $CGPRM/full/d Brenhol/Vemtra2017/A2017 Cgprm.tmp
cp -r $CGPRM/loc/c fixtures/cgprm_last_lines/c
# An older comment and the root's closing line.
printf '%s\r\n' '<コメント>古いコメント</コメント>' '</土の粒度試験データシート情報>' |
  after grdtn_old_comment/c $GRDTN Brenhol/Vemtra2026/A2026 Grdtn.tmp
# The second half of a longer sheet the file was written over: from inside
# a 測定 record on, with the records after it, the comment and the root's
# closing line.
lines $PZMTR/full/d/Brenhol/Vemtra2017/A2017/Pzmtr.tmp 30 | after pzmtr_old_half/d $PZMTR/full/d Brenhol/Vemtra2017/A2017 Pzmtr.tmp
cp -r $PZMTR/loc/c fixtures/pzmtr_old_half/c
lines $CMPCT/full/d/Brenhol/Vemtra2017/A2017/Cmpct.tmp 70 | after cmpct_old_half/d $CMPCT/full/d Brenhol/Vemtra2017/A2017 Cmpct.tmp
cp -r $CMPCT/loc/c fixtures/cmpct_old_half/c
# The whole document twice: the sheet as the launcher completes it (the
# declaration and the root's opening line in front), and again.
document() {
  printf '%s\r\n' '<?xml version="1.0" encoding="Shift_JIS"?>' '<土の粒度試験データシート情報>'
  iconv -f CP932 -t UTF-8 $GRDTN/Brenhol/Vemtra2026/A2026/Grdtn.tmp
}
damage $GRDTN grdtn_twice/c Brenhol/Vemtra2026/A2026 Grdtn.tmp
{ document; document; } | iconv -f UTF-8 -t CP932 > "$sheet"
# A remark after the sheet.
printf '%s\r\n' '<備考>古い備考</備考>' | after cyliq_remark/c $CYLIQ Brenhol/Vemtra2017/A2017 Cyliq.tmp
printf '%s\r\n' '<備考>古い備考</備考>' | after trxun_remark/c $TRXUN Brenhol/Vemtra2026/A2026 Trxun.tmp
