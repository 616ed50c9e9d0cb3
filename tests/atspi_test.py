#!/usr/bin/env python3
"""Drives every trainer of the real program with the keyboard, as a blind
pupil with a screen reader would, and checks what reaches the screen reader
over AT-SPI: the roles that let it read each window whole, the focus, and the
names of what has it.

Each trainer and mode: a new task, an answer, the check, all with the
keyboard; the task and the verdict must each be announced once, in words
and with "−" for minus.

usage: atspi_test.py PROGRAM
"""
import re
import sys

from atspi_session import private_bus_main
from real_x_test import Failure

MAIN_TITLE = "Quadrilo"
# How long an announcement may take to follow another of the same keys.
ANNOUNCEMENT_PAUSE = 0.3


def expect(what, actual, expected):
    if actual != expected:
        raise Failure("%s: %r statt %r" % (what, actual, expected))


def open_trainer(display, session, access, menu_keys, title):
    """Opens a trainer through the menu; returns its X window and its accessible."""
    main = session.wait_for_window(MAIN_TITLE)
    display.focus(main)
    access.keys(*menu_keys)
    window = session.wait_for_window(title)
    display.focus(window)
    return window, access.window(title)


def close_trainer(display, session, access, title):
    access.keys("Escape")
    session.wait_for("Fenster '%s' nach Escape geschlossen" % title,
                     lambda: display.visible_window(title) is None)


def expect_one_window(access, trainer, title):
    """The trainer is a window, and nothing inside it is one, so that a
    screen reader's review of the window covers all of it."""
    expect("Rolle des Fensters '%s'" % title, trainer.getRoleName(), "frame")
    for inner in access.descendants(trainer):
        if inner.getRoleName() in ("frame", "dialog", "window"):
            raise Failure("'%s' enthält ein eigenes Fenster: [%s | %s]" % (title, inner.getRoleName(), inner.name))


def expect_opening(access, since, title, start):
    """The trainer opened says its title, then `start`, and where help is."""
    opening = access.wait_announcement("Ansage beim Öffnen von '%s'" % title, since,
                                       lambda text: text.startswith(title + ". "))
    expect_startswith("Ansage beim Öffnen", opening, "%s. %s" % (title, start))
    if not opening.endswith(" Hilfe mit F1."):
        raise Failure("Ansage beim Öffnen ohne F1: %r" % opening)
    access.pump(2 * ANNOUNCEMENT_PAUSE)
    return opening


def expect_help(access, task_start):
    """F1 says the task, the latest verdict and the keys, in one announcement."""
    text = announced(access, "F1", "F1")
    expect_startswith("Hilfe auf F1", text, task_start)
    for part in ("Tasten: ", "Alt+P: Prüfen", "F1: diese Hilfe"):
        if part not in text:
            raise Failure("Hilfe auf F1 ohne %r: %r" % (part, text))
    return text


def open_with_task(display, session, access, menu_keys, title, key, start, opening=None):
    """Opens a trainer, a window with nothing inside that is one, that says it
    has no task yet (or what `opening` says), and asks for a new task with the
    key; returns the trainer and the task announced, which begins with `start`."""
    since = access.mark()
    _, trainer = open_trainer(display, session, access, menu_keys, title)
    expect_opening(access, since, title,
                   opening or "Es gibt noch keine Aufgabe. Drücke Alt+%s." % key.split("+")[1].upper())
    expect_one_window(access, trainer, title)
    task = announced(access, "neue Aufgabe", key)
    expect_startswith("Ansage der Aufgabe", task, start)
    return trainer, task


def role_of(access, trainer, name):
    for inner in access.descendants(trainer):
        if inner.name == name:
            return inner.getRoleName()
    raise Failure("kein Element '%s'" % name)


MINUS = "\u2212"
# A "-" of arithmetic, not of a word: espeak-ng would not say "minus".
ASCII_MINUS = re.compile(r"(^|[\s(=+0-9])-\s*[0-9x(]")


