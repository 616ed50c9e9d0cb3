#!/usr/bin/env bash
# Builds the program alone (the tests are built by test.sh) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" run
bash "$root/scripts/build.sh" "$root/build" --target quadrilo
exec "$root/build/quadrilo" "$@"
