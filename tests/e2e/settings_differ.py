"""Built-in mode with local settings that differ from the computer's zone: GMT with summer time
set while the computer keeps GMT (TZ=UTC), so every row is an hour slow. The summer-time
indicator shows its own face with a red mark, the bottom line's accessible description says
what the computer's zone keeps and where to change it, the GMT row's gives the time there by
the computer's clock, and the settings file is left as it was. Summer time turned off in
Configuration, the indicator is the gray sun again."""

from meridex_e2e import Scenario, wait_until

RED = (255, 0, 0)
YELLOW = (255, 255, 0)
# The indicator, 40 x 20, at (10, 181) of the client area with the button bar.
INDICATOR_LEFT, INDICATOR_TOP, INDICATOR_SIZE = 10, 181, (40, 20)

DIFFER = ("Local summer time: on, set in Configuration. The computer's clock keeps GMT now (UTC, no summer "
          "time). The local settings give GMT+1: every row is 1 hour slow. Change them in Options > "
          "Configuration, or follow the computer with Options > Exact Time Zones.")
AGREE = "Local summer time: off, set in Configuration"


def indicator_colours(s, window, label):
    left, top = s.client_origin(window)
    x, y = left + INDICATOR_LEFT, top + INDICATOR_TOP
    image = s.screenshot(label)
    return {colour: image.count_pixels(x, y, x + INDICATOR_SIZE[0], y + INDICATOR_SIZE[1], colour)
            for colour in (RED, YELLOW)}


def descriptions(s):
    """The accessible descriptions of the six rows and of the bottom line."""
    labels = [(name, description) for role, name, _, description in s.accessible_tree(with_descriptions=True)
              if role == "label"]
    rows = [description for name, description in labels if not name.startswith("Local: ")]
    local = [description for name, description in labels if name.startswith("Local: ")]
    return rows, local


with Scenario("settings_differ") as s:
    window = s.start_with_settings({"LocalDST": "1"})
    with open(s.ini_path(), "rb") as handle:
        before = handle.read()

    colours = indicator_colours(s, window, "settings-differ")
    s.check(colours[RED] >= 10 and colours[YELLOW] >= 10,
            "the indicator has %d red and %d yellow pixels: not the face of differing settings" % (colours[RED],
                                                                                                   colours[YELLOW]))
    rows, local = descriptions(s)
    s.check_equal(local, [DIFFER], "the bottom line's description")
    s.check(len(rows) == 6 and rows[0].startswith("Greenwich Mean Time (GMT): 1 hour behind local time"),
            "the GMT row reads %r" % rows[:1])
    s.check("By the computer's clock it is " in rows[0], "the GMT row's description gives no computer's time: %r" % rows[0])
    with open(s.ini_path(), "rb") as handle:
        s.check(handle.read() == before, "the settings file changed while nobody changed a setting")

    # Where the tooltip says: Options > Configuration, summer time off, OK.
    dialog = s.open_configuration()
    s.key("alt+d")
    wait_until(lambda: s.accessible_states("check box", "Local Daylight Savings Time") is not None,
               what="the summer-time check box")
    s.key("Return")
    s.wait_for_no_window("^Meridex$", where=lambda other: other.id == dialog.id)

    def agreeing():
        found = indicator_colours(s, window, "settings-agree")
        return found if found[RED] == 0 and found[YELLOW] == 0 else None

    wait_until(agreeing, what="the gray sun once summer time is off")
    _, local = descriptions(s)
    s.check_equal(local, [AGREE], "the bottom line's description with settings that agree")
    with open(s.ini_path(), "rb") as handle:
        after = handle.read()
    s.check(b"LocalDST=0" in after and b"LocalDST=1" in before, "the file holds the user's own change only")
    s.check(b"ExactZones" not in after, "the exact mode was switched behind the user's back")
