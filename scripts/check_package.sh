#!/usr/bin/env bash
# Checks a Debian package of Lorvane: lintian without errors, valid AppStream metadata, and the
# programs unpacked into a temporary root run from there with their own dictionaries and give
# the report of the build tree. scripts/check_package.sh PACKAGE [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
package="$1"
build_dir="${2:-build}"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

echo "== lintian $package"
lintian --fail-on error --info "$package"

dpkg -x "$package" "$root"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$root"/usr/share/applications/lorvane.desktop

# The unpacked programs must find the dictionaries under their own usr/share/lorvane, not
# any settings of the user running the check.
export XDG_CONFIG_HOME="$root/config" HOME="$root/home"
echo "== unpacked programs"
for program in lorvane-check lorvane-dict lorvane; do
  unpacked=$("$root/usr/bin/$program" --version)
  built=$("$build_dir/bin/$program" --version)
  echo "$unpacked"
  [[ "$unpacked" == "$built" ]] || { echo "$program --version: $unpacked, built: $built" >&2; exit 1; }
done
for page in lorvane lorvane-check lorvane-dict; do
  [[ -s "$root/usr/share/man/man1/$page.1.gz" ]] || { echo "no manual page $page(1)" >&2; exit 1; }
done

status=0
"$root/usr/bin/lorvane-check" --encoding dos examples/sample.otk >"$root/unpacked.txt" \
  2>"$root/unpacked.err" || status=$?
unpacked_status=$status
status=0
"$build_dir/bin/lorvane-check" --config-dir "$build_dir/bin" --encoding dos examples/sample.otk \
  >"$root/built.txt" 2>"$root/built.err" || status=$?
if [[ $unpacked_status -ne 1 || $status -ne 1 ]] || ! cmp -s "$root/unpacked.txt" "$root/built.txt" \
   || [[ -s "$root/unpacked.err" ]]; then
  echo "the unpacked lorvane-check reports otherwise than the build tree (status $unpacked_status, built $status)" >&2
  diff "$root/built.txt" "$root/unpacked.txt" >&2 || true
  cat "$root/unpacked.err" >&2
  exit 1
fi
echo "examples/sample.otk: $(wc -l <"$root/unpacked.txt") errors, as in the build tree"
status=0
"$root/usr/bin/lorvane-check" --encoding auto examples/utf8/sample.otk >"$root/utf8.txt" || status=$?
if [[ $status -ne 1 ]] || ! cmp -s "$root/utf8.txt" "$root/built.txt"; then
  echo "the unpacked lorvane-check reports the UTF-8 copy otherwise (status $status)" >&2
  exit 1
fi
echo "examples/utf8/sample.otk: the same report"
