#!/usr/bin/env python3
"""The real program and its record of practice, started twice on a data folder
of its own. The first start finds a file that is no database where the record
belongs: it puts it aside as fortschritt.sqlite.defekt and starts a new
record. The second start finds that record, with tasks of two pupils and a task
due again in it, and keeps them all.

usage: progress_real_test.py PROGRAM
"""
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

# Far beyond a start on a loaded machine; the test does not time the program.
WAIT_SECONDS = 60


def fail(message):
    sys.exit("FEHLER: " + message)


def holds_open(pid, path):
    """Whether the process has the file open."""
    folder = "/proc/%d/fd" % pid
    try:
        return any(os.path.realpath(os.path.join(folder, fd)) == path for fd in os.listdir(folder))
    except OSError:
        return False


def start_until_open(program, env, record, also=lambda: True):
    """Starts the program and ends it once it holds its record open and
    `also` holds."""
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        deadline = time.monotonic() + WAIT_SECONDS
        while not (holds_open(process.pid, record) and also()):
            if process.poll() is not None:
                fail("das Programm endete vorzeitig: %s" % process.stderr.read().decode(errors="replace"))
            if time.monotonic() > deadline:
                fail("das Programm hat %s nach %d s nicht geöffnet" % (record, WAIT_SECONDS))
            time.sleep(0.05)
    finally:
        process.terminate()
        process.wait(WAIT_SECONDS)


def has_tables(record):
    """Whether the record holds its table and index, all written."""
    try:
        with sqlite3.connect("file:%s?mode=ro" % record, uri=True) as db:
            names = {row[0] for row in db.execute("SELECT name FROM sqlite_master")}
    except sqlite3.Error:
        return False
    return {"attempts", "attempts_by_pupil", "pupils", "repetitions"} <= names


def tasks(record):
    with sqlite3.connect("file:%s?mode=ro" % record, uri=True) as db:
        return db.execute("SELECT trainer, task, result FROM attempts ORDER BY id").fetchall()


def main():
    if len(sys.argv) != 2:
        fail(__doc__.strip().splitlines()[-1])
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as home:
        data = os.path.join(home, "data")
        record = os.path.join(data, "Quadrilo", "fortschritt.sqlite")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=data,
                   XDG_CONFIG_HOME=os.path.join(home, "config"))
        os.makedirs(os.path.dirname(record))
        with open(record, "wb") as damaged:
            damaged.write(b"kein Fortschritt")

        # It opens the damaged file first, then the new one in its place,
        # and is ended once that is written.
        start_until_open(program, env, os.path.realpath(record),
                         lambda: os.path.exists(record + ".defekt") and has_tables(record))
        with open(record + ".defekt", "rb") as aside:
            if aside.read() != b"kein Fortschritt":
                fail("fortschritt.sqlite.defekt hält nicht die alte Datei")
        if tasks(record) != []:
            fail("der neue Fortschritt ist nicht leer")

        with sqlite3.connect(record) as db:
            db.execute("INSERT INTO attempts (id, time, trainer, task, result, hints, solution_shown, first_mistake) "
                       "VALUES (5, '2025-03-14T10:22:05+01:00', 'Gleichungen', "
                       "'3x + 7 = 1x - 5', 'später richtig', 1, 0, '')")
            # A second pupil, chosen last, with a task and a task due again.
            db.execute("INSERT INTO pupils (id, name, chosen) VALUES (2, 'Anna Müller', 7)")
            db.execute("INSERT INTO attempts (id, time, trainer, task, result, hints, solution_shown, first_mistake, "
                       "pupil) VALUES (6, '2025-03-14T10:30:00+01:00', 'gleichungen', '2x = 4', 'offen', 0, 0, '', 2)")
            db.execute("INSERT INTO repetitions VALUES (2, 'gleichungen', 'mittel', 'gleichung 2 0 0 4', '2x = 4', 0, "
                       "20161)")
        os.remove(record + ".defekt")
        start_until_open(program, env, os.path.realpath(record))
        if os.path.exists(record + ".defekt"):
            fail("der zweite Start hat den Fortschritt beiseitegelegt")
        if tasks(record) != [("Gleichungen", "3x + 7 = 1x - 5", "später richtig"),
                             ("gleichungen", "2x = 4", "offen")]:
            fail("der zweite Start hat den Fortschritt verändert: %r" % tasks(record))
        # With two pupils it asks "Wer übt?" and keeps both, and what is due.
        with sqlite3.connect("file:%s?mode=ro" % record, uri=True) as db:
            pupils = db.execute("SELECT id, name FROM pupils ORDER BY id").fetchall()
            owners = db.execute("SELECT pupil FROM attempts ORDER BY id").fetchall()
            due = db.execute("SELECT pupil, trainer, value, step, due FROM repetitions").fetchall()
        if pupils != [(1, "Ich"), (2, "Anna Müller")] or owners != [(1,), (2,)]:
            fail("der zweite Start hat die Namen verändert: %r %r" % (pupils, owners))
        if due != [(2, "gleichungen", "gleichung 2 0 0 4", 0, 20161)]:
            fail("der zweite Start hat die fälligen Aufgaben verändert: %r" % due)
    print("Fortschritt über zwei Starts: in Ordnung")


if __name__ == "__main__":
    main()
