# shellcheck shell=bash disable=SC2034 # the arrays are read by the scripts that source this
# Shared by scripts/run, scripts/test and scripts/package: each names every build option
# itself, so nothing an earlier configure left in a build folder's cache decides what gets
# built or tested.
# The programs only, as users run and install them.
QUORVEX_PROGRAM_OPTIONS=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_WERROR=OFF
    -DQUORVEX_SANITIZE=OFF -DQUORVEX_BUILD_TESTS=OFF -DQUORVEX_BUILD_BENCH=OFF
    -DQUORVEX_BUILD_FUZZ=OFF)
# Everything, tests and benchmarks too, with warnings as errors.
QUORVEX_TEST_OPTIONS=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_WERROR=ON
    -DQUORVEX_SANITIZE=OFF -DQUORVEX_BUILD_TESTS=ON -DQUORVEX_BUILD_BENCH=ON
    -DQUORVEX_BUILD_FUZZ=OFF)
# How scripts/test runs ctest: a build that found no tests fails, never passes quietly.
QUORVEX_CTEST_OPTIONS=(--output-on-failure --no-tests=error --timeout 600)
