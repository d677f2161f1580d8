#!/usr/bin/env bash
# fixture_script_test.sh SCRIPT: runs the fixture script SCRIPT (a path below
# autotests/, e.g. lab-physical/Wsolc/make_fixtures.sh) on a copy of
# autotests/ and checks that it leaves the copy as the tree stands: every
# fixture and expected file the scenarios use is written by the script, byte
# for byte, and nothing else is. The source tree is not written.
set -euo pipefail
script="$1"
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ -f "$src/$script" ] || { echo "no fixture script $src/$script"; exit 1; }

tmp="$(mktemp -d "${TMPDIR:-/tmp}/vemtra-fixtures.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
cp -r "$src" "$tmp/autotests"

dir="$tmp/autotests/$(dirname "$script")"
name="$(basename "$script")"
log="$tmp/script.log"
case "$name" in
  *.sh) (cd "$dir" && bash "$name") >"$log" 2>&1 || status=$? ;;
  *.py) (cd "$dir" && PYTHONDONTWRITEBYTECODE=1 python3 "$name") >"$log" 2>&1 || status=$? ;;
  *) echo "$script: neither a shell nor a Python script"; exit 1 ;;
esac
if [ "${status:-0}" -ne 0 ]; then
  echo "$script failed (exit status $status):"
  cat "$log"
  exit 1
fi

# diff names each file the script left out ("Only in" the tree), wrote
# beside it ("Only in" the copy) or wrote with other bytes. A folder that
# holds no file is no difference: git keeps none, so a checkout lacks the
# empty folders a script makes.
diff -rq -x __pycache__ "$src" "$tmp/autotests" >"$tmp/diff" || [ $? = 1 ] || exit 1
found=0
while IFS= read -r line; do
  if [[ "$line" =~ ^Only\ in\ (.*):\ (.*)$ ]]; then
    path="${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
    if [ -d "$path" ] && [ -z "$(find "$path" ! -type d -print -quit)" ]; then
      continue
    fi
  fi
  found=1
  echo "$line" | sed "s|$tmp/autotests|<written>|g; s|$src|<tree>|g"
done <"$tmp/diff"
if [ "$found" = 1 ]; then
  echo "$script does not write the tree as it stands (above): run it and see git status"
  exit 1
fi
