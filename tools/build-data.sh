#!/usr/bin/env bash
# Regenerates every bundled data file (data/TEXT/* and the screen files
# data/scr*) from its UTF-8 source in data/source/, with kestomar-text.
# Usage: tools/build-data.sh [path to kestomar-text]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tool="$(realpath -m "${1:-$root/build/kestomar-text}")"
if [[ ! -x "$tool" ]]; then
    cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
    cmake --build "$root/build" --target kestomar-text
    tool="$root/build/kestomar-text"
fi
cd "$root/data/source"
mkdir -p "$root/data/TEXT"
for source in TEXT/* scr*; do
    [[ -f "$source" ]] || continue
    "$tool" convert "$source" "$root/data/$source"
done
# Every passage must load in the game.
"$tool" check "$root"/data/TEXT/*
