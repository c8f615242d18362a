#!/usr/bin/env bash
# Takes the README's screenshots under a virtual X server: at scale 1 on a 1280x900 screen into
# docs/screenshots/, and at scale 2 on a 1920x1080 screen into docs/screenshots/scale2/. The
# program checks the sample exports from this folder, so the pictures show their own relative
# paths.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-screenshots
scripts/build.sh build
cmake --build build --target lorvane_screenshots -j "$(nproc)"

shoot() {
  local screen=$1 scale=$2 out=$3
  mkdir -p "$out"
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
    xvfb-run -a -s "-screen 0 ${screen}x24" build/bin/lorvane_screenshots "$out"
}
shoot 1280x900 1 docs/screenshots
shoot 1920x1080 2 docs/screenshots/scale2
