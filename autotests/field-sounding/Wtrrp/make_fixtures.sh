#!/bin/bash
# Writes the expected sheets of the Wtrrp scenarios derived from the fixture
# sheets (which are kept as they stand), in code page 932 with CR LF.
set -euo pipefail
cd "$(dirname "$0")"

FULL=fixtures/full/c/Brenhol/Vemtra2026/A2026/Wtrrp.tmp

# The full sheet with hole 1's depth edited in place to 0.25.
iconv -f CP932 -t UTF-8 "$FULL" | sed '0,/<試験孔深さ>0.15</s//<試験孔深さ>0.25</' | iconv -f UTF-8 -t CP932 \
  > expected/edited_after_ok.tmp
