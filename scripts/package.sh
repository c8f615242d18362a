#!/usr/bin/env bash
# Builds the Debian package of Lorvane in a build tree (default build/, reused as it stands)
# and prints the package's path: scripts/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-package >&2
build_dir="${1:-build}"
scripts/build.sh "$build_dir" -DLORVANE_MAN_PAGES=ON >&2
out_dir="$(realpath "$build_dir")/package"
rm -rf "$out_dir"
(cd "$build_dir" && cpack -G DEB -B "$out_dir" >&2)
package=$(find "$out_dir" -maxdepth 1 -name '*.deb' -print -quit)
if [[ -z "$package" ]]; then
  echo "package.sh: CPack made no package in $out_dir" >&2
  exit 2
fi
echo "$package"
