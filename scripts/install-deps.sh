#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, and only what is
# missing: on a machine that has everything it checks and returns at once.
# `install-deps.sh web` also installs what the browser build needs.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  nlohmann-json3-dev libglm-dev libopenal-dev
  libsdl2-dev libgles-dev libegl-dev libgl-dev libgl1-mesa-dri libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
)
# The browser build (./run web, ./run web-build) adds its compiler and the
# font subsetter.
if [[ "${1:-}" == "web" ]]; then
  packages+=(emscripten python3-fonttools)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else
    echo "install-deps: missing packages (${missing[*]}) and not root; install them and run again" >&2
    exit 1
  fi
else
  SUDO=
fi

echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
