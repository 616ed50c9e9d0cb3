#!/usr/bin/env python3
"""Runs the real program in a real X server (Xvfb, Qt's xcb platform).

Opens the equation trainer through the menu by keyboard, asks for a new task
with Alt+N and checks on screenshots of the window that the task's left side
appears where Label1 stands. Then closes both windows as a window manager
would (WM_DELETE_WINDOW) and checks that the program ends with exit code 0,
which under LeakSanitizer also means: no leak reported.

usage: real_x_test.py PROGRAM
"""
import ctypes
import ctypes.util
import os
import select
import subprocess
import sys
import tempfile
import time

# Each wait is bounded; sanitizer builds start slowly, hence the generous limit.
WAIT_SECONDS = 60
POLL_SECONDS = 0.1
SCREEN = "1280x1024x24"

# Client-area rectangles (left, top, right, bottom; right and bottom exclusive)
# of the equation window: Label1 holds the task's left side, Label2 the fixed "=".
LABEL1_AREA = (32, 43, 130, 63)
LABEL2_AREA = (136, 43, 150, 63)
# A pixel counts as text when every channel is this dark (the window is light grey).
DARK = 100
# A task text has far more dark pixels than this; a stray pixel has fewer.
MIN_TEXT_PIXELS = 15


class Failure(Exception):
    pass


# Displays are tried from a number that depends on the process id, above the
# :0, :1 … of desktops and hand-started servers and the :99 downwards of
# xvfb-run -a, so that parallel runs rarely meet.
FIRST_DISPLAY = 200
DISPLAY_RANGE = 700
DISPLAY_ATTEMPTS = 20


