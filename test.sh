#!/usr/bin/env bash
# Builds kestomar and runs every test: a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-packages.sh test
jobs=$(nproc)
# Every test must run: the end-to-end tests fail rather than skip when pyte
# is missing, and a build without tests is an error, not a green run.
export KESTOMAR_E2E_REQUIRED=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTOMAR_TESTS=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTOMAR_SANITIZE=ON -DKESTOMAR_TESTS=ON \
  -DKESTOMAR_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs"

# --- The web edition: the site built with emscripten, then the browser
# tests in Debian's chromium against it, served on 127.0.0.1.
web/build.sh build-web/site
(cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null &&
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npx playwright test)

# --- Fuzzing: each libFuzzer target (clang, ASan and UBSan) runs for
# FUZZ_SECONDS (default 60), the five side by side, from its seeds and the
# bundled data. An input that goes wrong is kept in fuzz/regressions/<target>/,
# which reliability_tests replays from then on (the zip reader's run, beside
# them, replays its own at its start).
fuzz_seconds=${FUZZ_SECONDS:-60}
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKESTOMAR_FUZZ=ON -DKESTOMAR_TESTS=OFF \
  -DKESTOMAR_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_all
declare -A fuzz_data=([loader]=data/TEXT [screen_file]=data [key_decoder]= [convert]=data/source
                      [play]=)
# The play fuzzer's inputs are key sessions: long enough to be whole games
# (the menu, a mode, many guesses, the report), not the 4,096 bytes
# libFuzzer starts from.
declare -A fuzz_options=([play]=-max_len=8192)
declare -A fuzz_pids=()
for target in "${!fuzz_data[@]}"; do
  mkdir -p "build-fuzz/corpus/$target" "fuzz/regressions/$target"
  # shellcheck disable=SC2086
  "build-fuzz/fuzz/fuzz_$target" -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 ${fuzz_options[$target]:-} \
    -artifact_prefix="fuzz/regressions/$target/" "build-fuzz/corpus/$target" \
    "fuzz/seeds/$target" ${fuzz_data[$target]} >"build-fuzz/$target.log" 2>&1 &
  fuzz_pids[$target]=$!
done
# The workshop's zip reader, in node, over random and mutated zips for as
# long, against the site built above; it prints its own result line.
node fuzz/zip_reader_fuzz.mjs "$fuzz_seconds" >build-fuzz/zip_reader.log 2>&1 &
fuzz_pids[zip_reader]=$!
fuzz_failed=0
for target in "${!fuzz_pids[@]}"; do
  if wait "${fuzz_pids[$target]}"; then
    if [ "$target" = zip_reader ]; then
      cat "build-fuzz/$target.log"
    else
      echo "fuzz_$target: $(grep -o 'number_of_executed_units: [0-9]*' "build-fuzz/$target.log" | grep -o '[0-9]*$') executions, no finding"
    fi
  else
    echo "fuzz_$target found a fault: build-fuzz/$target.log, input kept in fuzz/regressions/$target/" >&2
    fuzz_failed=$((fuzz_failed + 1))
  fi
done
echo "fuzz: $((${#fuzz_pids[@]} - fuzz_failed)) passed, $fuzz_failed failed"
[ "$fuzz_failed" -eq 0 ]
