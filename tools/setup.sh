#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds.
# Usage: tools/setup.sh play [build-dir] [extra cmake arguments...]
#            only what playing needs: the game and its sprites
#        tools/setup.sh [build-dir] [extra cmake arguments...]
#            everything: the game, the tests and the benchmarks
set -euo pipefail
cd "$(dirname "$0")/.."

# qt6-wayland: Qt's Wayland plugin, for a Wayland session without XWayland.
packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev qt6-wayland
          fonts-dejavu-core fonts-liberation fonts-urw-base35)
# Only the tests and the benchmarks need these; ccache spares a build that comes again (CI's) the
# files compiled before.
test_packages=(libbenchmark-dev ccache
               desktop-file-utils appstream
               dpkg-dev file lintian
               xvfb xauth xdotool x11-utils openbox imagemagick
               weston clang-14 libclang-rt-14-dev
               dbus at-spi2-core python3-pyatspi
               orca speech-dispatcher speech-dispatcher-audio-plugins
               xfwm4 kwin-x11 kwin-style-breeze mutter metacity marco mate-settings-daemon-common
               icewm fluxbox dbus-x11 python3-gi gir1.2-wnck-3.0)

source tools/install_missing.sh

testing=ON
if [ "${1:-}" = play ]; then
    testing=OFF
    shift
    install_missing "${packages[@]}"
else
    install_missing "${packages[@]}" "${test_packages[@]}"
fi

build_dir="${1:-build}"
shift || true
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi
cmake -S . -B "$build_dir" -G Ninja -DBUILD_TESTING="$testing" "${launcher[@]}" "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