def try_xvfb(number, log, screen=SCREEN):
    """Starts Xvfb on display :number; returns the process once the server
    accepts connections, or None when the display is taken."""
    read_end, write_end = os.pipe()
    try:
        xvfb = subprocess.Popen(
            # -noreset: without it the server resets whenever its last client
            # leaves, and a client connecting meanwhile is turned away.
            ["Xvfb", ":%d" % number, "-displayfd", str(write_end), "-screen", "0", screen,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    except FileNotFoundError:
        os.close(read_end)
        raise Failure("Xvfb fehlt: Debian-Paket xvfb installieren (bash scripts/deps.sh test)")
    finally:
        os.close(write_end)
    # Xvfb writes the display number once it is ready, or exits.
    answer = b""
    deadline = time.monotonic() + WAIT_SECONDS
    with os.fdopen(read_end, "rb", buffering=0) as pipe:
        while not answer.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([pipe], [], [], max(left, 0))
            chunk = pipe.read(16) if ready else b""
            if not chunk:
                break
            answer += chunk
    if answer.endswith(b"\n"):
        return xvfb
    timed_out = xvfb.poll() is None
    xvfb.kill()
    xvfb.wait()
    if timed_out:
        log.seek(0)
        raise Failure("Xvfb meldete sich nicht binnen %d s bereit:\n%s"
                      % (WAIT_SECONDS, log.read().decode(errors="replace")))
    return None


def expect_clean_exit(program):
    """Waits for the program that was asked to close; it must end with code 0."""
    try:
        code = program.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("das Programm endete nicht binnen %d s nach dem Schließen" % WAIT_SECONDS)
    if code < 0:
        raise Failure("das Programm endete durch Signal %d" % -code)
    if code != 0:
        raise Failure("das Programm endete mit Code %d" % code)


def stop(program, xvfb, name, program_log, xvfb_log, failed):
    """Ends what still runs and shows the program's output (and Xvfb's after a failure)."""
    if program and program.poll() is None:
        program.kill()
        program.wait()
    xvfb.terminate()
    try:
        xvfb.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        xvfb.kill()
        xvfb.wait()
    program_log.seek(0)
    output = program_log.read().decode(errors="replace")
    if output:
        print("Ausgabe des Programms:\n" + output)
    if failed:
        xvfb_log.seek(0)
        print("Ausgabe von Xvfb %s:\n%s" % (name, xvfb_log.read().decode(errors="replace")))


def start_xvfb(log, screen=SCREEN):
    """Starts Xvfb on a free display; returns the process and ':N'."""
    first = os.getpid() % DISPLAY_RANGE
    for attempt in range(DISPLAY_ATTEMPTS):
        number = FIRST_DISPLAY + (first + attempt) % DISPLAY_RANGE
        log.seek(0)
        log.truncate()
        xvfb = try_xvfb(number, log, screen)
        if xvfb:
            return xvfb, ":%d" % number
    log.seek(0)
    raise Failure("Xvfb konnte nicht starten (%d Displays ab :%d versucht):\n%s"
                  % (DISPLAY_ATTEMPTS, FIRST_DISPLAY + first, log.read().decode(errors="replace")))


class Display:
    """xdotool, screenshots and the window manager's close request on one display."""

    def __init__(self, name):
        self.name = name
        self.env = dict(os.environ, DISPLAY=name)
        self.env.pop("WAYLAND_DISPLAY", None)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=WAIT_SECONDS)

    def visible_window(self, title):
        """The id of a shown window with exactly this title, or None."""
        found = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % title)
        ids = found.stdout.split()
        return ids[0] if found.returncode == 0 and ids else None

    def focus(self, window):
        # No window manager: set the input focus directly.
        self.xdotool("windowfocus", "--sync", window)

    def keys(self, *keys):
        done = self.xdotool("key", "--clearmodifiers", *keys)
        if done.returncode != 0:
            raise Failure("xdotool key %s: %s" % (" ".join(keys), done.stderr))

    def screenshot(self, window):
        """The window's pixels as (width, height, rgb bytes)."""
        shot = subprocess.run(["import", "-silent", "-window", window, "-depth", "8", "ppm:-"],
                              env=self.env, capture_output=True, timeout=WAIT_SECONDS)
        if shot.returncode != 0:
            raise Failure("import -window %s: %s" % (window, shot.stderr.decode(errors="replace")))
        return read_ppm(shot.stdout)

    def close(self, window):
        """Asks the window to close, as a window manager's close button does."""
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(XEvent)]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.name.encode())
        if not display:
            raise Failure("keine Verbindung zum X-Server " + self.name)
        try:
            event = XEvent()
            event.xclient.type = CLIENT_MESSAGE
            event.xclient.window = int(window)
            event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
            event.xclient.format = 32
            event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
            event.xclient.data[1] = 0  # CurrentTime
            x11.XSendEvent(display, int(window), False, 0, ctypes.byref(event))
            x11.XFlush(display)
        finally:
            x11.XCloseDisplay(display)


