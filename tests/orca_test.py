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
        if role is None:
            event = self.access.wait_event("Fokus auf %s" % what, since,
                                           lambda e: e.kind == "object:state-changed:focused" and e.detail1 == 1
                                           and e.name == name)
        else:
            event = self.access.wait_focus(what, since, role, name)
        self.expected.append(spoken or event.name)
        settle(self.access)

    def tab_until(self, what, key, role, name=None):
        """Presses the key until the control has the focus; Orca must say it."""
        for _ in range(10):
            since = self.access.mark()
            self.access.keys(key)
            event = self.access.wait_event("Fokus nach %s" % key, since,
                                           lambda e: e.kind == "object:state-changed:focused" and e.detail1 == 1)
            settle(self.access)
            if event.role == role and (name is None or event.name == name):
                self.expected.append(event.name)
                return
        raise Failure("%s erreicht %s nicht" % (key, what))

    def announcement_and_focus(self, what, keys, role, name):
        """A new task: Orca must say the announcement and the control the focus went to."""
        since = self.access.mark()
        self.access.keys(*keys)
        text = self.access.wait_announcement(what, since)
        self.access.wait_focus("Fokus nach %s" % what, since, role, name)
        self.expected.append(ROLE["notification"] + " " + text)
        settle(self.access)
        return text


# What the program says in words, back to numbers: "minus 19 Neuntel" is -19/9.
DENOMINATORS = {"Halb": 2, "Halbe": 2, "Drittel": 3, "Viertel": 4, "Fünftel": 5, "Sechstel": 6, "Siebtel": 7,
                "Achtel": 8, "Neuntel": 9, "Zehntel": 10, "Elftel": 11, "Zwölftel": 12}
NUMBER = r"(?:minus )?(?:\d+(?:,\d+)?(?: durch \d+| (?:%s))?|ein (?:%s))" % ("|".join(DENOMINATORS),
                                                                             "|".join(DENOMINATORS))


def number(words):
    """The value of a number in words: "minus 3", "ein Drittel", "5 Halbe", "19 durch 31"."""
    words = words.strip()
    sign = -1 if words.startswith("minus ") else 1
    words = words[len("minus "):] if sign < 0 else words
    parts = words.split(" ")
    numerator = fractions.Fraction(1 if parts[0] == "ein" else parts[0].replace(",", "."))
    if len(parts) == 3 and parts[1] == "durch":
        return sign * numerator / int(parts[2])
    if len(parts) == 2:
        return sign * numerator / DENOMINATORS[parts[1]]
    return sign * numerator


def typed(value):
    """A fraction as a pupil types it: "3", "-3/4"."""
    return str(value.numerator) if value.denominator == 1 else "%d/%d" % (value.numerator, value.denominator)


POINT = re.compile(r"x gleich (%s), y gleich (%s)" % (NUMBER, NUMBER))


def points_of(text):
    """The points a text names, "Punkt x gleich 1, y gleich minus 4", as pairs of fractions."""
    return [(number(x), number(y)) for x, y in POINT.findall(text)]


SIDE = re.compile(r"^(minus )?(\d+) x(?: (\+|minus) (\d+))?$")


def equation_of(task):
    """A, B, C, D of the announced "Neue Gleichung: 13 x minus 8 = 14 x + 37"."""
    numbers = []
    for part in task.split(": ", 1)[1].rstrip(".").split(" = "):
        match = SIDE.match(part)
        if not match:
            raise Failure("Gleichung nicht lesbar: %r" % task)
        minus, k, sign, m = match.groups()
        numbers += [-int(k) if minus else int(k), (-1 if sign == "minus" else 1) * int(m or "0")]
    return numbers


def shown_side(k, m):
    """A side as the field of the equation holds it, each minus "−": "13x − 8"."""
    text = ("%dx" % k).replace("-", MINUS)
    return text + (" + %d" % m if m > 0 else " %s %d" % (MINUS, -m) if m < 0 else "")


def side(k, m):
    return "%dx" % k + (" + %d" % m if m > 0 else " - %d" % -m if m < 0 else "")


def signed(k, what=""):
    """The step that takes k·what away: "-5x", "+3"; "" when k is 0."""
    return "" if k == 0 else ("-%d%s" % (k, what) if k > 0 else "+%d%s" % (-k, what))


def field_text(pupil, title, name):
    """What a screen reader reads in the field of that name."""
    for inner in pupil.access.descendants(pupil.access.window(title)):
        if inner.name == name and inner.getRoleName() == "text":
            return inner.queryText().getText(0, -1)
    raise Failure("kein Feld %r" % name)


