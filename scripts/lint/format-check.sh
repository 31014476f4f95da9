#!/usr/bin/env bash
# Lists the C++ files whose formatting differs from .clang-format's and
# fails when there is one; `--fix` formats them in place instead.
# `-j N` sets how many clang-format run at once.
set -euo pipefail
cd "$(dirname "$0")/../.."

jobs=$(nproc 2>/dev/null || echo 2)
fix=false
while (($# > 0)); do
  case "$1" in
    -j) jobs=$2; shift 2 ;;
    --fix) fix=true; shift ;;
    *) echo "usage: scripts/lint/format-check.sh [-j N] [--fix]" >&2; exit 2 ;;
  esac
done

# Every C++ source and header the repository keeps (none is third-party).
files() { git ls-files -z -- '*.cpp' '*.h'; }

if $fix; then
  files | xargs -0 -r -P "$jobs" -n 16 clang-format -i
  exit 0
fi

# One file: its name when clang-format would change it.
differs() { clang-format "$1" | cmp -s - "$1" || echo "$1"; }
export -f differs
unformatted=$(files | xargs -0 -r -P "$jobs" -I{} bash -c 'differs "$1"' _ {} | sort)
if [[ -n "$unformatted" ]]; then
  echo "$unformatted"
  echo "format-check: $(wc -l <<<"$unformatted") files differ from .clang-format; scripts/lint/format-check.sh --fix formats them" >&2
  exit 1
fi
