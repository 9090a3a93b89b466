#!/bin/sh
# Runs a command under a private X server of its own, so that focus, activation, titles and input
# are the window system's: an Xvfb that takes a free display number itself (-displayfd), so that
# servers started side by side never collide, and lets in only holders of its cookie, as a
# desktop's does. GRIM_X_SCREEN sets its screen (default 1280x1024x24). Exits 77, which ctest
# reports as skipped, only where no X server can be started.
# Usage: on-x.sh COMMAND [arguments...]
skip() {
    echo "SKIP: no X server can be started here: $*"
    exit 77
}
for tool in Xvfb xauth; do
    command -v $tool >/dev/null 2>&1 || skip "$tool is not installed (tools/setup.sh installs it)"
done
work="$(mktemp -d)"
server=
trap '[ -z "$server" ] || kill $server 2>/dev/null; wait; rm -rf "$work"' EXIT
trap 'exit 143' INT TERM
cookie="$(mcookie)"
touch "$work/server" "$work/client"
# The server takes every cookie of its file, whatever display the entry names.
xauth -q -f "$work/server" add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$work/server" -screen 0 "${GRIM_X_SCREEN:-1280x1024x24}" -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
server=$!
# It writes the number, and a line's end, once it accepts clients.
for _ in $(seq 200); do
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
    kill -0 $server 2>/dev/null || skip "Xvfb ended: $(tail -n 3 "$work/xvfb.log")"
    sleep 0.05
done
grep -q '^[0-9][0-9]*$' "$work/display" || skip "Xvfb did not start within 10 s"
export DISPLAY=":$(cat "$work/display")" XAUTHORITY="$work/client"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
"$@"
