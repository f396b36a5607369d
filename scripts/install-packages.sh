#!/usr/bin/env bash
# Installs the Debian packages one purpose of kestomar needs, when any is
# missing and apt-get can be used (as root or through sudo):
#
#   scripts/install-packages.sh game   the terminal game and kestomar-text built
#   scripts/install-packages.sh web    the web edition built and served
#   scripts/install-packages.sh test   everything ./test.sh runs (the default)
set -euo pipefail
purpose=${1:-test}

# Building the programs: the compiler and CMake, ncursesw, FriBidi, SDL2's
# headers (the library itself is loaded when the first tone sounds), and
# python3 with fontTools and the FreeFont fonts to draw the menu entry's icon.
game=(cmake ninja-build g++ pkg-config libncurses-dev libfribidi-dev libsdl2-dev
      python3 python3-fonttools fonts-freefont-ttf)
# The web edition: emscripten and the tools of its build (FriBidi's source
# package is unpacked with dpkg-dev and bzip2 and built with make), the font
# cut down with fonttools, python3 to serve the site.
web=(emscripten make bzip2 dpkg-dev libfribidi-dev nodejs fonts-freefont-ttf python3
     python3-fonttools python3-brotli)
# The tests: GoogleTest and Google Benchmark, pyte for the pseudo-terminal
# tests, clang for the fuzzers, the package tools and lintian, chromium for
# the browser tests, and tmux, xterm, Konsole, Xvfb and xdotool for the
# terminals' own tests; desktop-file-utils checks the menu entry.
test=("${game[@]}" "${web[@]}" libgtest-dev libbenchmark-dev python3-pyte clang
      libclang-rt-14-dev file groff-base lintian chromium tmux xterm xvfb x11-apps poppler-utils
      konsole xdotool desktop-file-utils)

case "$purpose" in
  game) packages=("${game[@]}") ;;
  web) packages=("${web[@]}") ;;
  test) packages=("${test[@]}") ;;
  *)
    echo "usage: scripts/install-packages.sh [game|web|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm comes with some builds of nodejs and as a package of its own with
# others; the web build (fflate) and the browser tests use it.
if [ "$purpose" != game ] && ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi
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
