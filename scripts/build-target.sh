#!/usr/bin/env bash
# Builds one CMake target (a program, named by its id, or a tool) and what it
# links, showing CMake's progress lines in place of the compiler's. The
# whole output goes to BUILD_DIR/build.log and is shown when the build
# fails. "Building ..." is said only when there is something to build.
#
#   scripts/build-target.sh BUILD_DIR TARGET JOBS [CMAKE_SETTING ...]
#
# The build folder is configured when it is new or when a setting given
# (-DNAME=VALUE) differs from its cache; otherwise the build itself
# configures again when a CMakeLists.txt changed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

[ $# -ge 3 ] || { echo "usage: $0 BUILD_DIR TARGET JOBS [CMAKE_SETTING ...]" >&2; exit 2; }
build="$1" target="$2" jobs="$3"
shift 3
mkdir -p "$build"
log="$build/build.log"
: >"$log"

announced=0
announce() {
  if [ "$announced" = 0 ]; then
    announced=1
    echo "Building $target into $build/ (log: $log) ..."
  fi
}

needs_configure() {
  [ -f "$build/CMakeCache.txt" ] || return 0
  local setting name value
  for setting in "$@"; do
    case "$setting" in -D*=*) ;; *) continue ;; esac
    name="${setting#-D}"
    value="${name#*=}"
    name="${name%%=*}"
    name="${name%%:*}"
    grep -qxF -e "$name:BOOL=$value" -e "$name:STRING=$value" -e "$name:UNINITIALIZED=$value" \
      "$build/CMakeCache.txt" || return 0
  done
  return 1
}

# A CMake line that says work is being done: "[ 42%] Building CXX object ...",
# "Linking ...", "Generating ..." (not "Built target", nor the note of
# dependencies consolidated).
progress_line='^\[ *[0-9]+%\] '
idle_line='^\[ *[0-9]+%\] (Built target|Consolidate compiler generated dependencies)'

# Shows each progress line: on a terminal in place, one line overwriting the
# last; elsewhere one after the other.
show_progress() {
  local line width=80 tty=0
  if [ -t 1 ]; then
    tty=1
    width="$( (stty size </dev/tty) 2>/dev/null | cut -d' ' -f2)"
    [ -n "$width" ] && [ "$width" -gt 1 ] 2>/dev/null || width=80
  fi
  while IFS= read -r line; do
    [[ "$line" =~ $progress_line ]] || continue
    [[ "$line" =~ $idle_line ]] && continue
    announce
    if [ "$tty" = 1 ]; then
      printf '\r\033[K%s' "${line:0:width-1}"
    else
      echo "$line"
    fi
  done
  if [ "$tty" = 1 ] && [ "$announced" = 1 ]; then printf '\r\033[K'; fi
}

fail() {
  echo "The build of $target failed:"
  grep -vE "$progress_line" "$log" || true
  echo "Its whole log is $log."
  exit 1
}

SECONDS=0
if needs_configure "$@"; then
  announce
  cmake -S "$here" -B "$build" "$@" >>"$log" 2>&1 || fail
fi
status=0
cmake --build "$build" --target "$target" -j "$jobs" 2>&1 | tee -a "$log" | show_progress || status=$?
[ "$status" = 0 ] || fail
if [ "$announced" = 1 ] || grep -E "$progress_line" "$log" | grep -qvE "$idle_line"; then
  echo "Built $target in $SECONDS s."
fi
