"""Options, Plan a Time by keyboard: the planner opens on the next whole hour, Up moves it an
hour and Page Up a day, Alt+C copies the plan, and the clipboard (read with xclip, as another
program would) holds the local time first and one line per row, each row as meridex-texts
--at gives it for that moment. A 9:45 meeting typed in "Go to" the day before New York's clocks
go forward, stepped a day across the change and copied, is as meridex-texts gives it too. The focused arrow tells a screen reader the new moment, and the
rows read as the list "Places", one item per shown row, whose names change (and are told) as
the moment moves and whose selected item is the row chosen in "Time at". Each row's strip of
hours reads as a spin button named by its place, saying the hour at the moment there; Right on
it moves the moment an hour and tells a value change. Escape closes it and the settings file is
as it was."""

import re
import subprocess

from meridex_e2e import CLIENT_WIDTH, DEFAULT_TIMEOUT, STATE_FOCUSED, STATE_SELECTED, Scenario, wait_until

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
MOMENT = re.compile(r"^(?:Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day, (\w+) (\d+), (\d{4}), (\d+):(\d\d) ([ap])\.m\.$")


def is_dialog(window):
    return window.width != CLIENT_WIDTH


def moment_of(labels):
    """The planned moment line among the accessible labels, or None."""
    found = [label for label in labels if MOMENT.match(label)]
    return found[0] if found else None


def at_argument(moment):
    """--at's form of "Saturday, December 19, 2026, 3:00 p.m."."""
    month, day, year, hour, minute, half = MOMENT.match(moment).groups()
    hour = int(hour) % 12 + (12 if half == "p" else 0)
    return "%s-%02d-%02dT%02d:%s" % (year, MONTHS.index(month) + 1, int(day), hour, minute)