def equations(pupil):
    """A task solved by ear: the equation heard whole, each field named on Tab,
    the solution typed row by row, the verdict and F1 heard. Then a field
    typed into and left is heard whole on coming back, and so is a step the
    worked solution wrote."""
    title = "Gleichungen"
    pupil.open(["alt+7", "g"], title)
    while True:
        A, B, C, D = equation_of(pupil.announcement("neue Gleichung", "alt+n"))
        if A != C:
            break
    pupil.focus("Gleichung", ["shift+Tab"], "text", "Gleichung")
    # The whole equation, its last sign too.
    pupil.expected.append(shown_side(A, B) + " = " + shown_side(C, D))
    pupil.focus("Umformung", ["Tab"], "text", "Umformung, Zeile 1")
    k = A - C
    rows = [signed(C, "x"), side(k, B), "%d" % D, signed(B), "%dx" % k, "%d" % (D - B),
            ":%d" % k if k > 0 else ":(%d)" % k, "x", typed(fractions.Fraction(D - B, k))]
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

    # A new task puts the focus on the first field; typed, left and come back to, it is heard whole.
    pupil.announcement("neue Gleichung", "alt+n")
    pupil.type("5x + 30")
    pupil.focus("linke Seite", ["Tab"], "text", "linke Seite, Zeile 2")
    pupil.focus("Umformung", ["shift+Tab"], "text", "Umformung, Zeile 1")
    pupil.expected.append("5x + 30")
    # The worked solution writes every row; its division step is heard whole too.
    pupil.announcement("Lösungsweg", "alt+w")
    pupil.focus("Umformung, Zeile 3", ["Tab"] * 6, "text", "Umformung, Zeile 3")
    pupil.expected.append(field_text(pupil, title, "Umformung, Zeile 3"))
    pupil.close(title)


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


FUNCTION = re.compile(r"y von x = ?(minus )?(\d*) ?(x?)(?: ?(\+|minus) (\d+))?\.")


def function_of(task):
    """m and c of the announced "Neue Funktion: y von x = minus 4 x + 2. …"."""
    match = FUNCTION.search(task)
    if not match:
        raise Failure("Funktion nicht lesbar: %r" % task)
    minus, digits, x, sign, c = match.groups()
    if not x:  # "y von x = minus 1": a constant function, the number is c
        return 0, (-1 if minus else 1) * int(digits or "0")
    m = (-1 if minus else 1) * int(digits or "1")
    return m, (-1 if sign == "minus" else 1) * int(c or "0")


def steps(dx, dy):
    """The arrow keys from the origin to (dx | dy), one unit each."""
    return ["Right" if dx > 0 else "Left"] * abs(dx) + ["Up" if dy > 0 else "Down"] * abs(dy)


CANVAS = "Zeichenfläche. Fadenkreuz bei x 0, y 0. Pfeiltasten bewegen, Leertaste markiert."


def graph(pupil):
    """A graph drawn by ear: two points of the line reached with the
    crosshair's grid steps; a third point refused, the second taken back and
    marked again."""
    title = "Graph einer lineare Funktion zeichnen"
    pupil.open(["alt+8", "f", "l", "g"], title)
    # The new task puts the focus on the drawing, which says where the crosshair is.
    m, c = function_of(pupil.announcement_and_focus("neue Funktion", ["alt+f"], "canvas", CANVAS))
    pupil.announcement("Fadenkreuz", "Home", *steps(0, c), burst=True)
    pupil.announcement("Markierung", "space")
    x = 1 if abs(m + c) <= 5 else -1
    pupil.announcement("Fadenkreuz", "Home", *steps(x, m * x + c), burst=True)
    pupil.announcement("Fadenkreuz", "shift+Right", "shift+Left", burst=True)
    pupil.announcement("Markierung", "Return")
    refused = pupil.announcement("dritter Punkt", "space")
    if not refused.startswith("Es sind schon zwei Punkte markiert."):
        raise Failure("ein dritter Punkt wurde nicht abgelehnt: %r" % refused)
    taken = pupil.announcement("Rücktaste", "BackSpace")
    if not taken.endswith("zurückgenommen."):
        raise Failure("die Rücktaste nahm keinen Punkt zurück: %r" % taken)
    pupil.announcement("Markierung", "Return")
    verdict = pupil.announcement("Bewertung", "alt+p")
    if verdict != "Der erste Punkt ist richtig und zweite Punkt ist richtig":
        raise Failure("die Punkte von y = %dx + %d wurden nicht als richtig bewertet: %r" % (m, c, verdict))
    pupil.announcement("Hilfe", "F1")
    pupil.close(title)


