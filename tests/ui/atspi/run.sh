#!/usr/bin/env bash
# The window as a screen reader meets it: the real program on its own virtual X display,
# with its own session bus and the accessibility bus and registry started on it, read
# through AT-SPI by AtspiWalk.py. Exit 77 (skipped) only where a tool is missing;
# scripts/test installs them all.
set -euo pipefail
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3

for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher "$python"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing"
        exit 77
    fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is missing"
    exit 77
fi

work="$(mktemp -d)"
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself, so that parallel runs never collide.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }

# A private runtime folder: the accessibility bus puts its socket there, apart from any
# other session on this machine.
mkdir -m 700 "$work/runtime"
env -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS \
    DISPLAY=":$(head -n1 "$work/display")" XDG_RUNTIME_DIR="$work/runtime" HOME="$work" \
    QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LC_ALL=C.UTF-8 \
    dbus-run-session -- "$python" "$here/AtspiWalk.py" "$program"
