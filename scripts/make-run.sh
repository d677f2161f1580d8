#!/usr/bin/env bash
# `make run P=<id>`: installs what is missing, builds that one program, lays
# out the demo drive map and opens the program on it.
#
#   scripts/make-run.sh BUILD_DIR JOBS ID [CMAKE_SETTING ...]
#
# Without an id, or with one the suite does not have, it lists the ids; with
# no desktop session it says so. Neither is a failure (make adds no error).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/suite.sh
. "$here/scripts/suite.sh"

[ $# -ge 3 ] || { echo "usage: $0 BUILD_DIR JOBS PROGRAM_ID [CMAKE_SETTING ...]" >&2; exit 2; }
build="$1" jobs="$2"
id="$(check_id "$3")" || exit 0
have_display || exit 0
shift 3
bash "$here/scripts/install-deps.sh" --desktop
bash "$here/scripts/build-target.sh" "$build" "$id" "$jobs" "$@"
exec bash "$here/scripts/run-program.sh" "$build" "$id"
