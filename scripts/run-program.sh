#!/usr/bin/env bash
# Lays out a demo drive map and opens one program on it, as the launcher
# would for one sample.
#
#   scripts/run-program.sh BUILD_DIR ID        lay out, run BUILD_DIR/bin/ID, then
#                                              say whether it wrote its sheet
#   scripts/run-program.sh --prepare DRIVES    only lay out the drive map DRIVES
#
# The drive map ($VEMTRA_DRIVES, default BUILD_DIR/demo-drives) gets, for each
# edition (2017, 2026):
#   C:\Windows
#   C:\Brenhol\Kesta<edition>.whr      location file: "D:\Brenhol\Vemtra<edition>"
#   D:\Brenhol\Vemtra<edition>\        base folder: demo/base (dictionary, soil names)
#   D:\Brenhol\Vemtra<edition>\A<edition>\VeskSiti.tmp   the launcher's site file
# Files already there (a sheet saved by an earlier run, an edited dictionary)
# are kept; the site file is written anew each time, as the launcher does.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/suite.sh
. "$here/scripts/suite.sh"

# Writes text (UTF-8 argument) as code page 932 with CR LF line ends.
write_cp932() {
  local file="$1"
  shift
  local tmp="$file.new"
  printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP932 >"$tmp"
  mv -f "$tmp" "$file"
}

lay_out() {
  local drives="$1"
  mkdir -p "$drives/c/Windows" "$drives/c/Brenhol"
  local edition
  for edition in 2017 2026; do
    local base="$drives/d/Brenhol/Vemtra$edition"
    local work="$base/A$edition"
    mkdir -p "$work"
    write_cp932 "$drives/c/Brenhol/Kesta$edition.whr" "D:\\Brenhol\\Vemtra$edition"
    if [ -d "$here/demo/base" ]; then
      # The shared files of the base folder, and the help texts of this
      # edition's work folder; nothing already there is replaced.
      (cd "$here/demo/base" && find . -path "./A[0-9]*" -prune -o -type f -print) | while read -r f; do
        mkdir -p "$base/$(dirname "$f")"
        [ -e "$base/$f" ] || cp "$here/demo/base/$f" "$base/$f"
      done
      if [ -d "$here/demo/base/A$edition" ]; then
        for f in "$here/demo/base/A$edition"/*; do
          [ -e "$f" ] || continue
          [ -e "$work/$(basename "$f")" ] || cp "$f" "$work/"
        done
      fi
    fi
    # The launcher's site file for one sample: line 1 not used, then the
    # sample number, depth from and depth to.
    # Line 5: the code of the test chosen in the launcher (the triaxial
    # compression program shows its first five bytes in its captions).
    write_cp932 "$work/VeskSiti.tmp" "デモ現場" "T-1" "1.00" "1.50" "CU-01"
  done
}

# The state of a file (its inode, size and time of change), empty when it is
# not there: an atomic replace changes it even with the same bytes.
file_state() {
  stat -c '%i %s %z' -- "$1" 2>/dev/null || true
}

if [ "${1:-}" = "--prepare" ]; then
  [ -n "${2:-}" ] || { echo "usage: $0 --prepare DRIVES" >&2; exit 2; }
  lay_out "$2"
  exit 0
fi

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR PROGRAM_ID" >&2
  exit 2
fi
build="$1"
id="$(check_id "$2")" || exit 2
exe="$build/bin/$id"
if [ ! -x "$exe" ]; then
  echo "The program $id is not built yet: there is no $exe (make run P=$id builds it)." >&2
  exit 1
fi
have_display || exit 1
drives="${VEMTRA_DRIVES:-$(cd "$build" && pwd)/demo-drives}"
lay_out "$drives"
edition="$(edition_of "$id")"
sheet="$drives/d/Brenhol/Vemtra$edition/A$edition/$id.tmp"
echo "Opening $id on the demo drives in $drives (C: and D:)."
echo "OK writes its sheet D:\\Brenhol\\Vemtra$edition\\A$edition\\$id.tmp, on disk:"
echo "  $sheet"
before="$(file_state "$sheet")"
status=0
VEMTRA_DRIVES="$drives" "$exe" || status=$?
after="$(file_state "$sheet")"
if [ "$after" != "$before" ] && [ -n "$after" ]; then
  echo "$id wrote its sheet: $sheet"
elif [ -n "$after" ]; then
  echo "$id ended without writing: its sheet $sheet is as it was."
else
  echo "$id ended without writing: there is no sheet $sheet."
fi
exit "$status"
