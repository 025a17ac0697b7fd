#!/usr/bin/env bash
# Builds everything and runs every test, in the normal build and again under
# AddressSanitizer + UndefinedBehaviorSanitizer; then builds the fuzz targets with clang and
# runs each for a fixed number of inputs from its seed corpus (docs/fuzzing.md).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" --fuzz
jobs="${QF_JOBS:-$(nproc 2>/dev/null || echo 2)}"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$jobs"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQF_SANITIZE=ON \
  -DQF_BUILD_BENCH=OFF -DQF_BUILD_APP=OFF
cmake --build "$root/build-asan" -j "$jobs"
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQF_FUZZ=ON \
  -DQF_BUILD_TESTS=OFF -DQF_BUILD_BENCH=OFF -DQF_BUILD_APP=OFF
cmake --build "$root/build-fuzz" -j "$jobs"
ctest --test-dir "$root/build-fuzz" --output-on-failure -j "$jobs"

# The web page: the driver's suites in wasm under node, and the page played in Chromium.
"$root/scripts/web-test.sh"
