"""The button bar and the rows' names open the location dialog: button 4's dialog picks a
place by keyboard and OK puts it in row 4 and in the file; a double-click on row 2's name opens
row 2's dialog, and Escape leaves everything as it was."""

from meridex_e2e import BUTTON_PITCH, CLIENT_WIDTH, NAME_BOX, Scenario, read_ini, wait_until


def is_dialog(window):
    return window.width != CLIENT_WIDTH


def place_names(rows):
    """The place of each accessible row text ("place, weekday, time")."""
    return [label.rsplit(", ", 2)[0] for label in rows]


with Scenario("display_field_dialog") as s:
    window = s.start_with_settings()
    x, y = s.client_origin(window)
    names_before = place_names(s.row_labels()[0])

    s.click(x + 3 * BUTTON_PITCH + BUTTON_PITCH // 2, y + 10)
    dialog = s.wait_for_window("^Meridex$", where=is_dialog)
    s.screenshot("field-4-dialog")
    s.check("Display Field 4" in s.accessible_names("label"), "button 4 opened %r" % s.accessible_names("label"))
    shown = s.combo_entries()
    s.check_equal(shown, [names_before[3]], "the place the dialog starts with")

    s.activate(dialog)
    s.key("Down")
    picked = wait_until(lambda: (lambda names: names[0] if names and names != shown else None)(
        s.combo_entries()), what="the Down key to pick another place")
    s.key("Return")
    s.wait_for_no_window("^Meridex$", where=is_dialog)

    wait_until(lambda: place_names(s.row_labels()[0])[3] == picked, what="row 4 to show %r" % picked)
    s.check_equal(place_names(s.row_labels()[0])[:3] + place_names(s.row_labels()[0])[4:],
                  names_before[:3] + names_before[4:], "the other rows' places")
    values = dict(read_ini(s.ini_path()))
    s.check(values["Zone4"] != "4", "the file still holds row 4's old place")
    s.check_equal(s.displayed_texts(s.ini_path())["Row4"][2], picked, "the place the file gives row 4")

    with open(s.ini_path(), "rb") as handle:
        before = handle.read()
    names_before = place_names(s.row_labels()[0])
    left, top, right, bottom = s.box_region(window, 2, NAME_BOX)
    s.click((left + right) // 2, (top + bottom) // 2, count=2)
    dialog = s.wait_for_window("^Meridex$", where=is_dialog)
    s.screenshot("field-2-dialog")
    s.check("Display Field 2" in s.accessible_names("label"), "the double-click opened %r" % s.accessible_names("label"))
    s.activate(dialog)
    s.key("Down")
    s.key("Escape")
    s.wait_for_no_window("^Meridex$", where=is_dialog)
    s.check_equal(place_names(s.row_labels()[0]), names_before, "the rows' places after Escape")
    with open(s.ini_path(), "rb") as handle:
        s.check(handle.read() == before, "Escape changed the settings file")
