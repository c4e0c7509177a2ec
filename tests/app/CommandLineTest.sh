#!/usr/bin/env bash
# quorvex's command line with no display to be had: --help and --version answer on standard
# output and exit 0, anything unknown gets the usage on standard error and exit 2, starting
# the window says in one line how to run without a display and exits 1, and Qt's own options
# still reach Qt.
set -uo pipefail
program="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A platform that needs a display and no display: opening a window would fail at once.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" \
        >"$out/stdout" 2>"$out/stderr"
    rc=$?
}

# check EXIT-CODE STREAM LINE ARGUMENTS...: the stream holds the line, the other stays empty.
check() {
    local want="$1" stream="$2" line="$3"
    shift 3
    run "$@"
    local other=stderr
    [ "$stream" = stdout ] || other=stdout
    [ "$rc" = "$want" ] || fail "quorvex $*: exit code $rc, expected $want"
    grep -qxF -- "$line" "$out/$stream" || fail "quorvex $*: no line '$line' on $stream"
    [ ! -s "$out/$other" ] || fail "quorvex $*: unexpected $other: $(cat "$out/$other")"
}

check 0 stdout 'Usage: quorvex [options]' --help
check 0 stdout 'Usage: quorvex [options]' -h
check 0 stdout 'Quorvex 1.1.0' --version
check 0 stdout 'Quorvex 1.1.0' -v
run --version
[ "$(cat "$out/stdout")" = 'Quorvex 1.1.0' ] || fail "--version printed more than its line"
check 2 stderr "quorvex: Unknown option 'frobnicate'." --frobnicate
check 2 stderr 'Usage: quorvex [options]' --frobnicate
check 2 stderr "quorvex: Unknown option 'x'." -x
check 2 stderr "quorvex: Unexpected argument 'deal.txt'." deal.txt
# Qt's options, valued or not, one dash or two, are not refused, and a value is no argument.
check 0 stdout 'Quorvex 1.1.0' -platform offscreen -reverse --style=fusion --version
check 2 stderr "quorvex: Unknown option 'frobnicate'." -style fusion --frobnicate

# No display to be had: one line naming xvfb-run, exit code 1.
# shellcheck source=../support/NoDisplay.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/NoDisplay.sh"
no_display_checks "$program" "$out"

# -platform reaches Qt: the window opens off screen and the program runs until stopped,
# where the display-less xcb platform would have ended it at once.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 5 "$program" -platform offscreen \
    >"$out/stdout" 2>"$out/stderr"
rc=$?
[ "$rc" = 124 ] || fail "quorvex -platform offscreen ended with $rc: $(cat "$out/stderr")"

[ "$failures" -eq 0 ] || exit 1
echo "All command-line checks passed."
