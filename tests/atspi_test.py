#!/usr/bin/env python3
"""Drives every trainer of the real program with the keyboard, as a blind
pupil with a screen reader would, and checks what reaches the screen reader
over AT-SPI: the roles that let it read each window whole, the focus, and the
names of what has it.

usage: atspi_test.py PROGRAM
"""
import sys

from atspi_session import private_bus_main
from real_x_test import Failure

MAIN_TITLE = "Quadrilo"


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


def role_of(access, trainer, name):
    for inner in access.descendants(trainer):
        if inner.name == name:
            return inner.getRoleName()
    raise Failure("kein Element '%s'" % name)


def check_equations(display, session, access):
    title = "Gleichungen"
    since = access.mark()
    _, trainer = open_trainer(display, session, access, ["alt+7", "g"], title)
    expect_one_window(access, trainer, title)
    access.wait_focus("das erste Feld", since, "text", "Umformung, Zeile 1")
    close_trainer(display, session, access, title)


def check_substitution(display, session, access):
    title = "Einsetzungsgleichheit"
    _, trainer = open_trainer(display, session, access, ["alt+7", "t", "e"], title)
    expect_one_window(access, trainer, title)
    since = access.mark()
    access.keys("alt+n")
    # A key opens the editor of the current cell, the first of the first term.
    access.keys("7")
    access.wait_focus("den Zelleditor", since, "text", "Zeile 1, Spalte 3")
    since = access.mark()
    access.keys("Return")
    access.wait_focus("die Zelle nach Return", since, "table cell", "7")
    since = access.mark()
    access.keys("Right")
    access.wait_focus("die leere Nachbarzelle", since, "table cell", "leer")
    close_trainer(display, session, access, title)


def check_graph(display, session, access):
    title = "Graph einer lineare Funktion zeichnen"
    _, trainer = open_trainer(display, session, access, ["alt+8", "f", "l", "g"], title)
    expect_one_window(access, trainer, title)
    expect("Rolle der Bedienleiste", role_of(access, trainer, "Bedienleiste"), "panel")
    canvas = [inner for inner in access.descendants(trainer) if inner.getRoleName() == "canvas"]
    expect("Zeichenflächen", len(canvas), 1)
    close_trainer(display, session, access, title)


def check_slope(display, session, access):
    title = "Steigung berechnen"
    _, trainer = open_trainer(display, session, access, ["alt+8", "f", "l", "s"], title)
    expect_one_window(access, trainer, title)
    for panel in ("Bedienleiste", "Differenzenquotient"):
        expect("Rolle von '%s'" % panel, role_of(access, trainer, panel), "panel")
    close_trainer(display, session, access, title)


def drive(display, session, access):
    for check in (check_equations, check_substitution, check_graph, check_slope):
        check(display, session, access)
    display.close(session.wait_for_window(MAIN_TITLE))


def main():
    return private_bus_main(drive, "Alle Trainer über AT-SPI mit der Tastatur bedient")


if __name__ == "__main__":
    sys.exit(main())
