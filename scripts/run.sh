#!/usr/bin/env bash
# Builds Quadrilo and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" run
bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/quadrilo" "$@"
