"""Orca, the desktop's screen reader, listening to the scenario's program as a blind user's
would, with what it says written to its debug file instead of a speech server: each
"SPEECH OUTPUT: '...'" line there is what the user hears.

    reader = ScreenReader(s)          # after the program's main window is up
    reader.start()
    heard = reader.wait_for_speech(lambda line: "17:24" in line, what="the stepped time")

Orca runs with a home of its own under the scenario's folder (its settings, none written
elsewhere), on the scenario's display and session bus, so it hears only this program. Its own
launcher kills every other Orca of the user (--replace) or refuses to start beside one; two
suites running at once on one machine must not stop each other's reader, so the launcher's
main() runs here with that search for other copies left out. Everything else is Orca's own.
"""

import os
import re
import shutil
import time

from meridex_e2e import DEFAULT_TIMEOUT, POLL_INTERVAL, ScenarioFailure, wait_until

ORCA = "/usr/bin/orca"
ORCA_PYTHON = "/usr/bin/python3"  # the interpreter its launcher names, with its modules
# "12:00:01.250000 - SPEECH OUTPUT: 'Nairobi, Kenya.'{'established': False}": Orca's clock, the
# text, then the voice (one, a list of them, or a named one).
SPEECH_LINE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\[?\{.*\}\]?)?$")

# Runs Orca's launcher as it is, but for its search for other copies of Orca of this user.
LAUNCH = (
    "import sys\n"
    "launcher = {'__name__': 'orca_launcher', '__file__': %r}\n"
    "exec(compile(open(%r).read(), %r, 'exec'), launcher)\n"
    "launcher['otherOrcas'] = lambda: []\n"
    # Speech on, as a user has it, with no speech server to send it to: what would be spoken is
    # only written to the debug file (Orca's "speech off" would also leave out its messages).
    "launcher['settings'].speechServerFactory = None\n"
    "launcher['settings'].speechFactoryModules = []\n"
    "launcher['setProcessName'] = lambda name: True\n"
    # Each line reaches the debug file as it is written, so a wait sees it at once.
    "launcher['open'] = lambda path, mode='r': open(path, mode, buffering=1)\n"
    "sys.argv = [%r] + sys.argv[1:]\n"
    "sys.exit(launcher['main']())\n" % (ORCA, ORCA, ORCA, ORCA)
)


class ScreenReader:
    def __init__(self, s):
        self.s = s
        self.home = os.path.join(s.root, "orca-home")
        self.debug_file = os.path.join(s.root, "orca-debug.out")
        self.read_lines = 0  # speech lines already taken by a wait

    @staticmethod
    def available():
        return shutil.which("orca") is not None

    def environment(self):
        env = self.s.environment()
        env.update({
            "HOME": self.home,
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            # Orca's own settings and its toolkit's stay in memory, never in the user's dconf.
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "1",
        })
        return env

    def start(self):
        """Starts Orca with its speech going only to the debug file, and waits until it listens."""
        if not self.available():
            raise ScenarioFailure("Orca is not installed; scripts/setup.sh test installs it")
        os.makedirs(self.home, mode=0o700, exist_ok=True)
        # The accessibility bus must run before Orca looks for it.
        wait_until(self.s.accessibility_bus, what="the accessibility bus")
        self.s.spawn("orca", [ORCA_PYTHON, "-c", LAUNCH, "--debug-file", self.debug_file],
                     env=self.environment(), cwd=self.home)
        wait_until(lambda: "ORCA: Starting registry" in self.debug_text(), what="Orca to listen")

    def debug_text(self):
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as handle:
                return handle.read()
        except OSError:
            return ""

    def spoken(self):
        """Every line Orca has spoken so far, in order, as (when, text): when on time.time()'s
        clock, from the time of day Orca wrote beside it (the scenario's zone is UTC)."""
        now = time.time()
        midnight = now - now % 86400
        lines = []
        for line in self.debug_text().splitlines():
            match = SPEECH_LINE.match(line)
            if match:
                hours, minutes, seconds, text = match.groups()
                when = midnight + int(hours) * 3600 + int(minutes) * 60 + float(seconds)
                lines.append((when - 86400 if when > now + 3600 else when, text))
        return lines

    def take_new(self):
        """The lines spoken since the last look, as (when, text)."""
        lines = self.spoken()
        new = lines[self.read_lines:]
        self.read_lines = len(lines)
        return new

    def skip_spoken(self):
        """Forgets what was said so far: the next wait looks only at what is said after now."""
        self.read_lines = len(self.spoken())

    def wait_for_speech(self, wanted, timeout=DEFAULT_TIMEOUT, what="speech"):
        """Waits for a line spoken after the last look that wanted(text) accepts; returns (when it
        was spoken, its text, the texts spoken up to it). The next look starts after that line.
        Fails with what was said instead."""
        deadline = time.monotonic() + timeout
        heard = []
        while True:
            lines = self.spoken()
            for index in range(self.read_lines, len(lines)):
                when, text = lines[index]
                heard.append(text)
                if wanted(text):
                    self.read_lines = index + 1
                    return when, text, heard
            self.read_lines = len(lines)
            if time.monotonic() > deadline:
                raise ScenarioFailure("Orca did not say %s within %.0f s; it said %r" % (what, timeout, heard))
            time.sleep(POLL_INTERVAL)

    def said_after(self, seconds=1.0):
        """What is spoken within the next seconds (after the last look), to check what was not said."""
        time.sleep(seconds)
        return [text for _, text in self.take_new()]
