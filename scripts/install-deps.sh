#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when missing.
# --desktop (the set-up of `make run`): also a light text editor registered
# for plain text (FeatherPad), so that a help dialog's 「開いて印刷」 can open
# its text through xdg-open; the programs run without it.
#
# apt-get runs as root, or through sudo for another user; with neither, it
# names what is missing and how to install it: the build's packages stop the
# set-up, the desktop's do not; with everything present it goes on.
#
# apt-get's output is kept in a log and shown only when it fails. While
# another package manager holds the package lock (a second set-up, the
# unattended upgrades of a fresh machine), it waits for it, saying so, up to
# $VEMTRA_APT_LOCK_WAIT seconds (300) before it gives up.
set -euo pipefail
pkgs=(cmake g++ make pkg-config libgtest-dev qt6-base-dev libfontconfig-dev fonts-ipafont-gothic xdg-utils python3)
desktop_pkgs=(featherpad desktop-file-utils)
lock_wait="${VEMTRA_APT_LOCK_WAIT:-300}"

missing_of() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

# "" as root, "sudo" for a user who has it, "none" for one who has not.
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="none"
  command -v sudo >/dev/null 2>&1 && SUDO="sudo"
fi
log=""
trap '[ -z "$log" ] || rm -f "$log"' EXIT

# apt-get with these arguments, quietly; waits while the lock is held.
apt_get() {
  [ -n "$log" ] || log="$(mktemp "${TMPDIR:-/tmp}/vemtra-apt.XXXXXX")"
  local start=$SECONDS said=0
  while ! DEBIAN_FRONTEND=noninteractive $SUDO apt-get -q "$@" >"$log" 2>&1; do
    if ! grep -q 'Could not get lock\|Unable to acquire the dpkg frontend lock' "$log"; then
      cat "$log"
      return 1
    fi
    if [ $((SECONDS - start)) -ge "$lock_wait" ]; then
      echo "Another package manager still holds the package lock after $lock_wait s; giving up:"
      cat "$log"
      return 1
    fi
    if [ "$said" = 0 ]; then
      said=1
      echo "Another package manager holds the package lock; waiting for it (at most $lock_wait s) ..."
    fi
    sleep 2
  done
}

updated=0
apt_install() {
  if [ "$SUDO" = none ]; then
    echo "Not installed: $*. Installing needs root or sudo, and this user has neither; as root, run"
    echo "  apt-get install $*"
    return 1
  fi
  echo "Installing: $*"
  if [ "$updated" = 0 ]; then
    apt_get update || return 1
    updated=1
  fi
  apt_get install -y --no-install-recommends "$@"
}

mapfile -t missing < <(missing_of "${pkgs[@]}")
[ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}" || exit 1

if [ "${1:-}" = "--desktop" ]; then
  mapfile -t missing < <(missing_of "${desktop_pkgs[@]}")
  if [ ${#missing[@]} -gt 0 ] && ! apt_install "${missing[@]}"; then
    echo "Could not install ${missing[*]}: a help text opens only where the desktop has an application for it."
  fi
fi
