#!/usr/bin/env bash
# cpack makes one Debian package of everything installed, named quorvex_<version>_<arch>.deb,
# and lintian finds no error and no warning in it (its notes are shown for the record).
set -euo pipefail
cpack="$1" build="$2" version="$3"
if ! command -v lintian >/dev/null; then
    echo "lintian is missing: skipped (scripts/test installs it)"
    exit 77
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" ||
    { cat "$out/cpack.log"; exit 1; }
debs=("$out"/*.deb)
expected="quorvex_${version}_$(dpkg --print-architecture).deb"
if [ "${#debs[@]}" -ne 1 ] || [ "$(basename "${debs[0]}")" != "$expected" ]; then
    echo "FAIL: expected one package $expected, got: ${debs[*]##*/}"
    exit 1
fi
deb="${debs[0]}"

# The package, its changelog and the metainfo's newest release name the same version.
changelog="$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quorvex/changelog.gz | gzip -d)"
[ "$(dpkg-parsechangelog -l- -S Version <<<"$changelog")" = "$version" ] || {
    echo "FAIL: the changelog's newest entry is not $version"
    exit 1
}
metainfo="$(dpkg-deb --fsys-tarfile "$deb" |
    tar -xO ./usr/share/metainfo/org.quorvex.Quorvex.metainfo.xml)"
[[ "$metainfo" == *"<release version=\"$version\""* ]] || {
    echo "FAIL: the metainfo has no release $version"
    exit 1
}

# Dependencies come from the libraries the programs link.
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libc6 libqt6widgets6 libqt6svg6; do
    [[ "$depends" == *"$library "* ]] || {
        echo "FAIL: Depends lacks $library: $depends"
        exit 1
    }
done

# A link is opened through xdg-open; Qt's own texts are translated by Qt's translations.
[ "$(dpkg-deb -f "$deb" Recommends)" = "xdg-utils, qt6-translations-l10n" ] || {
    echo "FAIL: Recommends is not xdg-utils, qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"
    exit 1
}

status=0
lintian --pedantic --display-info --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 ||
    status=$?
echo "lintian --pedantic on $expected:"
grep -v '^running with root privileges' "$out/lintian.log" || true
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian reports an error or a warning"
    exit 1
fi
echo "lintian: no error, no warning."
