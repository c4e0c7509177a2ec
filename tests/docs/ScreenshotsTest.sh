#!/usr/bin/env bash
# The picture tour reaches each state it shows and writes the three pictures, each of the
# window's whole inside (608 x 427 outside, less the frame and the caption).
set -euo pipefail
tour="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

"$tour" "$out"
for name in leasing buying about; do
    png="$out/$name.png"
    [ -s "$png" ] || {
        echo "FAIL: no $name.png"
        exit 1
    }
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
    [ "${width}x${height}" = 600x393 ] || {
        echo "FAIL: $name.png is ${width}x${height}, the window's inside is 600x393"
        exit 1
    }
done
echo "All three pictures made."
