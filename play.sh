#!/usr/bin/env bash
# Builds kestomar and starts it on the bundled passages. Arguments go to
# the game (for example -E for eclipse mode). With --web it builds the web
# edition and serves it on the loopback address instead.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  # The web edition's toolchain only.
  ./scripts/install-packages.sh web
  web/build.sh build-web/site
  echo "kestomar in the browser: http://127.0.0.1:8000/"
  exec python3 -m http.server --bind 127.0.0.1 8000 --directory build-web/site
fi
# What the terminal game's build needs, and no more.
./scripts/install-packages.sh game
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kestomar
cd data
exec ../build/kestomar "$@"
