"""First start with an empty configuration directory: the settings-file notice comes first,
Enter closes it, the file is written with the 37 keys in order and ExactZones=1, and the
window shows the six default places."""

import os

from meridex_e2e import FIRST_START_KEYS, NAME_BOX, Scenario, default_ini_values, read_ini

NOTICE = [
    "Meridex .INI File Notice (Normal Mode)",
    "The MERDX21.INI file is invalid or missing",
    "from your configuration directory.",
    "Meridex will create a new MERDX21.INI",
    "file with default at-start values.",
]
BLACK = (0, 0, 0)

with Scenario("first_start") as s:
    s.start_program()
    notice = s.wait_for_window("^Meridex$", where=lambda window: window.width != 361)
    s.screenshot("notice")
    s.check(s.property(notice.id, "WM_TRANSIENT_FOR") != "" or "_NET_WM_WINDOW_TYPE_DIALOG" in
            s.property(notice.id, "_NET_WM_WINDOW_TYPE"), "the notice is not a dialog window: %r" % notice)
    labels = s.accessible_names("label")
    s.check_equal(labels[:5], NOTICE, "the notice's lines")
    s.check(not os.path.exists(s.ini_path()), "the settings file was written before the notice was closed")

    s.activate(notice)
    s.key("Return")
    window = s.wait_for_main_window()
    s.wait_for_no_window("^Meridex$", where=lambda other: other.id == notice.id)
    image = s.screenshot("main-window")

    pairs = read_ini(s.ini_path())
    s.check_equal([key for key, _ in pairs], FIRST_START_KEYS, "the keys of MERDX21.INI in order")
    defaults = default_ini_values()
    defaults["ExactZones"] = "1"
    s.check_equal(dict(pairs), defaults, "the values of MERDX21.INI")

    # The places the file names, as the window shows them: its accessible row texts begin with them,
    # and every name box has text drawn in it, a different text in each.
    expected = [s.displayed_texts(s.ini_path())["Row%d" % row][2] for row in range(1, 7)]
    s.check(len(set(expected)) == 6 and all(expected), "meridex-texts gave %r for the default places" % expected)
    rows, local = s.row_labels()
    s.check_equal(len(rows), 6, "the number of accessible rows")
    for row, (label, name) in enumerate(zip(rows, expected), 1):
        s.check(label.startswith(name + ", "), "row %d reads %r, not the place %r" % (row, label, name))
    s.check_equal(len(local), 1, "the bottom line's accessible text")

    boxes = [image.region(*s.box_region(window, row, NAME_BOX)) for row in range(1, 7)]
    for row in range(1, 7):
        drawn = image.count_pixels(*s.box_region(window, row, NAME_BOX), BLACK)
        s.check(drawn > 40, "row %d's name box has only %d black pixels: no name drawn" % (row, drawn))
    s.check_equal(len(set(boxes)), 6, "the number of different name boxes")
