#!/usr/bin/env bash
# scripts/install-deps.sh with stand-ins for dpkg-query, apt-get and sudo:
# apt-get's package lines are not shown; while another package manager
# holds the lock it waits, saying so, and goes on once the lock is free;
# it gives up when the lock stays held past its wait, and at once on any
# other failure, showing apt-get's words.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin"
cat >"$tmp/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
[ "${!#}" = featherpad ] || printf 'install ok installed'
FAKE
cat >"$tmp/bin/sudo" <<'FAKE'
#!/usr/bin/env bash
exec "$@"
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

failed=0
check() {  # what, expected status, expected text (a grep pattern), text that must not show
  local what="$1" want="$2" show="$3" hide="$4" status=0
  PATH="$tmp/bin:$PATH" VEMTRA_APT_LOCK_WAIT=3 bash "$here/scripts/install-deps.sh" --desktop >"$tmp/out" 2>&1 || status=$?
  if [ "$status" != "$want" ] || ! grep -q -- "$show" "$tmp/out" || { [ -n "$hide" ] && grep -q -- "$hide" "$tmp/out"; }; then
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
exit "$failed"
