#!/usr/bin/env bash
# Installs the Debian packages that are missing for the given purpose:
#   deps.sh run | test | ci | bench
set -euo pipefail

purpose=${1:-run}
packages=(cmake make g++ ccache pkg-config qt6-base-dev qt6-qpa-plugins libqt6sql6-sqlite libsqlite3-dev libqt6svg6 qt6-translations-l10n fonts-dejavu-core)
# The tests also validate the desktop files and drive the program in Xvfb
# (alone and under the window manager Openbox),
# also as a screen reader does (a private D-Bus session, the AT-SPI bus,
# pyatspi) and with the screen reader Orca itself; they read printed sheets
# back with poppler's tools; the record's tests run in several time zones.
test_packages=(libgtest-dev appstream desktop-file-utils python3 xvfb xauth xdotool imagemagick libx11-6
  dbus at-spi2-core python3-pyatspi orca openbox poppler-utils tzdata)
case "$purpose" in
  run) ;;
  test) packages+=("${test_packages[@]}") ;;
  ci) packages+=("${test_packages[@]}" clang-14 libclang-rt-14-dev) ;;
  bench) packages+=(libbenchmark-dev python3 valgrind) ;;
  *) echo "usage: $0 run|test|ci|bench" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installiere fehlende Pakete: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
