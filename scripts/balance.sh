#!/usr/bin/env bash
# ./run balance [--hours H] [--bot NAME] [--balance FILE ...]: a bot plays a
# fresh profile with each balance file (the built-in balance when none is
# given; `--balance built-in` names it beside files), all runs at once; then the summary table of the runs side by side
# and balance.svg, every run's curves on one chart. Run from the top folder
# once desktop-release is built (./run does both).
set -euo pipefail

usage() {
  echo "usage: ./run balance [--hours H] [--bot NAME] [--balance FILE ...]" >&2
  exit 2
}

hours=24
bot=greedy
balances=()
while (($# > 0)); do
  (($# >= 2)) || usage
  case "$1" in
    --hours) hours=$2 ;;
    --bot) bot=$2 ;;
    --balance) balances+=("$2") ;;
    *) usage ;;
  esac
  shift 2
done
if ! [[ "$hours" =~ ^[0-9]+([.][0-9]+)?$ ]] || [[ "$hours" =~ ^0+([.]0+)?$ ]]; then
  echo "run balance: --hours needs a number of game hours above 0, not \"$hours\"" >&2
  exit 2
fi
seconds=$(awk -v hours="$hours" 'BEGIN { printf "%.0f", hours * 3600 }')

programs=build/desktop-release/src/platform/headless
out=build/balance
mkdir -p "$out"
rm -f "$out"/*.csv "$out"/*.log

# One run per balance file; the built-in balance is the run without one.
labels=()
options=()
if ((${#balances[@]} == 0)); then
  labels=("built-in")
  options=("")
else
  for balance in "${balances[@]}"; do
    labels+=("$balance")
    if [[ "$balance" == built-in ]]; then options+=(""); else options+=("$balance"); fi
  done
fi

pids=()
for i in "${!labels[@]}"; do
  run=(--bot "$bot" --seconds "$seconds" --clock 2024-05-01T09:00:00 --seed 1 --report "$out/$i.csv")
  [[ -n "${options[$i]}" ]] && run+=(--balance "${options[$i]}")
  "$programs/deskwork-sim" "${run[@]}" >"$out/$i.log" 2>&1 &
  pids+=($!)
done

reports=()
failed=0
for i in "${!labels[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "run balance: the run of ${labels[$i]} failed; its last lines ($out/$i.log):" >&2
    tail -n 5 "$out/$i.log" >&2
    failed=1
    continue
  fi
  # A balance file the game cannot read says so in its log and plays the built-in balance.
  grep -h "^The balance file can't be read" "$out/$i.log" | sed "s|^|${labels[$i]}: |" >&2 || true
  reports+=("${labels[$i]}=$out/$i.csv")
done
((failed == 0)) || exit 1

"$programs/deskwork-report" --svg balance.svg "${reports[@]}"
echo "run balance: $bot for $hours game hours; the chart is balance.svg, the reports and logs are in $out/"
