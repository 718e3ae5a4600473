"""A modal dialog is modal to its owner: with the configuration dialog open and a setting
changed in it, the main window's close button (the window manager's close, as Alt+F4) leaves
the program running; a click on the main window or activating it gives the activation back to
the dialog; the dialog's OK then keeps what was entered. Once the dialog is gone, the same close
button ends the program."""

from meridex_e2e import Scenario, read_ini, wait_until


with Scenario("modal_dialogs") as s:
    main = s.start_with_settings({"TopMost": "0"})
    dialog = s.open_configuration()
    s.key("alt+t")  # "Keep Window/Icon Topmost" checked: something the user entered
    s.screenshot("dialog-open")

    # A click on a part of the main window the dialog leaves uncovered.
    s.click(main.x + 12, main.y + main.height - 12)
    s.wait_until_active(dialog, "the dialog to be active again after a click on the main window")

    # Activating the main window as a taskbar does.
    s.xdotool("windowactivate", main.id)
    s.wait_until_active(dialog, "the dialog to be active again after the main window was activated")

    # The close button of the main window (the window manager's close, as Alt+F4 is).
    close_x, close_y = s.close_button(main)
    s.click(close_x, close_y)
    s.wait_until_active(dialog, "the dialog to be active after the main window's close button")
    s.screenshot("after-close-button")
    s.check_running()
    s.check(s.geometry(dialog.id) is not None, "the dialog went with the main window's close button")

    # The keyboard is still the dialog's: Enter presses its OK and the setting is kept.
    s.key("Return")
    s.wait_for_no_dialog()
    wait_until(lambda: dict(read_ini(s.ini_path())).get("TopMost") == "1", what="TopMost=1 in the file")

    # Without a dialog, the same button closes the program.
    s.activate(main)
    s.click(close_x, close_y)
    s.check_equal(s.wait_for_exit(), 0, "the exit status after the close button")
