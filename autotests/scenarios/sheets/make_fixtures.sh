#!/bin/bash
# Writes the fixture drive of the sheet scenarios: Wsolc's full sheet saved
# in UTF-8, as a text editor would save it.
set -euo pipefail
cd "$(dirname "$0")"

W=Brenhol/Vemtra2017/A2017
rm -rf fixtures
mkdir -p fixtures/utf8/d/$W
iconv -f CP932 -t UTF-8 ../../lab-physical/Wsolc/fixtures/full/d/$W/Wsolc.tmp > fixtures/utf8/d/$W/Wsolc.tmp
