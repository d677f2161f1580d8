#!/bin/bash
# Writes the fixture drives of the sheet scenarios: Wsolc's full sheet saved
# in UTF-8, as a text editor would save it, and full sheets of programs
# damaged after they were written.
set -euo pipefail
cd "$(dirname "$0")"
. ../../support/fixtures.sh

W=Brenhol/Vemtra2017/A2017
rm -rf fixtures
mkdir -p fixtures/utf8/d/$W
iconv -f CP932 -t UTF-8 ../../lab-physical/Wsolc/fixtures/full/d/$W/Wsolc.tmp > fixtures/utf8/d/$W/Wsolc.tmp

# ---- sheets damaged after they were written ------------------------------------------
# Each is a copy of a program's full fixture drive with its sheet damaged
# (`damage`, then `refilter`).

# Crctr, cut short inside its second measurement, inside a value's line.
damage ../../field-sounding/Crctr/fixtures/full/d cut/d Brenhol/Vemtra2026/A2026 Crctr.tmp
refilter awk 'NR <= 63 { print } NR == 64 { printf "%s", substr($0, 1, 5) }'

# Ucmpr, the first specimen's closing tag deleted.
damage ../../lab-mechanical/Ucmpr/fixtures/full/c reopened/c Brenhol/Vemtra2017/A2017 Ucmpr.tmp
refilter awk '!done && $0 == "</供試体>\r" { done = 1; next } { print }'

# Wsolc, a comment of 400 full-width characters: a line of 823 bytes with
# its CR LF.
damage ../../lab-physical/Wsolc/fixtures/full/d long/d Brenhol/Vemtra2017/A2017 Wsolc.tmp
refilter awk '/^<コメント>/ { s = ""; for (i = 0; i < 400; i++) s = s "長"; print "<コメント>" s "</コメント>\r"; next } { print }'

# Wsolc, every line ended by a CR alone.
damage ../../lab-physical/Wsolc/fixtures/full/d cr/d Brenhol/Vemtra2017/A2017 Wsolc.tmp
tr -d '\n' < "$sheet" > "$sheet.new" && mv "$sheet.new" "$sheet"
