# shellcheck shell=bash
# What the scripts know of the suite, read from the tree (sourced, not run):
# the program ids (programs/<group>/<Id>/), their editions (each program's
# facts) and whether a desktop session can show a program's window.

suite_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The groups, one a line (programs/<group>/).
program_groups() {
  local g
  for g in "$suite_root"/programs/*/; do
    g="${g%/}"
    echo "${g##*/}"
  done
}

# The ids of one group, one a line: its folders named as a program is (five
# letters, the first upper case), in name order.
program_ids_of() {
  local d id
  for d in "$suite_root/programs/$1"/*/; do
    id="$(basename "$d")"
    case "$id" in [A-Z][a-z][a-z][a-z][a-z]) echo "$id" ;; esac
  done
}

# Every id, one a line.
program_ids() {
  local g
  for g in $(program_groups); do program_ids_of "$g"; done
}

# The ids by group, eight to a line, after a heading with their number.
print_program_ids() {
  local g ids n
  n="$(program_ids | wc -l)"
  echo "The $n programs of the suite, by group (programs/<group>/<Id>):"
  for g in $(program_groups); do
    ids="$(program_ids_of "$g" | tr '\n' ' ')"
    printf '  %-18s %s\n' "$g" "$(echo "$ids" | xargs -n 8 | sed '2,$s/^/                     /')"
  done
}

# The id as the suite spells it, matched without regard to case (as Windows
# file names are): wsolc -> Wsolc. Prints nothing for an unknown id.
canonical_id() {
  program_ids | grep -ix -m1 -- "$1" || true
}

# Prints the id as the suite spells it; else, on standard error, why there
# is none and the ids there are.
check_id() {
  local id=""
  [ -n "$1" ] && id="$(canonical_id "$1")"
  if [ -z "$id" ]; then
    if [ -z "$1" ]; then
      echo "usage: make run P=<program id>   (e.g. make run P=Wsolc)"
    else
      echo "There is no program '$1' in the suite."
    fi
    print_program_ids
    return 2
  fi >&2
  echo "$id"
}

# The edition (2017, 2026) of a program id: its work folder is A<edition>.
# (declared in the program's facts beside its registration).
edition_of() {
  grep -rhoE '\.edition = 20[0-9]{2}' "$suite_root"/programs/*/"$1"/ 2>/dev/null | head -n 1 | grep -oE '20[0-9]{2}'
}

# True when a desktop session can show a window; else says so in one line.
have_display() {
  [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] && return 0
  echo "The programs need a desktop session to show their windows (DISPLAY or WAYLAND_DISPLAY is not set); \`make screenshots\` works without one."
  return 1
}
