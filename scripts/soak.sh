#!/usr/bin/env bash
# ./run soak [--hours H]: the monkey plays for H game hours (default 24)
# against a file store, after the greedy bot has played the tutorial on it,
# twice. First with the developer's coin button, which keeps the office
# buying, levelling and climbing floors; then, on a second copy of the
# tutorial's store, without it: a player with no plan soon spends every coin
# and leaves the whole staff Angry, and the office must still never stand
# stuck for more than 20 game seconds. The simulator checks the invariants
# after each game hour and prints one line per hour; at the end each store
# must load in deskwork-save. Run from the top folder once desktop-release
# is built (./run does both).
set -euo pipefail

hours=24
while (($# > 0)); do
  case "$1" in
    --hours)
      (($# >= 2)) || { echo "usage: ./run soak [--hours H]" >&2; exit 2; }
      hours=$2
      shift 2
      ;;
    *) echo "usage: ./run soak [--hours H]" >&2; exit 2 ;;
  esac
done
if ! [[ "$hours" =~ ^[0-9]+$ ]] || ((10#$hours < 1)); then
  echo "run soak: --hours needs a whole number of game hours, at least 1, not \"$hours\"" >&2
  exit 2
fi
hours=$((10#$hours))

programs=build/desktop-release/src/platform
out=build/soak
mkdir -p "$out"
rm -f "$out"/store.json* "$out"/store-plain.json*

"$programs/headless/deskwork-sim" --bot greedy --seconds 300 --store "$out/store.json" --clock 2024-05-01T09:00:00 \
  >"$out/tutorial.log" 2>&1
cp "$out/store.json" "$out/store-plain.json"

# monkey NAME STORE [--dev]: one monkey run on STORE, its transcript in NAME.log.
monkey() {
  local name=$1 store=$2
  shift 2
  local start=$SECONDS status
  echo "run soak: the monkey $name"
  set +e
  "$programs/headless/deskwork-sim" --monkey 1 --seconds $((hours * 3600)) --store "$store" \
    --clock 2024-05-01T09:05:00 --invariants "$@" 2>&1 | tee "$out/$name.log" | grep --line-buffered '^invariants:'
  status=${PIPESTATUS[0]}
  set -e
  local wall=$((SECONDS - start))
  if ((status != 0)); then
    echo "run soak: FAILED (status $status); the whole run is in $out/$name.log" >&2
    exit 1
  fi
  # The store as a player's machine would hold it: its Profile through deskwork-save.
  if ! python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["Profile"])' "$store" |
    "$programs/tools/deskwork-save" >/dev/null 2>"$out/save.log"; then
    echo "run soak: FAILED: deskwork-save cannot load the stored profile ($out/save.log)" >&2
    exit 1
  fi
  echo "run soak: $name: $hours game hours in ${wall} s of wall time, $((hours * 3600 / (wall > 0 ? wall : 1))) game s per wall s, $(grep -c 'dances to cheer the office up' "$out/$name.log") rescues of a stuck office; the store loads in deskwork-save"
}

monkey with-coin-button "$out/store.json" --dev
monkey without-coin-button "$out/store-plain.json"
