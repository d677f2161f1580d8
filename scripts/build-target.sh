#!/usr/bin/env bash
# Builds one CMake target (a program, named by its id, a tool, or "all")
# and what it links, showing CMake's progress lines in place of the
# compiler's. The whole output goes to BUILD_DIR/build.log and is shown when
# the build fails; compiler warnings are counted. "Building ..." is said
# only when there is something to build.
#
#   scripts/build-target.sh BUILD_DIR TARGET JOBS [CMAKE_SETTING ...]
#
# The build folder is configured when it is new, when a setting given
# (-DNAME=VALUE) differs from its cache, or when it does not know the
# target (a program added since); otherwise the build itself configures
# again when a CMakeLists.txt changed or a program folder came or went.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

[ $# -ge 3 ] || { echo "usage: $0 BUILD_DIR TARGET JOBS [CMAKE_SETTING ...]" >&2; exit 2; }
build="$1" target="$2" jobs="$3"
shift 3
mkdir -p "$build"
log="$build/build.log"
: >"$log"

what="$target"
[ "$target" = all ] && what="everything"
announced=0
announce() {
  if [ "$announced" = 0 ]; then
    announced=1
    echo "Building $what into $build/ (log: $log) ..."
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
  # A target it does not know: make would stop with "No rule to make target".
  [ "$target" = all ] || grep -q "/$target\.dir\$" "$build/CMakeFiles/TargetDirectories.txt" 2>/dev/null || return 0
  return 1
}

# A CMake line that says work is being done: "[ 42%] Building CXX object ...",
# "Linking ...", "Generating ..." (not "Built target", nor the note of
# dependencies consolidated).
progress_line='^\[ *[0-9]+%\] '
idle_line='^\[ *[0-9]+%\] (Built target|Consolidate compiler generated dependencies)'

# The text of a progress line as a person reads it: CMake's colour codes
# dropped (they take no room on the screen and would stay switched on in a
# cut line), and 100% shown as 99% (CMake prints a step's line when the
# step starts, so its 100% is the last files still compiling and the link).
plain_progress() {
  local line="$1" esc=$'\033'
  while [[ "$line" =~ $esc\[[0-9\;]*[A-Za-z] ]]; do line="${line/"${BASH_REMATCH[0]}"/}"; done
  [[ "$line" == "[100%]"* ]] && line="[ 99%]${line:6}"
  printf '%s' "$line"
}

# Cuts a line to at most `max` characters in its middle, so that the file
# name at its end stays in view.
fit_line() {
  local line="$1" max="$2" head
  if [ "${#line}" -le "$max" ] || [ "$max" -lt 8 ]; then
    printf '%s' "${line:0:max}"
  else
    head=$(((max - 3) / 3))
    printf '%s...%s' "${line:0:head}" "${line: -$((max - 3 - head))}"
  fi
}

# Shows the progress: on a terminal each line in place, overwriting the last
# within the terminal's width; elsewhere (a log) one line for each tenth of
# the build.
show_progress() {
  local line width=80 tty=0 tenth shown=-1
  if [ -t 1 ]; then
    tty=1
    width="$( (stty size </dev/tty) 2>/dev/null | cut -d' ' -f2)"
    [ -n "$width" ] && [ "$width" -gt 1 ] 2>/dev/null || width=80
  fi
  while IFS= read -r line; do
    line="$(plain_progress "$line")"
    [[ "$line" =~ $progress_line ]] || continue
    [[ "$line" =~ $idle_line ]] && continue
    announce
    if [ "$tty" = 1 ]; then
      printf '\r\033[K%s' "$(fit_line "$line" $((width - 1)))"
    else
      tenth="${line:1:3}"
      tenth=$((10#${tenth// /} / 10))
      if [ "$tenth" != "$shown" ]; then
        shown="$tenth"
        echo "$line"
      fi
    fi
  done
  if [ "$tty" = 1 ] && [ "$announced" = 1 ]; then printf '\r\033[K'; fi
}

fail() {
  echo "The build of $what failed:"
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
  echo "Built $what in $SECONDS s."
fi
warnings="$(grep -c 'warning:' "$log" || true)"
[ "$warnings" = 0 ] || echo "The compiler gave $warnings warning(s): see $log."
