"""Menus by keyboard: Alt+O, C opens the configuration dialog; Alt+2 picks the 24-hour clock;
Enter closes it and every time box is drawn anew at once, in the 24-hour form."""

import re

from meridex_e2e import CLIENT_WIDTH, TIME_BOX, Scenario, read_ini, wait_until

with Scenario("menus_keyboard") as s:
    window = s.start_with_settings()
    before = s.screenshot("12-hour")
    boxes_before = [before.region(*s.box_region(window, row, TIME_BOX)) for row in range(1, 7)]

    s.key("alt+o", "c")
    dialog = s.wait_for_window("^Meridex$", where=lambda other: other.width != CLIENT_WIDTH)
    s.check("24-Hour Clock" in s.accessible_names("radio button") + s.accessible_names("check box"),
            "Alt+O, C did not open the configuration dialog")
    s.activate(dialog)
    s.key("alt+2")
    s.key("Return")
    s.wait_for_no_window("^Meridex$", where=lambda other: other.width != CLIENT_WIDTH)

    def all_redrawn():
        image = s.screenshot("24-hour", keep=False)
        boxes = [image.region(*s.box_region(window, row, TIME_BOX)) for row in range(1, 7)]
        return all(new != old for new, old in zip(boxes, boxes_before))

    wait_until(lambda: dict(read_ini(s.ini_path()))["TimeFormat"] == "24", what="TimeFormat=24 in the file")
    wait_until(all_redrawn, timeout=3, what="every time box to change")
    rows, local = s.row_labels()
    for label in rows + local:
        s.check(not re.search(r"[ap]\.m\.", label), "a time still in the 12-hour form: %r" % label)
        s.check(re.search(r"\b\d\d:\d\d\b", label), "no 24-hour time in %r" % label)
