#!/usr/bin/env bash
# The instructions a program takes from its start to its first paint,
# counted by callgrind, on the sheet `make bench` times its start on (the
# benchmark hook VEMTRA_BENCH_EXIT_ON_PAINT=1 ends it there); for each build
# folder given, in turn, so that builds are compared side by side on the
# same machine (docs/BENCHMARKS.md).
#
#   tools/bench/callgrind-first-paint.sh [--rounds N] BUILD [BUILD ...] -- ID ...
#
# The vemtra-bench of this tree's build folder names the sheets (--sheets),
# for builds of older commits too. Prints one
# line a program and round: the id, then each build's count; with two
# builds, the second's count as a share of the first's.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
rounds=1
builds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --) shift; break ;;
    *) builds+=("$(cd "$1" && pwd)"); shift ;;
  esac
done
if [ ${#builds[@]} -eq 0 ] || [ $# -eq 0 ]; then
  echo "usage: $0 [--rounds N] BUILD [BUILD ...] -- ID ..." >&2
  exit 2
fi
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

scratch="$(mktemp -d /tmp/vemtra-callgrind-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
bash "$here/scripts/run-program.sh" --prepare "$scratch/template"
QT_QPA_PLATFORM=offscreen "$here/build/bin/vemtra-bench" --drives "$scratch/template" --sheets "$@" >"$scratch/sheets"

# count BIN ID EDITION SHEET: the instructions to the first paint, on a
# fresh copy of the drive map holding the sheet in the program's work folder.
count() {
  local bin="$1" id="$2" edition="$3" sheet="$4"
  rm -rf "$scratch/drives"
  cp -r "$scratch/template" "$scratch/drives"
  cp "$sheet" "$scratch/drives/d/Brenhol/Vemtra$edition/A$edition/$id.tmp"
  QT_QPA_PLATFORM=offscreen VEMTRA_DRIVES="$scratch/drives" VEMTRA_BENCH_EXIT_ON_PAINT=1 \
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin/$id" 2>&1 |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

while read -r id edition sheet; do
  [ -n "$sheet" ] || { echo "$id: no sheet it starts on without a message" >&2; continue; }
  for ((r = 0; r < rounds; r++)); do
    line="$id"
    counts=()
    for b in "${builds[@]}"; do
      n="$(count "$b/bin" "$id" "$edition" "$sheet")"
      counts+=("$n")
      line+=" $n"
    done
    if [ ${#counts[@]} -eq 2 ]; then
      line+=" $(awk -v a="${counts[0]}" -v b="${counts[1]}" 'BEGIN { printf "%.4f", b / a }')"
    fi
    echo "$line"
  done
done <"$scratch/sheets"
