#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy's checks) over every translation unit of a
# build's compile_commands.json, N at once, and fails on any finding.
# usage: scripts/lint/tidy.sh [-j N] BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."

jobs=$(nproc 2>/dev/null || echo 2)
if [[ "${1:-}" == -j ]]; then jobs=$2; shift 2; fi
build=${1:?usage: scripts/lint/tidy.sh [-j N] BUILD_DIR}
[[ -f "$build/compile_commands.json" ]] || { echo "tidy: no $build/compile_commands.json; configure the build first" >&2; exit 2; }

# The build is GCC's: clang does not know some of its warning options.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option >"$log" 2>&1 || status=$?
# Each finding once, though a header's is found by every file that includes
# it (run-clang-tidy colours its output whether or not it goes to a terminal).
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^[^ ].*: (warning|error): ' | sort -u || true)
if ((status != 0)) || [[ -n "$findings" ]]; then
  if [[ -n "$findings" ]]; then echo "$findings"; else cat "$log"; fi
  echo "tidy: $(grep -c . <<<"$findings") findings; see .clang-tidy" >&2
  exit 1
fi
echo "tidy: no findings in $(grep -c '"file"' "$build/compile_commands.json") files"
