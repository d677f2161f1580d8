#!/usr/bin/env bash
# Runs every test of a build folder (the GUI ones on Qt's offscreen
# platform) and prints what a person reads: on a terminal CTest's progress
# on one line, elsewhere nothing for a test that passed; the output of each
# failing test, and the summary.
#
#   scripts/run-tests.sh BUILD_DIR JOBS
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR JOBS" >&2; exit 2; }
cd "$1"
export QT_QPA_PLATFORM=offscreen
if [ -t 1 ]; then
  exec ctest --progress --output-on-failure -j "$2"
fi
set +e +o pipefail
ctest --output-on-failure -j "$2" |
  grep -vE '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
codes=("${PIPESTATUS[@]}")
exit "${codes[0]}"