CLIENT_MESSAGE = 33


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def read_ppm(data):
    """Parses a binary PPM (P6, 8 bits per channel)."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure("unerwartetes Bildformat von import: %r" % fields)
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + 3 * width * height]


def dark_pixels(shot, area):
    width, height, rgb = shot
    left, top, right, bottom = area
    count = 0
    for y in range(top, min(bottom, height)):
        for x in range(left, min(right, width)):
            i = 3 * (y * width + x)
            if rgb[i] < DARK and rgb[i + 1] < DARK and rgb[i + 2] < DARK:
                count += 1
    return count


class Session:
    def __init__(self, xvfb, display, program, config):
        self.xvfb = xvfb
        self.display = display
        self.program = program
        # The folder that holds the program's settings.
        self.config = config

    def check_running(self):
        if self.xvfb.poll() is not None:
            raise Failure("Xvfb endete unerwartet mit Code %d" % self.xvfb.returncode)
        if self.program.poll() is not None:
            raise Failure("das Programm endete vorzeitig mit Code %d" % self.program.returncode)

    def wait_for(self, what, condition):
        """Polls until condition() returns something true; returns it."""
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            self.check_running()
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure("nach %d s nicht eingetreten: %s" % (WAIT_SECONDS, what))
            time.sleep(POLL_SECONDS)

    def wait_for_window(self, title):
        return self.wait_for("Fenster '%s' sichtbar" % title,
                             lambda: self.display.visible_window(title))

    def wait_for_shot(self, what, window, condition):
        """Polls screenshots of the window until condition(shot) holds."""
        last = [None]

        def shot_matches():
            last[0] = self.display.screenshot(window)
            return condition(last[0])

        try:
            self.wait_for(what, shot_matches)
        except Failure:
            if last[0]:
                keep = os.path.abspath("real_x_test_last.ppm")
                width, height, rgb = last[0]
                with open(keep, "wb") as out:
                    out.write(b"P6\n%d %d\n255\n" % (width, height) + rgb)
                print("letzte Aufnahme: " + keep)
            raise


def run_program(program_path, drive, screen=SCREEN, settings=None, start_x=None):
    """Starts Xvfb and the program on it; `drive(display, session)` uses the
    program and closes it, which must end it cleanly. `settings` is the text of
    the program's settings file; `start_x(display)`, when given, starts what
    else belongs on the display before the program (a window manager) and
    returns its process, which is ended afterwards."""
    with tempfile.TemporaryFile() as xvfb_log, tempfile.TemporaryFile() as program_log, \
            tempfile.TemporaryDirectory() as config:
        xvfb, name = start_xvfb(xvfb_log, screen)
        display = Display(name)
        program = None
        helper = None
        try:
            helper = start_x(display) if start_x else None
            # The program's settings in their own folder, never the user's file.
            if settings is not None:
                os.makedirs(os.path.join(config, "Quadrilo"))
                with open(os.path.join(config, "Quadrilo", "Quadrilo.conf"), "w") as out:
                    out.write(settings)
            env = dict(display.env, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config,
                       XDG_DATA_HOME=os.path.join(config, "data"))
            program = subprocess.Popen([program_path], env=env, stdin=subprocess.DEVNULL,
                                       stdout=program_log, stderr=program_log)
            drive(display, Session(xvfb, display, program, config))
            expect_clean_exit(program)
        finally:
            if helper and helper.poll() is None:
                helper.terminate()
                helper.wait()
            stop(program, xvfb, name, program_log, xvfb_log, failed=sys.exc_info()[0] is not None)


def script_main(drive, done, run=None):
    """The command line of a real-X test: PROGRAM as the only argument.
    `run(program)` replaces the one run of `drive` where a test needs several."""
    if len(sys.argv) != 2:
        print(sys.modules["__main__"].__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    try:
        if run:
            run(sys.argv[1])
        else:
            run_program(sys.argv[1], drive)
    except Failure as failure:
        print("FEHLER: %s" % failure)
        return 1
    except subprocess.TimeoutExpired as timeout:
        print("FEHLER: %s hing länger als %d s" % (" ".join(timeout.cmd), WAIT_SECONDS))
        return 1
    print(done)
    return 0


def drive_equation_window(display, session):
    main = session.wait_for_window("Quadrilo")
    display.focus(main)
    display.keys("alt+7")
    # The menu "Algebra 7" opens; "g" picks its entry "&Gleichungen".
    display.keys("g")
    trainer = session.wait_for_window("Gleichungen")

    # Painted (the "=" is there) and still without a task.
    session.wait_for_shot(
        "Fenster 'Gleichungen' gezeichnet, noch ohne Aufgabe", trainer,
        lambda shot: dark_pixels(shot, LABEL2_AREA) >= 5
        and dark_pixels(shot, LABEL1_AREA) == 0)

    display.focus(trainer)
    display.keys("alt+n")
    session.wait_for_shot(
        "Aufgabentext bei Label1 nach Alt+N", trainer,
        lambda shot: dark_pixels(shot, LABEL1_AREA) >= MIN_TEXT_PIXELS)

    display.close(trainer)
    session.wait_for("Fenster 'Gleichungen' geschlossen",
                     lambda: display.visible_window("Gleichungen") is None)
    display.close(main)


def main():
    return script_main(drive_equation_window,
                       "Gleichungsfenster unter echtem X: Aufgabe erschien, Programm endete sauber")


if __name__ == "__main__":
    sys.exit(main())
