#!/usr/bin/env python3
"""Runs the real program under the window manager Openbox on Xvfb screens of
1920×1080, 1366×768 and 2560×1440, each time with the size 200 % kept in its
settings.

Where the largest window does not fit at 200 %, the program starts at the
largest size that fits, keeps it in the settings and says so once, in a
window over the main window. Then every trainer window and the settings
window open twice through the menu; each time their frame, title bar
included, lies wholly on the screen and centred over the main window (as far
as the screen allows).

usage: real_x_screens.py PROGRAM
"""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import tempfile
import time

from real_x_test import Failure, WAIT_SECONDS, POLL_SECONDS, run_program, script_main

# Screen, and the largest size whose windows fit it with their frames.
SCREENS = [((1920, 1080), 150), ((1366, 768), 100), ((2560, 1440), 200)]
STORED_SIZE = 200
# Menu keys and the title of each window they open.
WINDOWS = [
    (["alt+7", "g"], "Gleichungen"),
    (["alt+7", "t", "e"], "Einsetzungsgleichheit"),
    (["alt+8", "f", "l", "g"], "Graph einer lineare Funktion zeichnen"),
    (["alt+8", "f", "l", "s"], "Steigung berechnen"),
    (["alt+v"], "Voreinstellungen"),
]
# Pixels a frame may lie off centre: before its first showing a window takes
# its frame to be as thick as the main window's, whose borders a maximised
# window lacks.
TOLERANCE = 4


class X11:
    """The few Xlib calls that tell where a window and its frame stand."""

    def __init__(self, name):
        lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.POINTER(ctypes.c_long))]
        lib.XGetGeometry.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
            ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
        lib.XTranslateCoordinates.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.lib = lib
        self.display = lib.XOpenDisplay(name.encode())
        if not self.display:
            raise Failure("keine Verbindung zum X-Server " + name)
        self.root = lib.XDefaultRootWindow(self.display)

    def close(self):
        self.lib.XCloseDisplay(self.display)

    def cardinals(self, window, name):
        """A property of 32-bit values, as a list (empty when not set)."""
        kind, size, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_long)()
        atom = self.lib.XInternAtom(self.display, name.encode(), False)
        if self.lib.XGetWindowProperty(self.display, int(window), atom, 0, 16, False, 0, ctypes.byref(kind),
                                       ctypes.byref(size), ctypes.byref(count), ctypes.byref(after),
                                       ctypes.byref(data)) != 0:
            return []
        values = [data[i] for i in range(count.value)] if data else []
        if data:
            self.lib.XFree(data)
        return values

    def frame(self, window):
        """The window's frame on the screen (left, top, right, bottom; right
        and bottom exclusive), or None while the window manager has not
        framed it yet."""
        extents = self.cardinals(window, "_NET_FRAME_EXTENTS")
        if len(extents) != 4:
            return None
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        self.lib.XGetGeometry(self.display, int(window), ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                              ctypes.byref(width), ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth))
        child = ctypes.c_ulong()
        self.lib.XTranslateCoordinates(self.display, int(window), self.root, 0, 0, ctypes.byref(x),
                                       ctypes.byref(y), ctypes.byref(child))
        left, right, top, bottom = extents
        return (x.value - left, y.value - top, x.value + width.value + right, y.value + height.value + bottom)


def start_openbox(display):
    """Openbox with its default configuration; returns once it manages the screen."""
    home = tempfile.mkdtemp(prefix="openbox-")
    env = dict(display.env, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home)
    try:
        openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except FileNotFoundError:
        raise Failure("Openbox fehlt: Debian-Paket openbox installieren (bash scripts/deps.sh test)")
    x11 = X11(display.name)
    try:
        deadline = time.monotonic() + WAIT_SECONDS
        while not x11.cardinals(x11.root, "_NET_SUPPORTING_WM_CHECK"):
            if openbox.poll() is not None:
                raise Failure("Openbox endete mit Code %d" % openbox.returncode)
            if time.monotonic() > deadline:
                raise Failure("Openbox meldete sich nicht binnen %d s" % WAIT_SECONDS)
            time.sleep(POLL_SECONDS)
    finally:
        x11.close()
    return openbox


def centred_within(size, anchor, screen):
    """Where a frame of `size` centred over `anchor` lies when moved onto the screen."""
    width, height = size
    left = (anchor[0] + anchor[2]) // 2 - width // 2
    top = (anchor[1] + anchor[3]) // 2 - height // 2
    left = max(min(left, screen[0] - width), 0)
    top = max(min(top, screen[1] - height), 0)
    return (left, top, left + width, top + height)


def settled_frame(session, x11, window, what):
    """The frame once it has stood still for a moment."""
    last = [None]

    def still():
        now = x11.frame(window)
        settled = now is not None and now == last[0]
        last[0] = now
        return now if settled else None

    def poll():
        result = still()
        if not result:
            time.sleep(POLL_SECONDS)
        return result

    return session.wait_for(what + " gerahmt und still", poll)


def check_placement(title, frame, main_frame, screen, opening):
    where = "%s, %d. Öffnung: Rahmen %s auf %dx%d" % (title, opening, frame, screen[0], screen[1])
    if frame[0] < 0 or frame[1] < 0 or frame[2] > screen[0] or frame[3] > screen[1]:
        raise Failure(where + " ragt über den Bildschirm")
    expected = centred_within((frame[2] - frame[0], frame[3] - frame[1]), main_frame, screen)
    if abs(frame[0] - expected[0]) > TOLERANCE or abs(frame[1] - expected[1]) > TOLERANCE:
        raise Failure(where + " steht nicht mittig über dem Hauptfenster %s (erwartet %s)"
                      % (main_frame, expected))


def activate(display, window):
    display.xdotool("windowactivate", "--sync", window)


def drive_screen(screen, largest):
    def drive(display, session):
        x11 = X11(display.name)
        try:
            main = session.wait_for_window("Quadrilo")
            if largest < STORED_SIZE:
                notice = session.wait_for_window("Voreinstellungen")
                check_placement("Hinweis", settled_frame(session, x11, notice, "Hinweis"),
                                settled_frame(session, x11, main, "Hauptfenster"), screen, 1)
                activate(display, notice)
                display.keys("Return")
                session.wait_for("Hinweis geschlossen", lambda: display.visible_window("Voreinstellungen") is None)
            kept = os.path.join(session.config, "Quadrilo", "Quadrilo.conf")
            with open(kept) as settings:
                if "size=%d\n" % largest not in settings.read():
                    raise Failure("die Einstellungen halten nicht die Größe %d %%" % largest)
            main_frame = settled_frame(session, x11, main, "Hauptfenster")
            for keys, title in WINDOWS:
                for opening in (1, 2):
                    activate(display, main)
                    display.keys(*keys)
                    window = session.wait_for_window(title)
                    check_placement(title, settled_frame(session, x11, window, title), main_frame, screen, opening)
                    activate(display, window)
                    display.keys("Escape")
                    session.wait_for(title + " geschlossen", lambda: display.visible_window(title) is None)
            display.close(main)
        finally:
            x11.close()
    return drive


def run_all(program):
    for screen, largest in SCREENS:
        print("Bildschirm %dx%d: größte Größe %d %%" % (screen[0], screen[1], largest), flush=True)
        run_program(program, drive_screen(screen, largest), screen="%dx%dx24" % screen,
                    settings="[General]\nsize=%d\n" % STORED_SIZE, start_x=start_openbox)


def main():
    return script_main(None, "Größe und Lage aller Fenster passen auf drei Bildschirme", run=run_all)


if __name__ == "__main__":
    sys.exit(main())
