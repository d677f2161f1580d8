#!/usr/bin/env bash
# scripts/install-deps.sh with stand-ins for dpkg-query, apt-get, id and
# sudo: apt-get's package lines are not shown; while another package manager
# holds the lock it waits, saying so, and goes on once the lock is free;
# it gives up when the lock stays held past its wait, and at once on any
# other failure, showing apt-get's words. A user other than root installs
# through sudo; one without sudo goes on when everything is installed, and
# otherwise is told the packages and the command, stopping for the build's
# packages but not for the desktop's.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin"
# The packages named in $tmp/missing are not installed.
echo featherpad >"$tmp/missing"
cat >"$tmp/bin/dpkg-query" <<FAKE
#!/usr/bin/env bash
grep -qx -- "\${!#}" "$tmp/missing" || printf 'install ok installed'
FAKE
# The user id is in $tmp/uid.
echo 0 >"$tmp/uid"
cat >"$tmp/bin/id" <<FAKE
#!/usr/bin/env bash
cat "$tmp/uid"
FAKE
cat >"$tmp/bin/sudo" <<FAKE
#!/usr/bin/env bash
echo "sudo \$*" >>"$tmp/calls"
exec "\$@"
FAKE
# Fails with the lock message while $tmp/locked counts down (-1: for ever),
# or with another error when $tmp/broken exists.
cat >"$tmp/bin/apt-get" <<FAKE
#!/usr/bin/env bash
echo "\$*" >>"$tmp/calls"
if [ -e "$tmp/broken" ]; then echo "E: Unable to locate package featherpad"; exit 100; fi
n="\$(cat "$tmp/locked")"
if [ "\$n" != 0 ]; then
  [ "\$n" = -1 ] || echo \$((n - 1)) >"$tmp/locked"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)"
  exit 100
fi
echo "Selecting previously unselected package featherpad."
echo "Setting up featherpad (1.3.5-1) ..."
FAKE
chmod +x "$tmp/bin/"*

# A PATH without sudo: the stand-ins and the few tools the script runs.
mkdir -p "$tmp/nosudo"
for t in dpkg-query apt-get id; do ln -s "$tmp/bin/$t" "$tmp/nosudo/$t"; done
for t in bash cat grep mktemp rm sleep; do ln -s "$(command -v "$t")" "$tmp/nosudo/$t"; done
path="$tmp/bin:$PATH"

failed=0
check() {  # what, expected status, expected text (a grep pattern), text that must not show
  local what="$1" want="$2" show="$3" hide="$4" status=0
  PATH="$path" VEMTRA_APT_LOCK_WAIT=3 "$BASH" "$here/scripts/install-deps.sh" --desktop >"$tmp/out" 2>&1 || status=$?
  if [ "$status" != "$want" ] || { [ -n "$show" ] && ! grep -q -- "$show" "$tmp/out"; } || { [ -n "$hide" ] && grep -q -- "$hide" "$tmp/out"; }; then
    echo "$what: status $status, output:"
    sed 's/^/  /' "$tmp/out"
    failed=1
  fi
}

echo 1 >"$tmp/locked"
check "lock held once" 0 "waiting for it" "Setting up"
[ "$(grep -c . "$tmp/calls")" = 3 ] || { echo "lock held once: apt-get ran $(grep -c . "$tmp/calls") times"; failed=1; }

echo -1 >"$tmp/locked"
check "lock held for ever" 0 "giving up" ""   # featherpad is not needed to build
grep -q "Could not install featherpad" "$tmp/out" || { echo "lock held for ever: not reported"; failed=1; }

echo 0 >"$tmp/locked"
touch "$tmp/broken"
: >"$tmp/calls"
check "another failure" 0 "Unable to locate package" "waiting"
[ "$(grep -c . "$tmp/calls")" = 1 ] || { echo "another failure: apt-get ran $(grep -c . "$tmp/calls") times"; failed=1; }
rm "$tmp/broken"

calls() {  # what, the calls expected (one a line)
  [ "$(cat "$tmp/calls")" = "$2" ] || { echo "$1: the calls were:"; sed 's/^/  /' "$tmp/calls"; failed=1; }
  : >"$tmp/calls"
}

# Another user with sudo installs through it.
echo 1000 >"$tmp/uid"
: >"$tmp/calls"
check "a user with sudo" 0 "Installing: featherpad" "Could not install"
calls "a user with sudo" "$(printf '%s\n' "sudo apt-get -q update" "-q update" \
  "sudo apt-get -q install -y --no-install-recommends featherpad" "-q install -y --no-install-recommends featherpad")"

# Another user without sudo: everything installed, nothing to say.
path="$tmp/nosudo"
: >"$tmp/missing"
check "no sudo, all installed" 0 "" "."
calls "no sudo, all installed" ""

# Only the desktop's editor missing: named with its command, and on.
echo featherpad >"$tmp/missing"
check "no sudo, the editor missing" 0 "^  apt-get install featherpad$" "Installing:"
grep -q "root or sudo" "$tmp/out" || { echo "no sudo, the editor missing: no reason given"; failed=1; }
calls "no sudo, the editor missing" ""

# A package of the build missing: named with its command, and stops.
printf '%s\n' qt6-base-dev featherpad >"$tmp/missing"
check "no sudo, the build's package missing" 1 "^  apt-get install qt6-base-dev$" "featherpad"
calls "no sudo, the build's package missing" ""
exit "$failed"
