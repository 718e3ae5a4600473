"""Driver for Meridex's end-to-end scenarios: a private X server (Xvfb) with openbox,
the built program with a fresh configuration directory, real input through xdotool,
window state through xprop and xwininfo, screenshots through ImageMagick's import, and the
window's texts and control states from its accessible tree, read over one D-Bus connection
(dbus_client.py).

Each scenario is one script:

    with Scenario("first_start") as s:
        s.start_program()
        dialog = s.wait_for_window("^Meridex$")
        ...
        s.check(condition, "what went wrong")

Everything the scenario started is stopped when the block ends, also on failure; on
failure the screenshots taken so far and one of the whole screen are written under
<artifacts>/<scenario>/ and their paths printed.

Only the Python standard library is used.
"""

import argparse
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from dbus_client import DBusConnection, DBusError

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768
DEFAULT_TIMEOUT = 20.0  # seconds; generous for a loaded CI machine, polled in short steps
POLL_INTERVAL = 0.05

# The client area of the main window, under its menu bar.
CLIENT_WIDTH = 361
CLIENT_HEIGHT = 190
BUTTON_BAR_HEIGHT = 21
BUTTON_PITCH = 60
ROW_PITCH = 25
FIRST_ROW_TOP = 10
BOX_HEIGHT = 20
NAME_BOX = (10, 238)   # left, right
TIME_BOX = (243, 351)  # left, right

INI_NAME = "MERDX21.INI"
INI_SECTION = "Meridex 2.1x"
INI_KEYS = (
    ["LocalZone", "LocalHalf", "LocalDST", "TimeFormat", "IconTime", "TopMost", "ButtonBar"]
    + ["Zone%d" % row for row in range(1, 7)]
    + ["Color%d" % row for row in range(1, 7)]
    + ["EnableCustom%d" % row for row in range(1, 7)]
    + ["EnableCustomHalf%d" % row for row in range(1, 7)]
    + ["Custom%d" % row for row in range(1, 7)]
)
# A new file holds the 37 keys and then the exact time zones, on.
FIRST_START_KEYS = INI_KEYS + ["ExactZones"]


ROOT_PATH = "/org/a11y/atspi/accessible/root"
ACCESSIBLE = "org.a11y.atspi.Accessible"
# AT-SPI state numbers.
STATE_CHECKED = 4
STATE_FOCUSED = 12
STATE_MODAL = 16
STATE_SELECTED = 23


class ScenarioFailure(Exception):
    pass


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the built meridex executable")
    parser.add_argument("--texts", required=True, help="the built meridex-texts executable")
    parser.add_argument("--artifacts", required=True, help="folder for the screenshots of failed scenarios")
    parser.add_argument("--language", help="the locale a scenario that runs per language runs under (de_DE, ...)")
    parser.add_argument("--scale", type=int, default=1, help="the screen's ratio: 2 doubles the screen and the program")
    parser.add_argument("--keep-screenshots", action="store_true",
                        help="write every screenshot under <artifacts>/<scenario>/, also when the scenario passes")
    return parser.parse_args()


