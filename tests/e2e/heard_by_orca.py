"""What a blind user hears, from Orca itself (Debian's screen reader, on the accessibility bus as
a user runs it, its speech written to its debug file): the main window is a frame whose first
row has the focus as it starts, Down and Up moving it to the next row and back, and each dialog
is said with its heading; opening Configuration says the local zone the list shows, and
Down the next one; a set-time arrow says that Space steps it and the arrow keys move on, and
each of its steps the new time; the location dialog says
the row's place, and typing a name in its list of thousands of places says the place found
within half a second of the key that found it, as Down does in the open list, and a character
the name field refuses leaves the field Orca reads back as it was; the planner's
arrows say where each step took the moment, its Time at list says its entry, and a strip of
hours says the hour at the moment there and, at Right, the hour after; a notice says
its text once; toggling Exact Time Zones says whether it is now on or off."""

import re
import time

from meridex_e2e import CLIENT_WIDTH, Scenario, clear_of_minute_turn, wait_until
from screen_reader import ScreenReader

SEARCH_ANSWER_SECONDS = 0.5  # from the key that found a place to Orca saying it
NAIROBI = "Nairobi, Kenya"


def is_dialog(window):
    return window.width != CLIENT_WIDTH


def set_time_line(s):
    lines = [label for label in s.accessible_names("label") if label.startswith("Set Time: ")]
    return lines[0] if lines else None


def said(text):
    """Orca's utterance of a text: as it is, or with the period Orca adds after a name."""
    return lambda line: line.strip() in (text, text + ".")


