#!/usr/bin/env bash
# A build folder configured as scripts/run configures its own (no tests, no benchmarks),
# then configured by scripts/test, has every test and benchmark back; and scripts/test's way
# of running ctest fails a build in which no test was found.
set -euo pipefail
cmake="$1" ctest="$2" src="$3"
# shellcheck source=../../scripts/options.sh
source "$src/scripts/options.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

total_tests() {
    "$ctest" --test-dir "$dir" -N | sed -n 's/^Total Tests: //p'
}

"$cmake" -S "$src" -B "$dir" "${QUORVEX_PROGRAM_OPTIONS[@]}" >/dev/null
[ "$(total_tests)" = 0 ] || {
    echo "FAIL: the programs-only configuration has tests"
    exit 1
}
# scripts/test runs ctest with these options: on a folder without tests it must fail.
if "$ctest" --test-dir "$dir" "${QUORVEX_CTEST_OPTIONS[@]}" >/dev/null 2>&1; then
    echo "FAIL: scripts/test's ctest options pass a build folder without tests"
    exit 1
fi

"$cmake" -S "$src" -B "$dir" "${QUORVEX_TEST_OPTIONS[@]}" >/dev/null
count="$(total_tests)"
[ "$count" -gt 0 ] || {
    echo "FAIL: scripts/test's configuration left the tests off"
    exit 1
}
for option in QUORVEX_BUILD_TESTS QUORVEX_BUILD_BENCH QUORVEX_WERROR; do
    grep -q "^$option:BOOL=ON$" "$dir/CMakeCache.txt" || {
        echo "FAIL: $option is not on after scripts/test's configuration"
        exit 1
    }
done
echo "scripts/test's configuration brings back all $count tests."
