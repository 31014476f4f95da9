#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, and only what is
# missing: on a machine that has everything it checks and returns at once.
# `install-deps.sh web` also installs what the browser build needs;
# `install-deps.sh browser` that and the browser test's: Chromium, Node.js
# with npm, and the test's npm packages (`npm ci` when they are missing or
# do not match the lockfile); `install-deps.sh lint` the checks' clang,
# clang-tidy, clang-format and clang's sanitizer and fuzzer runtimes.
set -euo pipefail
cd "$(dirname "$0")/.."

web=false
browser=false
lint=false
case "${1:-}" in
  web) web=true ;;
  browser) web=true browser=true ;;
  lint) lint=true ;;
  "") ;;
  *) echo "usage: scripts/install-deps.sh [web | browser | lint]" >&2; exit 2 ;;
esac

packages=(
  cmake ninja-build g++ pkg-config
  nlohmann-json3-dev libglm-dev libopenal-dev libxxhash-dev
  libsdl2-dev libgles-dev libegl-dev libgl-dev libgl1-mesa-dri libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  # The icon is drawn at build time (rsvg-convert); the packaging tests and
  # `./run package` check the launcher entry and the metainfo, make the .deb
  # with CPack (its dependency list comes from dpkg-shlibdeps, with file; its
  # build flags from dpkg-buildflags) and lint it.
  librsvg2-bin python3 desktop-file-utils appstream dpkg-dev file lintian
)
# The browser build (./run web, ./run web-build) adds its compiler; the
# browser test adds the browser.
$web && packages+=(emscripten)
$browser && packages+=(chromium)
$lint && packages+=(clang clang-tidy clang-format libclang-rt-14-dev)

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
# Node.js may come from elsewhere than Debian (with its own npm): any will do.
if $browser; then
  command -v node >/dev/null 2>&1 || missing+=(nodejs)
  command -v npm >/dev/null 2>&1 || missing+=(npm)
fi

if ((${#missing[@]} > 0)); then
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
fi

if $browser; then
  # The lockfile's digest, kept beside the packages it installed, tells a
  # stale install from a current one.
  lock=tests/browser/package-lock.json
  stamp=tests/browser/node_modules/.installed-lock.sha256
  digest=$(sha256sum "$lock" | cut -d' ' -f1)
  if [[ ! -f $stamp || $(<"$stamp") != "$digest" ]]; then
    echo "install-deps: npm ci in tests/browser"
    (cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)
    echo "$digest" >"$stamp"
  fi
fi
