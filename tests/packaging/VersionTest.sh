#!/usr/bin/env bash
# Every place that names the version names the project's own, made from one source: the
# programs' --version and the footers of the installed manual pages give it whole; the
# package, the changelog's newest entry and both metainfo files' newest release give its first
# three parts.
set -euo pipefail
cmake="$1" build="$2" version="$3" release="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
same() {
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1 is '$2', expected '$3'"
        failures=$((failures + 1))
    fi
}

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
same "quorvex --version" "$(QT_QPA_PLATFORM=offscreen "$prefix/bin/quorvex" --version)" \
    "Quorvex $version"
same "quorvex-cli --version" "$("$prefix/bin/quorvex-cli" --version)" "quorvex-cli $version"
same "quorvex-offers --version" "$("$prefix/bin/quorvex-offers" --version)" "quorvex-offers $version"
# .TH NAME SECTION DATE SOURCE MANUAL: the source names the program and its version.
for page in quorvex:Quorvex quorvex-cli:quorvex-cli "quorvex-offers:Quorvex Offers"; do
    file="$prefix/share/man/man1/${page%%:*}.1"
    same "the footer of ${file##*/}" "$(sed -n 's/^\.TH [^ ]* 1 "[^"]*" "\([^"]*\)".*/\1/p' "$file")" \
        "${page#*:} $version"
done
same "the package version" \
    "$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")" "$release"
same "the changelog's newest entry" \
    "$(dpkg-parsechangelog -l "$prefix/share/doc/quorvex/changelog" -S Version)" "$release"
for metainfo in org.quorvex.Quorvex org.quorvex.QuorvexOffers; do
    same "the newest release of $metainfo.metainfo.xml" \
        "$(grep -o -m1 '<release version="[^"]*"' "$prefix/share/metainfo/$metainfo.metainfo.xml" |
            cut -d'"' -f2)" "$release"
done

[ "$failures" -eq 0 ] || exit 1
echo "Version $version ($release for the package) the same in every place."
