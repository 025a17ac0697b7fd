#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   --fuzz       also clang and its runtime libraries (libFuzzer and the sanitizers), for -DQF_FUZZ=ON
#   --kill-loop  also Xvfb, xdotool and Python 3, for scripts/kill-loop.sh
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config ccache libfmt-dev nlohmann-json3-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev zlib1g-dev fonts-wqy-microhei fonts-dejavu-core)
for arg in "$@"; do
  case "$arg" in
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --kill-loop) packages+=(xvfb xdotool python3) ;;
    *) echo "usage: $0 [--fuzz] [--kill-loop]" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
