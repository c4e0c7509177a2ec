# shellcheck shell=bash
# Shared by scripts/run and scripts/test: installs the Debian packages the build needs,
# only those that are missing, so a second run does not touch apt at all.
# Usage: quorvex_install_deps PACKAGE...

quorvex_install_deps() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    # sudo starts apt-get with a clean environment: the variable goes on its command line,
    # where sudo (and env, for root) sets it. The lock timeout waits for another apt run.
    local as_root=(env)
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    local apt=(DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)
    "${as_root[@]}" "${apt[@]}" update -qq
    "${as_root[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

QUORVEX_BUILD_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libfontconfig-dev
    fonts-liberation fonts-urw-base35
)
QUORVEX_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
QUORVEX_TEST_PACKAGES+=(libx11-dev libxdamage-dev)  # start-up benchmark
QUORVEX_BENCH_PACKAGES+=(valgrind)  # bench/startup/instructions.sh: start-up instruction counts
QUORVEX_BUILD_PACKAGES+=(libcli11-dev nlohmann-json3-dev)  # quorvex-cli
QUORVEX_BUILD_PACKAGES+=(xvfb xauth)  # scripts/run without a display, through xvfb-run
QUORVEX_PACKAGING_PACKAGES=(dpkg-dev file lintian)  # scripts/package: cpack -G DEB, lintian
QUORVEX_TEST_PACKAGES+=("${QUORVEX_PACKAGING_PACKAGES[@]}" desktop-file-utils appstream)  # packaging tests
QUORVEX_TEST_PACKAGES+=(xvfb xdotool x11-utils libglib2.0-bin)  # start from the desktop entry
QUORVEX_TEST_PACKAGES+=(locales)  # quorvex-cli tests generate a locale
QUORVEX_TEST_PACKAGES+=(bash-completion zsh fish)  # quorvex-cli's completions, each in its shell
# The window read through the accessibility bus: a private session bus, the AT-SPI bus and
# registry, read with pyatspi (xvfb and xdotool are listed above).
QUORVEX_TEST_PACKAGES+=(dbus-daemon at-spi2-core python3-pyatspi)
QUORVEX_BUILD_PACKAGES+=(qt6-l10n-tools)  # Quorvex Offers: lupdate makes its translation template
QUORVEX_TEST_PACKAGES+=(qt6-translations-l10n python3)  # Quorvex Offers: Qt's own texts translated
QUORVEX_TEST_PACKAGES+=(poppler-utils shared-mime-info)  # Quorvex Offers: the PDF's text, its MIME type
QUORVEX_TEST_PACKAGES+=(clang-14 libclang-rt-14-dev clang-tidy-14)  # fuzz and clang-tidy stage
QUORVEX_TEST_PACKAGES+=(clang-format-14 shellcheck)  # scripts/test's first lane
# Other machines (scripts/cross-stage): arm64 by Debian's cross compiler under qemu-user, with
# GoogleTest built from the sources the googletest package ships; WebAssembly by emscripten
# under node.
QUORVEX_TEST_PACKAGES+=(g++-aarch64-linux-gnu qemu-user googletest emscripten nodejs)