with Scenario("plan_time") as s:
    window = s.start_with_settings()
    with open(s.ini_path(), "rb") as handle:
        file_before = handle.read()

    s.key("alt+o", "p")
    dialog = s.wait_for_window("^Plan a Time$", where=is_dialog)

    def ready():
        if s.run(["xdotool", "getactivewindow"]).strip() != dialog.id:
            return None
        tree = s.accessible_tree()
        focused = [text for role, text, states in tree if STATE_FOCUSED in states and role == "spin box"]
        return moment_of([text for role, text, _ in tree if role == "label"]) if focused == ["Hour later"] else None

    opened = wait_until(ready, what="the planner to be active with the focus on the hour arrow")
    s.screenshot("opened")
    s.check(":00 " in opened, "the planner opened on %r, not on a whole hour" % opened)
    s.check(s.accessible_names("combo box") == ["Time at:"], "Time at is named %r" % s.accessible_names("combo box"))
    s.check("Local time" in s.combo_entries(), "Time at shows %r" % s.combo_entries())

    s.key("Up")
    after_hour = wait_until(lambda: (lambda m: m if m and m != opened else None)(moment_of(s.accessible_names("label"))),
                            what="Up to move the planned moment")
    s.key("Prior")
    moved = wait_until(lambda: (lambda m: m if m and m != after_hour else None)(moment_of(s.accessible_names("label"))),
                       what="Page Up to move the planned moment")
    s.screenshot("moved")

    # A screen reader on the focused arrow, a spin button, reads where the step took the moment.
    def focused_arrow():
        found = [(text, s.accessible_shown_text(path)) for path, role, text, states in s.accessible_objects()
                 if role == "spin box" and STATE_FOCUSED in states]
        return found[0] if found and (found[0][1] or "").endswith(moved) else None

    arrow = wait_until(focused_arrow, what="the focused arrow to show the moved moment")
    s.check_equal(arrow, ("Hour later", "Local time: " + moved), "the focused arrow's name and text")

    s.key("alt+c")

    def clipboard():
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True,
                                env=s.environment(), timeout=DEFAULT_TIMEOUT)
        return result.stdout if result.returncode == 0 and result.stdout.startswith("Local: ") else None

    copied = wait_until(clipboard, what="COPY to put the plan on the clipboard").splitlines()
    s.check_equal(copied[0], "Local: " + moved, "the clipboard's first line")

    def rows_at(moment):
        """(name, time) of each row that shows a place, as meridex-texts --at prints them."""
        output = subprocess.run([s.texts, "--settings", s.ini_path(), "--at", at_argument(moment)], capture_output=True,
                                text=True, env=s.environment(), timeout=DEFAULT_TIMEOUT, check=True).stdout
        rows = [line.split("\t")[1:] for line in output.splitlines() if line.startswith("Row")]
        return [(name, clock.strip()) for weekday, clock, name in rows if clock]

    # Every row line as meridex-texts --at prints the row for the same moment.
    expected = rows_at(moved)
    s.check_equal(len(copied) - 1, len(expected), "rows on the clipboard")
    for line, (name, clock) in zip(copied[1:], expected):
        s.check(line.startswith(name + ": ") and line.endswith(", " + clock), "%r against %s at %s" % (line, name, clock))

    # The rows as a screen reader reads them: the list "Places", "<name>: <weekday, date, time, day or night>".
    def check_places(items, rows, when):
        s.check_equal(len(items), len(rows), "items of Places " + when)
        for (_, text, _), (name, clock) in zip(items, rows):
            s.check(text.startswith(name + ": ") and ", " + clock + ", " in text
                    and text.endswith((", day", ", night")), "%r against %s at %s %s" % (text, name, clock, when))

    items = wait_until(lambda: s.list_items("Places"), what="the rows as the list Places")
    check_places(items, expected, "at the planned moment")
    s.check_equal([text for _, text, states in items if STATE_SELECTED in states], [], "the selected place for Local time")

    # An hour later every item tells its new name; choosing a row in Time at selects its item.
    s.listen_for_object_events(["object:property-change", "object:state-changed"])
    s.accessibility_bus().take_signals(0.5)
    s.key("Up")
    later = wait_until(lambda: (lambda m: m if m and m != moved else None)(moment_of(s.accessible_names("label"))),
                       what="Up to move the planned moment again")
    items = wait_until(lambda: (lambda found: found if found and found != items else None)(s.list_items("Places")),
                       what="the list's items to follow the moment")
    check_places(items, rows_at(later), "an hour later")
    renamed = {path for path, _, member, values in s.accessibility_bus().take_signals(1.0)
               if member == "PropertyChange" and values[0] == "accessible-name"}
    s.check_equal(sorted(renamed & {path for path, _, _ in items}), sorted(path for path, _, _ in items),
                  "the items that told a new name")

    s.key("alt+a", "Down")

    def selected():
        found = s.list_items("Places")
        return [text for _, text, states in found if STATE_SELECTED in states] if found else None
    chosen = wait_until(lambda: (lambda now: now if now else None)(selected()), what="Time at to select a place")
    s.check_equal(chosen, [items[0][1]], "the selected place after choosing the first row in Time at")
    places = {path for path, _, _ in items}  # the dropped list of Time at selects its entry too
    told = [path for path, _, member, values in s.accessibility_bus().take_signals(1.0)
            if member == "StateChanged" and values[0] == "selected" and values[1] == 1 and path in places]
    s.check_equal(told, [items[0][0]], "the places that told they are selected")
    s.key("Tab")

    # A meeting at 9:45 typed in "Go to" at the local time, the day before New York's clocks go
    # forward; a day on, past the change, copied.
    s.key("alt+a", "Up", "Tab", "alt+g")
    s.xdotool("type", "--delay", "30", "2027-03-13 9:45 a.m.")
    s.key("Return")
    typed = "Saturday, March 13, 2027, 9:45 a.m."
    wait_until(lambda: typed if typed in s.accessible_names("label") else None, what="Go to to show the typed moment")
    s.key("Prior")
    next_day = "Sunday, March 14, 2027, 9:45 a.m."
    wait_until(lambda: next_day if next_day in s.accessible_names("label") else None,
               what="Page Up to keep 9:45 on the next day")
    s.screenshot("typed-meeting")
    s.key("alt+c")
    copied = wait_until(lambda: (lambda text: text if text and text.startswith("Local: " + next_day) else None)(
        clipboard()), what="COPY to put the meeting on the clipboard").splitlines()
    expected = rows_at(next_day)
    s.check_equal(len(copied) - 1, len(expected), "rows of the meeting on the clipboard")
    for line, (name, clock) in zip(copied[1:], expected):
        s.check(line.startswith(name + ": ") and line.endswith(", " + clock), "%r against %s at %s" % (line, name, clock))

    # The strips of hours: each shown row's a spin button named by its place, whose shown text is
    # the hour at the moment there and what it is. Two Shift+Tabs from COPY (past NEXT MEETING)
    # reach the last row's strip; Right moves the moment an hour, the strip's text follows and a
    # value change is told.
    hour_text = re.compile(r"^(Sun|Mon|Tue|Wed|Thu|Fri|Sat) (\d+:\d\d [ap]\.m\.), (night|daylight|working hours)"
                           r"(, every place at work)?$")
    strips = [(path, text, s.accessible_shown_text(path)) for path, role, text, _ in s.accessible_objects()
              if role == "spin box" and text in [name for name, _ in expected]]
    s.check_equal([text for _, text, _ in strips], [name for name, _ in expected], "the strips, named by their places")
    for (_, name, shown), (_, clock) in zip(strips, expected):
        found = hour_text.match(shown or "")
        s.check(found is not None and found.group(2) == clock, "%s's strip reads %r at %s" % (name, shown, clock))
    s.key("shift+Tab", "shift+Tab")

    def focused_strip():
        found = [(path, text) for path, role, text, states in s.accessible_objects()
                 if role == "spin box" and STATE_FOCUSED in states]
        return found[0] if found and found[0][1] == expected[-1][0] else None

    strip_path, _ = wait_until(focused_strip, what="Shift+Tab to reach the last row's strip")
    s.listen_for_object_events(["object:property-change:accessible-value"])
    s.accessibility_bus().take_signals(0.5)
    before = s.accessible_shown_text(strip_path)
    s.key("Right")
    hour_on = "Sunday, March 14, 2027, 10:45 a.m."
    wait_until(lambda: hour_on if hour_on in s.accessible_names("label") else None, what="Right on a strip to move an hour")
    after = wait_until(lambda: (lambda now: now if now and now != before else None)(s.accessible_shown_text(strip_path)),
                       what="the strip's text to follow the moment")
    s.check(hour_text.match(after) is not None and hour_text.match(after).group(2) == rows_at(hour_on)[-1][1],
            "the last strip reads %r an hour on" % after)
    told = [path for path, _, member, values in s.accessibility_bus().take_signals(1.0)
            if path == strip_path and member == "PropertyChange" and values[0] == "accessible-value"]
    s.check_equal(len(told), 1, "the value changes told by the focused strip")
    s.screenshot("strip")

    s.key("Escape")
    s.wait_for_no_window("^Plan a Time$", where=is_dialog)
    with open(s.ini_path(), "rb") as handle:
        s.check(handle.read() == file_before, "the planner changed the settings file")
