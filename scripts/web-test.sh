#!/usr/bin/env bash
# The web version's tests: builds the page (scripts/web.sh --build-only), runs the driver's
# scenario suites compiled to wasm under node, then plays the page in Debian's Chromium through
# playwright-core (tests/web; its version is pinned in package-lock.json, and it downloads no
# browser). Called by scripts/test.sh as its last stage.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${QF_JOBS:-$(nproc 2>/dev/null || echo 2)}"
"$root/scripts/web.sh" --build-only
source "$root/scripts/web-env.sh"
cmake --build "$root/build-web" -j "$jobs"
ctest --test-dir "$root/build-web" --output-on-failure -j "$jobs"
cd "$root/tests/web"
# The lock file's exact versions, from npm's cache once they have been fetched.
[ -d node_modules/playwright-core ] && npm ls --silent >/dev/null 2>&1 || npm ci --no-audit --no-fund --prefer-offline
QF_WEB_DIST="$root/build-web/dist" node --test
