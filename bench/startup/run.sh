#!/usr/bin/env bash
# Start-up benchmark: builds Quorvex and the floor program in build/ (the ordinary build, same
# flags), then starts them interleaved, RUNS times each (21 when not given), under the X
# server of $DISPLAY or, without one, under Xvfb, and prints the medians and the ratios.
# Usage: bench/startup/run.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=../../scripts/deps.sh
source "$root/scripts/deps.sh"

runs="${1:-21}"
quorvex_install_deps "${QUORVEX_BUILD_PACKAGES[@]}" "${QUORVEX_TEST_PACKAGES[@]}"
cmake -S "$root" -B "$root/build" -G Ninja -DQUORVEX_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build" --target quorvex quorvex_startup_floor quorvex_startup_probe >/dev/null

probe=("$root/build/bench/startup/quorvex_startup_probe" "$runs"
       "$root/build/bench/startup/quorvex_startup_floor" "$root/build/app/quorvex")
# Both programs draw through X, as on a desktop.
unset QT_QPA_PLATFORM
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "${probe[@]}"
fi
exec "${probe[@]}"
