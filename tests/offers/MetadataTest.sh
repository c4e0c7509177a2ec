#!/usr/bin/env bash
# Quorvex Offers' desktop entry passes desktop-file-validate without a remark, its metainfo
# appstreamcli's offline validation, and its MIME type, installed into a scratch database,
# gives .quorvex files to the desktop entry's type.
set -uo pipefail
dir="$1"
failures=0
for tool in desktop-file-validate appstreamcli update-mime-database; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (scripts/test installs it)"
        exit 1
    }
done
if ! remarks="$(desktop-file-validate "$dir/org.quorvex.offers.desktop" 2>&1)" ||
    [ -n "$remarks" ]; then
    echo "FAIL: desktop-file-validate: $remarks"
    failures=$((failures + 1))
fi
if ! appstreamcli validate --no-net --pedantic --explain "$dir/org.quorvex.offers.metainfo.xml"; then
    echo "FAIL: appstreamcli validate"
    failures=$((failures + 1))
fi
mime="$(mktemp -d)"
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/packages"
cp "$dir/org.quorvex.offers.mime.xml" "$mime/packages/org.quorvex.offers.xml"
if ! update-mime-database "$mime" || ! grep -qx 'application/x-quorvex-offers:\*\.quorvex' "$mime/globs"; then
    echo "FAIL: the MIME type does not give *.quorvex to application/x-quorvex-offers"
    failures=$((failures + 1))
fi
type="$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$dir/org.quorvex.offers.desktop")"
[ "$type" = application/x-quorvex-offers ] || {
    echo "FAIL: the desktop entry opens '$type'"
    failures=$((failures + 1))
}
[ "$failures" -eq 0 ]
