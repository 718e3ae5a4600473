"""Custom names in the Windows character set (code page 1252): a name with the euro sign and
curly quotes (bytes 0x80-0x9F) reads and draws as those characters, a name written by hand in
UTF-8 reads as the characters it means; in the name field a typed code page 1252 letter is
taken and saved as its byte, a letter the code page cannot hold is refused."""

from meridex_e2e import BUTTON_PITCH, CLIENT_WIDTH, NAME_BOX, Scenario, read_ini, wait_until


def is_dialog(window):
    return window.width != CLIENT_WIDTH


# The file is read and written as Latin-1 here, so each character below is one byte of it.
EURO_NAME = "\x80uro \x93Q\x94"
UTF8_NAME = "Z\xc3\xbcrich"

with Scenario("custom_name_code_page") as s:
    window = s.start_with_settings({"Zone1": "139", "EnableCustom1": "1", "Custom1": EURO_NAME,
                                    "Zone2": "139", "EnableCustom2": "1", "Custom2": UTF8_NAME})
    rows = wait_until(lambda: (lambda rows: rows if rows and rows[0].startswith("€") else None)(s.row_labels()[0]),
                      what="row 1 to read with its euro sign")
    s.check(rows[0].startswith("€uro “Q”, "), "row 1 reads %r" % rows[0])
    s.check(rows[1].startswith("Zürich, "), "row 2 reads %r" % rows[1])
    image = s.screenshot("names")
    left, top, right, bottom = s.box_region(window, 1, NAME_BOX)
    # The euro sign is the name's first character: its place in the box is not blank.
    s.check(len(image.distinct_colours(left + 2, top + 2, left + 12, bottom - 2)) > 1,
            "the euro sign draws as nothing")

    x, y = s.client_origin(window)
    s.click(x + BUTTON_PITCH // 2, y + 10)
    dialog = s.wait_for_window("^Meridex$", where=is_dialog)
    s.activate(dialog)
    s.key("Tab")  # from the place list to the name field
    s.key("End", "eacute", "Cyrillic_zhe")
    s.screenshot("typed")
    s.key("Return")
    s.wait_for_no_window("^Meridex$", where=is_dialog)
    wait_until(lambda: dict(read_ini(s.ini_path()))["Custom1"] == EURO_NAME + "\xe9",
               what="Custom1 to be saved as code page 1252 with the typed é and without the refused Ж: %r"
               % dict(read_ini(s.ini_path()))["Custom1"])
    s.check_equal(dict(read_ini(s.ini_path()))["Custom2"], UTF8_NAME, "the untouched UTF-8 name of row 2")
