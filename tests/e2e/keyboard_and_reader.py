"""The window and its dialogs for a keyboard user and a screen reader: Tab shows the focus on
each of the bar's buttons in turn; in the configuration dialog every Tab
stop looks different (the focus is drawn from the first key on), the zone list drops to the
template's height, the dialog's frame offers no
minimise or maximise and comes back when the window manager minimises it anyway; the bar's
buttons are named push buttons on the accessibility bus and the set-time arrows named spin
buttons, and their press action works as the space bar does. F1 opens the dialog's help topic,
in a help window that says which topic it shows and closes with Escape."""

import re

from meridex_e2e import CLIENT_WIDTH, SCREEN_HEIGHT, Scenario, wait_until

TAB_STOPS = 8  # zone list, three check boxes, the first radio group, HELP, OK, CANCEL
DIALOG_HEIGHT_UNITS = 174    # the configuration dialog's client height in dialog units
ZONE_LIST_TOP_UNITS = 24
ZONE_LIST_HEIGHT_UNITS = 55  # with the list dropped
MWM_HINTS_DECORATIONS = 2
MWM_DECOR_MINIMIZE = 0x20
MWM_DECOR_MAXIMIZE = 0x40


def is_dialog(window):
    return window.width != CLIENT_WIDTH


def motif_hints(s, window):
    """(flags, functions, decorations) of the window's _MOTIF_WM_HINTS, None without them."""
    output = s.run(["xprop", "-id", window.id, "_MOTIF_WM_HINTS"])
    numbers = re.findall(r"0x[0-9a-fA-F]+|\b\d+\b", output.split("=", 1)[-1]) if "=" in output else []
    return tuple(int(number, 0) for number in numbers[:3]) if len(numbers) >= 3 else None


with Scenario("keyboard_and_reader") as s:
    window = s.start_with_settings()

    # The bar: Tab moves the focus over its six buttons, and each shows it on its own face.
    x, y = s.client_origin(window)
    bar = (x, y, x + CLIENT_WIDTH, y + 23)
    faces = []
    for button in range(6):
        s.key("Tab")
        faces.append(wait_until(lambda: (lambda image: image.region(*bar) if not faces or image.region(*bar) != faces[-1]
                                         else None)(s.screenshot("bar-%d" % button)),
                                what="the focus to move to bar button %d" % (button + 1)))
    s.check(len(set(faces)) == 6, "two bar buttons look the same with the focus")

    dialog = s.open_configuration()
    region = (dialog.x, dialog.y, dialog.x + dialog.width, dialog.y + dialog.height)
    looks = []
    for stop in range(TAB_STOPS):
        if stop:
            s.key("Tab")
        looks.append(wait_until(lambda: (lambda image: image.region(*region))(s.screenshot("tab-%d" % stop)),
                                what="a screenshot at Tab stop %d" % stop))
    for a in range(TAB_STOPS):
        for b in range(a + 1, TAB_STOPS):
            s.check(looks[a] != looks[b], "the dialog looks the same at Tab stops %d and %d" % (a, b))

    # The zone list drops under its box as a list of the template's height, 55 dialog units
    # with the closed box, not as a popup as tall as the screen. Where the list is, the screen
    # changes when it drops.
    s.key("Tab")  # round to the zone list
    closed = s.screenshot("list-closed")
    s.key("alt+Down")
    column = dialog.x + dialog.width // 2
    pixels_per_unit = dialog.height / DIALOG_HEIGHT_UNITS
    box_top = dialog.y + round(ZONE_LIST_TOP_UNITS * pixels_per_unit)

    def dropped_bottom():
        image = s.screenshot("list-dropped", keep=False)
        changed = [y for y in range(box_top, SCREEN_HEIGHT) if image.pixel(column, y) != closed.pixel(column, y)]
        return max(changed) if changed and max(changed) > box_top + 30 else None

    bottom = wait_until(dropped_bottom, what="the zone list to drop")
    s.screenshot("list-dropped")
    allowed = ZONE_LIST_HEIGHT_UNITS * pixels_per_unit
    s.check(allowed - 24 <= bottom + 1 - box_top <= allowed + 2,
            "the dropped zone list and its box are %d pixels tall, the template gives %.0f" % (bottom + 1 - box_top, allowed))
    s.key("Escape")  # closes the list, not the dialog
    wait_until(lambda: s.screenshot("list-closed-again", keep=False).region(*region) == closed.region(*region),
               what="the list to close")

    # F1 opens the dialog's own help topic, in a help window titled with it; Escape closes it.
    s.key("F1")
    viewer = s.wait_for_window("^The configuration dialog - Meridex Help$")
    s.screenshot("help")
    s.activate(viewer)
    s.key("Escape")
    s.wait_for_no_window("Meridex Help$")
    s.activate(dialog)

    hints = motif_hints(s, dialog)
    s.check(hints is not None and hints[0] & MWM_HINTS_DECORATIONS
            and not hints[2] & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
            "the dialog's decoration hints offer minimise or maximise: %r" % (hints,))
    s.xdotool("windowminimize", dialog.id)
    wait_until(lambda: s.wm_state(dialog.id) == "Normal" and s.wm_state(window.id) == "Normal",
               what="the dialog and the main window to be shown again after a minimise")
    s.activate(dialog)
    s.key("Escape")
    s.wait_for_no_dialog()

    buttons = s.accessible_names("push button")
    s.check(all("Display field %d" % row in buttons for row in range(1, 7)),
            "the bar's buttons read as %r" % buttons)
    s.check("filler" not in [role for role, text in s.accessible_texts() if text.startswith("Display field")],
            "a bar button reads as a filler")
    s.check(s.press_accessible("push button", "Display field 3"), "the press action of Display field 3 failed")
    s.wait_for_window("^Meridex$", where=is_dialog)
    wait_until(lambda: "Display Field 3" in s.accessible_names("label"), what="row 3's dialog")
    s.screenshot("field-3-dialog")
    s.key("Escape")
    s.wait_for_no_dialog()

    s.activate(window)
    s.key("alt+o", "s")
    s.wait_for_window("^Meridex$", where=is_dialog)

    def set_time_line():
        lines = [label for label in s.accessible_names("label") if label.startswith("Set Time: ")]
        return lines[0] if lines else None

    line = wait_until(set_time_line, what="the set-time line")
    arrows = [name for name in s.accessible_names("spin box")
              if name in ("Hour up", "Hour down", "Minute up", "Minute down")]
    s.check(arrows == ["Hour up", "Hour down", "Minute up", "Minute down"], "the arrows read as %r" % arrows)
    hour = int(re.match(r"Set Time: +(\d+):", line).group(1))
    s.check(s.press_accessible("spin box", "Hour up"), "the press action of Hour up failed")
    stepped = wait_until(lambda: (lambda now: now if now and now != line else None)(set_time_line()),
                         what="Hour up to step the hour")
    new_hour = int(re.match(r"Set Time: +(\d+):", stepped).group(1))
    s.check(new_hour % 12 == (hour + 1) % 12, "Hour up went from %r to %r" % (line, stepped))
    s.screenshot("set-time")
    s.key("Escape")
    s.wait_for_no_dialog()
