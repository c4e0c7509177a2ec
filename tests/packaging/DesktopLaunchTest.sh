#!/usr/bin/env bash
# The installed desktop entry starts the installed program the way a desktop starts it
# (GLib's launcher, as GNOME's), on a virtual X display: its window comes up with the class
# the entry names in StartupWMClass, and with an icon.
set -euo pipefail
cmake="$1" build="$2"
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/org.quorvex.quorvex.desktop"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"

# Xvfb picks a free display itself, so that parallel runs never collide.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
for _ in $(seq 100); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
done
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$prefix/share:/usr/share"

gio launch "$entry" >"$work/launch.log" 2>&1 &
window=""
for _ in $(seq 300); do
    # Shown, so that Qt has set the window's properties.
    window="$(xdotool search --onlyvisible --class "^${wm_class}\$" 2>/dev/null | head -n1)" &&
        [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window of class $wm_class appeared: $(cat "$work/launch.log")"
pid="$(xprop -id "$window" _NET_WM_PID | awk '{ print $3 }')"
pids+=("$pid")

[ "$(readlink "/proc/$pid/exe")" = "$prefix/bin/quorvex" ] ||
    fail "the entry started $(readlink "/proc/$pid/exe"), not the installed program"
xprop -id "$window" WM_CLASS | grep -qF "= \"$wm_class\"," ||
    fail "window class $(xprop -id "$window" WM_CLASS) is not $wm_class"
# Read whole before grep: the icon's pixels are long, and grep -q would cut xprop short.
xprop -id "$window" _NET_WM_ICON >"$work/icon"
grep -q 'Icon (' "$work/icon" || fail "the window has no icon: $(head -c 200 "$work/icon")"
echo "The desktop entry started $prefix/bin/quorvex; window class $wm_class, with its icon."
