#!/usr/bin/env bash
# Every program the scripts find has the edition its work folder is named
# after: `make run` lays out the demo drive and says where the sheet went
# from it.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/suite.sh"
failed=0
for id in $(program_ids); do
  edition="$(edition_of "$id")"
  case "$edition" in
    2017 | 2026) ;;
    *) echo "$id: no edition found ('$edition')"; failed=1 ;;
  esac
done
exit "$failed"
