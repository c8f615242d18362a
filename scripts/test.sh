#!/usr/bin/env bash
# Builds Lorvane and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, the core tests under ThreadSanitizer (the parallel check), and once
# built with clang (sanitizers and libFuzzer coverage on), where the fuzz targets also run for a
# few seconds each from their seeds. The Debian package is made from the normal build and checked
# (lintian, unpacked programs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-package

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/build.sh build
(cd build && ctest --output-on-failure -j "$jobs")
package=$(scripts/package.sh build)
scripts/check_package.sh "$package" build

scripts/build.sh build-asan -DLORVANE_SANITIZE=ON -DLORVANE_BUILD_UI=OFF -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")

# Only the core tests and the tools and dictionaries they use: the threads are in the core, and the
# rest of the tree would only lengthen the run. halt_on_error makes a reported race fail its test.
scripts/build.sh build-tsan -DLORVANE_TSAN=ON -DLORVANE_BUILD_UI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -- lorvane_core_tests lorvane-check lorvane-dict default_dictionaries
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --output-on-failure -j "$jobs")

scripts/build.sh build-clang -DCMAKE_CXX_COMPILER=clang++ -DLORVANE_FUZZ=ON -DLORVANE_BUILD_UI=OFF
(cd build-clang && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
