#!/usr/bin/env bash
# Peak memory of quorvex-cli batch as the lines grow: a batch keeps nothing of one line for the
# next, so a million lines must peak within 1.5 times what a hundred thousand do. Runs lease
# deals with a tax method (read straight into their request) and loan implied lines with a flag
# (run through the option parser), each at both lengths under /usr/bin/time -v, and prints the
# peaks and their ratio; exits 1 when a ratio is above 1.5.
# Usage: bench/BatchMemory.sh [QUORVEX_CLI]   (build/cli/quorvex-cli when not given)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cli="${1:-$root/build/cli/quorvex-cli}"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# lines KIND COUNT: COUNT request lines of one kind, each deal a little different.
lines() {
    awk -v kind="$1" -v count="$2" 'BEGIN {
        for (i = 0; i < count; ++i) {
            if (kind == "lease")
                printf "{\"command\": \"lease\", \"msrp\": %d, \"cap-cost\": %d, \"down\": 2000, " \
                       "\"term\": 36, \"residual\": 17100, \"money-factor\": 0.0025, " \
                       "\"tax-rate\": 6, \"tax-method\": \"upfront\"}\n", 30000 + i % 1000, 27000 + i % 500
            else
                printf "{\"command\": \"loan implied\", \"price\": %d, \"years\": 5, " \
                       "\"payment\": 650, \"fees\": 500, \"fees-paid\": true}\n", 30000 + i % 1000
        }
    }'
}

# peak KIND COUNT: the peak resident set in KiB.
peak() {
    lines "$1" "$2" >"$out/lines"
    /usr/bin/time -v "$cli" batch "$out/lines" 2>"$out/time" >/dev/null
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$out/time"
}

status=0
for kind in lease parsed; do
    small="$(peak "$kind" 100000)"
    large="$(peak "$kind" 1000000)"
    ratio="$(awk -v a="$large" -v b="$small" 'BEGIN { printf "%.2f", a / b }')"
    printf '%-7s 100,000 lines: %7d KiB  1,000,000 lines: %7d KiB  ratio %s\n' \
        "$kind" "$small" "$large" "$ratio"
    if awk -v r="$ratio" 'BEGIN { exit !(r > 1.5) }'; then
        status=1
    fi
done
exit "$status"
