#!/usr/bin/env bash
# Configures and builds incrementally: build.sh BUILD_DIR [--target NAME] [cmake options...]
# Configures when the folder has no build yet or options are given; builds
# only the named target, or everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
target=()
if [[ ${1:-} == --target ]]; then
  target=(--target "$2")
  shift 2
fi
if [[ ! -f "$dir/CMakeCache.txt" || $# -gt 0 ]]; then
  cmake -S "$root" -B "$dir" "$@"
fi
cmake --build "$dir" -j2 "${target[@]}"
