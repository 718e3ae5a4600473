"""What a screen reader hears of every dialog and notice, read over the accessibility bus: each
dialog is a modal dialog named by its caption, each notice a modal alert whose texts are its
lines, with no description to repeat them; every control has its role, the name a sighted user reads for it and its label
relation, inside its group box; the radio buttons are radio buttons; each set-time arrow is a
spin button showing the line, with a value change at each step; OK and CANCEL give the focus
back to the bar button that opened the dialog, and the empty-name warning back to the name field; the name field refuses a
character it cannot hold with a beep and no text event."""

import os

from dbus_client import DBusError
from meridex_e2e import CLIENT_WIDTH, STATE_CHECKED, STATE_FOCUSED, STATE_MODAL, Scenario, clear_of_minute_turn, wait_until

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
RELATION_LABELLED_BY = 2


def is_dialog(window):
    return window.width != CLIENT_WIDTH


class Reader:
    """The program's accessible objects as a screen reader reads them."""

    def __init__(self, s):
        self.s = s

    def call(self, path, interface, member, signature="", *arguments):
        return self.s.accessible_call(self.s.accessible_application(), path, interface, member, signature, *arguments)

    def objects(self, role, name=None):
        return [(path, states) for path, item_role, item_name, states in self.s.accessible_objects()
                if item_role == role and (name is None or item_name == name)]

    def one(self, role, name):
        found = wait_until(lambda: (lambda objects: objects if len(objects) == 1 else None)(self.objects(role, name)),
                           what="one %s named %r" % (role, name))
        return found[0]

    def name(self, path):
        reply = self.call(path, PROPERTIES, "Get", "ss", ACCESSIBLE, "Name")
        return reply[0] if reply else None

    def description(self, path):
        reply = self.call(path, PROPERTIES, "Get", "ss", ACCESSIBLE, "Description")
        return reply[0] if reply else None

    def role(self, path):
        reply = self.call(path, ACCESSIBLE, "GetRoleName")
        return reply[0] if reply else None

    def parent(self, path):
        reply = self.call(path, PROPERTIES, "Get", "ss", ACCESSIBLE, "Parent")
        return reply[0][1] if reply else None

    def labels(self, path):
        """The names of the objects that label this one (its labelled-by relation)."""
        reply = self.call(path, ACCESSIBLE, "GetRelationSet")
        return [self.name(target) for kind, targets in (reply[0] if reply else []) if kind == RELATION_LABELLED_BY
                for _, target in targets]

    def control(self, role, name, labels, group):
        """Checks a control's role, name, label relation and the group that holds it."""
        path, _ = self.one(role, name)
        self.s.check_equal(self.labels(path), labels, "the labels of the %s %r" % (role, name))
        holder = self.parent(path)
        if group is None:
            self.s.check(self.role(holder) != "panel" or not self.name(holder),
                         "the %s %r sits in the group %r" % (role, name, self.name(holder)))
        else:
            self.s.check_equal((self.role(holder), self.name(holder)), ("panel", group),
                               "the group around the %s %r" % (role, name))
        return path

    def dialog(self, role, name):
        """The one dialog or alert of that name, checked modal."""
        wait_until(lambda: len(self.objects(role, name)) == 1,
                   what="one %s named %r among %r" % (role, name, [(r, n) for _, r, n, _ in self.s.accessible_objects()
                                                                  if r in ("dialog", "alert message", "frame", "filler")]))
        path, states = self.one(role, name)
        self.s.check(STATE_MODAL in states, "the %s %r is not modal" % (role, name))
        return path

    def texts_of(self, path):
        """The texts inside an object (a notice's lines), trimmed, in tree order, joined by spaces."""
        def inside(other):
            for _ in range(6):
                other = self.parent(other)
                if other == path:
                    return True
                if other in (None, "/org/a11y/atspi/accessible/root"):
                    return False
            return False
        return " ".join(name.strip() for other, role, name, _ in self.s.accessible_objects()
                        if role == "label" and name.strip() and inside(other))

    def focused(self):
        return [(role, name) for _, role, name, states in self.s.accessible_objects() if STATE_FOCUSED in states
                and role not in ("frame", "dialog", "alert message", "filler", "list item")]  # a closed list keeps its entry current


def listen_for_text_changes(s):
    """Asks the bus for the program's object events and the program (through the registry) to
    send its text, property and value changes, as a screen reader does."""
    bus = s.accessibility_bus()
    bus.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "AddMatch", "s",
             "type='signal',interface='org.a11y.atspi.Event.Object'")
    registry = ("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry", "RegisterEvent")
    for event in ("object:text-changed", "object:property-change", "object:property-change:accessible-value"):
        try:
            bus.call(*registry, "sass", event, [], "")
        except DBusError:
            bus.call(*registry, "s", event)


