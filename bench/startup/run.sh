#!/usr/bin/env bash
# Start-up benchmark: builds Quorvex, Quorvex Offers and their floor programs in build/ (the
# ordinary build, same flags), then starts each program interleaved with its floor, RUNS times
# each (21 when not given), under the X server of $DISPLAY or, without one, under Xvfb, and
# prints the medians and the ratios. Quorvex Offers starts twice: with no book, and opening
# the three-offer example book to its first frame.
# Usage: bench/startup/run.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=../../scripts/deps.sh
source "$root/scripts/deps.sh"

runs="${1:-21}"
quorvex_install_deps "${QUORVEX_BUILD_PACKAGES[@]}" "${QUORVEX_TEST_PACKAGES[@]}"
cmake -S "$root" -B "$root/build" -G Ninja -DQUORVEX_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build" --target quorvex quorvex_startup_floor quorvex_startup_probe \
    quorvex-offers quorvex_offers_startup_floor >/dev/null

bench="$root/build/bench/startup"
probe="$bench/quorvex_startup_probe"
# Each program against its own floor: the calculator, then Quorvex Offers.
pairs=("$bench/quorvex_startup_floor" "$root/build/app/quorvex"
       "$bench/quorvex_offers_startup_floor" "$root/build/offers/quorvex-offers")
# The programs draw through X, as on a desktop.
unset QT_QPA_PLATFORM
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$runs"
fi
# Quorvex Offers' settings stay out of the user's: a first start, every time.
XDG_CONFIG_HOME="$(mktemp -d)"
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
for ((i = 0; i < ${#pairs[@]}; i += 2)); do
    "$probe" "$runs" "${pairs[i]}" "${pairs[i + 1]}"
done
"$probe" "$runs" "$bench/quorvex_offers_startup_floor" "$root/build/offers/quorvex-offers" \
    "$root/offers/examples/three-offers.quorvex"
