"""Every notice opens above the main window and above the dialog it came from, active and
wholly on the screen, with "Keep Window/Icon Topmost" on and off: the About box, the empty-name
warning of the location dialog, and the help viewer opened from the menu and from the
configuration dialog's HELP button. The window manager's stacking list
(_NET_CLIENT_LIST_STACKING) must end with the notice, and the notice must be the active window."""

from meridex_e2e import BUTTON_PITCH, CLIENT_WIDTH, SCREEN_HEIGHT, SCREEN_WIDTH, Scenario, wait_until


def is_dialog(window):
    return window.width != CLIENT_WIDTH


def new_window_on_top(s, known, what):
    """The program's window that opened after `known`, once it is the top of the stacking and active."""
    def on_top():
        s.check_running()
        stacking = s.stacking()
        if not stacking or stacking[-1] in known or s.active_window_id() != stacking[-1]:
            return None
        return s.geometry(stacking[-1])
    window = wait_until(on_top, what="%s on top of every window and active" % what)
    s.check(0 <= window.x and 0 <= window.y and window.x + window.width <= SCREEN_WIDTH
            and window.y + window.height <= SCREEN_HEIGHT, "%s is not wholly on the screen: %s" % (what, window))
    return window


def check_notices(s, topmost):
    label = "topmost-%s" % ("on" if topmost else "off")
    main = s.start_with_settings({"TopMost": "1" if topmost else "0"})
    known = set(s.stacking())

    s.key("alt+h", "a")
    new_window_on_top(s, known, "the About box")
    s.screenshot(label + "-about")
    s.key("Return")
    s.wait_for_no_dialog()

    # Row 1's location dialog, its custom name switched on and emptied, then OK.
    x, y = s.client_origin(main)
    s.click(x + BUTTON_PITCH // 2, y + 10)
    dialog = s.wait_for_window("^Meridex$", where=is_dialog)
    s.activate(dialog)
    s.key("alt+e", "shift+Tab", "ctrl+a", "BackSpace", "Return")
    new_window_on_top(s, known | {dialog.id}, "the empty-name warning")
    stacking = s.stacking()
    s.check(stacking.index(dialog.id) > stacking.index(main.id), "the location dialog is under the main window")
    s.screenshot(label + "-warning")
    s.key("Return")
    s.wait_until_active(dialog, "the location dialog to be active again after the warning")
    s.key("Escape")
    s.wait_for_no_dialog()

    s.activate(main)
    s.key("alt+h", "c")
    viewer = new_window_on_top(s, known, "the help viewer opened from the menu")
    s.screenshot(label + "-help-from-menu")
    s.xdotool("windowactivate", main.id)
    s.wait_until_active(main, "the main window to be active again")

    # The configuration dialog's HELP button, at the left of its bottom row.
    dialog = s.open_configuration()
    s.click(dialog.x + 55, dialog.y + dialog.height - 31)
    new_window_on_top(s, known | {dialog.id}, "the help viewer opened from the configuration dialog")
    s.screenshot(label + "-help-from-dialog")
    s.check(s.geometry(viewer.id) is not None, "the help viewer went away")
    s.activate(dialog)
    s.key("Escape")
    s.wait_for_no_dialog()
    s.activate(main)
    s.key("alt+f", "x")
    s.check_equal(s.wait_for_exit(), 0, "the exit status")


with Scenario("notices_on_top") as s:
    check_notices(s, topmost=True)
    check_notices(s, topmost=False)