def wait_until(predicate, timeout=DEFAULT_TIMEOUT, what="the condition"):
    """Polls predicate until it returns something true; returns that value or fails at the deadline."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise ScenarioFailure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(POLL_INTERVAL)


def clear_of_minute_turn(seconds):
    """Returns when the next `seconds` hold no turn of the clock's minute, waiting past the turn
    if one is nearer: the program's windows change their texts at each turn, so a step that
    counts the changes one action makes must not meet it."""
    left = 60 - time.time() % 60
    if left < seconds:
        time.sleep(left + 0.2)


# ---- settings files -------------------------------------------------------------------------

def read_ini(path):
    """The keys of the settings section in file order, as (key, value) pairs."""
    pairs = []
    in_section = False
    with open(path, encoding="latin-1") as handle:
        for line in handle:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                in_section = line[1:-1].strip().lower() == INI_SECTION.lower()
            elif in_section and "=" in line:
                key, value = line.split("=", 1)
                pairs.append((key.strip(), value.strip()))
    return pairs


def write_ini(path, values):
    """A settings file with the first-start values, changed by the given keys."""
    defaults = default_ini_values()
    defaults.update(values)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="latin-1") as handle:
        handle.write("[%s]\n" % INI_SECTION)
        for key in INI_KEYS:
            handle.write("%s=%s\n" % (key, defaults[key]))


def default_ini_values():
    values = {"LocalZone": "0", "LocalHalf": "0", "LocalDST": "0", "TimeFormat": "12", "IconTime": "0",
              "TopMost": "0", "ButtonBar": "1"}
    for row in range(1, 7):
        values["Zone%d" % row] = str(row)
        values["Color%d" % row] = "1"
        values["EnableCustom%d" % row] = "0"
        values["EnableCustomHalf%d" % row] = "0"
        values["Custom%d" % row] = "Custom Location Name"
    return values


# ---- images ----------------------------------------------------------------------------------

class Image:
    """An RGB picture read from a binary PPM."""

    def __init__(self, width, height, pixels, label):
        self.width = width
        self.height = height
        self.pixels = pixels  # bytes, 3 per pixel, rows top down
        self.label = label

    @staticmethod
    def from_ppm(data, label):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not match:
            raise ScenarioFailure("the screenshot is not a binary PPM")
        width, height, maximum = (int(group) for group in match.groups())
        if maximum != 255:
            raise ScenarioFailure("the screenshot has %d levels a channel, not 256" % (maximum + 1))
        pixels = data[match.end():match.end() + width * height * 3]
        return Image(width, height, pixels, label)

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.pixels[offset:offset + 3])

    def region(self, left, top, right, bottom):
        """The pixels of [left, right) x [top, bottom) as bytes, rows top down."""
        rows = []
        for y in range(top, bottom):
            start = (y * self.width + left) * 3
            rows.append(self.pixels[start:start + (right - left) * 3])
        return b"".join(rows)

    def count_pixels(self, left, top, right, bottom, colour):
        wanted = bytes(colour)
        data = self.region(left, top, right, bottom)
        return sum(1 for offset in range(0, len(data), 3) if data[offset:offset + 3] == wanted)

    def distinct_colours(self, left, top, right, bottom):
        data = self.region(left, top, right, bottom)
        return {data[offset:offset + 3] for offset in range(0, len(data), 3)}

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.pixels[y * self.width * 3:(y + 1) * self.width * 3] for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

        with open(path, "wb") as handle:
            handle.write(b"\x89PNG\r\n\x1a\n")
            handle.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            handle.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            handle.write(chunk(b"IEND", b""))


# ---- the scenario ----------------------------------------------------------------------------

class Window:
    def __init__(self, window_id, x, y, width, height):
        self.id = window_id
        self.x = x
        self.y = y
        self.width = width
        self.height = height

    def __repr__(self):
        return "window %s %dx%d at %d,%d" % (self.id, self.width, self.height, self.x, self.y)


# The programs a scenario runs, with the Debian package that brings each (scripts/setup.sh installs them).
TOOLS = {"Xvfb": "xvfb", "openbox": "openbox", "xdotool": "xdotool", "xprop": "x11-utils", "xwininfo": "x11-utils",
         "xev": "x11-utils", "xkbevd": "x11-xkb-utils", "import": "imagemagick", "dbus-daemon": "dbus-daemon", "gdbus": "libglib2.0-bin", "xclip": "xclip"}


class Scenario:
    def __init__(self, name):
        self.name = name
        missing = ["%s (%s)" % (tool, package) for tool, package in TOOLS.items() if shutil.which(tool) is None]
        if missing:
            print("FAILED %s: missing %s; scripts/setup.sh installs them" % (name, ", ".join(missing)), file=sys.stderr)
            sys.exit(1)
        self.arguments = parse_arguments()
        self.program = os.path.abspath(self.arguments.program)
        self.texts = os.path.abspath(self.arguments.texts)
        self.artifacts = os.path.join(os.path.abspath(self.arguments.artifacts), name)
        # A short name: the sockets in it (the session bus's, the program's own in
        # runtime/meridex/) must fit the 107 bytes of a socket's path under a deep TMPDIR too.
        self.root = tempfile.mkdtemp(prefix="meridex-e2e-")
        self.config = os.path.join(self.root, "config")
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "runtime")
        for folder in (self.config, self.home, self.runtime):
            os.makedirs(folder, mode=0o700)
        self.display = None
        self.session_bus = None
        self.accessibility_connection = None
        self.accessible_name_on_bus = None
        self.processes = []  # (label, Popen), stopped last first
        self.program_process = None
        self.screenshots = []
        self.log = open(os.path.join(self.root, "processes.log"), "wb")

    # -- set-up and clean-up --

    def __enter__(self):
        try:
            self.start_display()
            self.start_session_bus()
            self.start_window_manager()
        except BaseException:
            self.stop_all()
            raise
        return self

    def __exit__(self, kind, value, trace):
        failed = kind is not None
        try:
            if failed:
                self.report_program_state()
                self.save_artifacts()
            elif self.arguments.keep_screenshots:
                self.save_screenshots()
        finally:
            # Whatever the reporting met (a closed output among them), nothing started is left running.
            self.stop_all()
        if failed:
            self.print_log()
        shutil.rmtree(self.root, ignore_errors=True)
        if kind is ScenarioFailure:
            print("FAILED %s: %s" % (self.name, value), file=sys.stderr)
            sys.exit(1)
        if not failed:
            print("passed %s" % self.name)
        return False

    def report_program_state(self):
        if self.program_process is None:
            return
        status = self.program_process.poll()
        print("the program %s at the failure" % ("was running" if status is None else "had ended with status %d" % status),
              file=sys.stderr)
        if status is None:
            self.print_program_stacks()

    def environment(self):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "WAYLAND_", "XDG_", "DBUS_"))}
        env.update({
            "DISPLAY": self.display,
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": self.runtime,
            # What the programs write for themselves lands in the scenario's folder too (the
            # program's own runtime folder, when the path of the one above is too long).
            "TMPDIR": self.root,
            "QT_QPA_PLATFORM": "xcb",
            # The window's texts are read through the accessibility bus, as a screen reader would.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "LC_ALL": "C.UTF-8",
            # A first start takes its local zone from the computer's; the scenarios expect GMT.
            "TZ": "UTC",
        })
        if self.session_bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.session_bus
        return env

    def spawn(self, label, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
                                   start_new_session=True, **options)
        self.processes.append((label, process))
        return process

    def start_display(self):
        read_end, write_end = os.pipe()
        # No socket file either: the clients reach the server through its abstract socket, so
        # nothing but the server's lock, removed when it ends, lands in /tmp (not even /tmp/.X11-unix).
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % (SCREEN_WIDTH * self.arguments.scale, SCREEN_HEIGHT * self.arguments.scale),
             "-nolisten", "tcp", "-nolisten", "unix", "-noreset"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, pass_fds=(write_end,),
            start_new_session=True)
        os.close(write_end)
        self.processes.append(("Xvfb", process))
        number = b""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        os.set_blocking(read_end, False)
        while not number.endswith(b"\n"):
            if process.poll() is not None:
                os.close(read_end)
                raise ScenarioFailure("Xvfb ended at start with status %s" % process.returncode)
            if time.monotonic() > deadline:
                os.close(read_end)
                raise ScenarioFailure("Xvfb did not name its display")
            try:
                piece = os.read(read_end, 16)
                if not piece:
                    break
                number += piece
            except BlockingIOError:
                time.sleep(POLL_INTERVAL)
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def start_session_bus(self):
        """A D-Bus session bus of our own; the accessibility bus is started on it on demand."""
        read_end, write_end = os.pipe()
        # Its socket in the scenario's runtime folder: the session configuration's own place is /tmp.
        process = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_end,
                                    "--address=unix:dir=%s" % self.runtime],
                                   stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, pass_fds=(write_end,),
                                   env=self.environment(), start_new_session=True)
        os.close(write_end)
        self.processes.append(("dbus-daemon", process))
        with os.fdopen(read_end, "rb") as reader:
            address = reader.readline().decode().strip()
        if not address:
            raise ScenarioFailure("the session bus did not start")
        self.session_bus = address

    def start_window_manager(self):
        self.spawn("openbox", ["openbox", "--sm-disable"], env=self.environment())
        wait_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
                   what="openbox to manage the screen")

    def start_program(self, arguments=(), program=None, environment=None):
        """Starts the program; environment adds to (or replaces) the scenario's variables."""
        command = [program or self.program] + list(arguments)
        env = self.environment()
        env.update(environment or {})
        self.program_process = self.spawn("meridex", command, env=env, cwd=self.home)
        self.accessible_name_on_bus = None
        return self.program_process

    def stop_all(self):
        if self.accessibility_connection is not None:
            self.accessibility_connection.close()
            self.accessibility_connection = None
        for label, process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    try:
                        os.killpg(process.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                    process.wait(timeout=5)
        self.processes = []
        self.log.close()

    def print_program_stacks(self):
        """Where each of the program's threads is, through gdb when it is installed: a program
        that hangs says where."""
        if shutil.which("gdb") is None:
            return
        try:
            result = subprocess.run(["gdb", "-p", str(self.program_process.pid), "-batch", "-nx",
                                     "-ex", "thread apply all bt 30"], capture_output=True, text=True, timeout=60)
        except subprocess.TimeoutExpired:
            return
        stacks = [line for line in result.stdout.splitlines() if line.startswith(("Thread ", "#"))]
        print("--- the program's threads ---\n%s\n---" % "\n".join(stacks)[-8000:], file=sys.stderr)

    def print_log(self):
        try:
            with open(os.path.join(self.root, "processes.log"), "rb") as handle:
                text = handle.read().decode(errors="replace").strip()
        except OSError:
            return
        if text:
            print("--- output of the programs started ---\n%s\n---" % text[-4000:], file=sys.stderr)

    # -- checks --

    def check(self, condition, message):
        if not condition:
            raise ScenarioFailure(message)

    def check_running(self):
        """Fails at once, with the status, when the program has ended: no wait can succeed then."""
        if self.program_process is not None and self.program_process.poll() is not None:
            raise ScenarioFailure("the program ended with status %d" % self.program_process.returncode)

    def check_equal(self, actual, expected, what):
        if actual != expected:
            raise ScenarioFailure("%s: expected %r, got %r" % (what, expected, actual))

    # -- X tools --

    def run(self, command, check=False, timeout=DEFAULT_TIMEOUT):
        result = subprocess.run(command, env=self.environment(), capture_output=True, text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise ScenarioFailure("%s failed (%d): %s" % (" ".join(command), result.returncode, result.stderr.strip()))
        return result.stdout

    def xdotool(self, *arguments):
        return self.run(["xdotool"] + [str(argument) for argument in arguments], check=True)

    def find_windows(self, name_pattern):
        """Ids of the program's mapped windows whose title matches the pattern."""
        if self.program_process is None:
            return []
        output = self.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.program_process.pid),
                           "--name", name_pattern])
        return [line.strip() for line in output.splitlines() if line.strip()]

    def wait_for_window(self, name_pattern, timeout=DEFAULT_TIMEOUT, where=None):
        """The one mapped window of the program whose title matches (and that where() accepts)."""
        def found():
            self.check_running()
            windows = [self.geometry(window_id) for window_id in self.find_windows(name_pattern)]
            windows = [window for window in windows if window and (where is None or where(window))]
            return windows[0] if len(windows) == 1 else None
        return wait_until(found, timeout, "one window titled %r" % name_pattern)

    def wait_for_no_window(self, name_pattern, timeout=DEFAULT_TIMEOUT, where=None):
        def gone():
            windows = [self.geometry(window_id) for window_id in self.find_windows(name_pattern)]
            return not [window for window in windows if window and (where is None or where(window))]
        wait_until(gone, timeout, "no window titled %r" % name_pattern)

    def geometry(self, window_id):
        """Absolute position and size of a window, or None once it is gone."""
        result = subprocess.run(["xwininfo", "-id", str(window_id)], env=self.environment(),
                                capture_output=True, text=True, timeout=DEFAULT_TIMEOUT)
        if result.returncode != 0:
            return None
        fields = {}
        for line in result.stdout.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        if fields.get("Map State") != "IsViewable":
            return None
        return Window(str(window_id), int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                      int(fields["Width"]), int(fields["Height"]))

    def property(self, window_id, name):
        """The text xprop shows for one property, without the name; empty when it is not set."""
        output = self.run(["xprop", "-id", str(window_id), name])
        _, separator, value = output.partition("=")
        if not separator:
            _, separator, value = output.partition(":")
        return value.strip() if separator and "not found" not in output and "no such atom" not in output else ""

    def window_title(self, window_id):
        value = self.property(window_id, "WM_NAME")
        match = re.match(r'^"(.*)"$', value)
        return match.group(1) if match else None

    def window_states(self, window_id):
        return {state.strip() for state in self.property(window_id, "_NET_WM_STATE").split(",") if state.strip()}

    def wm_state(self, window_id):
        """Normal, Iconic or Withdrawn, as the window manager set WM_STATE."""
        output = self.run(["xprop", "-id", str(window_id), "WM_STATE"])
        match = re.search(r"window state:\s*(\w+)", output)
        return match.group(1) if match else None

    def activate(self, window):
        self.xdotool("windowactivate", "--sync", window.id)
        wait_until(lambda: self.run(["xdotool", "getactivewindow"]).strip() == window.id,
                   what="%s to be active" % window)

    def key(self, *keys):
        """Real key presses (XTEST) to whichever window has the focus."""
        self.xdotool("key", "--delay", "60", *keys)

    def pointer(self):
        """Where the pointer is, as (x, y) on the screen."""
        fields = dict(line.partition("=")[::2] for line in self.run(["xdotool", "getmouselocation", "--shell"]).split())
        return int(fields.get("X", -1)), int(fields.get("Y", -1))

    def move_pointer(self, x, y):
        """Moves the pointer to the point and waits until the server has it there. (xdotool's
        mousemove --sync waits for the pointer to leave where it was, so a move to where it
        already is waits out its 15 s limit.)"""
        self.xdotool("mousemove", x, y)
        wait_until(lambda: self.pointer() == (int(x), int(y)), what="the pointer at %s, %s" % (x, y))

    def click(self, x, y, count=1):
        self.move_pointer(x, y)
        self.xdotool("click", "--repeat", count, "--delay", "80", 1)

    def active_window_id(self):
        return self.run(["xdotool", "getactivewindow"]).strip()

    def wait_until_active(self, window, what):
        wait_until(lambda: self.active_window_id() == window.id, what=what)

    def close_button(self, window):
        """Screen point of the close button openbox's theme puts at the right end of the title bar."""
        left, right, top, bottom = (int(value) for value in self.property(window.id, "_NET_FRAME_EXTENTS").split(","))
        return window.x + window.width + right - top // 2, window.y - top // 2

    def stacking(self):
        """The managed windows bottom to top (_NET_CLIENT_LIST_STACKING), as decimal ids."""
        value = self.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).partition("#")[2]
        return [str(int(window_id, 16)) for window_id in re.findall(r"0x[0-9a-fA-F]+", value)]

    # -- accessible texts --

    def gdbus(self, address, destination, path, method, *arguments):
        result = subprocess.run(["gdbus", "call", "--address", address, "--dest", destination, "--object-path", path,
                                 "--method", method, "--"] + list(arguments),
                                env=self.environment(), capture_output=True, text=True, timeout=DEFAULT_TIMEOUT)
        return result.stdout.strip() if result.returncode == 0 else None

    def accessibility_bus(self):
        """One connection to the accessibility bus, kept for the scenario; None until the bus runs."""
        if self.accessibility_connection is None:
            output = self.gdbus(self.session_bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
            match = re.match(r"^\('(.*)',\)$", output or "")
            if not match:
                return None
            try:
                self.accessibility_connection = DBusConnection(match.group(1))
            except (OSError, DBusError):
                return None
        return self.accessibility_connection

    def accessible_call(self, name, path, interface, member, signature="", *arguments):
        """The values of one call to the program's accessible objects; None for an error reply
        (an object that went away while it was read)."""
        try:
            return self.accessibility_bus().call(name, path, interface, member, signature, *arguments)
        except DBusError:
            return None

    def accessible_application(self):
        """The program's bus name on the accessibility bus, once it is there."""
        if self.accessible_name_on_bus:
            return self.accessible_name_on_bus
        bus = self.accessibility_bus()
        if bus is None:
            return None
        names = bus.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames")[0]
        for name in names:
            if name.startswith(":") and name != bus.unique_name and self.accessible_name(name, ROOT_PATH) == "Meridex":
                self.accessible_name_on_bus = name
                return name
        return None

    def accessible_name(self, name, path):
        values = self.accessible_call(name, path, "org.freedesktop.DBus.Properties", "Get", "ss",
                                      "org.a11y.atspi.Accessible", "Name")
        return values[0] if values else None

    def accessible_tree(self, with_descriptions=False):
        """The program's accessible objects in tree order, top-level windows first, as
        (role, name, states) with states a set of AT-SPI state numbers (see STATE_*), and the
        description after them when asked for."""
        return [found[1:] for found in self.accessible_objects(with_descriptions)]

    def accessible_objects(self, with_descriptions=False):
        """As accessible_tree, with each object's path first: (path, role, name, states[, description]).
        The tree is read a level at a time, all of a level's calls in one round trip."""
        name = wait_until(self.accessible_application, what="the program on the accessibility bus")
        found = {}     # path -> (role, name, states)
        children = {}  # path -> child paths
        level = [ROOT_PATH]
        for _ in range(9):
            if not level:
                break
            calls = []
            for path in level:
                calls += [(name, path, ACCESSIBLE, "GetRoleName", ""),
                          (name, path, "org.freedesktop.DBus.Properties", "Get", "ss", ACCESSIBLE, "Name"),
                          (name, path, ACCESSIBLE, "GetState", ""),
                          (name, path, ACCESSIBLE, "GetChildren", "")]
                if with_descriptions:
                    calls.append((name, path, "org.freedesktop.DBus.Properties", "Get", "ss", ACCESSIBLE,
                                  "Description"))
            replies = self.accessibility_bus().call_many(calls)
            next_level = []
            per_path = 5 if with_descriptions else 4
            for index, path in enumerate(level):
                role, text, state, kids = replies[per_path * index:per_path * index + 4]
                if not any(isinstance(reply, DBusError) for reply in (role, text, state)):
                    words = state[0]
                    found[path] = (path, role[0], text[0], {bit + 32 * number for number, word in enumerate(words)
                                                      for bit in range(32) if word >> bit & 1})
                    if with_descriptions:
                        description = replies[per_path * index + 4]
                        found[path] += ("" if isinstance(description, DBusError) else description[0],)
                children[path] = [] if isinstance(kids, DBusError) else [child for _, child in kids[0]]
                next_level += [child for child in children[path] if child not in children]
            level = next_level

        nodes = []
        visited = set()

        def in_order(path):
            if path in visited:
                return
            visited.add(path)
            if path in found:
                nodes.append(found[path])
            for child in children.get(path, []):
                in_order(child)

        in_order(ROOT_PATH)
        return nodes

    def accessible_shown_text(self, path):
        """The whole text of an object's text interface (what a reader shows of a spin button or a
        drop-down list); None without one."""
        reply = self.accessible_call(self.accessible_application(), path, "org.a11y.atspi.Text", "GetText", "ii", 0, -1)
        return reply[0] if reply else None

    def press_accessible(self, role, text):
        """Runs the press action (the first action) of the one accessible object with this role
        and name, as a screen reader's user would; False when there is no such object."""
        found = [path for path, item_role, item_text, _ in self.accessible_objects()
                 if item_role == role and item_text == text]
        if len(found) != 1:
            return False
        name = self.accessible_application()
        reply = self.accessible_call(name, found[0], "org.a11y.atspi.Action", "DoAction", "i", 0)
        return bool(reply and reply[0])

    def accessible_texts(self, role_names=("label", "menu item", "push button", "spin box", "check box", "radio button",
                                           "combo box", "text", "dialog", "frame", "filler", "static")):
        """The program's accessible objects as (role, name) pairs, top-level windows first, in tree order."""
        return [(role, text) for role, text, _ in self.accessible_tree() if role in role_names]

    def accessible_names(self, role):
        return [name for item_role, name in self.accessible_texts() if item_role == role]

    def combo_entries(self):
        """The entry each drop-down list shows, in tree order: its text (a list is named by its
        label; its entry is its read-only text, where a screen reader finds it)."""
        return [self.accessible_shown_text(path) for path, role, _, _ in self.accessible_objects() if role == "combo box"]

    def list_items(self, list_name):
        """The items of the one list with this name, in order, as (path, name, states); None
        while there is no such list."""
        lists = [path for path, role, text, _ in self.accessible_objects() if role == "list" and text == list_name]
        if len(lists) != 1:
            return None
        name = self.accessible_application()
        reply = self.accessible_call(name, lists[0], ACCESSIBLE, "GetChildren")
        items = [item for _, item in (reply[0] if reply else [])]
        calls = []
        for item in items:
            calls += [(name, item, "org.freedesktop.DBus.Properties", "Get", "ss", ACCESSIBLE, "Name"),
                      (name, item, ACCESSIBLE, "GetState", "")]
        replies = self.accessibility_bus().call_many(calls) if calls else []
        found = []
        for index, item in enumerate(items):
            text, state = replies[2 * index:2 * index + 2]
            if isinstance(text, DBusError) or isinstance(state, DBusError):
                return None
            found.append((item, text[0], {bit + 32 * number for number, word in enumerate(state[0])
                                          for bit in range(32) if word >> bit & 1}))
        return found

    def listen_for_object_events(self, events):
        """Asks the bus for the program's object events and the program (through the registry) to
        send these kinds ("object:property-change", ...), as a screen reader does."""
        bus = self.accessibility_bus()
        bus.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "AddMatch", "s",
                 "type='signal',interface='org.a11y.atspi.Event.Object'")
        registry = ("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry", "RegisterEvent")
        for event in events:
            try:
                bus.call(*registry, "sass", event, [], "")
            except DBusError:
                bus.call(*registry, "s", event)

    def accessible_states(self, role, text):
        """The states of the one accessible object with this role and name; None while there is none."""
        found = [states for item_role, item_text, states in self.accessible_tree()
                 if item_role == role and item_text == text]
        return found[0] if len(found) == 1 else None

    # -- screenshots --

    def screenshot(self, label, keep=True):
        """The whole screen; kept for the artifacts of a failure unless keep is False."""
        result = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.environment(),
                                capture_output=True, timeout=DEFAULT_TIMEOUT)
        if result.returncode != 0:
            raise ScenarioFailure("import failed: %s" % result.stderr.decode(errors="replace").strip())
        image = Image.from_ppm(result.stdout, label)
        if keep:
            self.screenshots.append(image)
        return image

    def save_artifacts(self):
        if self.display is None:
            return
        try:
            self.screenshot("at-failure")
        except Exception as error:  # the server may be what failed
            print("no screenshot at failure: %s" % error, file=sys.stderr)
        self.save_screenshots()

    def save_screenshots(self):
        if not self.screenshots:
            return
        os.makedirs(self.artifacts, exist_ok=True)
        for number, image in enumerate(self.screenshots, 1):
            path = os.path.join(self.artifacts, "%02d-%s.png" % (number, image.label))
            image.save_png(path)
            print("screenshot: %s" % path, file=sys.stderr)

    # -- the main window --

    def wait_for_main_window(self, button_bar=True, timeout=DEFAULT_TIMEOUT):
        """The main window: titled "Meridex", the client area's width, its menu bar above the client area."""
        client_height = CLIENT_HEIGHT + (BUTTON_BAR_HEIGHT if button_bar else 0)
        return self.wait_for_window("^Meridex$", timeout,
                                    where=lambda window: window.width == CLIENT_WIDTH
                                    and client_height < window.height <= client_height + 40)

    def client_origin(self, window, button_bar=True):
        """Screen position of the client area: the bottom of the window, under the menu bar."""
        client_height = CLIENT_HEIGHT + (BUTTON_BAR_HEIGHT if button_bar else 0)
        return window.x, window.y + window.height - client_height

    def row_top(self, row, button_bar=True):
        return FIRST_ROW_TOP + ROW_PITCH * (row - 1) + (BUTTON_BAR_HEIGHT if button_bar else 0)

    def box_region(self, window, row, box, button_bar=True):
        """Screen rectangle (left, top, right, bottom) of a row's name or time box."""
        x, y = self.client_origin(window, button_bar)
        left, right = box
        top = self.row_top(row, button_bar)
        return x + left, y + top, x + right, y + top + BOX_HEIGHT

    def ini_path(self):
        return os.path.join(self.config, INI_NAME)

    def start_with_settings(self, values=None, arguments=(), environment=None):
        """Writes a settings file (first-start values changed by values), starts the program and
        returns its main window, active."""
        write_ini(self.ini_path(), values or {})
        self.start_program(arguments, environment=environment)
        button_bar = (values or {}).get("ButtonBar", "1") != "0"
        window = self.wait_for_main_window(button_bar)
        self.activate(window)
        return window

    def row_labels(self):
        """The accessible texts of the six rows and the bottom line, in window order."""
        labels = self.accessible_names("label")
        rows = [label for label in labels if not label.startswith("Local: ")]
        local = [label for label in labels if label.startswith("Local: ")]
        return rows, local

    def menu_items(self):
        return self.accessible_names("menu item")

    def open_configuration(self):
        """Options, Configuration by keyboard; returns the dialog once it takes keys: the window
        manager has made it the active window and one of its controls has the keyboard focus."""
        self.key("alt+o", "c")
        dialog = self.wait_for_window("^Meridex$", where=lambda other: other.width != CLIENT_WIDTH)
        controls = ("combo box", "check box", "radio button", "push button")

        def ready():
            if self.run(["xdotool", "getactivewindow"]).strip() != dialog.id:
                return False
            tree = [(role, text, states) for role, text, states in self.accessible_tree() if role in controls]
            return (any(text == "24-Hour Clock" for _, text, _ in tree)
                    and any(STATE_FOCUSED in states for _, _, states in tree))

        wait_until(ready, what="the configuration dialog to be active with the focus in it")
        return dialog

    def wait_for_no_dialog(self):
        self.wait_for_no_window("^Meridex$", where=lambda other: other.width != CLIENT_WIDTH)

    def displayed_texts(self, settings_path):
        """What the window shows for a settings file, from meridex-texts: {field: [values]}."""
        output = subprocess.run([self.texts, "--settings", settings_path], capture_output=True, text=True,
                                env=self.environment(), timeout=DEFAULT_TIMEOUT, check=True).stdout
        texts = {}
        for line in output.splitlines():
            fields = line.split("\t")
            texts[fields[0]] = fields[1:]
        return texts

    def wait_for_exit(self, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while self.program_process.poll() is None:
            if time.monotonic() > deadline:
                raise ScenarioFailure("the program did not end within %.0f s" % timeout)
            time.sleep(POLL_INTERVAL)
        return self.program_process.returncode
