#!/usr/bin/env bash
# Makes the AppStream screenshot, packaging/linux/screenshots/office.png:
# deskwork-snap plays office.txt on a copy of office-preferences.json (a
# profile just after the tutorial, with coins to spend) at 720 x 1280.
# Run it again when the office's look changes, and commit the picture.
set -euo pipefail
cd "$(dirname "$0")/.."

shots=packaging/linux/screenshots
cmake --preset desktop-release >/dev/null
cmake --build --preset desktop-release --target deskwork-snap
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$shots/office-preferences.json" "$work/preferences.json"
sed "s#SHOT#$work/office.png#" "$shots/office.txt" >"$work/office.txt"
build/desktop-release/src/platform/sdl/deskwork-snap --store "$work/preferences.json" --size 720x1280 \
  --clock 2024-05-01T14:31:00+02:00 --script "$work/office.txt" >/dev/null
cp "$work/office.png" "$shots/office.png"
echo "make-screenshot: $shots/office.png"
