#!/usr/bin/env bash
# Regenerates every bundled data file (data/TEXT/* and the screen files
# data/scr*) from its UTF-8 source in data/source/, with kestomar-text
# build: every passage must load in the game, and nothing is written unless
# every file is accepted.
# Usage: tools/build-data.sh [path to kestomar-text]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tool="$(realpath -m "${1:-$root/build/kestomar-text}")"
if [[ ! -x "$tool" ]]; then
    cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
    cmake --build "$root/build" --target kestomar-text
    tool="$root/build/kestomar-text"
fi
"$tool" build "$root/data/source" "$root/data"