def function_equation(pupil):
    """Slope and intercept read off by ear: the crosshair says when it stands on the line."""
    title = "Funktionsgleichung linearer Funktionen"
    pupil.open(["alt+8", "f", "l", "f"], title)
    while True:
        task = pupil.announcement("neuer Graph", "alt+g")
        found = points_of(task)
        if len(found) == 2:
            break
    (x0, c), (x1, y1) = found
    m = (y1 - c) / (x1 - x0)
    # Past "y-Achsenabschnitt" and the other controls to the drawing.
    pupil.tab_until("Zeichenfläche", "Tab", "canvas")
    on_line = pupil.announcement("Fadenkreuz", "Home", *steps(0, int(c)), burst=True)
    if not on_line.endswith("auf der Geraden"):
        raise Failure("das Fadenkreuz auf (0 | %s) ist nicht auf der Geraden: %r" % (c, on_line))
    pupil.tab_until("Steigung", "shift+Tab", "text", "Steigung m")
    pupil.type(typed(m))
    pupil.access.keys("Tab")
    pupil.type(typed(c))
    verdict = pupil.announcement("Bewertung", "alt+p")
    if "falsch" in verdict:
        raise Failure("m = %s, c = %s wurden nicht als richtig bewertet: %r" % (m, c, verdict))
    pupil.close(title)


def two_points(pupil):
    title = "Von zwei Punkten zu linearen Funktionen"
    pupil.open(["alt+8", "f", "l", "p"], title)
    (px, py), (qx, qy) = points_of(pupil.announcement_and_focus("neue Punkte", ["alt+n"], "text", "Steigung m"))
    m = (qy - py) / (qx - px)
    pupil.type(typed(m))
    pupil.access.keys("Tab")
    pupil.type(typed(py - m * px))
    verdict = pupil.announcement("Bewertung", "alt+p")
    if "falsch" in verdict:
        raise Failure("die Gerade durch P und Q wurde nicht als richtig bewertet: %r" % verdict)
    pupil.close(title)


def proportional(pupil):
    """Drawing and reading off by turns; a new task never leaves the focus on
    "Schließen", so Space on the drawing marks a point and the window stays."""
    title = "Proportionale Funktionen"
    pupil.open(["alt+8", "f", "p"], title)
    task = pupil.announcement_and_focus("neue Funktion", ["alt+a"], "canvas", CANVAS)
    # "y von x = 5 Halbe x.", "y von x = minus x.", "y von x = x."
    match = re.search(r"y von x = (.*?) ?x\.", task)
    if not match or (match.group(1) not in ("", "minus") and not re.fullmatch(NUMBER, match.group(1))):
        raise Failure("Funktion nicht lesbar: %r" % task)
    factor = match.group(1)
    m = 1 if factor == "" else -1 if factor == "minus" else number(factor)
    m = fractions.Fraction(m)
    pupil.announcement("Fadenkreuz", "Home", *steps(m.denominator, m.numerator), burst=True)
    pupil.announcement("Markierung", "space")
    verdict = pupil.announcement("Bewertung", "alt+p")
    if verdict != "Der Punkt ist richtig":
        raise Failure("der Punkt von y = %s x wurde nicht als richtig bewertet: %r" % (m, verdict))
    (x0, y0), (x1, y1) = points_of(pupil.announcement_and_focus("neuer Graph", ["alt+a"], "text", "Steigung m"))
    pupil.type(typed((y1 - y0) / (x1 - x0)))
    pupil.announcement("Bewertung", "alt+p")
    # The field goes with the next drawing task: the focus goes on to the drawing.
    pupil.announcement_and_focus("neue Funktion", ["alt+a"], "canvas", None)
    pupil.announcement("Markierung", "space")
    if pupil.display.visible_window(title) is None:
        raise Failure("die Leertaste auf der Zeichenfläche schloss das Fenster")
    pupil.close(title)


def slope(pupil):
    title = "Steigung berechnen"
    pupil.open(["alt+8", "f", "l", "s"], title)
    (px, py), (qx, qy) = points_of(pupil.announcement_and_focus("neue Punkte", ["alt+n"], "text", "Steigung m"))
    pupil.type(typed((qy - py) / (qx - px)))
    # Past "Schließen" to the difference quotient.
    pupil.focus("Zähler", ["Tab"] * 2, "text", "Zähler")
    pupil.type(typed(qy - py))
    pupil.focus("Nenner", ["Tab"], "text", "Nenner")
    pupil.type(typed(qx - px))
    verdict = pupil.announcement("Bewertung", "alt+p")
    if "falsch" in verdict:
        raise Failure("die Steigung wurde nicht als richtig bewertet: %r" % verdict)
    pupil.announcement("Hilfe", "F1")
    pupil.close(title)


