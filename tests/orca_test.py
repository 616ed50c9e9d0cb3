#!/usr/bin/env python3
"""One task per trainer with Debian's screen reader Orca listening: the real
program under Xvfb in a private D-Bus session, driven with the keyboard.
Orca's debug log records every "SPEECH OUTPUT" even without a speech server;
the test prints those lines (the transcript) and checks that what a pupil
must hear is among them, in order.

Orca speaks in the language of LANGUAGE: "de" gives its German role words
("Rahmen", "Druckknopf", "Benachrichtigung"), anything else its English ones.

usage: orca_test.py PROGRAM
"""
import fractions
import os
import re
import shutil
import signal
import subprocess
import sys
import time

from atspi_session import in_private_bus, private_bus_main
from real_x_test import Failure, WAIT_SECONDS

MAIN_TITLE = "Quadrilo"
# Orca handles each key and each event after the program sent it; a pause
# after each step lets it speak before the next one.
SETTLE_SECONDS = 0.6
KEY_PAUSE = 0.35

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")

GERMAN = os.environ.get("LANGUAGE", "").startswith("de")
# Orca's words for the roles a pupil hears.
ROLE = {"frame": "Rahmen", "notification": "Benachrichtigung", "push button": "Druckknopf"} if GERMAN else \
    {"frame": "frame", "notification": "notification", "push button": "push button"}
MINUS = "\u2212"


class Orca:
    """Orca on the session's display and accessibility bus, with preferences
    and its debug log in a folder of their own."""

    def __init__(self, display, access):
        orca = shutil.which("orca")
        if not orca:
            raise Failure("orca fehlt: Debian-Paket orca installieren (bash scripts/deps.sh test)")
        self.access = access
        folder = os.path.join(os.environ["XDG_RUNTIME_DIR"], "orca")
        os.makedirs(folder, exist_ok=True)
        self.log_path = os.path.join(folder, "debug.out")
        self.output = open(os.path.join(folder, "output.txt"), "w+b")
        self.process = subprocess.Popen([orca, "-u", folder, "--debug-file", self.log_path], env=display.env,
                                        stdin=subprocess.DEVNULL, stdout=self.output, stderr=self.output,
                                        start_new_session=True)
        deadline = time.monotonic() + WAIT_SECONDS
        while not self.registered():
            if self.process.poll() is not None:
                self.output.seek(0)
                raise Failure("Orca endete mit Code %d:\n%s"
                              % (self.process.returncode, self.output.read().decode(errors="replace")))
            if time.monotonic() > deadline:
                raise Failure("Orca meldete sich nicht binnen %d s am Barrierefreiheitsbus" % WAIT_SECONDS)
            access.pump(0.1)
        access.pump(2 * SETTLE_SECONDS)

    def registered(self):
        desktop = self.access.pyatspi.Registry.getDesktop(0)
        return any(app is not None and app.name == "orca" for app in desktop)

    def stop(self):
        """Ends Orca, which then writes the rest of its log; returns the spoken lines."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=WAIT_SECONDS / 4)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.output.close()
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return [m.group(1) for m in map(SPEECH.search, log) if m]


def expect_in_order(transcript, expected):
    """Every expected text is part of a spoken line, each after the one before."""
    line = 0
    for text in expected:
        while line < len(transcript) and text not in transcript[line]:
            line += 1
        if line == len(transcript):
            raise Failure("Orca sagte nicht (oder nicht an dieser Stelle): %r" % text)
        line += 1


def settle(access):
    access.pump(SETTLE_SECONDS)


class Listening:
    """What the pupil does and what Orca must say for it, in order."""

    def __init__(self, display, session, access):
        self.display, self.session, self.access = display, session, access
        self.expected = []

    def open(self, menu_keys, title):
        """Orca must say the window and the program's words on opening it."""
        self.display.focus(self.session.wait_for_window(MAIN_TITLE))
        settle(self.access)
        since = self.access.mark()
        self.access.keys(*menu_keys)
        self.display.focus(self.session.wait_for_window(title))
        self.access.window(title)
        self.expected.append(title + " " + ROLE["frame"])
        opening = self.access.wait_announcement("Ansage beim Öffnen", since,
                                                lambda text: text.startswith(title + ". "))
        self.expected.append(ROLE["notification"] + " " + opening)
        settle(self.access)

    def close(self, title):
        self.access.keys("Escape")
        self.session.wait_for("Fenster '%s' geschlossen" % title,
                              lambda: self.display.visible_window(title) is None)
        settle(self.access)

    def announcement(self, what, *keys, burst=False):
        """Orca must say the program's announcement after these keys."""
        since = self.access.mark()
        if burst:
            self.access.burst(*keys)
        else:
            self.access.keys(*keys)
        text = self.access.wait_announcement(what, since)
        self.expected.append(ROLE["notification"] + " " + text)
        settle(self.access)
        return text

    def type(self, text):
        """Types into the field that has the focus."""
        self.access.type_text(text)
        settle(self.access)

    def focus(self, what, keys, role, name=None, spoken=None):
        """Orca must say the control that gets the focus (by `spoken`, or its name)."""
        since = self.access.mark()
        self.access.keys(*keys)
        event = self.access.wait_focus(what, since, role, name)
        self.expected.append(spoken or event.name)
        settle(self.access)


