#!/usr/bin/env python3
"""Whole-process start-up of the program against a bare Qt program.

Runs both alternately (after a few unmeasured warm-up runs), each from exec
until its main window is first painted, and reports the medians of the wall
time, the processor time and the peak resident memory, and their ratios; then
the median of the pairs' own ratios, which a load that changes during the
runs moves less than it moves the medians of either program; then the
instructions of one run of each counted by valgrind's callgrind (when
valgrind is installed). Both run on Qt's offscreen platform, or on the one
QUADRILO_BENCH_PLATFORM names (xcb under Xvfb: DISPLAY set).

usage: startup.py PROGRAM_STARTUP BARE_STARTUP [RUNS]
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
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
    platform = os.environ.get("QUADRILO_BENCH_PLATFORM", "offscreen")
    env = dict(os.environ, QT_QPA_PLATFORM=platform)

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
    print("Start bis zum ersten gemalten Fenster, Median aus %d Läufen im Wechsel (QT_QPA_PLATFORM=%s):"
          % (runs, platform))
    print("                 Wanduhr   Prozessorzeit   Spitzenspeicher")
    for name, column in (("Quadrilo", 0), ("nacktes Qt 6", 1)):
        print("  %-12s %7.1f ms   %7.1f ms      %7.1f MiB"
              % (name, wall[column] * 1e3, cpu[column] * 1e3, peak[column] / 1024))
    print("  Verhältnis   %7.3f     %7.3f          %7.3f"
          % (wall[0] / wall[1], cpu[0] / cpu[1], peak[0] / peak[1]))

    def paired(column):
        return statistics.median(a[column] / b[column] for a, b in zip(samples[program], samples[bare]))

    print("  je Paar      %7.3f     %7.3f          %7.3f   (Median der Verhältnisse der Paare)"
          % (paired(0), paired(1), paired(2)))
    if shutil.which("valgrind"):
        counted = [instructions(path, env) for path in (program, bare)]
        print("Befehle (callgrind): Quadrilo %.1f M, nacktes Qt 6 %.1f M, Verhältnis %.3f"
              % (counted[0] / 1e6, counted[1] / 1e6, counted[0] / counted[1]))


def instructions(path, env):
    """The instructions the program's own process executes, counted by
    callgrind: a process it forks (under xcb one that does not exec) is
    counted apart and not taken."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out.%p")
        process = subprocess.Popen(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, path], env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   text=True)
        _, errors = process.communicate()
        if process.returncode != 0:
            sys.exit("valgrind %s endete mit Code %d" % (path, process.returncode))
        # valgrind runs the program in its own process: the same id.
        counted = re.search(r"==%d== Collected : (\d+)" % process.pid, errors)
        return int(counted.group(1))


if __name__ == "__main__":
    main()
