"""Private mode: started with /P from a copy of the program's directory, the settings file is
written beside the program (not in the configuration directory) and the About box says
"Private Mode"."""

import os
import shutil

from meridex_e2e import FIRST_START_KEYS, INI_NAME, Scenario, read_ini

with Scenario("private_mode") as s:
    folder = os.path.join(s.root, "program")
    os.makedirs(folder)
    program = shutil.copy2(s.program, os.path.join(folder, "meridex"))
    help_file = os.path.join(os.path.dirname(s.program), "MERDX21.HLP")
    if os.path.exists(help_file):
        shutil.copy2(help_file, folder)

    s.start_program(["/P"], program=program)
    notice = s.wait_for_window("^Meridex$", where=lambda window: window.width != 361)
    labels = s.accessible_names("label")
    s.check_equal(labels[:3], ["Meridex .INI File Notice (Private Mode)", "The MERDX21.INI file is invalid or missing",
                               "from your Meridex default directory."], "the private-mode notice's first lines")
    s.activate(notice)
    s.key("Return")
    window = s.wait_for_main_window()

    beside = os.path.join(folder, INI_NAME)
    s.check(os.path.exists(beside), "no %s beside the program" % INI_NAME)
    s.check_equal([key for key, _ in read_ini(beside)], FIRST_START_KEYS, "the keys of the private settings file")
    s.check(not os.path.exists(s.ini_path()), "private mode wrote the configuration directory's file")

    s.activate(window)
    s.key("alt+h", "a")
    about = s.wait_for_window("^About Meridex$")
    s.screenshot("about")
    labels = s.accessible_names("label")
    s.check("Private Mode" in labels and "Normal Mode" not in labels, "the About box reads %r" % labels)
    s.activate(about)
    s.key("Return")
    s.wait_for_no_window("^About Meridex$")
