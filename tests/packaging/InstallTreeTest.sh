#!/usr/bin/env bash
# `cmake --install --strip` into an empty prefix lays out exactly the files a desktop needs,
# in the freedesktop and GNU places, and nothing else, with stripped programs; the README's
# removal takes away every file and every folder the install made.
set -euo pipefail
cmake="$1" build="$2" with_cli="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A file beside the prefix, so that the removal's climb through empty folders stops there.
touch "$work/keep"
prefix="$work/prefix"

"$cmake" --install "$build" --strip --prefix "$prefix" >/dev/null

expected=(
    bin/quorvex
    share/applications/org.quorvex.Quorvex.desktop
    share/metainfo/org.quorvex.Quorvex.metainfo.xml
    share/icons/hicolor/scalable/apps/org.quorvex.Quorvex.svg
    share/icons/hicolor/symbolic/apps/org.quorvex.Quorvex-symbolic.svg
    share/man/man1/quorvex.1
    share/doc/quorvex/copyright
    share/doc/quorvex/changelog
    bin/quorvex-offers
    share/applications/org.quorvex.QuorvexOffers.desktop
    share/metainfo/org.quorvex.QuorvexOffers.metainfo.xml
    share/mime/packages/org.quorvex.QuorvexOffers.xml
    share/man/man1/quorvex-offers.1
    share/icons/hicolor/scalable/apps/org.quorvex.QuorvexOffers.svg
    share/icons/hicolor/symbolic/apps/org.quorvex.QuorvexOffers-symbolic.svg
    share/icons/hicolor/scalable/mimetypes/application-x-quorvex-offers.svg
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/org.quorvex.Quorvex.png"
        "share/icons/hicolor/${size}x${size}/apps/org.quorvex.QuorvexOffers.png"
        "share/icons/hicolor/${size}x${size}/mimetypes/application-x-quorvex-offers.png")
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
    [[ "$(file -b "$program")" == *", stripped"* ]] || {
        echo "FAIL: $program is not stripped: $(file -b "$program")"
        exit 1
    }
done
# Each program shows its own icon, and an offer book its own: the icon each desktop entry
# and the MIME type name is installed, at every size, and no two are the same picture.
icons="$prefix/share/icons/hicolor"
offers_icon="$(sed -n 's/^Icon=//p' "$prefix/share/applications/org.quorvex.QuorvexOffers.desktop")"
book_icon="$(sed -n 's/.*<icon name="\([^"]*\)".*/\1/p' \
    "$prefix/share/mime/packages/org.quorvex.QuorvexOffers.xml")"
for entry in "apps/$(sed -n 's/^Icon=//p' "$prefix/share/applications/org.quorvex.Quorvex.desktop")" \
    "apps/$offers_icon" "mimetypes/$book_icon"; do
    for size in 16 32 48 64 128 256; do
        [ -f "$icons/${size}x${size}/$entry.png" ] || {
            echo "FAIL: no ${size}x${size} icon $entry"
            exit 1
        }
    done
    [ -f "$icons/scalable/$entry.svg" ] || {
        echo "FAIL: no scalable icon $entry"
        exit 1
    }
done
[ -f "$icons/symbolic/apps/$offers_icon-symbolic.svg" ] || {
    echo "FAIL: $offers_icon has no symbolic icon"
    exit 1
}
if [ "$(sha256sum <"$icons/48x48/apps/org.quorvex.Quorvex.png")" = \
    "$(sha256sum <"$icons/48x48/apps/$offers_icon.png")" ] ||
    [ "$(sha256sum <"$icons/48x48/apps/$offers_icon.png")" = \
        "$(sha256sum <"$icons/48x48/mimetypes/$book_icon.png")" ]; then
    echo "FAIL: two of the icons are the same picture"
    exit 1
fi
# Each PNG icon is as large as the folder it lies in says.
for png in "$icons"/*x*/*/*.png; do
    size="$(basename "$(dirname "$(dirname "$png")")")"
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
    [ "${width}x${height}" = "$size" ] || {
        echo "FAIL: $png is ${width}x${height}"
        exit 1
    }
done

# The removal the README gives: the files of the manifest, then the folders left empty.
xargs rm < "$build/install_manifest.txt"
xargs -n1 dirname < "$build/install_manifest.txt" | sort -u |
    xargs rmdir -p --ignore-fail-on-non-empty 2>/dev/null || true
if [ -e "$prefix" ]; then
    echo "FAIL: the removal left behind:"
    find "$prefix" | sed "s|^$prefix|    prefix|"
    exit 1
fi
echo "Installed tree as expected: ${#expected[@]} files, stripped programs; removed without a trace."
