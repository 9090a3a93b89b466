#!/bin/sh
# Runs a test under a private X server of its own (xvfb-run -a), so that focus, activation, titles
# and input are the window system's. Exits 77, which ctest reports as skipped, only where no X
# server can be started; two servers starting at once may collide on a display number, so it tries
# a few times first.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: no X server can be started here: xvfb-run is not installed (tools/setup.sh installs it)"
    exit 77
fi
started="$(mktemp)"
trap 'rm -f "$started"' EXIT
for attempt in 1 2 3; do
    rm -f "$started"
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        sh -c 'touch "$0" && exec "$@"' "$started" "$@"
    status=$?
    [ -e "$started" ] && exit $status
    sleep 0.$attempt
done
echo "SKIP: no X server can be started here: Xvfb failed three times"
exit 77
