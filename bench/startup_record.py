#!/usr/bin/env python3
"""Whole-process start-up with a classroom's record against an empty one.

Makes a record of 1,000,000 tasks of 30 pupils with 500 due again (by
make_record), then runs the program's start-up (startup_quadrilo, until its
main window is first painted) alternately on a data folder with that record
and on an empty one, after a few unmeasured warm-up runs, and reports the
medians of the wall time, the processor time and the peak memory, and their
ratios.

usage: startup_record.py STARTUP_QUADRILO MAKE_RECORD [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile

from startup import run_once, WARM_UP_RUNS, DEFAULT_RUNS


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__.strip().splitlines()[-1])
    program, make_record = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else DEFAULT_RUNS
    with tempfile.TemporaryDirectory() as home:
        folders = {"leer": os.path.join(home, "leer"), "Klasse": os.path.join(home, "klasse")}
        for folder in folders.values():
            os.makedirs(os.path.join(folder, "Quadrilo"))
        subprocess.run([make_record, os.path.join(folders["Klasse"], "Quadrilo", "fortschritt.sqlite"),
                        "1000000", "30", "500"], check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        envs = {name: dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=folder,
                           XDG_CONFIG_HOME=os.path.join(home, "config"))
                for name, folder in folders.items()}
        for _ in range(WARM_UP_RUNS):
            for env in envs.values():
                run_once(program, env)
        samples = {name: [] for name in envs}
        for _ in range(runs):
            for name, env in envs.items():
                samples[name].append(run_once(program, env))

    def median(name, column):
        return statistics.median(sample[column] for sample in samples[name])

    print("Start bis zum ersten gemalten Fenster, Median aus %d Läufen im Wechsel:" % runs)
    print("                         Wanduhr   Prozessorzeit   Spitzenspeicher")
    for name in ("Klasse", "leer"):
        print("  %-20s %7.1f ms   %7.1f ms      %7.1f MiB"
              % ("1.000.000 Aufgaben" if name == "Klasse" else "leerer Fortschritt",
                 median(name, 0) * 1e3, median(name, 1) * 1e3, median(name, 2) / 1024))
    print("  Verhältnis           %7.3f     %7.3f          %7.3f"
          % tuple(median("Klasse", c) / median("leer", c) for c in range(3)))


if __name__ == "__main__":
    main()
