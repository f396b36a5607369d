#!/usr/bin/env bash
# Installs the Debian packages that building and testing kestomar need,
# when any is missing and apt-get can be used (as root or through sudo).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libgtest-dev libncurses-dev libfribidi-dev
          libbenchmark-dev libsdl2-dev python3 python3-pyte clang libclang-rt-14-dev dpkg-dev file groff-base
          emscripten make bzip2 nodejs chromium fonts-freefont-ttf python3-fonttools python3-brotli poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm comes with some builds of nodejs and as a package of its own with others.
command -v npm >/dev/null 2>&1 || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "missing packages: ${missing[*]} (install them with apt-get)" >&2
  exit 1
fi
echo "installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
