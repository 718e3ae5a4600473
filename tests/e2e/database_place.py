"""A city of the time-zone database: in row 1's location dialog, typing "mumbai" selects
"Mumbai, India"; OK puts it in the row, which shows Mumbai's time as the zoneinfo files give
it (Asia/Kolkata), and the settings file keeps the place for meridex-texts."""

import datetime
import zoneinfo

from meridex_e2e import BUTTON_PITCH, CLIENT_WIDTH, Scenario, read_ini, wait_until

MUMBAI = "Mumbai, India"


def kolkata_times():
    """The 12-hour times Asia/Kolkata shows this minute and the one before, as a row writes them."""
    now = datetime.datetime.now(zoneinfo.ZoneInfo("Asia/Kolkata"))
    times = []
    for moment in (now, now - datetime.timedelta(minutes=1)):
        hour = moment.hour % 12 or 12
        times.append("%d:%02d %s" % (hour, moment.minute, "p.m." if moment.hour >= 12 else "a.m."))
    return times


with Scenario("database_place") as s:
    window = s.start_with_settings()
    x, y = s.client_origin(window)
    s.click(x + BUTTON_PITCH // 2, y + 10)
    dialog = s.wait_for_window("^Meridex$", where=lambda other: other.width != CLIENT_WIDTH)
    s.activate(dialog)
    wait_until(lambda: s.accessible_names("combo box"), what="the place list")
    s.xdotool("type", "--delay", "40", "mumbai")
    wait_until(lambda: s.combo_entries() == [MUMBAI], what="the list to select %r" % MUMBAI)
    s.screenshot("mumbai-typed")
    s.key("Return")
    s.wait_for_no_window("^Meridex$", where=lambda other: other.width != CLIENT_WIDTH)
    wait_until(lambda: s.row_labels()[0][0].startswith(MUMBAI + ", "), what="row 1 to show %r" % MUMBAI)
    s.screenshot("mumbai-shown")
    label = s.row_labels()[0][0]
    s.check(any(label.endswith(", " + time) for time in kolkata_times()),
            "row 1 shows Mumbai's time: %r, not one of %r" % (label, kolkata_times()))
    s.check_equal(dict(read_ini(s.ini_path())).get("Place1"), "Asia/Kolkata " + MUMBAI, "the file's Place1")
    s.check_equal(dict(read_ini(s.ini_path())).get("Zone1"), "0", "the file's Zone1, an empty row to an earlier version")
    row = s.displayed_texts(s.ini_path())["Row1"]
    s.check_equal(row[2], MUMBAI, "the place meridex-texts gives row 1")
    s.check(row[1].strip() in kolkata_times(), "meridex-texts gives row 1 Mumbai's time: %r" % row[1])