def announced(access, what, *keys, burst=False):
    """Presses the keys; returns the one announcement that follows."""
    since = access.mark()
    if burst:
        access.burst(*keys)
    else:
        access.keys(*keys)
    text = access.wait_announcement(what, since)
    access.pump(2 * ANNOUNCEMENT_PAUSE)
    texts = access.announcements(since)
    if len(texts) != 1:
        raise Failure("%s: %d Ansagen statt einer: %r" % (what, len(texts), texts))
    if ASCII_MINUS.search(text):
        raise Failure("%s: ein Minus, das die Sprachausgabe nicht spricht: %r" % (what, text))
    expect_in_words(what, text)
    return text


# Signs a voice reads by their punctuation names; the program says them in words.
SIGNS = re.compile("[|\u2212\u00b7\u0394]|\d/\d|\(-?\d")


def expect_in_words(what, text):
    if SIGNS.search(text):
        raise Failure("%s: Zeichen statt Worten: %r" % (what, text))


def expect_verdict_announced(access, trainer, *keys):
    """Checks with the keys; the verdict label's text is announced, then what Tipp says after it, if anything."""
    text = announced(access, "Bewertung", *keys)
    def label(description):
        return [inner for inner in access.descendants(trainer)
                if inner.getRoleName() == "label" and description in (inner.description or "")]
    labels = label("Bewertung")
    expect("Bewertungsfelder", len(labels), 1)
    verdict = labels[0].name.strip()
    tips = [tip.name.strip() for tip in label("Hinweis und Lösungsweg") if tip.name.strip()]
    if not tips:
        expect("angesagte Bewertung", text, verdict)
    elif not (text.startswith(verdict) and text.endswith(tips[0])):
        raise Failure("angesagte Bewertung: %r statt %r, dann %r" % (text, verdict, tips[0]))


def has_focus(access, window, role, name):
    return any(inner.getRoleName() == role and inner.name == name
               and inner.getState().contains(access.pyatspi.STATE_FOCUSED) for inner in access.descendants(window))


def tab_to(access, what, role, name, window=None):
    """Presses Tab until the control has the focus (none if it has it already)."""
    if window is not None and has_focus(access, window, role, name):
        return
    for _ in range(16):
        since = access.mark()
        access.keys("Tab")
        focused = access.wait_event("Fokus nach Tab", since,
                                    lambda e: e.kind == "object:state-changed:focused" and e.detail1 == 1)
        if focused.role == role and focused.name == name:
            return
    raise Failure("Tab erreicht %s [%s | %s] nicht" % (what, role, name))


def expect_startswith(what, text, start):
    if not text.startswith(start):
        raise Failure("%s: %r beginnt nicht mit %r" % (what, text, start))


def showing_texts(access, trainer):
    """What a screen reader's review of the window reads: the names of what
    shows, and the text of text objects."""
    texts = []
    for inner in access.descendants(trainer):
        # An announcement takes no room on the screen: a review passes it by.
        if not inner.getState().contains(access.pyatspi.STATE_SHOWING) or inner.getRoleName() == "notification":
            continue
        text = inner.name or ""
        try:
            text += " " + inner.queryText().getText(0, -1)
        except NotImplementedError:
            pass
        texts.append(text)
    return texts


EQUATION_FIELDS = ["Gleichung", "Umformung, Zeile 1", "linke Seite, Zeile 2", "rechte Seite, Zeile 2",
                   "Umformung, Zeile 2", "linke Seite, Zeile 3", "rechte Seite, Zeile 3", "Umformung, Zeile 3",
                   "linke Seite, Zeile 4", "rechte Seite, Zeile 4", "Prüfen", "Hinweis", "Lösungsweg", "Neu",
                   # The level's list: on Linux Qt names it by its text and links its label "Stufe:".
                   "mittel"]
TEXT_EVENTS = ("object:text-caret-moved", "object:text-selection-changed")


def expect_focus_told_first(access, key, name):
    """The key moves the focus to `name`, and a screen reader hears of the
    focus before any caret or selection event of that field: Orca would take
    the field for focused already and not say it."""
    since = access.mark()
    access.keys(key)
    focused = access.wait_event("Fokus nach %s" % key, since,
                                lambda e: e.kind == "object:state-changed:focused" and e.detail1 == 1)
    if focused.name != name:
        raise Failure("%s führt zu %r statt %r" % (key, focused.name, name))
    access.pump(ANNOUNCEMENT_PAUSE)
    for event in access.events[since:]:
        if event is focused:
            break
        if event.kind in TEXT_EVENTS and event.name == name:
            raise Failure("%s: %s vor dem Fokus auf %r" % (key, event.kind, name))


