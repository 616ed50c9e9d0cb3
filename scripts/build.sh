#!/usr/bin/env bash
# Configures (once) and builds incrementally: build.sh BUILD_DIR [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
if [[ ! -f "$dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$dir" "$@"
fi
cmake --build "$dir" -j2
