#!/usr/bin/env bash
# The game on a Wayland session, with its own headless compositor (weston) and X server (Xvfb):
#   beside-x       a Wayland session that also has an X display, as XWayland gives: the game is
#                  on X, its menu is centred and its hint opens at the pointer;
#   wayland-named  the same with QT_QPA_PLATFORM=wayland: the game stays on Wayland;
#   wayland-only   no X display: the game shows its menu on the compositor and says, in one line,
#                  what does not work there.
# Usage: sessions.sh CASE GAME. Exits 77 (skipped) only where weston or Xvfb cannot be started.
set -eu
case_name=$1
game=$(realpath "$2")

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    grep -av '^\[' "$work/game.err" 2>/dev/null | sed 's/^/game: /' >&2
    exit 1
}

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

wayland_socket=grim-wayland
start_compositor() {
    command -v weston >/dev/null || skip "weston is not installed (tools/setup.sh installs it)"
    XDG_RUNTIME_DIR=$work weston --backend=headless-backend.so --socket=$wayland_socket \
        --idle-time=0 >"$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ -S "$work/$wayland_socket" ] && return
        sleep 0.1
    done
    skip "weston did not start: $(tail -n 3 "$work/weston.log")"
}

x_display=
screen_width=1024
screen_height=768
start_x_server() {
    command -v Xvfb >/dev/null || skip "Xvfb is not installed (tools/setup.sh installs it)"
    Xvfb -displayfd 3 -screen 0 ${screen_width}x${screen_height}x24 -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do
        [ -s "$work/display" ] && x_display=:$(cat "$work/display") && return
        sleep 0.1
    done
    skip "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
}

# Starts the game in a clean environment (nothing of the caller's session leaks in) with the
# given variables; its stderr goes to $work/game.err.
game_pid=
start_game() {
    (cd "$work" && exec env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" \
        LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
        "$@" "$game" 2>"$work/game.err") &
    game_pid=$!
    pids+=($game_pid)
}

expect_game_running() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended"; }

# The first visible X window whose title starts with the text, waiting up to 10 s. (xdotool's own
# search by name cannot match a Cyrillic title.)
x_window() {
    local window
    for _ in $(seq 100); do
        for window in $(DISPLAY=$x_display xdotool search --onlyvisible --name . 2>/dev/null); do
            case $(DISPLAY=$x_display xdotool getwindowname "$window") in
            "$1"*) echo "$window" && return ;;
            esac
        done
        expect_game_running
        sleep 0.1
    done
}

# Waits until the compositor has configured the menu's toplevel and the game has drawn into it,
# as the game's WAYLAND_DEBUG trace tells.
expect_menu_on_compositor() {
    local trace=$work/game.err toplevel xdg_surface surface
    for _ in $(seq 100); do
        toplevel=$(grep -ao 'xdg_toplevel@[0-9]*\.set_title("Меню' "$trace" | head -n 1 |
            cut -d. -f1)
        if [ -n "$toplevel" ]; then
            xdg_surface=$(grep -ao "xdg_surface@[0-9]*\.get_toplevel(new id $toplevel)" "$trace" |
                cut -d. -f1)
            surface=$(grep -ao "get_xdg_surface(new id $xdg_surface, wl_surface@[0-9]*)" "$trace" |
                grep -o 'wl_surface@[0-9]*')
            grep -aq "$xdg_surface\.ack_configure(" "$trace" &&
                grep -aq "$surface\.attach(wl_buffer@" "$trace" && return
        fi
        expect_game_running
        sleep 0.1
    done
    fail "the menu was not shown on the compositor"
}

# The game's own lines on stderr, without the WAYLAND_DEBUG trace.
game_lines() { grep -av '^\[ *[0-9.]*\]' "$work/game.err" || true; }

expect_one_wayland_line() {
    local lines
    lines=$(game_lines)
    [ "$(printf '%s' "$lines" | grep -c .)" -eq 1 ] || fail "expected one line on stderr"
    printf '%s\n' "$lines" | grep -q 'XWayland' || fail "the line does not say how to get XWayland"
    echo "stderr: $lines"
}

case $case_name in
beside-x)
    start_compositor
    start_x_server
    start_game XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$wayland_socket DISPLAY="$x_display"
    menu=$(x_window 'Меню')
    [ -n "$menu" ] || fail "the menu is not an X window"
    eval "$(DISPLAY=$x_display xdotool getwindowgeometry --shell "$menu")"
    [ "$X,$Y" = "$(((screen_width - WIDTH) / 2)),$(((screen_height - HEIGHT) / 2))" ] ||
        fail "the menu is at $X,$Y, not centred"
    DISPLAY=$x_display xdotool mousemove --sync --window "$menu" 50 28 click 1
    dialog=$(x_window 'Создание персонажа')
    [ -n "$dialog" ] || fail "\"Новая игра\" did not open the new-character dialog"
    # Onto "Воин", whose hint then opens where the pointer rests.
    DISPLAY=$x_display xdotool mousemove --sync --window "$dialog" 60 40
    hint=$(x_window 'hint')
    [ -n "$hint" ] || fail "no hint window opened at the resting pointer"
    eval "$(DISPLAY=$x_display xdotool getmouselocation --shell)"
    pointer=$X,$Y
    eval "$(DISPLAY=$x_display xdotool getwindowgeometry --shell "$hint")"
    [ "$X,$Y" = "$pointer" ] || fail "the hint's corner is at $X,$Y, the pointer at $pointer"
    expect_game_running
    [ -z "$(game_lines | grep Wayland)" ] || fail "the game said it runs on Wayland"
    echo "menu (centred), dialog and hint are X windows; the hint opened at the pointer ($pointer)"
    ;;
wayland-named)
    start_compositor
    start_x_server
    start_game QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 XDG_SESSION_TYPE=wayland \
        WAYLAND_DISPLAY=$wayland_socket DISPLAY="$x_display"
    expect_menu_on_compositor
    DISPLAY=$x_display xdotool getdisplaygeometry >/dev/null || fail "xdotool cannot reach X"
    DISPLAY=$x_display xdotool search --name . >/dev/null &&
        fail "the game made X windows although Wayland was named"
    expect_one_wayland_line
    echo "the menu is on the compositor and the game has no X window"
    ;;
wayland-only)
    start_compositor
    start_game WAYLAND_DEBUG=1 XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$wayland_socket
    expect_menu_on_compositor
    expect_game_running
    expect_one_wayland_line
    echo "the menu is on the compositor"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
