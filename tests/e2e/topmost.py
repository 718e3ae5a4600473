"""Topmost: with TopMost=1 the window manager keeps the window above others
(_NET_WM_STATE_ABOVE); with TopMost=0 it does not."""

from meridex_e2e import Scenario, wait_until

ABOVE = "_NET_WM_STATE_ABOVE"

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
