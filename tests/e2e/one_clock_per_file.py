"""One clock per settings file: a second start on the file of a running clock brings that
clock's window forward (restored from minimised, raised and active; its first-start notice,
while that is up) and ends with status 0, without a window of its own; private mode (/P) and another configuration directory are other
files and run their own clocks."""

import os
import shutil
import subprocess

from meridex_e2e import CLIENT_WIDTH, DEFAULT_TIMEOUT, INI_NAME, Scenario, wait_until, write_ini


def windows_of(s, process):
    output = s.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name", "^Meridex$"])
    return [line.strip() for line in output.splitlines() if line.strip()]


def ended(process, what):
    try:
        return process.wait(timeout=DEFAULT_TIMEOUT)
    except Exception:
        raise AssertionError("%s did not end" % what)


with Scenario("one_clock_per_file") as s:
    # A second start while the first is still at its first-start notice: the notice stays the
    # one window, active, and answers for the clock that is starting.
    s.start_program()
    notice = s.wait_for_window("^Meridex$", where=lambda window: window.width != CLIENT_WIDTH)
    # Another clock, on a folder of its own, takes the keyboard from the notice.
    elsewhere = os.path.join(s.root, "elsewhere")
    os.makedirs(elsewhere, mode=0o700)
    write_ini(os.path.join(elsewhere, INI_NAME), {})
    other_clock = s.spawn("meridex (elsewhere)", [s.program], env=dict(s.environment(), XDG_CONFIG_HOME=elsewhere),
                          cwd=s.home)
    other_window = wait_until(lambda: windows_of(s, other_clock), what="the other clock's window")[0]
    s.xdotool("windowactivate", "--sync", other_window)
    wait_until(lambda: s.active_window_id() == other_window, what="the other clock to be active")
    early = s.spawn("meridex (during the notice)", [s.program], env=s.environment(), cwd=s.home)
    s.check_equal(ended(early, "the start during the notice"), 0, "the exit status of a start during the notice")
    s.wait_until_active(notice, "the notice to be active after the second start")
    s.check(not os.path.exists(s.ini_path()), "the second start wrote the settings file")
    s.key("Return")
    first = s.wait_for_main_window()
    first_process = s.program_process
    s.activate(first)
    before = open(s.ini_path()).read()

    # Minimised and out of the keyboard's way: the second start must bring it back.
    s.xdotool("windowminimize", "--sync", first.id)
    wait_until(lambda: s.wm_state(first.id) == "Iconic", what="the first clock to be minimised")
    second = s.spawn("meridex (second)", [s.program], env=s.environment(), cwd=s.home)
    s.check_equal(ended(second, "the second start"), 0, "the second start's exit status")
    wait_until(lambda: s.wm_state(first.id) == "Normal", what="the first clock to be restored by the second start")
    s.wait_until_active(first, "the first clock to be active after the second start")
    s.screenshot("activated")
    s.check(s.stacking()[-1] == first.id, "the first clock is not on top after the second start")
    s.check(first_process.poll() is None, "the first clock ended")
    s.check_equal(open(s.ini_path()).read(), before, "the settings file after the second start")

    # Activated again while it is only behind another window.
    s.xdotool("windowminimize", "--sync", first.id)
    wait_until(lambda: s.wm_state(first.id) == "Iconic", what="the first clock to be minimised again")
    # Started by a launcher with startup notification: the start that ends says it is done,
    # or the launcher would show it as starting until it gives up.
    watch_path = os.path.join(s.root, "root-events.txt")
    with open(watch_path, "wb") as watch_output:
        watch = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "property"], stdout=watch_output,
                                 stderr=subprocess.DEVNULL, env=s.environment(), start_new_session=True)
    s.processes.append(("xev", watch))

    def watching():
        # A property of our own set on the root window shows once xev listens there.
        s.run(["xprop", "-root", "-f", "_MERIDEX_E2E_MARK", "8s", "-set", "_MERIDEX_E2E_MARK", "x"])
        return "_MERIDEX_E2E_MARK" in open(watch_path, errors="replace").read() or None
    wait_until(watching, what="xev to watch the root window")
    launched = dict(s.environment(), DESKTOP_STARTUP_ID="meridex-e2e-%d_TIME0" % os.getpid())
    third = s.spawn("meridex (third)", [s.program], env=launched, cwd=s.home)
    s.check_equal(ended(third, "the third start"), 0, "the third start's exit status")
    s.wait_until_active(first, "the first clock to be active after the third start")
    wait_until(lambda: "_NET_STARTUP_INFO_BEGIN" in open(watch_path, errors="replace").read() or None,
               what="the ended start to end its startup notification")

    # Private mode keeps its file beside the program: a clock of its own.
    folder = os.path.join(s.root, "program")
    os.makedirs(folder)
    program = shutil.copy2(s.program, os.path.join(folder, "meridex"))
    write_ini(os.path.join(folder, INI_NAME), {})
    private = s.spawn("meridex /P", [program, "/P"], env=s.environment(), cwd=s.home)
    wait_until(lambda: windows_of(s, private), what="the private-mode clock's window")
    s.check(private.poll() is None, "the private-mode clock ended")

    # Another configuration directory is another file: a clock of its own too.
    other_config = os.path.join(s.root, "other-config")
    os.makedirs(other_config, mode=0o700)
    write_ini(os.path.join(other_config, INI_NAME), {})
    environment = dict(s.environment(), XDG_CONFIG_HOME=other_config)
    other = s.spawn("meridex (other folder)", [s.program], env=environment, cwd=s.home)
    wait_until(lambda: windows_of(s, other), what="the other folder's clock's window")
    s.check(other.poll() is None, "the other folder's clock ended")
    s.screenshot("three-clocks")

    # Once the first clock has ended, a start on its file runs a clock again.
    s.activate(first)
    s.key("alt+f", "x")
    s.check_equal(ended(first_process, "the first clock"), 0, "the first clock's exit status")
    again = s.start_program()
    window = s.wait_for_main_window()
    s.check(again.poll() is None, "a start after the first clock ended did not run")
    s.check(window.width == CLIENT_WIDTH, "the new clock's window: %r" % window)