SIDE = re.compile(r"^(-?\d+)x(?: ([+-]) (\d+))?$")


def equation_of(task):
    """A, B, C, D of the announced "Neue Gleichung: Ax + B = Cx + D"."""
    sides = task.split(": ", 1)[1].replace(MINUS, "-").split(" = ")
    numbers = []
    for side in sides:
        match = SIDE.match(side)
        if not match:
            raise Failure("Gleichung nicht lesbar: %r" % task)
        numbers += [int(match.group(1)), int((match.group(2) or "+") + (match.group(3) or "0"))]
    return numbers


def side(k, m):
    return "%dx" % k + (" + %d" % m if m > 0 else " - %d" % -m if m < 0 else "")


def signed(k, what=""):
    """The step that takes k·what away: "-5x", "+3"; "" when k is 0."""
    return "" if k == 0 else ("-%d%s" % (k, what) if k > 0 else "+%d%s" % (-k, what))


def equations(pupil):
    """A task solved by ear: the equation heard, each field named on Tab,
    the solution typed row by row, the verdict and F1 heard."""
    pupil.open(["alt+7", "g"], "Gleichungen")
    while True:
        A, B, C, D = equation_of(pupil.announcement("neue Gleichung", "alt+n"))
        if A != C:
            break
    pupil.focus("Gleichung", ["shift+Tab"], "text", "Gleichung")
    pupil.focus("Umformung", ["Tab"], "text", "Umformung, Zeile 1")
    k = A - C
    rows = [signed(C, "x"), side(k, B), "%d" % D, signed(B), "%dx" % k, "%d" % (D - B),
            ":%d" % k if k > 0 else ":(%d)" % k, "x", str(fractions.Fraction(D - B, k))]
    names = ["linke Seite, Zeile 2", "rechte Seite, Zeile 2", "Umformung, Zeile 2", "linke Seite, Zeile 3",
             "rechte Seite, Zeile 3", "Umformung, Zeile 3", "linke Seite, Zeile 4", "rechte Seite, Zeile 4"]
    for text, name in zip(rows, [None] + names):
        if name:
            pupil.focus(name, ["Tab"], "text", name)
        if text:
            pupil.type(text)
    verdict = pupil.announcement("Bewertung", "alt+p")
    if not verdict.startswith("Alles richtig."):
        raise Failure("die Lösung %r wurde nicht als richtig bewertet: %r" % (rows, verdict))
    pupil.focus("Prüfen", ["Tab"], "push button", "Prüfen", spoken="Prüfen " + ROLE["push button"])
    pupil.announcement("Hilfe", "F1")
    pupil.close("Gleichungen")