# pyatspi's TEXT_BOUNDARY_LINE_START.
LINE_START = 5


def expect_read_whole(field, what):
    """The field's text reaches a screen reader whole: as its line at every
    offset, and as one run of attributes over all of it (an empty run makes
    Orca drop the last character)."""
    text = field.queryText()
    whole = text.getText(0, -1)
    for offset in range(len(whole) + 1):
        line, start, end = text.getTextAtOffset(offset, LINE_START)
        if (line, start, end) != (whole, 0, len(whole)):
            raise Failure("%s: Zeile bei %d ist %r [%d, %d] statt %r" % (what, offset, line, start, end, whole))
        _, start, end = text.getAttributeRun(offset, False)
        if (start, end) != (0, len(whole)):
            raise Failure("%s: Attribute bei %d gelten für [%d, %d] statt [0, %d]" % (what, offset, start, end,
                                                                                   len(whole)))


def check_equations(display, session, access):
    title = "Gleichungen"
    since = access.mark()
    trainer, task = open_with_task(display, session, access, ["alt+7", "g"], title, "alt+n", "Neue Gleichung: ")
    access.wait_focus("das erste Feld", since, "text", "Umformung, Zeile 1")
    equation = task[len("Neue Gleichung: "):]
    if equation.count(" = ") != 1:
        raise Failure("Gleichung ohne ein \"=\": %r" % task)
    # The equation is one read-only text, reached before the first field, and
    # a review of the window reads its right side once.
    fields = [inner for inner in access.descendants(trainer) if inner.name == "Gleichung"]
    expect("Felder der Gleichung", len(fields), 1)
    expect("Rolle der Gleichung", fields[0].getRoleName(), "text")
    # The field holds the signs, read one by one; the announcement says them in words.
    shown = fields[0].queryText().getText(0, -1)
    expect("Zahlen der Gleichung", re.findall(r"\d+", shown), re.findall(r"\d+", equation))
    expect_read_whole(fields[0], "Gleichung")
    right = shown.split(" = ")[1]
    texts = showing_texts(access, trainer)
    if sum(right in text for text in texts) != 1:
        raise Failure("die rechte Seite %r steht beim Überblick nicht einmal in %r" % (right, texts))

    # Every Tab and Shift+Tab through the filled fields is told as a focus first.
    access.keys("2")
    for name in EQUATION_FIELDS[2:] + EQUATION_FIELDS[:2]:
        expect_focus_told_first(access, "Tab", name)
        if name not in ("Gleichung", "Prüfen", "Hinweis", "Lösungsweg", "Neu", "mittel"):
            access.keys("2")
    for name in [EQUATION_FIELDS[0]] + EQUATION_FIELDS[:0:-1]:
        expect_focus_told_first(access, "shift+Tab", name)

    expect_verdict_announced(access, trainer, "alt+p")
    expect_help(access, "Aufgabe: Löse die Gleichung %s. " % equation)
    # A field typed into is read whole, as a screen reader reads it: by line and by its attribute runs.
    tab_to(access, "das Feld der Umformung", "text", "Umformung, Zeile 1")
    access.type_text("5x + 30")
    field = [inner for inner in access.descendants(trainer) if inner.name == "Umformung, Zeile 1"][0]
    expect_read_whole(field, "Umformung")
    expect("Text der Umformung", field.queryText().getText(0, -1), "5x + 30")
    # Hints and the worked solution in words.
    expect_startswith("Hinweis", announced(access, "Hinweis", "alt+h"), "Hinweis 1 von 3: ")
    solution = announced(access, "Lösungsweg", "alt+w")
    if "geteilt durch" not in solution and "Schritt: " not in solution:
        raise Failure("Lösungsweg ohne Schritte in Worten: %r" % solution)
    close_trainer(display, session, access, title)
    # Opened again, it says its task.
    since = access.mark()
    open_trainer(display, session, access, ["alt+7", "g"], title)
    expect_opening(access, since, title, "Aufgabe: Löse die Gleichung %s." % equation)
    close_trainer(display, session, access, title)


