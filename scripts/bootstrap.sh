#!/usr/bin/env bash
# Installs the Debian packages that building, packaging and running Brindlecut need; with --test, also those that
# the tests, CI's checks and fuzzing need. Quiet when everything is already there.
# Usage: bash scripts/bootstrap.sh [--test]
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6
  libgl-dev libavformat-dev libavcodec-dev libavutil-dev
  # the translations: lupdate and lrelease, and CMake's Qt6LinguistTools
  qt6-l10n-tools qt6-tools-dev
  # the Debian package (cpack -G DEB): dpkg-shlibdeps, and file to find the programs it reads
  dpkg-dev file
  # the program at run time: encoder, media playback, fonts
  ffmpeg qt6-qpa-plugins libqt6multimedia6
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav fonts-dejavu-core
  # Qt's own translations (qtbase_<language>.qm), for the standard buttons of the message boxes and dialogs
  qt6-translations-l10n
)
test_packages=(
  # tests
  googletest libgtest-dev xvfb xauth imagemagick
  # tests of the desktop files and manual pages: desktop-file-validate, appstreamcli, groff
  desktop-file-utils appstream groff-base
  # CI's formatting check
  clang-format
  # fuzzing (bench/fuzz.sh): clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-dev
)

case "${1:-}" in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *)
    echo "usage: bash scripts/bootstrap.sh [--test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
echo "bootstrap: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