def text_changes(s, path):
    """The text changes told of the object since the last look: their details ("insert", "delete")."""
    return [values[0] for signal_path, _, member, values in s.accessibility_bus().take_signals(1.0)
            if signal_path == path and member == "TextChanged"]


def beeps(path):
    try:
        with open(path) as handle:
            return handle.read().count("bell")
    except OSError:
        return 0


with Scenario("dialogs_for_readers") as s:
    # The X server's bell is the beep: xkbevd writes a line for each one it rings.
    bell_log = os.path.join(s.root, "bells.log")
    bell_config = os.path.join(s.root, "xkbevd.cf")
    with open(bell_config, "w") as handle:
        handle.write('Bell() shell "echo bell >> %s"\n' % bell_log)
    window = s.start_with_settings({"EnableCustom2": "0", "Custom2": "Custom Location Name"})
    s.spawn("xkbevd", ["xkbevd", "-cfg", bell_config], env=s.environment())
    reader = Reader(s)

    # "Exact Time Zones" has a check state that a reader hears: off, then on from the menu.
    exact = lambda: s.accessible_states("menu item", "Exact Time Zones")
    s.check(exact() is not None and STATE_CHECKED not in exact(), "Exact Time Zones reads as %r" % exact())
    s.key("alt+o", "e")
    wait_until(lambda: STATE_CHECKED in exact(), what="Exact Time Zones to read as checked")
    s.key("alt+o", "e")
    wait_until(lambda: STATE_CHECKED not in exact(), what="Exact Time Zones to read as unchecked again")
    bar = lambda row: "Display field %d" % row

    def focus_bar(row):
        """Tabs to the bar button of the row."""
        for _ in range(8):
            focus = reader.focused()
            if focus == [("push button", bar(row))]:
                return
            s.key("Tab")
            wait_until(lambda: reader.focused() != focus, what="Tab to move the focus")
        s.check(False, "Tab never reached %s" % bar(row))

    # Configuration: a dialog named by its caption, its controls named and grouped.
    dialog = s.open_configuration()
    reader.dialog("dialog", "Meridex")
    reader.control("combo box", "Local Time Zone Selection", ["Local Time Zone Selection"], "Local Time Zone Selection")
    reader.control("check box", "Local Daylight Savings Time", ["Local Time Zone Selection"], "Local Time Zone Selection")
    reader.control("check box", "Iconic Time Display (Caption Text)", ["Display Options"], "Display Options")
    reader.control("radio button", "12-Hour Clock", ["Display Options"], "Display Options")
    reader.control("radio button", "24-Hour Clock", ["Display Options"], "Display Options")
    s.check(s.accessible_names("check box").count("12-Hour Clock") == 0, "a radio button reads as a check box")
    s.screenshot("configuration")
    s.key("Escape")
    s.wait_for_no_dialog()

    # OK and CANCEL give the focus back to the bar button that opened the dialog.
    s.activate(window)
    for key in ("Escape", "Return"):
        for row in (2, 4):
            focus_bar(row)
            s.key("space")
            s.wait_for_window("^Meridex$", where=is_dialog)
            wait_until(lambda: "Display Field %d" % row in s.accessible_names("label"), what="row %d's dialog" % row)
            s.key(key)
            s.wait_for_no_dialog()
            wait_until(lambda: reader.focused() == [("push button", bar(row))],
                       what="the focus back on %s after %s" % (bar(row), key))
    s.screenshot("focus-back")

    # The location dialog: the list named by the title line, the name field by its group.
    focus_bar(2)
    s.key("space")
    location = s.wait_for_window("^Meridex$", where=is_dialog)
    reader.dialog("dialog", "Meridex")
    reader.control("combo box", "Display Field 2", ["Display Field 2"], None)
    field = reader.control("text", "Custom Location Name", ["Custom Location Name"], "Custom Location Name")
    reader.control("check box", "Enable Custom Name", ["Custom Location Name"], "Custom Location Name")
    for colour in ("Black", "Gray", "Red", "Blue"):
        reader.control("radio button", colour, ["Text Display Color"], "Text Display Color")
    s.screenshot("location")

    # Tab leaves the whole name selected; Cyrillic letters are refused, each with a beep, no text
    # event tells of a change, and the text stays as it was. A letter the field takes is heard.
    listen_for_text_changes(s)
    s.key("Tab")
    wait_until(lambda: reader.focused() == [("text", "Custom Location Name")],
               what="the focus in the name field, not %r" % reader.focused())
    s.accessibility_bus().take_signals(0.5)
    bells_before = beeps(bell_log)
    s.xdotool("type", "--delay", "200", "Москва")
    wait_until(lambda: beeps(bell_log) - bells_before >= 6, what="a beep for each refused letter")
    heard = text_changes(s, field)
    s.check_equal(reader.call(field, "org.a11y.atspi.Text", "GetText", "ii", 0, -1)[0], "Custom Location Name",
                  "the name after the refused letters")
    s.check_equal(beeps(bell_log) - bells_before, 6, "the beeps for six refused letters")
    s.check_equal(heard, [], "the text events of the refused letters")
    s.key("End", "x")
    wait_until(lambda: reader.call(field, "org.a11y.atspi.Text", "GetText", "ii", 0, -1)[0]
               == "Custom Location Namex", what="a letter the field takes")
    s.check(any(detail == "insert" for detail in text_changes(s, field)), "a taken letter was not heard")

    # The empty-name warning: an alert whose texts are its lines (a reader speaks them as it
    # opens; no description repeats them); then the name field again.
    s.key("ctrl+a", "BackSpace", "alt+e", "Return")
    warning = reader.dialog("alert message", "Meridex")
    s.check_equal(reader.texts_of(warning),
                  "CUSTOM NAME WARNING:  Meridex cannot accept a blank or empty custom location name field.  "
                  "Please enter a valid custom name string or disable the custom location name feature.",
                  "the warning's text for a reader")
    s.check_equal(reader.description(warning), "", "the warning's description, which would repeat its text")
    s.screenshot("warning")
    s.key("Return")
    s.wait_for_no_window("^Meridex$", where=lambda other: other.id != location.id and is_dialog(other)
                         and other.height < location.height)
    s.activate(location)  # the warning has no owner, so the window manager may activate another window
    wait_until(lambda: reader.focused() == [("text", "Custom Location Name")],
               what="the focus back in the name field after the warning")
    s.screenshot("after-warning")
    s.key("Escape")
    s.wait_for_no_dialog()

    # The set-time dialog: each arrow a spin button showing the line, a value change at each step.
    s.activate(window)
    s.key("alt+o", "s")
    s.wait_for_window("^Meridex$", where=is_dialog)
    reader.dialog("dialog", "Meridex")
    arrow = reader.control("spin box", "Hour up", ["Hours"], "Hours")
    reader.control("spin box", "Minute down", ["Minutes"], "Minutes")
    wait_until(lambda: reader.focused() == [("spin box", "Hour up")], what="the focus on Hour up")
    line = lambda: [label for label in s.accessible_names("label") if label.startswith("Set Time: ")][0]
    shown = lambda: reader.call(arrow, "org.a11y.atspi.Text", "GetText", "ii", 0, -1)[0]
    # The line also moves on as the minute turns, which would be a second change: tap clear of it.
    clear_of_minute_turn(8)
    before = line()
    s.check_equal(shown(), before, "the text of the focused arrow")
    s.accessibility_bus().take_signals(0.5)
    s.key("space")
    stepped = wait_until(lambda: (lambda now: now if now != before else None)(line()), what="a tap to step the hour")
    s.check_equal(shown(), stepped, "the line shown by the focused arrow")
    told = [values[0] for path, _, member, values in s.accessibility_bus().take_signals(1.0)
            if path == arrow and member == "PropertyChange" and values[0] == "accessible-value"]
    s.check_equal(len(told), 1, "the value changes the tap told on the focused arrow")
    s.screenshot("set-time")
    s.key("Escape")
    s.wait_for_no_dialog()

    # About: an alert with its text.
    s.activate(window)
    s.key("alt+h", "a")
    about = reader.dialog("alert message", "About Meridex")
    s.check("Concept, Design, and Programming:" in reader.texts_of(about),
            "the About box's text for a reader: %r" % reader.texts_of(about))
    pictures = [(role, name) for role, name, _ in s.accessible_tree() if role in ("image", "icon", "graphic")]
    s.check(("graphic", "Meridex") in pictures, "the About box's icon is no picture named Meridex: %r"
            % [(role, name) for role, name, _ in s.accessible_tree()][-12:])
    s.screenshot("about")
    s.key("Return")
    s.wait_for_no_window("^About Meridex$")
