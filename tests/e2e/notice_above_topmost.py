"""The first-start notice opens above another program's always-on-top window, active, so the
keyboard it holds is never hidden: another clock (another configuration directory) kept
topmost covers the middle of the screen while a new clock starts on an empty folder."""

import os

from meridex_e2e import INI_NAME, Scenario, wait_until, write_ini

with Scenario("notice_above_topmost") as s:
    # The other program: a clock of its own folder, always on top, in the middle of the screen.
    other_config = os.path.join(s.root, "other-config")
    os.makedirs(other_config, mode=0o700)
    write_ini(os.path.join(other_config, INI_NAME), {"TopMost": "1"})
    blocker = s.spawn("meridex (topmost)", [s.program], env=dict(s.environment(), XDG_CONFIG_HOME=other_config),
                      cwd=s.home)

    def blocker_window():
        output = s.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(blocker.pid), "--name", "^Meridex$"])
        ids = [line.strip() for line in output.splitlines() if line.strip()]
        return ids[0] if ids else None

    topmost = wait_until(blocker_window, what="the topmost clock's window")
    wait_until(lambda: "_NET_WM_STATE_ABOVE" in s.window_states(topmost), what="the other clock to be topmost")

    s.start_program()
    notice = s.wait_for_window("^Meridex$", where=lambda window: window.width != 361)
    s.screenshot("notice-above-topmost")
    wait_until(lambda: s.stacking() and s.stacking()[-1] == notice.id,
               what="the notice on top of the stacking, above the topmost window")
    s.wait_until_active(notice, "the notice to be active")
    s.key("Return")
    s.wait_for_main_window()
    s.check(os.path.exists(s.ini_path()), "the settings file was not written after the notice")
