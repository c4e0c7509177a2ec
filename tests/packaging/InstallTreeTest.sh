#!/usr/bin/env bash
# `cmake --install` into an empty prefix lays out exactly the files a desktop needs, in the
# freedesktop and GNU places, and nothing else.
set -euo pipefail
cmake="$1" build="$2" with_cli="$3"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/quorvex
    share/applications/org.quorvex.Quorvex.desktop
    share/metainfo/org.quorvex.Quorvex.metainfo.xml
    share/icons/hicolor/scalable/apps/org.quorvex.Quorvex.svg
    share/man/man1/quorvex.1
    share/doc/quorvex/copyright
    share/doc/quorvex/changelog
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/org.quorvex.Quorvex.png")
done
if [ "$with_cli" = 1 ]; then
    expected+=(bin/quorvex-cli share/man/man1/quorvex-cli.1
        share/bash-completion/completions/quorvex-cli
        share/zsh/vendor-completions/_quorvex-cli
        share/fish/vendor_completions.d/quorvex-cli.fish)
fi

if ! diff -u <(printf '%s\n' "${expected[@]}" | sort) \
    <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort); then
    echo "FAIL: the installed tree differs from the expected one (- expected, + installed)"
    exit 1
fi
# The installed bash completion is the installed tool's own and loads.
if [ "$with_cli" = 1 ]; then
    diff -u <("$prefix/bin/quorvex-cli" completion bash) \
        "$prefix/share/bash-completion/completions/quorvex-cli" || {
        echo "FAIL: the installed bash completion is not the tool's output"
        exit 1
    }
    bash --norc --noprofile -c \
        "source '$prefix/share/bash-completion/completions/quorvex-cli' && complete -p quorvex-cli" \
        >/dev/null || {
        echo "FAIL: the installed bash completion does not load"
        exit 1
    }
fi
for program in "$prefix"/bin/*; do
    [ -x "$program" ] || {
        echo "FAIL: $program is not executable"
        exit 1
    }
done
# Each PNG icon is as large as the folder it lies in says.
for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
    size="$(basename "$(dirname "$(dirname "$png")")")"
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
    [ "${width}x${height}" = "$size" ] || {
        echo "FAIL: $png is ${width}x${height}"
        exit 1
    }
done
echo "Installed tree as expected: ${#expected[@]} files."
