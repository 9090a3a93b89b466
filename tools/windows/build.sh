#!/usr/bin/env bash
# Cross-builds the Windows release from Debian 12: a Qt for MinGW-w64 from Debian's own Qt sources
# (once; a second run reuses it), then the game, then build-windows/Grimhollow-<version>-windows-x86_64.zip.
# Usage: tools/windows/build.sh [extra cmake arguments for the game...]
# CMAKE_BUILD_PARALLEL_LEVEL limits the build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/install_missing.sh

out=$PWD/build-windows
qt_prefix=$out/qt
qt_version=6.4.2
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
toolchain=$PWD/tools/windows/mingw-w64.cmake

# The compilers, the host Qt whose moc/rcc/uic the cross build runs, what unpacks Qt's source
# package, what packs the icon (icoutils); wine, an X server, xdotool and ImageMagick's screenshots
# for the tests.
install_missing cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
                qt6-base-dev qt6-base-dev-tools dpkg-dev perl imagemagick icoutils \
                wine wine64 fonts-wine xvfb xauth xdotool unzip

# apt-get source needs deb-src entries: the same archives and suites the machine already uses.
add_deb_src() {
    apt-cache showsrc qt6-base >/dev/null 2>&1 && return 0
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        # Each deb822 stanza that lists "deb" again with "deb-src".
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|$)/ && !/deb-src/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
    done | as_root tee /etc/apt/sources.list.d/grimhollow-deb-src.sources >/dev/null
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
            as_root tee /etc/apt/sources.list.d/grimhollow-deb-src.list >/dev/null
    fi
    as_root apt-get "${apt_wait[@]}" update
}

fetch_qt_source() {
    local source_dir
    source_dir=$(find "$out/qt-source" -maxdepth 1 -type d -name 'qt6-base-*' 2>/dev/null | head -n 1)
    if [ -z "$source_dir" ]; then
        add_deb_src >&2
        mkdir -p "$out/qt-source"
        (cd "$out/qt-source" && apt-get source "qt6-base=$(qt_source_version)" >&2)
        source_dir=$(find "$out/qt-source" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    fi
    echo "$source_dir"
}

# The source version of the host Qt, so that its tools and the cross-built libraries agree.
qt_source_version() {
    local version
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    case $version in
        "$qt_version"*) echo "$version" ;;
        *) echo "host Qt is $version, the cross build needs $qt_version" >&2; return 1 ;;
    esac
}

# The smallest Qt the game and its tests need: Core, Gui, Widgets, Test and the windows and
# offscreen platform plugins. Each switch below is either unused by the game or fails to build
# for MinGW from Debian's source (OpenGL, the tablet support whose sources Debian drops, zstd);
# without FreeType Qt builds no offscreen plugin on Windows.
build_qt() {
    [ -f "$out/qt.done" ] && return 0
    local source_dir
    source_dir=$(fetch_qt_source)
    cmake -S "$source_dir" -B "$out/qt-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DGRIM_QT_PREFIX="$qt_prefix" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DCMAKE_BUILD_TYPE=Release \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF \
        -DFEATURE_gif=OFF -DFEATURE_icu=OFF -DFEATURE_pkg_config=OFF -DFEATURE_glib=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
    cmake --build "$out/qt-build" --parallel "$jobs"
    cmake --install "$out/qt-build"
    touch "$out/qt.done"
}

# The game and its offscreen tests; ctest runs the tests under wine.
build_game() {
    cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DGRIM_QT_PREFIX="$qt_prefix" \
        -DCMAKE_PREFIX_PATH="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tools/windows/wine-run.sh" "$@"
    cmake --build "$out/game" --parallel "$jobs"
    cp "$out"/game/Grimhollow-*-windows-x86_64.zip "$out/"
}

build_qt
build_game "$@"
ls -l "$out"/Grimhollow-*-windows-x86_64.zip
