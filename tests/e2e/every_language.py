"""The program under one carried language (--language de_DE: LANG=de_DE.UTF-8, no LANGUAGE, no
LC_*), driven as its users drive it: the menus by the catalogue's mnemonics (through the items'
actions where the scenario's US keyboard lacks their letters, as Russian's), then every dialog
(Configuration, a row's location dialog, Set System Time, Plan a Time, About) and the empty-name
warning opened in turn. Each shows its translated caption and texts, and nothing a reader hears
of the window is still the English of a text the catalogue translates. File, Exit then ends the
program with status 0.

The expected texts are read from the language's catalogue (po/<language>.po), so the scenario
checks that the program shows what its translators wrote. With --scale 2 the screen and the
program are doubled; --keep-screenshots writes each step's screenshot for a look."""

import os
import re

from meridex_e2e import Scenario, parse_arguments, wait_until

SOURCE_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def read_catalogue(path):
    """msgid -> msgstr of a .po file: its translated entries, not the header nor a fuzzy one."""
    entries = {}
    entry = {}
    field = None
    escape = re.compile(r'\\(.)')
    with open(path, encoding="utf-8") as handle:
        lines = handle.read().split("\n") + [""]
    for line in lines:
        line = line.strip()
        keyword = re.match(r'^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d+\])?)\s+(".*")$', line)
        if keyword:
            field = keyword.group(1)
            entry[field] = ""
            line = keyword.group(2)
        if line.startswith('"') and field:
            entry[field] += escape.sub(lambda match: ESCAPES.get(match.group(1), match.group(1)), line[1:-1])
        elif not line:
            if entry.get("msgid") and entry.get("msgstr") and not entry.get("fuzzy"):
                entries[entry["msgid"]] = entry["msgstr"]
            entry, field = {}, None
        elif line.startswith("#,") and "fuzzy" in line:
            entry["fuzzy"] = True
    return entries


def mnemonic(text):
    """The key of a text's marked letter ("&Optionen" -> "o", "設定(&C)..." -> "c")."""
    match = re.search(r"&([^&])", text)
    if not match:
        raise AssertionError("no mnemonic in %r" % text)
    return match.group(1).lower()


def shown(text):
    """A marked text as a reader hears it: the marks gone."""
    return text.replace("&", "")


arguments = parse_arguments()
language = arguments.language or "de_DE"
catalogue = read_catalogue(os.path.join(SOURCE_ROOT, "po", "%s.po" % (language if language == "zh_CN"
                                                                         else language.split("_")[0])))


def tr(english):
    return catalogue.get(english, english)


# The English of every text the catalogue changes, as a reader would hear it. Long texts only
# (a short English word may also be a place's stored name, which stays as the table has it).
STILL_ENGLISH = {shown(english) for english, translated in catalogue.items()
                 if shown(english) != shown(translated) and len(shown(english)) > 3 and "{" not in english}

