#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when missing.
# --desktop (the set-up of `make run`): also a light text editor registered
# for plain text (FeatherPad), so that a help dialog's 「開いて印刷」 can open
# its text through xdg-open; the programs run without it.
set -euo pipefail
pkgs=(cmake g++ make pkg-config libgtest-dev qt6-base-dev libfontconfig-dev fonts-ipafont-gothic xdg-utils)
desktop_pkgs=(featherpad desktop-file-utils)

missing_of() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
updated=0
apt_install() {
  echo "Installing: $*"
  if [ "$updated" = 0 ]; then
    $SUDO apt-get update -qq
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "$@"
}

mapfile -t missing < <(missing_of "${pkgs[@]}")
[ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"

if [ "${1:-}" = "--desktop" ]; then
  mapfile -t missing < <(missing_of "${desktop_pkgs[@]}")
  if [ ${#missing[@]} -gt 0 ] && ! apt_install "${missing[@]}"; then
    echo "Could not install ${missing[*]}: a help text opens only where the desktop has an application for it."
  fi
fi
