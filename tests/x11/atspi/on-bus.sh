#!/bin/sh
# Runs a command on a private session bus with the accessibility bus launcher running on it, as a
# desktop has it, accessibility not yet switched on; HOME and the XDG folders are throwaway ones,
# so that nothing the launcher or a client saves reaches a desktop's settings. Exits 77, which
# ctest reports as skipped, only where the bus or the launcher is not installed.
launcher=/usr/libexec/at-spi-bus-launcher
if ! command -v dbus-run-session >/dev/null 2>&1 || [ ! -x "$launcher" ]; then
    echo "SKIP: dbus-run-session or at-spi-bus-launcher is missing (tools/setup.sh installs them)"
    exit 77
fi
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
    XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- sh -c '
    "$0" & launcher=$!
    for i in $(seq 50); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
        sleep 0.1
    done
    "$@"; status=$?
    kill $launcher 2>/dev/null
    exit $status' "$launcher" "$@"