def intercept(pupil):
    title = "y-Achsenabschnitt berechnen"
    pupil.open(["alt+8", "f", "l", "a"], title)
    task = pupil.announcement_and_focus("neue Punkte", ["alt+n"], "text", "y-Achsenabschnitt c")
    (px, py), (qx, qy) = points_of(task)
    m = (qy - py) / (qx - px)
    pupil.type(typed(py - m * px))
    verdict = pupil.announcement("Bewertung", "alt+p")
    if "falsch" in verdict:
        raise Failure("der y-Achsenabschnitt wurde nicht als richtig bewertet: %r" % verdict)
    pupil.close(title)


def dialogs(pupil):
    """The settings and the worksheet dialog: Tab walks every control once and
    comes round; a list says its value when focused and when changed."""
    access = pupil.access
    title = "Voreinstellungen"
    pupil.display.focus(pupil.session.wait_for_window(MAIN_TITLE))
    settle(access)
    since = access.mark()
    access.keys("alt+v")
    pupil.display.focus(pupil.session.wait_for_window(title))
    access.wait_focus("die Größe", since, "combo box", "100 %")
    pupil.expected.append("Größe der Fenster: 100 %")
    settle(access)
    access.keys("Down")
    settle(access)
    pupil.expected.append("125 %")
    access.keys("Up")
    settle(access)
    # Round the dialog once: every control heard once, then the list again.
    reached = []
    for _ in range(12):
        since = access.mark()
        access.keys("Tab")
        event = access.wait_event("Fokus nach Tab", since,
                                  lambda e: e.kind == "object:state-changed:focused" and e.detail1 == 1)
        settle(access)
        if event.role == "combo box":
            pupil.expected.append("Größe der Fenster: 100 %")
            break
        if event.name in reached:
            raise Failure("Tab erreicht %r zweimal vor der Größe: %r" % (event.name, reached))
        reached.append(event.name)
        pupil.expected.append(event.name)
    else:
        raise Failure("Tab kommt nicht zur Größe zurück: %r" % reached)
    if "Gleichungen: nur ganzzahlige Lösungen" not in reached or "Abbrechen" not in reached:
        raise Failure("Tab erreicht nicht alle Schalter und Knöpfe: %r" % reached)
    pupil.close(title)

    title = "Arbeitsblatt drucken"
    pupil.display.focus(pupil.session.wait_for_window(MAIN_TITLE))
    settle(access)
    for _ in range(16):
        since = access.mark()
        access.keys("Tab")
        event = access.wait_event("Fokus", since, lambda e: e.kind == "object:state-changed:focused" and e.detail1)
        if event.name == "Arbeitsblatt drucken …":
            break
    since = access.mark()
    access.keys("space")
    pupil.display.focus(pupil.session.wait_for_window(title))
    first = access.wait_focus("die Trainerliste", since, "combo box")
    pupil.expected.append("Trainer: " + first.name)
    settle(access)
    # Round the dialog once: every control heard once, then the trainer list again.
    reached = []
    for _ in range(16):
        since = access.mark()
        access.keys("Tab")
        event = access.wait_event("Fokus nach Tab", since,
                                  lambda e: e.kind == "object:state-changed:focused" and e.detail1 == 1)
        settle(access)
        if event.role == "combo box" and event.name == first.name:
            pupil.expected.append("Trainer: " + first.name)
            break
        if event.name in reached:
            raise Failure("Tab erreicht %r zweimal: %r" % (event.name, reached))
        reached.append(event.name)
        pupil.expected.append(event.name)
    else:
        raise Failure("Tab kommt nicht zur Trainerliste zurück: %r" % reached)
    since = access.mark()
    access.keys("Down")
    changed = access.wait_event("neuer Trainer", since,
                                lambda e: e.kind == "object:property-change:accessible-name"
                                and e.role == "combo box" and e.name != first.name)
    pupil.expected.append(changed.name)
    settle(access)
    pupil.close(title)


def drive(display, session, access):
    access.key_pause = KEY_PAUSE
    orca = Orca(display, access)
    pupil = Listening(display, session, access)
    try:
        for task in (equations, substitution, graph, function_equation, two_points, proportional, slope, intercept,
                     dialogs):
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