with Scenario("every_language_%s%s" % (language, "_x2" if arguments.scale != 1 else "")) as s:
    s.check(len(STILL_ENGLISH) > 100, "the catalogue for %s holds only %d translated texts" % (language, len(STILL_ENGLISH)))
    environment = s.environment()
    for name in [key for key in environment if key.startswith("LC_") or key == "LANGUAGE"]:
        del environment[name]
    environment["LANG"] = "%s.UTF-8" % language
    if arguments.scale != 1:
        environment["QT_SCALE_FACTOR"] = str(arguments.scale)
    s.program_process = s.spawn("meridex", [s.program], env=environment, cwd=s.home)

    # A first start: the settings-file notice comes before the window.
    notice = s.wait_for_window("^Meridex$")
    s.activate(notice)
    notice_texts = ["Meridex .INI File Notice (Normal Mode)", "The MERDX21.INI file is invalid or missing"]

    def names():
        return [(role, name) for role, name, _ in s.accessible_tree()]

    def check_translated(what, expected):
        """The texts expected are among what a reader hears, and no English one is left."""
        heard = wait_until(lambda: (lambda found: found if all(shown(tr(text)) in found for text in expected) else None)(
            {name for _, name in names()}), what="%s to show %r" % (what, [shown(tr(text)) for text in expected]))
        english = sorted(text for text in heard if text in STILL_ENGLISH)
        s.check(not english, "%s still shows English: %r" % (what, english))

    def typed(key):
        """A mnemonic the scenario's US keyboard can type."""
        return "a" <= key <= "z"

    def menu(popup, item):
        """The menu item by its mnemonics, or where the keyboard has not their letters (Cyrillic),
        by the item's action, as a screen reader's user chooses it."""
        s.activate(main)
        if typed(mnemonic(tr(popup))) and typed(mnemonic(tr(item))):
            s.key("alt+" + mnemonic(tr(popup)), mnemonic(tr(item)))
        else:
            s.check(s.press_accessible("menu item", shown(tr(item))), "no menu item %r" % shown(tr(item)))

    def wait_for_dialog(caption):
        """The one dialog open, once its caption (as the window manager shows it) is caption."""
        dialog = s.wait_for_window(".", where=is_dialog)
        wait_until(lambda: s.property(dialog.id, "_NET_WM_NAME") == '"%s"' % shown(tr(caption)),
                   what="the dialog's caption %r, not %s" % (shown(tr(caption)), s.property(dialog.id, "_NET_WM_NAME")))
        return dialog

    def close_dialog():
        s.key("Escape")
        s.wait_for_no_window(".", where=is_dialog)

    check_translated("the settings-file notice", notice_texts)
    s.screenshot("settings-file-notice")
    s.key("Return")
    main = s.wait_for_window("^Meridex$", where=lambda window: window.id != notice.id)
    s.activate(main)
    is_dialog = lambda window: window.id != main.id

    button = tr("Display field {0}").replace("{0}", "1")
    check_translated("the main window", ["&File", "&Options", "&Help"])
    s.check(button in {name for _, name in names()}, "no button %r for the first row" % button)
    s.screenshot("main")

    menu("&Options", "&Configuration...")
    wait_for_dialog("Meridex")
    check_translated("the configuration dialog", ["Local Time Zone Selection", "Display Options", "&24-Hour Clock"])
    s.screenshot("configuration")
    close_dialog()

    s.activate(main)
    s.check(s.press_accessible("push button", button), "no button %r for the first row" % button)
    location = wait_for_dialog("Meridex")
    check_translated("the location dialog", ["Custom Location Name", "Text Display Color", "&Enable Custom Name"])
    s.screenshot("location")

    # The notice: a custom name switched on with nothing in it, then OK.
    s.key("Tab", "ctrl+a", "BackSpace")
    if typed(mnemonic(tr("&Enable Custom Name"))):
        s.key("alt+" + mnemonic(tr("&Enable Custom Name")))
    else:
        s.check(s.press_accessible("check box", shown(tr("&Enable Custom Name"))), "no Enable Custom Name box")
    s.key("Return")
    s.wait_for_window(".", where=lambda window: is_dialog(window) and window.id != location.id)
    check_translated("the empty-name warning", ["CUSTOM NAME WARNING:  Meridex"])
    s.screenshot("warning")
    s.key("Return")
    s.wait_for_no_window(".", where=lambda window: is_dialog(window) and window.id != location.id)
    s.activate(location)
    close_dialog()

    menu("&Options", "&Set System Time...")
    wait_for_dialog("Meridex")
    check_translated("the set-time dialog", ["Hours", "Minutes", "&CANCEL"])
    s.screenshot("set-time")
    close_dialog()

    menu("&Options", "&Plan a Time...")
    wait_for_dialog("Plan a Time")
    check_translated("the planner", ["Plan a Time", "&NEXT MEETING", "&COPY"])
    s.screenshot("plan-time")
    close_dialog()

    menu("&Help", "&About Meridex...")
    wait_for_dialog("About Meridex")
    check_translated("the About box", ["About Meridex", "Concept, Design, and Programming:"])
    s.screenshot("about")
    s.key("Return")
    s.wait_for_no_window(".", where=is_dialog)

    menu("&File", "E&xit")
    s.check_equal(s.wait_for_exit(), 0, "the exit status after File, Exit")
