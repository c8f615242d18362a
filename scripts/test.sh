#!/usr/bin/env bash
# Builds Lorvane and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, and once built with clang (sanitizers and libFuzzer coverage on),
# where the fuzz targets also run for a few seconds each from their seeds. The Debian package is
# made from the normal build and checked (lintian, unpacked programs).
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

scripts/build.sh build-clang -DCMAKE_CXX_COMPILER=clang++ -DLORVANE_FUZZ=ON -DLORVANE_BUILD_UI=OFF
(cd build-clang && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
