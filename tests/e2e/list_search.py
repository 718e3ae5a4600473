"""List search: in the location dialog, typing "kong" selects "Hong Kong, (U.K./H.K.)" though
no entry starts with those letters, and OK puts it in the row."""

from meridex_e2e import BUTTON_PITCH, CLIENT_WIDTH, Scenario, wait_until

HONG_KONG = "Hong Kong, (U.K./H.K.)"

with Scenario("list_search") as s:
    window = s.start_with_settings()
    x, y = s.client_origin(window)
    s.click(x + BUTTON_PITCH // 2, y + 10)
    dialog = s.wait_for_window("^Meridex$", where=lambda other: other.width != CLIENT_WIDTH)
    s.activate(dialog)
    wait_until(lambda: s.combo_entries(), what="the place list")
    # Typed at once, well within the keyboard-search interval.
    s.xdotool("type", "--delay", "40", "kong")
    wait_until(lambda: s.combo_entries() == [HONG_KONG], what="the list to select %r" % HONG_KONG)
    s.screenshot("kong-typed")
    s.key("Return")
    s.wait_for_no_window("^Meridex$", where=lambda other: other.width != CLIENT_WIDTH)
    wait_until(lambda: s.row_labels()[0][0].startswith(HONG_KONG + ", "), what="row 1 to show %r" % HONG_KONG)
    s.check_equal(s.displayed_texts(s.ini_path())["Row1"][2], HONG_KONG, "the place the file gives row 1")
