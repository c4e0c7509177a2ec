#!/usr/bin/env bash
# Sourced by the command-line tests of the windowed programs: started with no display to be
# had, each says in one line how to run without one and exits 1, where Qt alone prints its
# plugin's lines and aborts.

# no_display_checks PROGRAM OUTDIR: as installed (no platform named), with xcb named, and with
# a display that no server serves. Calls the caller's fail for each fault.
no_display_checks() {
    local program="$1" out="$2" name unserved
    name="$(basename "$program")"
    local line="$name: cannot connect to a display; to run without one, use: xvfb-run -a $name"
    no_display_case() {
        local what="$1" rc
        shift
        env "$@" "$program" >"$out/stdout" 2>"$out/stderr"
        rc=$?
        [ "$rc" = 1 ] || fail "no display, $what: exit code $rc, expected 1"
        [ "$(cat "$out/stderr")" = "$line" ] ||
            fail "no display, $what: standard error is not the one line: $(cat "$out/stderr")"
        [ ! -s "$out/stdout" ] || fail "no display, $what: unexpected stdout: $(cat "$out/stdout")"
    }
    no_display_case "no platform named" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    no_display_case "xcb named" -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
    unserved=99
    while [ -e "/tmp/.X11-unix/X$unserved" ] || [ -e "/tmp/.X$unserved-lock" ]; do
        unserved=$((unserved + 1))
    done
    no_display_case "display :$unserved unserved" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        DISPLAY=":$unserved"
}
