"""Options, Hide ButtonBar: the window shrinks by 21 pixels, the buttons go, the menu item
reads "Show ButtonBar" and the file says ButtonBar=0; the same item shows the bar again."""

from meridex_e2e import BUTTON_BAR_HEIGHT, CLIENT_WIDTH, Scenario, read_ini, wait_until


def top_strip_colours(s, image, window, button_bar):
    """Colours of the client area's top five rows: the buttons with the bar, plain background without."""
    x, y = s.client_origin(window, button_bar)
    return image.distinct_colours(x, y, x + CLIENT_WIDTH, y + 5)


with Scenario("hide_button_bar") as s:
    shown = s.start_with_settings()
    image = s.screenshot("bar-shown")
    s.check(len(top_strip_colours(s, image, shown, True)) > 2, "no buttons drawn at the top of the window")
    s.check("Hide ButtonBar" in s.menu_items(), "the menu has no \"Hide ButtonBar\": %r" % s.menu_items())

    s.key("alt+o", "b")
    hidden = s.wait_for_main_window(button_bar=False)
    image = s.screenshot("bar-hidden")
    s.check_equal(shown.height - hidden.height, BUTTON_BAR_HEIGHT, "how much the window shrank")
    s.check_equal(len(top_strip_colours(s, image, hidden, False)), 1, "colours left where the buttons were")
    items = s.menu_items()
    s.check("Show ButtonBar" in items and "Hide ButtonBar" not in items, "the menu items read %r" % items)
    wait_until(lambda: dict(read_ini(s.ini_path())).get("ButtonBar") == "0", what="ButtonBar=0 in the file")

    s.key("alt+o", "b")
    again = s.wait_for_main_window(button_bar=True)
    image = s.screenshot("bar-shown-again")
    s.check_equal(again.height, shown.height, "the window's height with the bar back")
    s.check(len(top_strip_colours(s, image, again, True)) > 2, "the buttons did not come back")
    s.check("Hide ButtonBar" in s.menu_items(), "the menu item did not go back to \"Hide ButtonBar\"")
    wait_until(lambda: dict(read_ini(s.ini_path())).get("ButtonBar") == "1", what="ButtonBar=1 in the file")
