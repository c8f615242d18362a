#!/usr/bin/env bash
# Runs the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer).
#   scripts/fuzz.sh --list            the targets
#   scripts/fuzz.sh TARGET SECONDS    builds build-fuzz/ and fuzzes one target that long
#   scripts/fuzz.sh --all SECONDS     each target in turn
#   scripts/fuzz.sh --minimise TARGET FILE   minimises a crashing input into fuzz/regressions/
# New inputs collect in build-fuzz/corpus/TARGET (the committed seeds in fuzz/corpus/TARGET are
# only read). A crash leaves its input in build-fuzz/artifacts/ and is minimised at once into
# fuzz/regressions/TARGET/, which the test run replays (fuzz_TARGET_regressions): commit it with
# the fix. Extra libFuzzer options can be given in FUZZ_OPTIONS, for example
# FUZZ_OPTIONS="-jobs=2 -workers=2".
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(dict_file settings_file export_check export_jobs source_reader title dict_text proposal_table
  name_declension)
build_dir=build-fuzz

usage() {
  sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2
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

# The smallest input libFuzzer finds that still fails the same way, kept as a regression input
# (the raw one when minimising gets nowhere).
minimise() {
  local target=$1 crash=$2
  local out="fuzz/regressions/$target/$(basename "$crash")"
  mkdir -p "fuzz/regressions/$target"
  "$build_dir/bin/fuzz-${target//_/-}" -minimize_crash=1 -max_total_time=120 -timeout=30 \
    -exact_artifact_path="$out" "$crash" >/dev/null 2>&1 || true
  [[ -s $out ]] || cp "$crash" "$out"
  echo "$crash minimised to $out ($(stat -c %s "$out") bytes)"
}

run() {
  local target=$1 seconds=$2
  local corpus="$build_dir/corpus/$target" artifacts="$build_dir/artifacts"
  mkdir -p "$corpus" "$artifacts"
  local marker
  marker=$(mktemp)
  echo "== $target for ${seconds}s"
  local status=0
  local own=()
  # The check targets keep the last input's errors as the previous check, so an input frees
  # what the one before it allocated: libFuzzer would take each such input for a possible leak
  # and scan the whole heap after it, a third of their time. Leaks are still sought when the
  # run ends.
  case "$target" in export_check | export_jobs) own=(-detect_leaks=0) ;; esac
  # shellcheck disable=SC2086
  "$build_dir/bin/fuzz-${target//_/-}" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "${own[@]}" ${FUZZ_OPTIONS:-} \
    "$corpus" "fuzz/corpus/$target" || status=$?
  local crash
  while IFS= read -r crash; do
    minimise "$target" "$crash"
  done < <(find "$artifacts" -maxdepth 1 -type f -name "$target-*" -newer "$marker")
  rm -f "$marker"
  return "$status"
}

case "${1:-}" in
  --list) printf '%s\n' "${targets[@]}" ;;
  --minimise)
    [[ $# -eq 3 ]] || usage
    [[ " ${targets[*]} " == *" $2 "* ]] || { echo "unknown target $2; see --list" >&2; exit 2; }
    build "$2"
    minimise "$2" "$3"
    ;;
  --all)
    [[ $# -eq 2 ]] || usage
    build "${targets[@]}"
    failed=0
    for target in "${targets[@]}"; do run "$target" "$2" || failed=1; done
    exit "$failed"
    ;;
  ""|-h|--help) usage ;;
  *)
    [[ $# -eq 2 ]] || usage
    [[ " ${targets[*]} " == *" $1 "* ]] || { echo "unknown target $1; see --list" >&2; exit 2; }
    build "$1"
    run "$1" "$2"
    ;;
esac
