#!/usr/bin/env bash
# Installs the Debian packages that building and testing Lorvane needs, when they are missing.
set -euo pipefail

packages=(cmake g++ clang libclang-rt-14-dev make pkg-config libgtest-dev libgmock-dev python3 qt6-base-dev libqt6svg6 qt6-translations-l10n libjemalloc-dev)
for option in "$@"; do
  case "$option" in
    --with-screenshots) packages+=(xvfb xauth x11-apps imagemagick xdotool) ;;
    # The Debian package: manual pages from --help, the run-time dependencies from the linked
    # libraries (dpkg-shlibdeps), and the checks of the package and its metadata.
    --with-package) packages+=(help2man dpkg-dev file lintian appstream desktop-file-utils) ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
