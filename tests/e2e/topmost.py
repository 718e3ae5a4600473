"""Topmost: with TopMost=1 the window manager keeps the window above others
(_NET_WM_STATE_ABOVE); with TopMost=0 it does not. In the configuration dialog, checking
"Keep Window/Icon Topmost" (Alt+T) and OK puts the window above and TopMost=1 in the file;
unchecking it and OK takes it down again."""

from meridex_e2e import Scenario, read_ini, wait_until

ABOVE = "_NET_WM_STATE_ABOVE"


def set_topmost_by_dialog(s, window, above):
    s.open_configuration()
    s.key("alt+t", "Return")
    s.wait_for_no_dialog()
    wait_until(lambda: (ABOVE in s.window_states(window.id)) == above,
               what="the window %s kept above" % ("to be" if above else "no longer to be"))
    wait_until(lambda: dict(read_ini(s.ini_path())).get("TopMost") == ("1" if above else "0"),
               what="TopMost=%d in the file" % above)


with Scenario("topmost") as s:
    window = s.start_with_settings({"TopMost": "1"})
    wait_until(lambda: ABOVE in s.window_states(window.id), what="the window to be kept above")
    s.screenshot("topmost-on")
    s.key("alt+f", "x")
    s.check_equal(s.wait_for_exit(), 0, "the exit status of the first start")

    window = s.start_with_settings({"TopMost": "0"})
    wait_until(lambda: s.wm_state(window.id) == "Normal", what="the window to be managed")
    states = s.window_states(window.id)
    s.screenshot("topmost-off")
    s.check(ABOVE not in states, "the window is kept above with TopMost=0: %s" % sorted(states))

    set_topmost_by_dialog(s, window, True)
    s.screenshot("topmost-on-by-dialog")
    s.activate(window)
    set_topmost_by_dialog(s, window, False)
    s.screenshot("topmost-off-by-dialog")
