#!/usr/bin/env bash
# The zipped release as a player meets it: unzipped into a folder with a Cyrillic name, started
# under wine on an X server of its own, and played from the menu to the game window with real
# clicks. Wine draws the windows' frames itself, as Windows does. A screenshot of each window
# goes to SHOTS.
# Usage: wine_smoke.sh ZIP WINE_PREFIX SHOTS
set -euo pipefail
zip=$1 prefix=$2 shots=$3
work=$(mktemp -d)
cleanup() {
    [ -z "${game:-}" ] || kill "$game" 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"

folder="$work/Загрузки"
unzip -q "$zip" -d "$folder"
release=("$folder"/Grimhollow-*-windows-x86_64)

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
# A prefix of its own, and no library path into the build: what the zip holds must be enough.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
# Debian's wine does not load the fonts of fonts-wine from its own folder; a Windows keeps its
# fonts in its Fonts folder.
cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The X window wine made for the Windows window titled exactly $1.
window_titled() {
    local id
    id=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
        fail "no window titled exactly \"$1\""
    echo "$id"
}

# Clicks at $4,$5 in the client area of window $1 whose client area is $2 x $3: wine's frame is
# as wide on the left, right and bottom, and its caption is above.
click_in() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    local border=$(((WIDTH - $2) / 2))
    local top=$((HEIGHT - $3 - border))
    xdotool mousemove --sync $((X + border + $4)) $((Y + top + $5)) click 1
}

shot() { import -window "$1" "$shots/$2.png"; }

# Started from elsewhere, as a shortcut may: the sprites are found beside the program.
(cd "$work" && exec wine "${release[0]}/grimhollow.exe") &
game=$!

# The sizes and places below are the form descriptions' own.
menu=$(window_titled "Меню")
sleep 1
shot "$menu" wine-menu
# Help and options, each left with the keyboard as a player would.
gone() {
    timeout 30 bash -c "while xdotool search --onlyvisible --name '^$1\$' >/dev/null; do sleep 0.2; done" ||
        fail "\"$1\" stays open"
}
click_in "$menu" 115 195 53 128 # "Помощь"
help=$(window_titled "Помощь")
sleep 1
shot "$help" wine-help
xdotool key Tab Return
gone "Помощь"
click_in "$menu" 115 195 53 92 # "Настройки"
options=$(window_titled "Опции")
sleep 1
shot "$options" wine-options
xdotool key Return
gone "Опции"

click_in "$menu" 115 195 53 28 # "Новая игра"
dialog=$(window_titled "Создание персонажа")
sleep 1
click_in "$dialog" 418 194 $((8 + 24 + 30)) $((8 + 96 + 8)) # "Маг"
sleep 2
shot "$dialog" wine-new-character
# The whole screen: the hint the rest on "Маг" opened, at the cursor and without a frame.
shot root wine-screen-hint
# The hint opened by resting on "Маг" may lie over the button: a first click closes it.
for _ in 1 2 3; do
    click_in "$dialog" 418 194 $((136 + 37)) $((152 + 12)) # "Подтверждаю"
    game_window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Grimhollow$' | head -n 1) &&
        break
done
[ -n "${game_window:-}" ] || fail 'no window titled exactly "Grimhollow"'
sleep 2
shot "$game_window" wine-game
kill -0 "$game" || fail "the game ended"
echo "menu, help, new character and game window reached under wine; screenshots in $shots"
