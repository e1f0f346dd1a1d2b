#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(cmake g++ ninja-build qt6-base-dev shared-mime-info adwaita-icon-theme
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
          fonts-dejavu-core fonts-noto-cjk qt6-translations-l10n qt6-svg-dev
          xvfb xauth imagemagick dbus xdg-utils ccache
          libglib2.0-dev pkg-config appstream desktop-file-utils dpkg-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