def check_substitution(display, session, access):
    title = "Einsetzungsgleichheit"
    trainer, task = open_with_task(display, session, access, ["alt+7", "t", "e"], title, "alt+n",
                                   "Neue Terme: Term 1 ist ")
    if "Zeile 3: x = " not in task:
        raise Failure("Ansage ohne die x- und y-Werte: %r" % task)
    # A key opens the editor of the current cell, the first of the first term.
    since = access.mark()
    access.keys("7")
    access.wait_focus("den Zelleditor", since, "text", "Zeile 1, Term 1")
    # Return hands the text to the cell and goes on to the next one of the row.
    since = access.mark()
    access.keys("Return")
    access.wait_focus("die nächste Zelle nach Return", since, "table cell", "Zeile 1, Term 2: leer")
    expect_verdict_announced(access, trainer, "alt+p")
    since = access.mark()
    access.keys("Left")
    cell = access.wait_focus("die geprüfte Zelle", since, "table cell")
    if cell.name not in ("Zeile 1, Term 1: 7, richtig", "Zeile 1, Term 1: 7, falsch"):
        raise Failure("die geprüfte Zelle sagt %r" % cell.name)
    # The given cells say which value they hold, the heads which term.
    table = [inner for inner in access.descendants(trainer) if inner.getRoleName() == "table"][0]
    names = [cell.name for cell in table if cell is not None]
    for start in ("Zeile 1, x: ", "Zeile 3, y: ", "Term 1: "):
        if not any(name.startswith(start) for name in names):
            raise Failure("keine Zelle beginnt mit %r: %r" % (start, names))
    expect_help(access, "Aufgabe: Setze ein. Term 1 ist ")
    close_trainer(display, session, access, title)


def check_graph(display, session, access):
    title = "Graph einer lineare Funktion zeichnen"
    # y = 0 reads "y(x) =" alone.
    trainer, task = open_with_task(display, session, access, ["alt+8", "f", "l", "g"], title, "alt+f",
                                   "Neue Funktion: y von x =")
    expect("Rolle der Bedienleiste", role_of(access, trainer, "Bedienleiste"), "panel")
    if not task.endswith("Klicke zwei Punkte auf der Geraden an"):
        raise Failure("Ansage ohne Anweisung: %r" % task)
    canvas = [inner for inner in access.descendants(trainer) if inner.getRoleName() == "canvas"]
    expect("Zeichenflächen", len(canvas), 1)
    function = task[len("Neue Funktion: "):task.index(". ")]
    # On focus the drawing says where the crosshair is and what to do, no more.
    expect("Name der Zeichenfläche", canvas[0].name,
           "Zeichenfläche. Fadenkreuz bei x 0, y 0. Pfeiltasten bewegen, Leertaste markiert.")
    expect("Beschreibung der Zeichenfläche", canvas[0].description, "")
    # The new task put the focus on the drawing.
    if not has_focus(access, trainer, "canvas", canvas[0].name):
        raise Failure("die Zeichenfläche hat nach der neuen Aufgabe nicht den Fokus")
    # An arrow moves one unit: the crosshair rests at (1 | −1) after two
    # moves, spoken once, not at each step.
    expect("Ansage der Fadenkreuzstellung", announced(access, "Fadenkreuz", "Right", "Down", burst=True),
           "x 1, y minus 1")
    expect("Ansage der Markierung", announced(access, "Markierung", "space"), "Punkt markiert bei x 1, y minus 1")
    # Home goes back to the origin; Shift moves a tenth of a unit, and an arrow
    # from between grid points to the nearest one that way.
    expect("Ansage nach Pos1", announced(access, "Fadenkreuz", "Home"), "x 0, y 0")
    expect("Ansage nach Umschalt", announced(access, "Fadenkreuz", "shift+Left", "shift+Left", burst=True),
           "x minus 0,2, y 0")
    expect("Ansage nach dem Zehntel", announced(access, "Fadenkreuz", "Left", "Down", burst=True),
           "x minus 1, y minus 1")
    expect("Ansage der zweiten Markierung", announced(access, "Markierung", "Return"),
           "Punkt markiert bei x minus 1, y minus 1")
    expect_verdict_announced(access, trainer, "alt+p")
    help = expect_help(access, "Aufgabe: Zeichne den Graphen von %s" % function)
    if " Zeichnung: Zu zeichnen: %s. " % function not in help:
        raise Failure("Hilfe ohne die Zeichnung am Ende: %r" % help)
    close_trainer(display, session, access, title)


