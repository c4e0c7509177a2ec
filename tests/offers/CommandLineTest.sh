#!/usr/bin/env bash
# quorvex-offers --help and --version print and exit 0 with no display at all; a second file
# or an unknown option exits 2 with the usage on standard error; with no display to be had it
# says in one line how to run without one and exits 1; a book named on the command line opens
# (and so comes first among the recent files).
set -uo pipefail
program="$1" version="$2"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
out="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" --help)" || fail "--help exits $?"
[[ "$out" == "Usage: quorvex-offers [FILE]"* ]] || fail "--help prints: $out"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" --version)" || fail "--version exits $?"
[ "$out" = "quorvex-offers $version" ] || fail "--version prints: $out"
for args in "--frobnicate" "one.quorvex two.quorvex"; do
    # shellcheck disable=SC2086
    err="$(QT_QPA_PLATFORM=offscreen "$program" $args 2>&1 >/dev/null)"
    code=$?
    [ "$code" = 2 ] || fail "'$args' exits $code"
    [[ "$err" == *"Usage: quorvex-offers"* ]] || fail "'$args' says: $err"
done

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
# shellcheck source=../support/NoDisplay.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/NoDisplay.sh"
no_display_checks "$program" "$home"
book="$home/named.quorvex"
printf '{"schema": 1, "offers": [{"dealer": "Named", "deal": {"command": "lease"}}]}' >"$book"
XDG_CONFIG_HOME="$home" QT_QPA_PLATFORM=offscreen "$program" "$book" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do
    grep -qs "named.quorvex" "$home/Quorvex/Quorvex Offers.conf" && break
    sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
grep -qs "recentFiles=$book" "$home/Quorvex/Quorvex Offers.conf" ||
    fail "the book named on the command line was not opened"
[ "$failures" -eq 0 ]
