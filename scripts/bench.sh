#!/usr/bin/env bash
# Builds the benchmarks in their own folder and runs them: the per-call
# timings (Google Benchmark), then the whole-process start-up against bare Qt.
#   bench.sh [Google Benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" bench
bash "$root/scripts/build.sh" "$root/build-bench" -DQUADRILO_BENCH=ON -DBUILD_TESTING=OFF
echo "== Einzelaufrufe"
"$root/build-bench/bench/quadrilo_bench" "$@"
echo "== Programmstart"
python3 "$root/bench/startup.py" "$root/build-bench/bench/startup_quadrilo" "$root/build-bench/bench/startup_bare"
echo "== Programmstart mit dem Fortschritt einer Klasse"
python3 "$root/bench/startup_record.py" "$root/build-bench/bench/startup_quadrilo" "$root/build-bench/bench/make_record"
