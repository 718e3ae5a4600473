"""The minute turns on the minute: over three real turns of the computer's minute, the bottom
line (as a screen reader reads it) and, on the third, the minimised window's caption clock
change within 250 ms of the turn, and not before it."""

import time

from meridex_e2e import Scenario, wait_until

LIMIT = 0.25          # seconds after the turn
POLL = 0.005          # seconds between two readings
LEAD = 0.6            # seconds before the turn the watching begins
TURNS = 3

with Scenario("minute_turns") as s:
    window = s.start_with_settings({"IconTime": "1"})
    application = wait_until(s.accessible_application, what="the program on the accessibility bus")
    bottom = [path for path, role, name, _ in s.accessible_objects() if role == "label" and name.startswith("Local: ")]
    s.check_equal(len(bottom), 1, "the bottom line's accessible objects")

    def bottom_line():
        return s.accessible_name(application, bottom[0])

    def caption():
        return s.window_title(window.id)

    delays = []
    for turn in range(TURNS):
        reading, what = (bottom_line, "the bottom line") if turn < TURNS - 1 else (caption, "the caption")
        if turn == TURNS - 1:
            s.xdotool("windowminimize", "--sync", window.id)
            wait_until(lambda: s.wm_state(window.id) == "Iconic", what="the window to be minimised")
            wait_until(lambda: (caption() or "Meridex") != "Meridex", what="the caption clock")
        now = time.time()
        minute = (int(now // 60) + 1) * 60
        if minute - now < LEAD + 0.5:
            minute += 60
        time.sleep(max(0.0, minute - LEAD - time.time()))
        before = reading()
        s.check(before is not None and any(character.isdigit() for character in before),
                "%s reads %r before the turn" % (what, before))
        while True:
            value = reading()
            seen = time.time()
            if value != before:
                break
            s.check(seen < minute + 2.0, "%s still reads %r two seconds after the minute" % (what, before))
            time.sleep(POLL)
        s.check(seen >= minute, "%s changed %.3f s before the minute turned" % (what, minute - seen))
        s.check(value is not None and any(character.isdigit() for character in value),
                "%s reads %r after the turn" % (what, value))
        delays.append(seen - minute)

    s.screenshot("after-the-turns")
    late = ["%.3f s" % delay for delay in delays if delay > LIMIT]
    s.check(not late, "changes came %s after the minute (of %s)" % (", ".join(late),
                                                                  ", ".join("%.3f" % delay for delay in delays)))
    print("minute turns shown after %s s" % ", ".join("%.3f" % delay for delay in delays))
