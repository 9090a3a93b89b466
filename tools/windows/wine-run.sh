#!/usr/bin/env bash
# Runs a Windows program under wine as ctest's emulator: its own wine prefix, the Qt and MinGW
# libraries on its path, and the environment's Qt variables handed on.
# Usage: wine-run.sh PROGRAM.exe [arguments...]
# GRIM_WINE_PREFIX: the prefix; GRIM_WINE_PATH: the folders of the libraries, separated by ':'.
set -euo pipefail
export WINEPREFIX=${GRIM_WINE_PREFIX:?} WINEDEBUG=${WINEDEBUG:--all}
# Neither Mono nor Gecko: a new prefix would otherwise ask to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
IFS=':' read -ra folders <<< "${GRIM_WINE_PATH:?}"
WINEPATH=
for folder in "${folders[@]}"; do WINEPATH+="Z:${folder//\//\\};"; done
export WINEPATH
# Wine drops every QT_ variable on the way into the program; WINEQT_X arrives there as QT_X.
while IFS='=' read -r name _; do
    if [[ $name == QT_* ]]; then export "WINE$name=${!name}"; fi
done < <(env)
# QtTest writes nothing to a redirected output under wine unless it logs to stderr.
export WINEQT_FORCE_STDERR_LOGGING=1
# The offscreen platform finds fonts only here: the Windows families that wine ships.
export WINEQT_QPA_FONTDIR='Z:\usr\share\wine\fonts'
# One program makes the prefix; the others running beside it wait for it. Windows keeps its fonts
# in its Fonts folder, where GDI finds them (Debian's wine does not look in its own folder).
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    flock "$WINEPREFIX/.made" bash -c '[ -f "$WINEPREFIX/system.reg" ] || {
        wineboot --init && wineserver --wait &&
            cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"; }'
fi
exec wine "$@"
