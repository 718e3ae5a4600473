"""File, Exit: the program ends with status 0, its window goes, and the settings file is
left exactly as it was."""

from meridex_e2e import Scenario

with Scenario("file_exit") as s:
    window = s.start_with_settings({"TimeFormat": "24", "Zone3": "17", "Color2": "3"})
    with open(s.ini_path(), "rb") as handle:
        before = handle.read()
    s.screenshot("running")
    s.key("alt+f")
    s.key("x")
    status = s.wait_for_exit()
    s.check_equal(status, 0, "the exit status")
    s.check(s.geometry(window.id) is None, "the main window is still shown after the program ended")
    with open(s.ini_path(), "rb") as handle:
        s.check(handle.read() == before, "the settings file changed on exit")
