#!/usr/bin/env python3
"""Runs the real program in a real X server and draws in the function-graph
trainer with the keyboard alone.

Opens "Graph Zeichnen" through the menu, sets a task with Alt+F, moves the
focus onto the drawing with Shift+Tab, where the blue crosshair appears at the
origin, marks two points with the arrow keys and Space / Enter, checks with
Alt+P (the green solution line and a verdict appear) and closes the window
with Escape.

usage: real_x_keyboard.py PROGRAM
"""
import sys

from real_x_test import script_main

TITLE = "Graph einer lineare Funktion zeichnen"
ORIGIN = (300, 270)
UNIT = 50
# Where the verdict label Label1 writes (client coordinates: panel 8, 552 plus label 240, 19).
VERDICT_AREA = (248, 571, 700, 590)


def pixel(shot, x, y):
    width, _, rgb = shot
    i = 3 * (y * width + x)
    return rgb[i], rgb[i + 1], rgb[i + 2]


def count(shot, area, test):
    left, top, right, bottom = area
    return sum(1 for y in range(top, bottom) for x in range(left, right) if test(pixel(shot, x, y)))


def blue(p):
    return p[2] > 200 and p[0] < 80 and p[1] < 80


def green(p):
    return p[1] > 100 and p[0] < 60 and p[2] < 60


def dark(p):
    return max(p) < 100


def around(point, reach):
    x, y = point
    return (x - reach, y - reach, x + reach + 1, y + reach + 1)


def mark_area(point):
    # The mark "x" stands with its top-left corner at (X - 2, Y - 7).
    x, y = point
    return (x - 2, y - 7, x + 8, y + 5)


def drive(display, session):
    main = session.wait_for_window("Quadrilo")
    display.focus(main)
    display.keys("alt+8")
    display.keys("f")
    display.keys("l")
    display.keys("g")
    trainer = session.wait_for_window(TITLE)
    display.focus(trainer)

    display.keys("alt+f")
    session.wait_for_shot("Koordinatensystem nach Alt+F", trainer,
                          lambda shot: pixel(shot, ORIGIN[0] + 50, 20) == (255, 0, 0))
    # The new task hands the focus to the drawing: the crosshair shows at the origin.
    session.wait_for_shot("Fadenkreuz am Ursprung nach der neuen Aufgabe", trainer,
                          lambda shot: count(shot, around(ORIGIN, 18), blue) > 20)

    # An arrow moves one unit, Shift and an arrow a tenth of one, Home back to the origin.
    first = (ORIGIN[0] + UNIT, ORIGIN[1] - UNIT)
    display.keys("Right", "Up", "space")
    second = (ORIGIN[0] - UNIT // 2, ORIGIN[1] + UNIT // 2)
    display.keys("Home", *["shift+Left"] * 5, *["shift+Down"] * 5, "Return")
    session.wait_for_shot("zwei Markierungen, Fadenkreuz beim zweiten Punkt", trainer,
                          lambda shot: count(shot, mark_area(first), dark) > 3
                          and count(shot, mark_area(second), dark) > 3
                          and count(shot, around(second, 18), blue) > 20)

    display.keys("alt+p")
    session.wait_for_shot("Lösungsgerade und Urteil nach Alt+P", trainer,
                          lambda shot: count(shot, (50, 0, 551, 550), green) > 100
                          and count(shot, VERDICT_AREA, dark) > 50)

    display.keys("Escape")
    session.wait_for("Fenster nach Escape geschlossen",
                     lambda: display.visible_window(TITLE) is None)
    display.close(main)


def main():
    return script_main(drive, "Graphfenster unter echtem X mit der Tastatur bedient")


if __name__ == "__main__":
    sys.exit(main())
