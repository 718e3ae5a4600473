"""Menus by keyboard: Alt+O, C opens the configuration dialog; Alt+2 picks the 24-hour clock;
Enter, typed straight after, closes it and every time box is drawn anew at once, in the 24-hour
form."""

import re

from meridex_e2e import TIME_BOX, Scenario, read_ini, wait_until

with Scenario("menus_keyboard") as s:
    window = s.start_with_settings()
    before = s.screenshot("12-hour")
    boxes_before = [before.region(*s.box_region(window, row, TIME_BOX)) for row in range(1, 7)]

    s.open_configuration()
    s.screenshot("configuration")
    # No pause between the keys: the radio button must be picked before Enter is read.
    s.key("alt+2", "Return")
    s.wait_for_no_dialog()

    def all_redrawn():
        image = s.screenshot("24-hour", keep=False)
        boxes = [image.region(*s.box_region(window, row, TIME_BOX)) for row in range(1, 7)]
        return all(new != old for new, old in zip(boxes, boxes_before))

    # At once: well within the minute, so the change is the new form, not the clock moving on.
    wait_until(all_redrawn, timeout=2, what="every time box to change")
    s.screenshot("24-hour")
    wait_until(lambda: dict(read_ini(s.ini_path()))["TimeFormat"] == "24", timeout=2, what="TimeFormat=24 in the file")
    rows, local = s.row_labels()
    for label in rows + local:
        s.check(not re.search(r"[ap]\.m\.", label), "a time still in the 12-hour form: %r" % label)
        s.check(re.search(r"\b\d\d:\d\d\b", label), "no 24-hour time in %r" % label)
