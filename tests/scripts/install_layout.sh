#!/usr/bin/env bash
# Installs the program into a temporary prefix and checks what lands where: the program,
# its language and help files, the desktop entry, the AppStream metainfo and the icon in
# its sizes, and nothing else. The desktop entry and the metainfo must validate, and the
# installed program must answer --version without a display.
#   install_layout.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
id=org.tavrenix.Tavrenix
sizes=(16 22 24 32 48 64 128 256)

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(bin/tavrenix share/applications/$id.desktop share/metainfo/$id.metainfo.xml
          share/icons/hicolor/scalable/apps/$id.svg)
for f in "$source"/data/lang/* "$source"/data/help/*; do expected+=("share/tavrenix/$(basename "$f")"); done
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done
want=$(printf '%s\n' "${expected[@]}" | sort)
got=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$want" = "$got" ] || fail "installed files differ:"$'\n'"$(diff <(echo "$want") <(echo "$got"))"

[ -x "$prefix/bin/tavrenix" ] || fail "the program is not executable"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tavrenix" --version)
[[ $version =~ ^Tavrenix\ [0-9]+\.[0-9]+ ]] || fail "--version printed: $version"

desktop=$prefix/share/applications/$id.desktop
complaints=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $complaints"
[ -z "$complaints" ] || fail "desktop-file-validate: $complaints"
grep -qx 'Exec=tavrenix %f' "$desktop" || fail "the desktop entry does not pass the folder"
grep -qx 'MimeType=inode/directory;' "$desktop" || fail "the desktop entry is not offered for folders"
grep -qx 'Icon='$id "$desktop" || fail "the desktop entry names another icon"
grep -Eq '^Categories=(.*;)?Utility;(.*;)?FileTools;' "$desktop" || fail "categories"

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
  || fail "appstreamcli: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"

for s in "${sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png
  [ "$(identify -format '%wx%h' "$png")" = "${s}x${s}" ] || fail "$png is not ${s}x${s}"
done
# A drawn icon, not an empty square: its pixels are not all the same.
[ "$(identify -format '%k' "$prefix/share/icons/hicolor/48x48/apps/$id.png")" -gt 10 ] \
  || fail "the 48x48 icon is blank"
echo "installed layout checked in $prefix"
