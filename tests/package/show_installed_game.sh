#!/usr/bin/env bash
# On an X server with a window manager: starts the game, waits for its menu, checks the menu's
# icon, and takes screenshots of the menu, the new-character dialog and the game window.
# Usage (on an X server, e.g. under tests/x11/on-x.sh): show_installed_game.sh <game> <screenshot-dir>
set -euo pipefail
game=$1
shots=$2
mkdir -p "$shots"
runtime=$(mktemp -d)
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A window mapped while openbox is still starting can stay unmapped: wait until it has started.
openbox --startup "touch $runtime/openbox-ready" 2>/dev/null &
wm=$!
trap 'kill $wm 2>/dev/null; wait; rm -rf "$runtime"' EXIT
timeout 20 sh -c "until [ -e $runtime/openbox-ready ]; do sleep 0.1; done" || fail "no openbox"
"$game" &
pid=$!
trap 'kill $pid $wm 2>/dev/null; wait; rm -rf "$runtime"' EXIT

# Prints the id of the visible window whose title begins with $1, waiting at most 20 s. Polled:
# xdotool's own --sync gives up at once when the window is named before it is mapped.
window() {
    local deadline=$((SECONDS + 20)) found
    until found=$(xdotool search --onlyvisible --name "^$1" | head -n1) && [ -n "$found" ]; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
    echo "$found"
}

# The window $1 carries the game's icon at every size it is drawn at.
has_icon() {
    local icons size
    icons=$(xprop -id "$1" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
    for size in 16 32 48 64; do
        grep -q "Icon ($size x $size)" <<<"$icons" || fail "$2 has no $size x $size icon: $icons"
    done
}

menu=$(window "Меню") || fail "the installed game showed no menu"
has_icon "$menu" "the menu"
sleep 0.5
import -window root "$shots/installed_menu.png"

# "Новая игра", then the class "Воин" and "Подтверждаю".
xdotool mousemove --window "$menu" 53 28 click 1
dialog=$(window "Создание персонажа") || fail "no new-character dialog"
has_icon "$dialog" "the new-character dialog"
sleep 0.5
import -window root "$shots/installed_newgame.png"
xdotool mousemove --window "$dialog" 42 40 click 1
xdotool mousemove --window "$dialog" 173 164 click 1
game_window=$(window "Grimhollow") || fail "no game window"
has_icon "$game_window" "the game window"
sleep 0.5
import -window root "$shots/installed_game.png"