with Scenario("heard_by_orca") as s:
    window = s.start_with_settings()
    reader = ScreenReader(s)
    reader.start()
    s.activate(window)
    reader.wait_for_speech(lambda line: line.startswith("Meridex frame"), what="the main window, a frame")
    # The window holds the focus itself, and its first row is what a reader hears has it.
    # (Its place, before the weekday and time, which may turn meanwhile.)
    rows = wait_until(lambda: s.row_labels()[0] or None, what="the rows' texts")
    first_place, second_place = (row.rsplit(", ", 2)[0] for row in rows[:2])
    s.check(first_place != second_place, "the first two rows show one place, %r" % first_place)
    reader.wait_for_speech(lambda line: line.startswith(first_place + ", "), what="the first row %r, focused" % first_place)
    # Down and Up move the reader from row to row.
    s.key("Down")
    reader.wait_for_speech(lambda line: line.startswith(second_place + ", "), what="Down to the second row %r" % second_place)
    s.key("Up")
    reader.wait_for_speech(lambda line: line.startswith(first_place + ", "), what="Up to the first row again")

    # Configuration: the zone list is named, then its entry is said; Down says the next entry.
    reader.skip_spoken()
    s.key("alt+o", "c")
    reader.wait_for_speech(lambda line: "Configuration" in line, what="the dialog's heading")
    reader.wait_for_speech(lambda line: line.startswith("Local Time Zone Selection combo box"),
                           what="the zone list as the dialog opens")
    zone = wait_until(lambda: (s.combo_entries() or [None])[0], what="the zone list's entry")
    reader.wait_for_speech(said(zone), what="the zone %r" % zone)
    s.key("Down")
    next_zone = wait_until(lambda: (lambda entry: entry if entry != zone else None)(s.combo_entries()[0]),
                           what="Down to pick the next zone")
    reader.wait_for_speech(said(next_zone), what="the next zone %r" % next_zone)
    s.key("Escape")
    s.wait_for_no_dialog()

    # Set System Time: the focused arrow says the line, and each step says the new line. The line
    # also moves on as the minute turns, which would be one more change: step clear of it.
    clear_of_minute_turn(15)
    s.activate(window)
    reader.skip_spoken()
    s.key("alt+o", "s")
    reader.wait_for_speech(lambda line: "Set System Time" in line, what="the dialog's heading")
    opening = wait_until(lambda: set_time_line(s), what="the set-time line")
    reader.wait_for_speech(lambda line: line.startswith("Hour up ") and "spin button" in line
                           and (opening in line or opening.replace("  ", " ") in line),
                           what="the focused Hour up arrow with the time it shows")
    # Then what the arrow does from the keyboard: the arrow keys move between the arrows, as
    # Tab does, and only the space bar steps.
    reader.wait_for_speech(lambda line: line.startswith("Space steps the hour up.")
                           and "arrow keys move to the next arrow" in line, what="how the arrow works")
    steps = []
    for key in ("space", "space", "Tab", "space"):
        before = set_time_line(s)
        s.key(key)
        if key == "Tab":
            reader.wait_for_speech(lambda line: line.startswith("Hour down "), what="Tab to Hour down")
            continue
        stepped = wait_until(lambda: (lambda now: now if now != before else None)(set_time_line(s)),
                             what="%s to step the time" % key)
        _, line, _ = reader.wait_for_speech(lambda line: line.strip() == stepped.replace("  ", " ").strip()
                                            or line.strip() == stepped.strip(), what="the step to %r" % stepped)
        steps.append(line)
    s.check_equal(len(steps), 3, "the steps said")
    hours = [int(re.search(r"(\d+):", line).group(1)) for line in steps]
    s.check(hours[1] % 12 == (hours[0] + 1) % 12 and hours[2] == hours[0],
            "the steps said %r: up, up, then down" % steps)
    s.key("Escape")
    s.wait_for_no_dialog()

    # The location dialog of row 1: the place list is named and its entry said. Typing a name
    # finds its place among thousands, said within half a second of the key that found it.
    s.activate(window)
    reader.skip_spoken()
    s.key("Tab")
    reader.wait_for_speech(lambda line: line.startswith("Display field 1 push button"), what="the first bar button")
    s.key("space")
    reader.wait_for_speech(lambda line: "International Location Selection, Display Field 1" in line,
                           what="the dialog's heading")
    reader.wait_for_speech(lambda line: line.startswith("Display Field 1 combo box"), what="the place list")
    place = wait_until(lambda: (s.combo_entries() or [None])[0], what="the place list's entry")
    reader.wait_for_speech(said(place), what="the place %r" % place)
    sent = []
    for letter in "nairob":
        sent.append(time.time())
        s.key(letter)
    when, _, heard = reader.wait_for_speech(said(NAIROBI), what="the place found by typing its name")
    finder = max(moment for moment in sent if moment <= when)
    s.check(when - finder <= SEARCH_ANSWER_SECONDS,
            "Orca said %r %.2f s after the key that found it (heard %r)" % (NAIROBI, when - finder, heard))
    s.check_equal(s.combo_entries(), [NAIROBI], "the place list's entry after typing")
    # The open list says its current place, and Down the next one, as quickly: it has only the
    # rows in view for Orca to walk.
    s.key("alt+Down")
    reader.wait_for_speech(said(NAIROBI), what="the open list's current place")
    pressed = time.time()
    s.key("Down")
    when, next_place, _ = reader.wait_for_speech(lambda line: line.endswith(".") and not said(NAIROBI)(line)
                                                 and re.match(r"^[^ ]", line) is not None,
                                                 what="the place after %r" % NAIROBI)
    s.check(when - pressed <= SEARCH_ANSWER_SECONDS,
            "Orca said the next place %r %.2f s after Down" % (next_place, when - pressed))
    s.key("Escape")  # closes the list
    reader.wait_for_speech(lambda line: line.startswith("Display Field 1 combo box"), what="the closed list")
    # A character the name field refuses (one the Windows character set lacks) beeps and
    # changes nothing: Orca echoes the key, as it does every key, and reads the field back as
    # it was.
    s.key("Tab")
    _, field, _ = reader.wait_for_speech(lambda line: line.endswith(" text."), what="the name field")
    s.key("Cyrillic_zhe")
    echoed = reader.said_after(0.6)
    s.check(all(line.strip() == "\u0436" for line in echoed if "\u0436" in line),
            "after the refused \u0436 Orca said %r" % echoed)
    s.key("shift+Tab")
    reader.wait_for_speech(lambda line: line.startswith("Display Field 1 combo box"), what="Shift+Tab to the list")
    s.key("Tab")
    _, again, _ = reader.wait_for_speech(lambda line: line.endswith(" text."), what="the name field again")
    s.check_equal(again, field, "the name field read back after the refused character")
    s.key("Escape")
    s.wait_for_no_dialog()

    # Plan a Time: the focused arrow says the moment, a step says where it moved, and the Time
    # at list (a Shift+Tab or two away) says its entry.
    s.activate(window)
    reader.skip_spoken()
    s.key("alt+o", "p")
    _, opened, _ = reader.wait_for_speech(lambda line: "spin button" in line, what="the planner's focused arrow")
    s.key("Up")
    _, moved, _ = reader.wait_for_speech(lambda line: line.startswith("Local time: "), what="an hour's step")
    s.check(moved not in opened, "the step said %r, the arrow said %r before it" % (moved, opened))
    heard = []
    for _ in range(6):
        s.key("shift+Tab")
        heard += reader.said_after(0.4)
        if any(line.startswith("Time at: combo box") for line in heard):
            break
    named = [index for index, line in enumerate(heard) if line.startswith("Time at: combo box")]
    s.check(named, "Shift+Tab never reached the Time at list; Orca said %r" % heard)
    entry = heard[named[0] + 1:] + reader.said_after(0.3)
    s.check(entry and said("Local time")(entry[0]), "after the Time at list Orca said %r" % entry)
    # Shift+Tab on, past the buttons, reaches the last row's strip of hours: Orca says its place
    # and the hour at the moment there, and Right on it the hour after.
    hour_there = re.compile(r"(Sun|Mon|Tue|Wed|Thu|Fri|Sat) (\d+:\d\d [ap]\.m\.), (night|daylight|working hours)")
    heard = []
    for _ in range(8):
        s.key("shift+Tab")
        heard += reader.said_after(0.4)
        if any("spin button" in line and hour_there.search(line) for line in heard):
            break
    strip = [line for line in heard if "spin button" in line and hour_there.search(line)]
    s.check(strip, "Shift+Tab never reached a strip of hours; Orca said %r" % heard)
    s.key("Right")
    _, stepped, _ = reader.wait_for_speech(lambda line: hour_there.search(line) is not None
                                           and hour_there.search(line).group(2) != hour_there.search(strip[0]).group(2),
                                           what="Right on a strip to say the hour after")
    s.check(hour_there.search(stepped) is not None, "Right on the strip said %r" % stepped)
    s.key("Escape")
    s.wait_for_no_dialog()

    # A notice says its text once, after its name.
    s.activate(window)
    reader.skip_spoken()
    s.key("alt+h", "a")
    reader.wait_for_speech(lambda line: line.startswith("alert About Meridex"), what="the About box")
    _, text, _ = reader.wait_for_speech(lambda line: "Concept, Design, and Programming:" in line, what="its text")
    again = [line for line in reader.said_after(0.6) if "Concept, Design, and Programming:" in line]
    s.check_equal(again, [], "the About box's text said again after %r" % text)
    s.key("Return")
    s.wait_for_no_window("^About Meridex$")

    # Exact Time Zones, toggled from the menu, says its new state (its menu item's check mark
    # reaches no reader when it is off), and toggled again the state it is back to.
    for state in ("on", "off"):
        s.activate(window)
        reader.skip_spoken()
        s.key("alt+o", "e")
        reader.wait_for_speech(lambda line: line.startswith("notification Exact Time Zones %s" % state),
                               what="Exact Time Zones %s announced" % state)