def check_function_equation(display, session, access):
    title = "Funktionsgleichung linearer Funktionen"
    trainer, task = open_with_task(display, session, access, ["alt+8", "f", "l", "f"], title, "alt+g",
                                   "Neuer Graph: Gerade durch Punkt x gleich 0, y gleich ")
    if " auf der y-Achse und Punkt x gleich " not in task:
        raise Failure("Ansage ohne den zweiten Punkt: %r" % task)
    tab_to(access, "das Feld der Steigung", "text", "Steigung m", trainer)
    access.keys("2", "Tab", "1")
    expect_verdict_announced(access, trainer, "alt+p")
    expect_help(access, "Aufgabe: Der Graph ist eine Gerade durch Punkt x gleich 0, y gleich ")
    close_trainer(display, session, access, title)


def check_two_points(display, session, access):
    title = "Von zwei Punkten zu linearen Funktionen"
    trainer, _ = open_with_task(display, session, access, ["alt+8", "f", "l", "p"], title, "alt+n",
                                "Gib die Funktionsgleichung der Geraden durch P mit x gleich ")
    tab_to(access, "das Feld der Steigung", "text", "Steigung m", trainer)
    access.keys("1", "Tab", "1")
    expect_verdict_announced(access, trainer, "alt+p")
    expect_help(access, "Aufgabe: Gib die Funktionsgleichung der Geraden durch P mit x gleich ")
    close_trainer(display, session, access, title)


def check_proportional(display, session, access):
    title = "Proportionale Funktionen"
    trainer, task = open_with_task(display, session, access, ["alt+8", "f", "p"], title, "alt+a",
                                   "Neue Funktion: y von x = ")
    canvas = [inner for inner in access.descendants(trainer) if inner.getRoleName() == "canvas"]
    function = task[len("Neue Funktion: "):task.index(". ")]
    # The new task put the focus on the drawing, never on "Schließen".
    tab_to(access, "die Zeichenfläche", "canvas", canvas[0].name, trainer)
    announced(access, "Fadenkreuz", "Right", "Up", burst=True)
    expect("Ansage der Markierung", announced(access, "Markierung", "space"), "Punkt markiert bei x 1, y 1")
    expect_verdict_announced(access, trainer, "alt+p")
    help = expect_help(access, "Aufgabe: Zeichne den Graphen von %s" % function)
    if " Zeichnung: Zu zeichnen: %s. " % function not in help:
        raise Failure("Hilfe ohne die Zeichnung am Ende: %r" % help)
    close_trainer(display, session, access, title)


def check_settings(display, session, access):
    """The settings window: named controls, reached with Tab, closed with Escape."""
    title = "Voreinstellungen"
    since = access.mark()
    open_trainer(display, session, access, ["alt+v"], title)
    # The size box says its value on the focus and at each change: on Linux
    # Qt names it by its value, and its label names it with the value too.
    access.wait_focus("die Größe", since, "combo box", "100 %")
    dialog = access.window(title)
    def label_name():
        for inner in access.descendants(dialog):
            if inner.getRoleName() == "combo box":
                for relation in inner.getRelationSet():
                    if relation.getRelationType() == access.pyatspi.RELATION_LABELLED_BY:
                        return relation.getTarget(0).name
        return None
    expect("Name der Größe nach ihrem Schild", label_name(), "Größe der Fenster: 100 %")
    since = access.mark()
    access.keys("Down")
    access.wait_event("neuer Wert der Größe", since,
                      lambda e: e.kind == "object:property-change:accessible-name" and e.role == "combo box"
                      and e.name == "125 %")
    expect("Name der Größe nach dem Wechsel", label_name(), "Größe der Fenster: 125 %")
    access.keys("Up")
    tab_to(access, "den Schalter", "check box", "Gleichungen: nur ganzzahlige Lösungen")
    close_trainer(display, session, access, title)


