#!/bin/bash
# The offers window as a screen reader meets it: quorvex-offers on its own X display (Xvfb
# picks a free one), a private session bus with the AT-SPI registry, and AtspiWalk.py walking
# every tab's tree through pyatspi. Exit 77 (skipped) only when a tool is missing.
# Usage: AtspiWalkTest.sh QUORVEX_OFFERS BOOK
set -euo pipefail

offers=$1
book=$2
here=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "SKIP: $1"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the AT-SPI bus is not installed (at-spi2-core)"
# Debian's own Python, which python3-pyatspi installs into, whatever else is first on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3) || skip "python3 is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (python3-pyatspi)"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display it took to the descriptor: no two parallel tests share one.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb gave no display"; exit 1; }

# The test's own session: display, bus, settings and a platform that speaks AT-SPI.
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0 GTK_MODULES=
unset QT_QPA_PLATFORMTHEME
export LC_ALL=C.UTF-8

dbus-run-session -- "$python" "$here/AtspiWalk.py" "$offers" "$book"
