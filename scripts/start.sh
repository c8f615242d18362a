#!/usr/bin/env bash
# Builds Lorvane and starts it. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
if [[ -x build/bin/lorvane ]]; then
  exec build/bin/lorvane "$@"
fi
# Without the desktop application the command-line check is the program.
if [[ $# -eq 0 ]]; then
  exec build/bin/lorvane-check --config-dir build/bin --help
fi
exec build/bin/lorvane-check --config-dir build/bin "$@"
