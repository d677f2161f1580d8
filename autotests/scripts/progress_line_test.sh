#!/usr/bin/env bash
# The progress line of `make run` on a terminal 40 columns wide, fed by a
# stand-in cmake that prints CMake's coloured progress lines: the colour
# codes take no room (each shown line uses the whole width and keeps the
# end of its file name in view), no colour is left switched on, and
# "[100%]" never shows while a step still runs (CMake prints a step's
# line when the step starts, the link last).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
command -v script >/dev/null || { echo "script (util-linux) is needed"; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/bin"
cat >"$tmp/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
case " $* " in *" --build "*) ;; *) exit 0 ;; esac
e=$'\033'
echo "[  2%] ${e}[32mBuilding CXX object platform/CMakeFiles/vemtra_platform.dir/text/cp932.cpp.o${e}[0m"
echo "[  2%] Built target vemtra_platform"
echo "[ 97%] ${e}[32mBuilding CXX object a.cpp.o${e}[0m"
echo "[100%] ${e}[32mBuilding CXX object programs/lab-physical/Wsolc/CMakeFiles/program_Wsolc.dir/wsolc_view.cpp.o${e}[0m"
echo "[100%] ${e}[32m${e}[1mLinking CXX executable ../../../bin/Wsolc${e}[0m"
echo "[100%] Built target Wsolc"
FAKE
chmod +x "$tmp/bin/cmake"

PATH="$tmp/bin:$PATH" script -qec "stty cols 40 rows 10; bash '$here/scripts/build-target.sh' '$tmp/build' Wsolc 1" \
  /dev/null >"$tmp/out" </dev/null

shown=(
  "[  2%] Build...orm.dir/text/cp932.cpp.o"
  "[ 97%] Building CXX object a.cpp.o"
  "[ 99%] Build...olc.dir/wsolc_view.cpp.o"
  "[ 99%] Linki...table ../../../bin/Wsolc"
)
python3 - "$tmp/out" "${shown[@]}" <<'PY'
import re, sys
out = open(sys.argv[1], encoding="utf-8", errors="replace", newline="").read()
want = sys.argv[2:]
failed = []
# The frames: what each carriage return starts, without the erase code.
frames = [re.sub(r"\x1b\[K", "", f) for f in out.replace("\r\n", "\n").split("\r")]
frames = [f for f in frames if f.startswith("[")]
visible = [re.sub(r"\x1b\[[0-9;]*[A-Za-z]", "", f) for f in frames]
for f in visible:
    if len(f) > 39:
        failed.append(f"wider than the terminal ({len(f)}): {f!r}")
    if "100%" in f:
        failed.append(f"100% while the step runs: {f!r}")
if visible != want:
    failed.append("shown:\n  " + "\n  ".join(map(repr, visible)) + "\nwanted:\n  " + "\n  ".join(map(repr, want)))
sgr = re.findall(r"\x1b\[([0-9;]*)m", out)
if sgr and sgr[-1] not in ("", "0"):
    failed.append(f"a colour is left on: last code {sgr[-1]!r}")
if "Built Wsolc in" not in out:
    failed.append("no summary line")
print("\n".join(failed) if failed else "ok")
sys.exit(1 if failed else 0)
PY
