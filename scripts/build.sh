#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh DIR [cmake options...] [-- TARGET...]
# Without targets everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="$1"; shift
options=()
targets=()
while (($#)); do
    if [[ $1 == -- ]]; then
        shift
        targets=("$@")
        break
    fi
    options+=("$1")
    shift
done
cmake -S . -B "$build_dir" "${options[@]}" >/dev/null
if ((${#targets[@]})); then
    cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]}"
else
    cmake --build "$build_dir" -j "$(nproc)"
fi
