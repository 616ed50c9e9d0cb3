#!/usr/bin/env bash
# Builds Quadrilo with its tests and runs them all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" test
# Configured anew with the tests: a folder that run.sh configured before the
# test packages were there has none yet.
bash "$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=ON
ctest --test-dir "$root/build" --output-on-failure -j2
