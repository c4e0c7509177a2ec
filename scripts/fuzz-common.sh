# shellcheck shell=bash
# Shared by scripts/fuzz-stage and scripts/fuzz: builds the libFuzzer targets with clang and
# the sanitizers in build-fuzz/, and knows how each target runs.
# Usage: source it, then quorvex_fuzz_build; "$fuzz_dir/<target>" are the programs.

# shellcheck disable=SC2154 # root is the sourcing script's source tree
fuzz_dir="$root/build-fuzz"
fuzz_targets=(numtext mask loan request numedit cliargs contract offerbook batch)
# Parallel jobs: every core unless QUORVEX_JOBS says otherwise (a machine shared with others).
quorvex_jobs="${QUORVEX_JOBS:-$(nproc)}"

quorvex_fuzz_build() {
    # Tests are configured too, so that the compile database that clang-tidy reads covers
    # the whole tree; only the fuzz targets and the generated sources are built here.
    CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$fuzz_dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_WERROR=ON -DQUORVEX_SANITIZE=ON \
        -DQUORVEX_BUILD_FUZZ=ON -DQUORVEX_BUILD_TESTS=ON -DQUORVEX_BUILD_BENCH=ON \
        -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON >/dev/null
    local targets=(autogen)
    local t
    for t in "${fuzz_targets[@]}"; do
        targets+=("quorvex_fuzz_$t")
    done
    cmake --build "$fuzz_dir" -j "$quorvex_jobs" --target "${targets[@]}"
}

# Environment and options of one target: the window target runs on the offscreen platform
# and keeps leak checking off for Qt's and fontconfig's process-wide caches, as does the
# offer-book target for Qt's.
quorvex_fuzz_env() {
    local target="$1"
    local leaks=1
    if [ "$target" = numedit ] || [ "$target" = offerbook ]; then
        leaks=0
    fi
    echo "ASAN_OPTIONS=detect_leaks=$leaks:abort_on_error=1:symbolize=1" \
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1" \
        "QT_QPA_PLATFORM=offscreen" "QT_QPA_PLATFORMTHEME="
}

quorvex_fuzz_options() {
    local target="$1"
    local max_len=512
    if [ "$target" = numedit ]; then
        max_len=256
    elif [ "$target" = offerbook ] || [ "$target" = request ]; then
        # A book's round trip loses a choice only when a deal holds many keys at once.
        max_len=8192
    fi
    echo "-max_len=$max_len -timeout=10 -dict=$root/fuzz/corpus/quorvex.dict -print_final_stats=1"
}
