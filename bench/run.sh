#!/usr/bin/env bash
# Builds kestomar with its benchmarks and measures it: the Google Benchmark
# target (hot paths on the in-memory console), then the real game in a
# pseudo-terminal (bytes per screen update, idle cost, start-up, memory).
# Arguments go to kestomar_bench (for example --benchmark_filter=load).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kestomar kestomar_bench
./build/bench/kestomar_bench "$@"
echo
/usr/bin/python3 bench/measure_output.py --build build --json build/bench/measure_output.json
