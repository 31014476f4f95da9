#!/usr/bin/env bash
# Runs each fuzz target of a build (preset `headless-clang` or `fuzz`) for
# SECONDS, all at once, from its seed corpus (left as it is: what a run
# finds goes to a scratch folder), and fails when one crashes, leaks or
# trips a sanitizer. A crash's input is kept in BUILD_DIR/crashes/.
# usage: scripts/lint/fuzz-run.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:?usage: scripts/lint/fuzz-run.sh BUILD_DIR SECONDS}
seconds=${2:?usage: scripts/lint/fuzz-run.sh BUILD_DIR SECONDS}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/crashes"

# target, seed corpus, dictionary (none: -)
targets=(
  "save_document_fuzzer tests/fuzz/corpus tests/fuzz/save_document.dict"
  "balance_file_fuzzer tests/fuzz/corpus-balance tests/fuzz/balance_file.dict"
  "store_start_fuzzer tests/fuzz/corpus-store -"
)
pids=()
for entry in "${targets[@]}"; do
  read -r target corpus dictionary <<<"$entry"
  mkdir "$scratch/$target"
  dict=()
  [[ "$dictionary" != - ]] && dict=(-dict="$dictionary")
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="$build/crashes/$target-" \
    "${dict[@]}" "$scratch/$target" "$corpus" >"$scratch/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  read -r target _ <<<"${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$scratch/$target.log" | awk '{print $2 " runs in " $5 " s"}')
    echo "fuzz: $target: ${runs:-done}, no crash"
  else
    echo "fuzz: $target failed; its log's end:" >&2
    tail -n 40 "$scratch/$target.log" >&2
    failed=1
  fi
done
exit "$failed"
