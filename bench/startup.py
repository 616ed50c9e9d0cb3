#!/usr/bin/env python3
"""Whole-process start-up of the program against a bare Qt program.

Runs both alternately (after a few unmeasured warm-up runs), each from exec
until its main window is painted and the event loop is idle, and reports the
medians of the wall time and of the peak resident memory, and their ratios.

usage: startup.py PROGRAM_STARTUP BARE_STARTUP [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time

WARM_UP_RUNS = 3
DEFAULT_RUNS = 30


def run_once(path, env):
    """Wall time and processor time (user + system) in seconds and peak
    resident memory in KiB of one run."""
    start = time.perf_counter()
    process = subprocess.Popen([path], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit("%s endete mit Code %d" % (path, process.returncode))
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__.strip().splitlines()[-1])
    program, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else DEFAULT_RUNS
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    for _ in range(WARM_UP_RUNS):
        run_once(program, env)
        run_once(bare, env)
    samples = {program: [], bare: []}
    for _ in range(runs):
        for path in (program, bare):
            samples[path].append(run_once(path, env))

    def median(path, column):
        return statistics.median(sample[column] for sample in samples[path])

    wall, cpu, peak = ([median(path, column) for path in (program, bare)] for column in range(3))
    print("Start bis Leerlauf, Median aus %d Läufen im Wechsel (QT_QPA_PLATFORM=offscreen):" % runs)
    print("                 Wanduhr   Prozessorzeit   Spitzenspeicher")
    for name, column in (("Quadrilo", 0), ("nacktes Qt 6", 1)):
        print("  %-12s %7.1f ms   %7.1f ms      %7.1f MiB"
              % (name, wall[column] * 1e3, cpu[column] * 1e3, peak[column] / 1024))
    print("  Verhältnis   %7.3f     %7.3f          %7.3f"
          % (wall[0] / wall[1], cpu[0] / cpu[1], peak[0] / peak[1]))


if __name__ == "__main__":
    main()
