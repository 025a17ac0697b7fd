#!/usr/bin/env bash
# Builds everything and runs every test: with the system compiler (g++ on Debian), then the
# whole tree again with clang under AddressSanitizer + UndefinedBehaviorSanitizer, desktop front
# end included; compares the two drivers' replies to a long seeded script that arms and spends
# props, byte for byte; then builds the fuzz targets with clang and runs each for a fixed number
# of inputs from its seed corpus (docs/fuzzing.md). Warnings are errors here (QF_WERROR), not in
# a user's build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" --fuzz
jobs="${QF_JOBS:-$(nproc 2>/dev/null || echo 2)}"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQF_WERROR=ON
cmake --build "$root/build" -j "$jobs"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

# The sanitizers run on clang's build of the whole tree, so every file is built by both compilers.
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DQF_SANITIZE=ON -DQF_WERROR=ON
cmake --build "$root/build-asan" -j "$jobs"
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

# The game is the same game from either compiler: the same replies, byte for byte.
replies="$(mktemp -d)"
trap 'rm -rf "$replies"' EXIT
"$root/bench/prop_replay.py" "$root/build/src/quillfall-cli" "$replies/g++"
UBSAN_OPTIONS=print_stacktrace=1 "$root/bench/prop_replay.py" "$root/build-asan/src/quillfall-cli" "$replies/clang"
diff -r --brief "$replies/g++" "$replies/clang"

cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQF_FUZZ=ON -DQF_WERROR=ON -DQF_BUILD_TESTS=OFF -DQF_BUILD_BENCH=OFF -DQF_BUILD_APP=OFF
cmake --build "$root/build-fuzz" -j "$jobs"
ctest --test-dir "$root/build-fuzz" --output-on-failure -j "$jobs"

# The web page: the driver's suites in wasm under node, and the page played in Chromium.
"$root/scripts/web-test.sh"
