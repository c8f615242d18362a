#!/usr/bin/env bash
# Runs the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer).
#   scripts/fuzz.sh --list            the targets
#   scripts/fuzz.sh TARGET SECONDS    builds build-fuzz/ and fuzzes one target that long
#   scripts/fuzz.sh --all SECONDS     each target in turn
# New inputs collect in build-fuzz/corpus/TARGET (the committed seeds in fuzz/corpus/TARGET are
# only read); a crash leaves its input in build-fuzz/artifacts/. Extra libFuzzer options can be
# given in FUZZ_OPTIONS, for example FUZZ_OPTIONS="-jobs=2 -workers=2".
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(dict_file settings_file export_check source_reader title dict_text)
build_dir=build-fuzz

usage() {
  sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

build() {
  if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DLORVANE_FUZZ=ON \
      -DLORVANE_BUILD_UI=OFF -DLORVANE_BUILD_TESTS=OFF >/dev/null
  fi
  local binaries=()
  for target in "$@"; do binaries+=("fuzz-${target//_/-}"); done
  cmake --build "$build_dir" -j "$(nproc)" --target "${binaries[@]}" >/dev/null
}

run() {
  local target=$1 seconds=$2
  local corpus="$build_dir/corpus/$target" artifacts="$build_dir/artifacts"
  mkdir -p "$corpus" "$artifacts"
  echo "== $target for ${seconds}s"
  # shellcheck disable=SC2086
  "$build_dir/bin/fuzz-${target//_/-}" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-" ${FUZZ_OPTIONS:-} \
    "$corpus" "fuzz/corpus/$target"
}

case "${1:-}" in
  --list) printf '%s\n' "${targets[@]}" ;;
  --all)
    [[ $# -eq 2 ]] || usage
    build "${targets[@]}"
    for target in "${targets[@]}"; do run "$target" "$2"; done
    ;;
  ""|-h|--help) usage ;;
  *)
    [[ $# -eq 2 ]] || usage
    [[ " ${targets[*]} " == *" $1 "* ]] || { echo "unknown target $1; see --list" >&2; exit 2; }
    build "$1"
    run "$1" "$2"
    ;;
esac
