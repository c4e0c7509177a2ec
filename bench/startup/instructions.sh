#!/usr/bin/env bash
# Instructions the main thread of a program runs from its exec to its first frame (the first
# image it puts into its window), counted by callgrind. Unlike wall-clock times on a shared
# machine, the count hardly varies from run to run, so a change of a few hundred thousand
# instructions shows. Builds Quorvex and the floor program in build/ like run.sh, runs the
# given program (Quorvex when none is) under the X server of $DISPLAY or, without one, under
# Xvfb, and prints the count. The ARGs go to the program (a book for Quorvex Offers to open).
# Usage: bench/startup/instructions.sh [PROGRAM [ARG...]]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
if [ $# -eq 0 ]; then
    # shellcheck source=../../scripts/deps.sh
    source "$root/scripts/deps.sh"
    quorvex_install_deps "${QUORVEX_BUILD_PACKAGES[@]}" "${QUORVEX_TEST_PACKAGES[@]}" \
        "${QUORVEX_BENCH_PACKAGES[@]}"
    cmake -S "$root" -B "$root/build" -G Ninja -DQUORVEX_BUILD_BENCH=ON >/dev/null
    cmake --build "$root/build" --target quorvex quorvex_startup_floor >/dev/null
fi
program="${1:-$root/build/app/quorvex}"
args=("${@:2}")

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# Settings of its own, as run.sh gives: a first start, every time.
export XDG_CONFIG_HOME="$out/config"
unset QT_QPA_PLATFORM
# The first frame goes out through shared memory where the server offers it, else as a plain
# image; the first call of either ends the count (its dump is part 1 of the main thread).
valgrind --tool=callgrind --separate-threads=yes --dump-after=xcb_shm_put_image \
    --dump-after=xcb_put_image --callgrind-out-file="$out/cg.%p" "$program" "${args[@]}" >"$out/log" 2>&1 &
pid=$!
dump="$out/cg.$pid.1-01"
for _ in $(seq 1200); do
    if [ -s "$dump" ] && grep -q '^totals:' "$dump"; then
        break
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
if ! grep -q '^totals:' "$dump" 2>/dev/null; then
    echo "no first frame from $program within 120 s; valgrind said:" >&2
    cat "$out/log" >&2
    exit 1
fi
count="$(sed -n 's/^totals: *//p' "$dump")"
awk -v name="$(basename "$program")" -v n="$count" \
    'BEGIN { printf "%s: %d instructions to the first frame (%.2f M)\n", name, n, n / 1e6 }'
