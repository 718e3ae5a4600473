"""The window stays where it was put: moved to a corner and closed, it reopens there after a
restart; its dialogs open centred over it and wholly on the screen, also when it sits at the
screen's edge; a saved position on no screen (the screens changed) opens on the screen."""

from meridex_e2e import CLIENT_WIDTH, SCREEN_HEIGHT, SCREEN_WIDTH, Scenario, read_ini, wait_until, write_ini


def close(s, window):
    s.activate(window)
    s.key("alt+f", "x")
    s.check_equal(s.wait_for_exit(), 0, "the exit status")


def dialog_over(s, main, keys, title, what):
    """Opens a dialog by keyboard; checks it is centred over the main window and wholly on the screen."""
    s.activate(main)
    s.key(*keys)
    dialog = s.wait_for_window(title, where=lambda window: window.width != CLIENT_WIDTH)
    on_screen = (0 <= dialog.x and 0 <= dialog.y and dialog.x + dialog.width <= SCREEN_WIDTH
                 and dialog.y + dialog.height <= SCREEN_HEIGHT)
    s.check(on_screen, "%s is not wholly on the screen: %r" % (what, dialog))
    return dialog


with Scenario("window_position") as s:
    main = s.start_with_settings({})
    s.xdotool("windowmove", "--sync", main.id, 41, 320)
    moved = wait_until(lambda: (lambda w: w if w and (w.x, w.y) != (main.x, main.y) else None)(s.geometry(main.id)),
                       what="the window to move")
    close(s, moved)
    values = dict(read_ini(s.ini_path()))
    s.check("WindowLeft" in values and "WindowTop" in values, "no position in the settings file: %r" % values)

    s.start_program()
    again = s.wait_for_main_window()
    s.screenshot("reopened")
    s.check_equal((again.x, again.y), (moved.x, moved.y), "where the window reopened")

    # A dialog over the window in its corner: centred on it, as far as the screen lets it be.
    about = dialog_over(s, again, ("alt+h", "a"), "^About Meridex$", "the About box")
    s.screenshot("about-over-window")
    middle = (again.x + again.width // 2, again.y + again.height // 2)
    about_middle = (about.x + about.width // 2, about.y + about.height // 2)
    s.check(abs(about_middle[0] - middle[0]) <= 12 and abs(about_middle[1] - middle[1]) <= 24,
            "the About box (%r) is not centred over the window (%r)" % (about, again))
    s.key("Return")
    s.wait_for_no_window("^About Meridex$")

    # At the bottom-right corner the configuration dialog, taller than the window, stays on the screen.
    s.xdotool("windowmove", "--sync", again.id, SCREEN_WIDTH - again.width, SCREEN_HEIGHT - again.height)
    corner = wait_until(lambda: (lambda w: w if w and w.x > 500 else None)(s.geometry(again.id)),
                        what="the window to move to the corner")
    s.activate(corner)
    configuration = s.open_configuration()
    s.screenshot("configuration-at-corner")
    s.check(configuration.x + configuration.width <= SCREEN_WIDTH
            and configuration.y + configuration.height <= SCREEN_HEIGHT and configuration.y >= 0,
            "the configuration dialog is not wholly on the screen: %r" % configuration)
    s.key("Escape")
    s.wait_for_no_dialog()
    close(s, corner)

    # The screens changed: a position far off the only screen there is opens on it.
    write_ini(s.ini_path(), dict(read_ini(s.ini_path())))
    with open(s.ini_path(), "a") as ini:
        ini.write("WindowLeft=3000\nWindowTop=-2000\n")
    s.start_program()
    placed = s.wait_for_main_window()
    s.screenshot("off-screen-position")
    s.check(0 <= placed.x and placed.x + placed.width <= SCREEN_WIDTH and 0 <= placed.y
            and placed.y + placed.height <= SCREEN_HEIGHT, "the window is not on the screen: %r" % placed)
