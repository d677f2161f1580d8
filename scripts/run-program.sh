#!/usr/bin/env bash
# Lays out a demo drive map and opens one program on it, as the launcher
# would for one sample.
#
#   scripts/run-program.sh BUILD_DIR ID        lay out, then run BUILD_DIR/bin/ID
#   scripts/run-program.sh --prepare DRIVES    only lay out the drive map DRIVES
#   scripts/run-program.sh --id ID             print the id as the suite spells it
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

# The program id as the suite spells it, matched without regard to case (as
# Windows file names are): wsolc -> Wsolc. Prints nothing for an unknown id.
canonical_id() {
  sed -n 's/^ *{"\([A-Za-z]\{5\}\)", 20[0-9][0-9],.*/\1/p' "$here/framework/app/program_table.cpp" |
    grep -ix -m1 -- "$1" || true
}

# The edition (2017, 2026) of a program id: its work folder is A<edition>.
edition_of() {
  sed -n "s/^ *{\"$1\", \(20[0-9][0-9]\),.*/\1/p" "$here/framework/app/program_table.cpp"
}

# Prints the id as the suite spells it, or says why there is none.
check_id() {
  case "$1" in
    [A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]) ;;
    *) echo "'$1' is not a program id (five letters, e.g. Wsolc)" >&2; return 2 ;;
  esac
  local id
  id="$(canonical_id "$1")"
  if [ -z "$id" ]; then
    echo "There is no program '$1' in the suite." >&2
    return 2
  fi
  echo "$id"
}

if [ "${1:-}" = "--prepare" ]; then
  [ -n "${2:-}" ] || { echo "usage: $0 --prepare DRIVES" >&2; exit 2; }
  lay_out "$2"
  exit 0
fi

if [ "${1:-}" = "--id" ]; then
  [ -n "${2:-}" ] || { echo "usage: $0 --id PROGRAM_ID" >&2; exit 2; }
  check_id "$2"
  exit $?
fi

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR PROGRAM_ID" >&2
  exit 2
fi
build="$1"
id="$(check_id "$2")" || exit 2
exe="$build/bin/$id"
if [ ! -x "$exe" ]; then
  echo "The program $id is not built yet: there is no $exe." >&2
  built=""
  for p in $(sed -n 's/^ *{"\([A-Za-z]\{5\}\)", 20[0-9][0-9],.*/\1/p' "$here/framework/app/program_table.cpp" | sort); do
    [ -x "$build/bin/$p" ] && built="$built $p"
  done
  if [ -n "$built" ]; then echo "Programs built so far:$built" >&2; else echo "No program is built yet." >&2; fi
  exit 1
fi
drives="${VEMTRA_DRIVES:-$(cd "$build" && pwd)/demo-drives}"
lay_out "$drives"
edition="$(edition_of "$id")"
echo "Opening $id on the demo drives in $drives (C: and D:)."
echo "OK writes its sheet D:\\Brenhol\\Vemtra$edition\\A$edition\\$id.tmp, on disk:"
echo "  $drives/d/Brenhol/Vemtra$edition/A$edition/$id.tmp"
export VEMTRA_DRIVES="$drives"
exec "$exe"