def substitution(pupil):
    title = "Einsetzungsgleichheit"
    pupil.open(["alt+7", "t", "e"], title)
    pupil.announcement("neue Terme", "alt+n")
    pupil.focus("Zelleditor", ["7"], "text", "Zeile 1, Term 1")
    # Return hands the text to the cell and goes on to the next one of the row.
    pupil.focus("Zelle nach Return", ["Return"], "table cell", "Zeile 1, Term 2: leer")
    pupil.announcement("Bewertung", "alt+p")
    pupil.focus("geprüfte Zelle", ["Left"], "table cell", spoken="Zeile 1, Term 1: 7, ")
    pupil.announcement("Hilfe", "F1")
    pupil.close(title)


FUNCTION = re.compile(r"y\(x\) =\s*(-?\d*)(x?)(?:\s*([+-]) (\d+))?\.")


def function_of(task):
    """m and c of the announced "Neue Funktion: y(x) = mx + c. …"."""
    match = FUNCTION.search(task.replace(MINUS, "-"))
    if not match:
        raise Failure("Funktion nicht lesbar: %r" % task)
    number, x, sign, c = match.groups()
    if not x:  # "y(x) = −1": a constant function, the number is c
        return 0, int(number or "0")
    m = int(number + "1") if number in ("", "-") else int(number)
    return m, int((sign or "+") + (c or "0"))


def steps(dx, dy):
    """The arrow keys from the origin to (dx | dy), one unit each."""
    return ["Right" if dx > 0 else "Left"] * abs(dx) + ["Up" if dy > 0 else "Down"] * abs(dy)


def graph(pupil):
    """A graph drawn by ear: two points of the line reached with the crosshair's grid steps."""
    title = "Graph einer lineare Funktion zeichnen"
    pupil.open(["alt+8", "f", "l", "g"], title)
    m, c = function_of(pupil.announcement("neue Funktion", "alt+f"))
    pupil.focus("Zeichenfläche", ["shift+Tab"], "canvas", spoken="Zeichenfläche")
    pupil.announcement("Fadenkreuz", "Home", *steps(0, c), burst=True)
    pupil.announcement("Markierung", "space")
    x = 1 if abs(m + c) <= 5 else -1
    pupil.announcement("Fadenkreuz", "Home", *steps(x, m * x + c), burst=True)
    pupil.announcement("Fadenkreuz", "shift+Right", "shift+Left", burst=True)
    pupil.announcement("Markierung", "Return")
    verdict = pupil.announcement("Bewertung", "alt+p")
    if verdict != "Der 1. Punkt ist richtig und 2. Punkt ist richtig":
        raise Failure("die Punkte von y = %dx + %d wurden nicht als richtig bewertet: %r" % (m, c, verdict))
    pupil.announcement("Hilfe", "F1")
    pupil.close(title)


def slope(pupil):
    title = "Steigung berechnen"
    pupil.open(["alt+8", "f", "l", "s"], title)
    pupil.announcement("neue Punkte", "alt+n")
    # Past "&Prüfen", "&Hinweis", "Lösungs&weg" and "&Neue Punkte".
    pupil.focus("Antwortfeld", ["Tab"] * 5, "text", "Steigung m")
    pupil.access.keys("1")
    pupil.announcement("Bewertung", "alt+p")
    pupil.announcement("Hilfe", "F1")
    pupil.close(title)


def drive(display, session, access):
    access.key_pause = KEY_PAUSE
    orca = Orca(display, access)
    pupil = Listening(display, session, access)
    try:
        for task in (equations, substitution, graph, slope):
            task(pupil)
        display.close(session.wait_for_window(MAIN_TITLE))
    finally:
        transcript = orca.stop()
        print("Orca sprach:")
        for line in transcript:
            print("  " + line)
    expect_in_order(transcript, pupil.expected)


# What CTest counts as a skipped test.
SKIPPED = 77


def main():
    # Orca runs once per user: beside a screen reader in use it would not start.
    running = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    if running.stdout.split() and not in_private_bus():
        print("übersprungen: Orca läuft schon für diesen Benutzer (PID %s)" % " ".join(running.stdout.split()))
        return SKIPPED
    return private_bus_main(drive, "Orca sprach, was ein Schüler hören muss")


if __name__ == "__main__":
    sys.exit(main())
