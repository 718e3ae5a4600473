"""The window on Wayland: in Debian's weston with its headless back end and CPU renderer, the
program starts on Qt's Wayland platform, shows the texts meridex-texts prints, paints its window
(weston's screenshooter takes the picture), takes input and ends with status 0 on File, Exit.

Headless weston has no input devices, and Debian ships no weston module that makes events, so
the input goes the way assistive technology sends it: the menu items' "press" action over the
accessibility bus, which runs the same command as a click on the item.
"""

import os
import shutil
import subprocess
import time

from meridex_e2e import (ACCESSIBLE, DEFAULT_TIMEOUT, POLL_INTERVAL, ROOT_PATH, Image, Scenario, ScenarioFailure,
                         read_ini, wait_until, write_ini)

SOCKET = "meridex-wayland"
WIDTH = 1024
HEIGHT = 768
FACE = (0xC0, 0xC0, 0xC0)   # the light-gray face of the window and its frame
BOX = (0xFF, 0xFF, 0xFF)    # the white name and time boxes


class WaylandScenario(Scenario):
    def environment(self):
        env = super().environment()
        env.pop("DISPLAY", None)
        env["WAYLAND_DISPLAY"] = SOCKET
        env["QT_QPA_PLATFORM"] = "wayland"
        return env

    def start_display(self):
        for tool, package in (("weston", "weston"), ("weston-screenshooter", "weston"), ("convert", "imagemagick")):
            if shutil.which(tool) is None:
                raise ScenarioFailure("missing %s (%s); scripts/setup.sh installs it" % (tool, package))
        # --debug lets any client take screenshots; the renderer is pixman, since the headless
        # back end renders nothing by default.
        self.spawn("weston", ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=%d" % WIDTH,
                              "--height=%d" % HEIGHT, "--socket=%s" % SOCKET, "--no-config", "--idle-time=0",
                              "--debug"], env=self.environment())
        wait_until(lambda: os.path.exists(os.path.join(self.runtime, SOCKET)), what="weston to open its socket")
        self.display = SOCKET
        wait_until(self.compositor_paints, what="weston to paint its desktop")

    def start_window_manager(self):
        pass  # weston's desktop shell places and stacks the windows

    def compositor_paints(self):
        try:
            self.screenshot("desktop", keep=False)
            return True
        except ScenarioFailure:
            return False

    def screenshot(self, label, keep=True):
        folder = os.path.join(self.root, "shots")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        result = subprocess.run(["weston-screenshooter"], env=self.environment(), cwd=folder, capture_output=True,
                                timeout=DEFAULT_TIMEOUT)
        shots = os.listdir(folder)
        if result.returncode != 0 or len(shots) != 1:
            raise ScenarioFailure("weston-screenshooter failed: %s" % result.stderr.decode(errors="replace").strip())
        ppm = subprocess.run(["convert", os.path.join(folder, shots[0]), "-depth", "8", "ppm:-"], capture_output=True,
                             timeout=DEFAULT_TIMEOUT, check=True).stdout
        image = Image.from_ppm(ppm, label)
        if keep:
            self.screenshots.append(image)
        return image

    def accessible_path(self, role, text):
        """The path of the one accessible object with this role and name, read breadth first."""
        name = wait_until(self.accessible_application, what="the program on the accessibility bus")
        level = [ROOT_PATH]
        seen = set(level)
        found = []
        while level and not found:
            calls = []
            for path in level:
                calls += [(name, path, ACCESSIBLE, "GetRoleName", ""),
                          (name, path, "org.freedesktop.DBus.Properties", "Get", "ss", ACCESSIBLE, "Name"),
                          (name, path, ACCESSIBLE, "GetChildren", "")]
            replies = self.accessibility_bus().call_many(calls)
            next_level = []
            for index, path in enumerate(level):
                item_role, item_name, kids = replies[3 * index:3 * index + 3]
                if not isinstance(item_role, Exception) and not isinstance(item_name, Exception) \
                        and (item_role[0], item_name[0]) == (role, text):
                    found.append(path)
                if not isinstance(kids, Exception):
                    for _, child in kids[0]:
                        if child not in seen:
                            seen.add(child)
                            next_level.append(child)
            level = next_level
        return found[0] if found else None

    def press(self, role, text):
        path = wait_until(lambda: self.accessible_path(role, text), what="the %s \"%s\"" % (role, text))
        reply = self.accessible_call(self.accessible_application(), path, "org.a11y.atspi.Action", "DoAction", "i", 0)
        self.check(reply is not None and reply[0], "the %s \"%s\" refused its action" % (role, text))


def face_and_boxes(image):
    return (image.count_pixels(0, 0, image.width, image.height, FACE),
            image.count_pixels(0, 0, image.width, image.height, BOX))


with WaylandScenario("wayland_smoke") as s:
    desktop = s.screenshot("desktop")
    write_ini(s.ini_path(), {"TimeFormat": "24", "Zone2": "74", "Zone3": "134"})
    s.start_program()

    # The window is made, with the texts of the settings file.
    expected = s.displayed_texts(s.ini_path())
    names = [expected["Row%d" % row][2] for row in range(1, 7)]
    s.check(all(names), "meridex-texts gave %r" % names)

    def rows_shown():
        s.check_running()
        rows = s.row_labels()[0]
        return len(rows) == 6 and all(label.startswith(name + ", ") for label, name in zip(rows, names))
    wait_until(rows_shown, what="the rows %r among the accessible texts" % names)

    # It paints: the face and the six rows' white boxes are on the screen.
    def painted():
        s.check_running()
        face, boxes = face_and_boxes(s.screenshot("running", keep=False))
        return face > 5000 and boxes > 15000
    wait_until(painted, what="the window's face and boxes in weston's screenshot")
    before = face_and_boxes(desktop)
    s.check(before[0] < 1000 and before[1] < 1000, "the empty desktop already has the window's colours: %r" % (before,))
    s.screenshot("running")

    # It takes input: Options, Hide ButtonBar saves the setting and the window loses the bar.
    s.press("menu item", "Hide ButtonBar")
    wait_until(lambda: dict(read_ini(s.ini_path())).get("ButtonBar") == "0", what="ButtonBar=0 in the file")
    wait_until(lambda: "Show ButtonBar" in s.menu_items(), what="the menu item to read \"Show ButtonBar\"")

    # File, Exit ends it cleanly.
    s.press("menu item", "Exit")
    s.check_equal(s.wait_for_exit(), 0, "the exit status")
