"""The real program as a screen reader meets it: under Xvfb, in a private
D-Bus session with its own accessibility bus (at-spi2-core), Qt's AT-SPI
bridge switched on. pyatspi (Debian's python3-pyatspi, so /usr/bin/python3)
records the events that a screen reader would turn into speech.

A script that uses it calls `private_bus_main(drive, done)`; the script runs
again inside dbus-run-session, so that nothing reaches the desktop's own buses.
"""
import faulthandler
import os
import shutil
import subprocess
import sys
import tempfile
import time

from real_x_test import Failure, POLL_SECONDS, WAIT_SECONDS, script_main

PRIVATE_BUS_MARK = "QUADRILO_PRIVATE_A11Y_BUS"
# Longer than any run takes, shorter than CTest's limit for these tests.
HANG_SECONDS = 240

# Keys go through the accessibility registry before the program sees them; a
# screen reader that answers late makes Qt deliver them in a burst. The
# pauses keep each key, and each menu, apart.
KEY_PAUSE = 0.25
# Quick taps: well within the time the drawing area waits before it speaks.
BURST_DELAY_MS = 40


# The X key names of the signs a pupil types.
KEY_OF = {"-": "minus", "+": "plus", " ": "space", "/": "slash", ":": "colon", "(": "parenleft",
          ")": "parenright", ".": "period", ",": "comma"}


class Event:
    def __init__(self, kind, role, name, detail1, description):
        self.kind = kind
        self.role = role
        self.name = name
        self.detail1 = detail1
        self.description = description

    def __repr__(self):
        return "%s [%s | %s] %d" % (self.kind, self.role, self.name, self.detail1)


class Accessibility:
    """The program's accessible tree and the events it sends."""

    LISTENED = ["object:state-changed:showing", "object:state-changed:focused",
                "object:property-change:accessible-name", "object:property-change:accessible-description",
                "object:text-caret-moved", "object:text-selection-changed"]

    def __init__(self, session, display):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.session = session
        self.display = display
        self.events = []
        self.key_pause = KEY_PAUSE
        for kind in self.LISTENED:
            pyatspi.Registry.registerEventListener(self._heard, kind)

    def _heard(self, event):
        try:
            source = event.source
            self.events.append(Event(event.type, source.getRoleName(), source.name or "", event.detail1,
                                     source.description or ""))
        except Exception:  # the object is gone already
            pass

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while self.context.iteration(False):
                pass
            time.sleep(0.01)

    def mark(self):
        """The point in the event list from which the next expectation looks."""
        self.pump(0.05)
        return len(self.events)

    def wait_event(self, what, since, predicate):
        """Waits for an event after `since` that fulfils the predicate; returns it."""
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            self.session.check_running()
            self.pump(POLL_SECONDS)
            for event in self.events[since:]:
                if predicate(event):
                    return event
            if time.monotonic() > deadline:
                raise Failure("nach %d s kein Ereignis: %s; gehört:\n  %s"
                              % (WAIT_SECONDS, what, "\n  ".join(map(repr, self.events[since:]))))

    def announcements(self, since):
        """The texts a screen reader speaks as notifications, from `since` on."""
        return [e.name for e in self.events[since:]
                if e.kind == "object:state-changed:showing" and e.detail1 == 1 and e.role == "notification"]

    def wait_announcement(self, what, since, predicate=lambda text: True):
        event = self.wait_event("Ansage: " + what, since,
                                lambda e: e.kind == "object:state-changed:showing" and e.detail1 == 1
                                and e.role == "notification" and predicate(e.name))
        return event.name

    def wait_focus(self, what, since, role, name=None):
        return self.wait_event("Fokus auf %s [%s | %s]" % (what, role, name), since,
                               lambda e: e.kind == "object:state-changed:focused" and e.detail1 == 1
                               and e.role == role and (name is None or e.name == name))

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "quadrilo":
                return app
        return None

    def window(self, title):
        """The program's top-level accessible of this title, once it shows."""
        def shown():
            app = self.application()
            if app is None:
                return None
            for window in app:
                if window is not None and window.name == title \
                        and window.getState().contains(self.pyatspi.STATE_SHOWING):
                    return window
            return None
        return self.session.wait_for("Fenster '%s' im Barrierefreiheitsbaum" % title, lambda: self.pump(0) or shown())

    def descendants(self, root):
        found = []
        for child in root:
            if child is None:
                continue
            found.append(child)
            if child.getRoleName() != "table":
                found.extend(self.descendants(child))
        return found

    def keys(self, *keys):
        """Presses each key, "alt+n" as Alt held around N; pausing after each."""
        for key in keys:
            *modifiers, last = key.split("+")
            for modifier in modifiers:
                self.xdotool("keydown", modifier)
            self.xdotool("key", last)
            for modifier in reversed(modifiers):
                self.xdotool("keyup", modifier)

    def type_text(self, text):
        """Types the text quickly, key by key, as a pupil would."""
        self.burst(*[KEY_OF.get(c, c) for c in text])

    def burst(self, *keys):
        """Presses the keys quickly one after another, as a pupil's quick taps."""
        self.xdotool("key", "--delay", str(BURST_DELAY_MS), *keys)

    def xdotool(self, *args):
        done = self.display.xdotool(*args)
        if done.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(args), done.stderr))
        self.pump(self.key_pause)


def in_private_bus():
    return os.environ.get(PRIVATE_BUS_MARK) == "1"


def enter_private_bus():
    """Runs this script again inside a D-Bus session of its own, with a
    runtime folder of its own, where the accessibility bus puts its socket."""
    runner = shutil.which("dbus-run-session")
    if not runner:
        print("FEHLER: dbus-run-session fehlt: Debian-Paket dbus installieren (bash scripts/deps.sh test)")
        return 1
    with tempfile.TemporaryDirectory(prefix="quadrilo-a11y-") as runtime:
        # Settings and caches that the accessibility services and a screen
        # reader write stay in there too.
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(runtime, "config"),
                   XDG_CACHE_HOME=os.path.join(runtime, "cache"), XDG_DATA_HOME=os.path.join(runtime, "data"),
                   **{PRIVATE_BUS_MARK: "1"})
        # Neither the program nor pyatspi may find a desktop's accessibility
        # bus, by the address or on a display's root window.
        for name in ("AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "NO_AT_BRIDGE"):
            env.pop(name, None)
        return subprocess.call([runner, "--", sys.executable] + sys.argv, env=env)


def private_bus_main(drive, done):
    """The command line of an AT-SPI test: PROGRAM as the only argument.
    `drive(display, session, access)` uses the program and closes it."""
    if not in_private_bus():
        return enter_private_bus()
    # Every wait here is bounded, but a D-Bus call that never returns is not:
    # then the stacks show where it hangs, well before CTest's limit.
    faulthandler.dump_traceback_later(HANG_SECONDS, exit=True)
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("FEHLER: pyatspi fehlt für %s: Debian-Paket python3-pyatspi installieren "
              "(bash scripts/deps.sh test)" % sys.executable)
        return 1
    # No screen reader asks Qt to switch its bridge on here.
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    def with_access(display, session):
        drive(display, session, Accessibility(session, display))

    return script_main(with_access, done)
