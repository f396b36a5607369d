#!/usr/bin/env bash
# Builds kestomar and starts it on the bundled passages. Arguments go to
# the game (for example -E for eclipse mode).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kestomar
cd data
exec ../build/kestomar "$@"
