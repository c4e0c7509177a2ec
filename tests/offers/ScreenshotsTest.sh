#!/usr/bin/env bash
# The screenshot tool opens the example book and writes each view in both palettes.
set -euo pipefail
tool="$1" book="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$tool" "$book" "$out"
for view in offer compare schedule lease-or-buy contract; do
    for palette in light dark; do
        [ -s "$out/offers-$view-$palette-1x.png" ] || {
            echo "FAIL: no picture of $view in the $palette palette"
            exit 1
        }
    done
done
echo "All ten pictures made."