def check_worksheet(display, session, access):
    """The worksheet dialog, from the start page's button: Tab reaches every
    control once, in reading order, and comes round to the first; the trainer
    list says its value."""
    title = "Arbeitsblatt drucken"
    main = session.wait_for_window(MAIN_TITLE)
    display.focus(main)
    tab_to(access, "den Knopf des Arbeitsblatts", "push button", "Arbeitsblatt drucken …")
    since = access.mark()
    access.keys("space")
    window = session.wait_for_window(title)
    display.focus(window)
    first = access.wait_focus("die Liste der Trainer", since, "combo box")
    dialog = access.window(title)
    labels = [relation.getTarget(0).name for inner in access.descendants(dialog)
              if inner.getRoleName() == "combo box" for relation in inner.getRelationSet()
              if relation.getRelationType() == access.pyatspi.RELATION_LABELLED_BY]
    expect("Name der Trainerliste nach ihrem Schild", labels[0], "Trainer: " + first.name)
    reached = []
    for _ in range(16):
        since = access.mark()
        access.keys("Tab")
        event = access.wait_event("Fokus nach Tab", since,
                                  lambda e: e.kind == "object:state-changed:focused" and e.detail1 == 1)
        if event.role == "combo box" and event.name == first.name:
            break
        if event.name in reached:
            raise Failure("Tab erreicht %r zweimal: %r" % (event.name, reached))
        reached.append(event.name)
    else:
        raise Failure("Tab kommt nicht zur Trainerliste zurück: %r" % reached)
    expect("Name der Stufenwahl nach ihrem Schild", labels[1], "Stufe: mittel")
    expect("Tab-Reihenfolge", reached[:4], ["mittel", "Anzahl der Aufgaben", "Version", "Neue Version"])
    expect("die Knöpfe der letzten Reihe", sorted(reached[-3:]), ["Drucken", "PDF speichern", "Schließen"])
    close_trainer(display, session, access, title)


def check_slope_trainer(display, session, access, mode_key, title, panel, answer, opening=None):
    trainer, task = open_with_task(display, session, access, ["alt+8", "f", "l", mode_key], title, "alt+n",
                                   "P mit x gleich ", opening)
    for name in ("Bedienleiste", panel):
        expect("Rolle von '%s'" % name, role_of(access, trainer, name), "panel")
    if " und Q mit x gleich " not in task:
        raise Failure("Ansage ohne Q: %r" % task)
    # The new task put the focus on the answer.
    if not has_focus(access, trainer, "text", answer):
        raise Failure("das Antwortfeld %r hat nach der neuen Aufgabe nicht den Fokus" % answer)
    access.keys("1")
    expect_verdict_announced(access, trainer, "alt+p")
    expect_help(access, "Aufgabe: Die Punkte sind P mit x gleich ")
    close_trainer(display, session, access, title)


def check_slope(display, session, access):
    check_slope_trainer(display, session, access, "s", "Steigung berechnen", "Differenzenquotient", "Steigung m")


def check_intercept(display, session, access):
    # The points of the slope task before are this mode's task too.
    check_slope_trainer(display, session, access, "a", "y-Achsenabschnitt berechnen", "Nebenrechnung",
                        "y-Achsenabschnitt c", "Aufgabe: Die Punkte sind P mit x gleich ")


def drive(display, session, access):
    for check in (check_equations, check_substitution, check_graph, check_function_equation, check_two_points,
                  check_proportional, check_slope, check_intercept, check_settings, check_worksheet):
        check(display, session, access)
    display.close(session.wait_for_window(MAIN_TITLE))


def main():
    return private_bus_main(drive, "Alle Trainer über AT-SPI mit der Tastatur bedient")


if __name__ == "__main__":
    sys.exit(main())
