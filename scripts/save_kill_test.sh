#!/usr/bin/env bash
# Kills saves at random moments and checks that each leaves either the old or the new file and
# no temporary file: scripts/save_kill_test.sh BIN_DIR [KILLS]
# The save is lorvane-dict import of a dictionary of some megabytes, alternating between two
# contents, so that every save replaces the file with different bytes.
set -euo pipefail
bin_dir=$(cd "$1" && pwd)
kills=${2:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 - <<'PY'
for name, word in (("a.tsv", "ПЕРВЫЙ"), ("b.tsv", "ВТОРОЙ")):
    with open(name, "w", encoding="utf-8") as out:
        out.write("# accepting word\n")
        for i in range(60000):
            out.write(f"{word} {i}\n")
PY
"$bin_dir/lorvane-dict" import a.tsv a.daw
"$bin_dir/lorvane-dict" import b.tsv b.daw
cp a.daw x.daw

# The kill comes after a random part of the current delay, which adapts: it shrinks when the
# save finished first and grows when the kill came first, so that kills land inside the saves
# however busy the machine is.
delay_ms=2000
old=0 new=0 other=0 temps_after_kill=0 finished=0
for ((i = 1; i <= kills; i++)); do
  if cmp -s x.daw a.daw; then source=b.tsv; else source=a.tsv; fi
  "$bin_dir/lorvane-dict" import "$source" x.daw &
  pid=$!
  sleep "$(awk -v max="$delay_ms" -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", rand() * max / 1000 }')"
  if kill -9 "$pid" 2>/dev/null; then
    delay_ms=$(( delay_ms * 11 / 10 + 1 ))
  else
    finished=$((finished + 1))
    delay_ms=$(( delay_ms * 7 / 10 + 1 ))
  fi
  wait "$pid" 2>/dev/null || true
  if [[ $source == b.tsv ]]; then before=a.daw after=b.daw; else before=b.daw after=a.daw; fi
  if cmp -s x.daw "$before"; then old=$((old + 1));
  elif cmp -s x.daw "$after"; then new=$((new + 1));
  else other=$((other + 1)); fi
  temps=$(find . -maxdepth 1 -name 'x.daw.tmp-*' | wc -l)
  temps_after_kill=$((temps_after_kill + temps))
done
# A save after all the kills removes whatever temporary file a killed save left.
"$bin_dir/lorvane-dict" import a.tsv x.daw
left=$(find . -maxdepth 1 -name 'x.daw.tmp-*' | wc -l)

echo "save of $(stat -c %s a.daw) bytes; last kill delay bound ${delay_ms} ms"
echo "kills: $kills (finished before the kill: $finished)"
echo "old file: $old, new file: $new, anything else: $other"
echo "temporary files right after the kills: $temps_after_kill; after the next save: $left"
[[ $other -eq 0 && $left -eq 0 ]]
