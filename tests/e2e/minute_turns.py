"""The minute turns on the minute, on a wall clock the scenario sets: the program runs under
libfaketime at a whole number of seconds from the computer's clock, started a few seconds
before a turn of that faked minute, with its steady clock (and so Qt's timers) left real.
The bottom line, as a screen reader reads it, turns from 11:59 p.m. on New Year's Eve to
12:00 a.m. on New Year's Day, and the minimised window's caption clock from 11:59 a.m. to 12:00 p.m., each
within 250 ms of the faked turn and not before it.

The faked turn is never within two seconds of the computer's own, so a program that read the
real clock anywhere (its texts or the timer it aims at the turn) shows the wrong minute or
changes at the wrong moment. A timer that misses the turn, or fires a minute late, leaves the
old minute showing past the limit. How late the minute comes on the real clock, after a whole
minute's wait, is a figure of `make bench` (meridex-bench-minute)."""

import calendar
import glob
import math
import time

from meridex_e2e import Scenario, ScenarioFailure, wait_until

LIMIT = 0.25          # seconds after the turn
POLL = 0.005          # seconds between two readings
LEAD = 0.6            # seconds before the turn the watching begins
APART = 2.0           # seconds at least between the faked turn and the computer's own
STARTS = (4, 8, 16)   # seconds from a start to the turn, longer each time the program was not ready
FAKETIME_LIBRARY = "/usr/lib/*/faketime/libfaketime.so.1"


def utc(text):
    return calendar.timegm(time.strptime(text, "%Y-%m-%d %H:%M:%S"))


def turn_moment(lead):
    """The real second at least `lead` seconds from now at which the faked minute will turn,
    clear of the computer's own minute turn by APART seconds."""
    moment = math.ceil(time.time() + lead)
    while min(moment % 60, 60 - moment % 60) < APART:
        moment += 1
    return moment


def faked_clock(library, faked_turn, real_turn):
    offset = faked_turn - real_turn
    return {
        "LD_PRELOAD": library,
        "FAKETIME": "%+d" % offset,
        # The steady clock stays real, so Qt's timers wait real time (libfaketime 0.9.10 also
        # reads this variable without its prefix).
        "FAKETIME_DONT_FAKE_MONOTONIC": "1",
        # Only the clock is faked, not the times of the files the program reads and writes.
        "NO_FAKE_STAT": "1",
    }


def stop_program(s):
    process = s.program_process
    if process is not None and process.poll() is None:
        process.terminate()
        process.wait(timeout=10)


def watch_turn(s, library, faked_turn, values, get_ready, reading, what, before_text, after_text):
    """Starts the program so that its faked minute turns a few seconds later, readies it, and
    returns how long after the turn `reading` went from before_text to after_text."""
    for lead in STARTS:
        real_turn = turn_moment(lead)
        window = s.start_with_settings(values, environment=faked_clock(library, utc(faked_turn), real_turn))
        get_ready(window)
        if time.time() > real_turn - LEAD:
            # Slower than the lead on this machine: again, with more time before the turn.
            print("the program was not ready %.1f s before the turn; starting it again" % LEAD)
            stop_program(s)
            continue
        time.sleep(max(0.0, real_turn - LEAD - time.time()))
        before = reading()
        s.check(before == before_text, "%s reads %r %.1f s before the turn, not %r"
                % (what, before, LEAD, before_text))
        while True:
            value = reading()
            seen = time.time()
            if value != before:
                break
            s.check(seen < real_turn + 2.0, "%s still reads %r two seconds after the minute" % (what, before))
            time.sleep(POLL)
        s.check(seen >= real_turn, "%s changed %.3f s before the minute turned" % (what, real_turn - seen))
        s.check(value == after_text, "%s reads %r after the turn, not %r" % (what, value, after_text))
        s.check(seen - real_turn <= LIMIT, "%s changed %.3f s after the minute, more than %.2f s"
                % (what, seen - real_turn, LIMIT))
        return window, seen - real_turn
    raise ScenarioFailure("the program was never ready %.1f s before its minute turned, %d s after its start"
                          % (LEAD, STARTS[-1]))


with Scenario("minute_turns") as s:
    libraries = glob.glob(FAKETIME_LIBRARY)
    s.check(libraries, "libfaketime is missing (%s); scripts/setup.sh installs it" % FAKETIME_LIBRARY)
    library = libraries[0]
    bottom = {}

    def bottom_ready(window):
        application = wait_until(s.accessible_application, what="the program on the accessibility bus")
        paths = [path for path, role, name, _ in s.accessible_objects() if role == "label" and name.startswith("Local: ")]
        s.check_equal(len(paths), 1, "the bottom line's accessible objects")
        bottom["line"] = (application, paths[0])

    def bottom_line():
        return s.accessible_name(*bottom["line"])

    # The minute, the hour, the day and the year turn at once.
    window, line_delay = watch_turn(s, library, "2031-01-01 00:00:00", {}, bottom_ready, bottom_line,
                                    "the bottom line", "Local: 11:59 p.m., Tue / Dec 31, 2030",
                                    "Local: 12:00 a.m., Wed / Jan 1, 2031")
    s.screenshot("after-the-new-year")
    s.key("alt+f", "x")
    s.check_equal(s.wait_for_exit(), 0, "the exit status after File > Exit")

    titles = {}

    def minimised(window):
        titles["window"] = window
        s.xdotool("windowminimize", "--sync", window.id)
        wait_until(lambda: s.wm_state(window.id) == "Iconic", what="the window to be minimised")
        wait_until(lambda: (s.window_title(window.id) or "Meridex") != "Meridex", what="the caption clock")

    def caption():
        return s.window_title(titles["window"].id)

    window, caption_delay = watch_turn(s, library, "2031-06-30 12:00:00", {"IconTime": "1"}, minimised, caption,
                                       "the caption", "11:59 a.m.", "12:00 p.m.")
    print("minute turns shown after %.3f s (bottom line) and %.3f s (caption)" % (line_delay, caption_delay))
