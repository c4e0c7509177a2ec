#!/usr/bin/env bash
# quorvex-offers --help and --version print and exit 0 with no display at all; a second file
# or an unknown option exits 2 with the usage on standard error.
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
[ "$failures" -eq 0 ]
