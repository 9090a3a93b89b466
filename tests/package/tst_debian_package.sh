#!/usr/bin/env bash
# The Debian package: made by CPack with the dependencies the game needs and every file in its
# place, free of lintian errors; unpacked into a scratch root, the game starts from a folder that
# holds no sprites and shows its menu with its icon on a real X server.
# Usage: tst_debian_package.sh <build-dir>
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cd "$build"
# What a cmake --install wrote there, read to uninstall it, is left as it was.
manifest() { cat install_manifest.txt 2>/dev/null || echo "no manifest"; }
manifest_before=$(manifest)
cpack -G DEB -B "$scratch/out" >/dev/null
deb=$(echo "$scratch"/out/grimhollow_*.deb)
[ -f "$deb" ] || fail "cpack made no package"
[ "$(manifest)" = "$manifest_before" ] || fail "cpack rewrote install_manifest.txt"

depends=$(dpkg-deb -f "$deb" Depends)
for package in qt6-qpa-plugins fonts-liberation fonts-urw-base35 fonts-dejavu-core \
               libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$recommends" || fail "Recommends lacks qt6-wayland"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/games/grimhollow \
            usr/share/grimhollow/data/player/pl1.bmp usr/share/grimhollow/data/player/pl16.bmp \
            usr/share/applications/org.grimhollow.grimhollow.desktop \
            usr/share/metainfo/org.grimhollow.grimhollow.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/grimhollow.svg \
            usr/share/doc/grimhollow/copyright usr/share/man/man6/grimhollow.6.gz; do
    grep -qx "\./$path" <<<"$contents" || fail "the package lacks /$path"
done
for size in 16 32 48 64 128 256; do
    grep -qx "\./usr/share/icons/hicolor/${size}x$size/apps/grimhollow.png" <<<"$contents" ||
        fail "the package lacks the ${size}x$size icon"
done

# Warnings are printed for the log; only errors fail.
lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports errors"

dpkg -x "$deb" "$scratch/root"
# The manual names the sprites' folder where each way of installing puts it.
manual_names() { zcat "$1/share/man/man6/grimhollow.6.gz" | grep -qx "\.I $2/share/grimhollow/data/player/"; }
manual_names "$scratch/root/usr" /usr || fail "the package's manual names another sprites folder"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' CMakeCache.txt)
DESTDIR="$scratch/staged" cmake --install . --component Unspecified >/dev/null
manual_names "$scratch/staged$prefix" "$prefix" ||
    fail "cmake --install's manual names another sprites folder than $prefix's"
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
GRIM_X_SCREEN=1024x768x24 "$here/../x11/on-x.sh" \
    "$here/show_installed_game.sh" "$scratch/root/usr/games/grimhollow" "$build/screenshots"
