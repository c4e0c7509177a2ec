#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without a remark, the metainfo passes
# appstreamcli's validation offline (errors and warnings fail it; pedantic notes are shown).
set -uo pipefail
dir="$1"
failures=0
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (scripts/test installs it)"
        exit 1
    }
done

if ! remarks="$(desktop-file-validate "$dir/org.quorvex.quorvex.desktop" 2>&1)" ||
    [ -n "$remarks" ]; then
    echo "FAIL: desktop-file-validate: $remarks"
    failures=$((failures + 1))
fi
if ! appstreamcli validate --no-net --pedantic --explain "$dir/org.quorvex.quorvex.metainfo.xml"; then
    echo "FAIL: appstreamcli validate"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
