#!/usr/bin/env bash
# Starts Lorvane under a virtual X server on the sample export and saves screenshots of its
# windows to docs/screenshots/: the main window, and the error detail window and the
# statistics sheet when they open.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-screenshots
scripts/build.sh build

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A private copy: the program keeps lorvane.ini and the dictionaries beside itself.
cp build/bin/lorvane "$work/"
names=(default.dcd default.dco default.dcn default.dcc default.ded default.deo default.dfr
       default.udc default.ddo default.dns default.daw default.ddt default.dib)
: > "$work/empty.tsv"
for name in "${names[@]}"; do
  if [[ -f "build/bin/$name" ]]; then
    cp "build/bin/$name" "$work/"
  else
    build/bin/lorvane-dict import "$work/empty.tsv" "$work/$name"
  fi
done

mkdir -p docs/screenshots
export LORVANE_WORK="$work" LORVANE_SAMPLE="$PWD/examples/sample.otk" LORVANE_SHOTS="$PWD/docs/screenshots"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -euo pipefail
  "$LORVANE_WORK/lorvane" "$LORVANE_SAMPLE" &
  pid=$!
  main=""
  for _ in $(seq 50); do
    main=$(xdotool search --onlyvisible --name "^Lorvane 1.0" 2>/dev/null | head -1 || true)
    [[ -n "$main" ]] && break
    sleep 0.2
  done
  [[ -n "$main" ]] || { echo "the main window did not appear" >&2; kill $pid; exit 1; }
  xdotool windowsize "$main" 900 560 windowmove "$main" 20 20
  sleep 2
  import -window "$main" "$LORVANE_SHOTS/main_window.png"

  # Any window that appears after the given xdotool command is shot under the given name.
  shoot_after() {
    local name=$1 before after id
    shift
    before=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | sort || true)
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool "$@"
    sleep 1.5
    after=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | sort || true)
    id=$(comm -13 <(echo "$before") <(echo "$after") | tail -1)
    if [[ -n "$id" ]]; then
      import -window "$id" "$LORVANE_SHOTS/$name.png"
      xdotool key --window "$id" Escape
      sleep 0.5
    fi
  }
  # A double click on the first row opens its detail window.
  shoot_after detail_window mousemove 200 105 click --repeat 2 --delay 80 1
  shoot_after statistics key --clearmodifiers ctrl+h
  xdotool key --window "$main" alt+F4 2>/dev/null || true
  sleep 0.5
  kill $pid 2>/dev/null || true
'
ls -l docs/screenshots
