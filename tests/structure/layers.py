"""The layers of the program and what each may use: the one table the include check, the link
check and the symbol check read.

The layers, bottom up: platform/core; engine; settings and exact over the engine; platform/ui's
libraries gdi, window, dialog and services, each over those before it and the only folders that
see Qt; resources, then the program's three libraries, controls <- dialogs <- app, over the
layer's public headers. Headers in an internal/ folder of platform/ui are for the layer's own
later libraries; the internal/ folder of any other library (platform/core/internal/,
exact/internal/) is for that library alone. Of the tools, only the icon export, a build step
that writes PNGs through Qt's image writer, sees Qt.
The packages some libraries use alone are areas too: Qt (platform/ui) and xcb
(platform/ui/services). Only app/main.cpp, the program body, installs the system services.
"""

import re
from pathlib import PurePosixPath

UI_LIBRARIES = ("gdi", "window", "dialog", "services")

# The folders of ours that hold sources, with the layer each belongs to; tests, bench and fuzz
# are held only to the spelling of their includes.
TOP_FOLDERS = {"engine": "engine", "settings": "settings", "exact": "exact", "resources": "resources",
               "controls": "controls", "dialogs": "dialogs", "app": "app", "tools": "tools"}
SPELLING_ONLY = ("tests", "bench", "fuzz")
PROJECT_TOPS = set(TOP_FOLDERS) | {"platform"} | set(SPELLING_ONLY)


# What each layer may use, besides its own headers and the C++ and system libraries.
# "ui.<lib>" is a platform/ui library's public headers, "ui.<lib>.internal" its internal ones.
def _ui_below(library):
    allowed = {"core", "qt"}
    for lower in UI_LIBRARIES[: UI_LIBRARIES.index(library) + 1]:
        allowed |= {"ui." + lower, "ui." + lower + ".internal"}
    return allowed


LAYER_PUBLIC = {"core", "ui.gdi", "ui.window", "ui.dialog"}
CONTROLS = {"controls", "core", "ui.gdi", "ui.window"}
DIALOGS = CONTROLS | {"dialogs", "resources", "engine", "exact", "ui.dialog"}
APP = DIALOGS | {"app", "settings"}
ALLOWED = {
    "core": {"core"},
    "engine": {"engine"},
    "settings": {"settings", "engine", "core"},
    "exact": {"exact", "engine"},
    "ui.gdi": _ui_below("gdi"),
    "ui.window": _ui_below("window"),
    "ui.dialog": _ui_below("dialog"),
    "ui.services": _ui_below("services") | {"xcb"},
    "resources": {"resources"} | LAYER_PUBLIC,
    "controls": CONTROLS,
    "dialogs": DIALOGS,
    "app": APP,
    "program body": APP | {"ui.services"},
    "tools": {"tools", "engine", "settings", "exact", "core"},
    "icon export": {"tools", "qt"},
}

# The packages that are areas of their own, by the first folder of their headers and by the
# names of their CMake targets. Their headers stay in the sources of the library that uses them.
PACKAGE_FOLDERS = {"xcb": "xcb"}
PACKAGE_TARGETS = [(re.compile(r"^Qt6?::"), "qt"),
                   (re.compile(r"^xcb::"), "xcb")]
SOURCE_ONLY_PACKAGES = {"xcb"}

# Qt's headers, by any path into them: a folder qt6 (<qt6/QtCore/QString>,
# <x86_64-linux-gnu/qt6/...>), a module folder (<QtCore/qstring.h>, <QtCore/private/...>, <QtCore>),
# a class (<QWidget>) or a lowercase header (<qwidget.h>).
QT_FOLDER = re.compile(r"^qt\d*$", re.I)
QT_MODULE = re.compile(r"^Qt[A-Z][A-Za-z0-9]*$")
QT_CLASS = re.compile(r"^Q[A-Za-z][A-Za-z0-9]*$")
QT_LOWERCASE = re.compile(r"^q[a-z0-9_]+\.h$")
NOT_QT = {"quadmath.h"}


def is_qt_header(name):
    parts = name.split("/")
    if any(QT_FOLDER.match(part) or QT_MODULE.match(part) for part in parts):
        return True
    return len(parts) == 1 and (QT_CLASS.match(name) or QT_LOWERCASE.match(name)) and name not in NOT_QT


def package_area(target):
    """The area a CMake target of another package belongs to, or None."""
    for pattern, area in PACKAGE_TARGETS:
        if pattern.match(target):
            return area
    return None


def layer_of(relative):
    """The layer a source file (a path from the root) belongs to, or None for one not held to them."""
    relative = PurePosixPath(relative)
    parts = relative.parts
    if relative.as_posix() == "app/main.cpp":
        return "program body"
    if parts[:2] == ("tools", "icon-export"):
        return "icon export"
    if parts[:2] == ("platform", "core"):
        return "core"
    if parts[:2] == ("platform", "ui") and len(parts) > 3 and parts[2] in UI_LIBRARIES:
        return "ui." + parts[2]
    return TOP_FOLDERS.get(parts[0]) if parts else None


def area_of(name):
    """The area a header of ours, spelled from the root, belongs to."""
    parts = name.split("/")
    if parts[:2] == ["platform", "core"]:
        return "core.internal" if len(parts) > 3 and parts[2] == "internal" else "core"
    if parts[:2] == ["platform", "ui"] and len(parts) > 3 and parts[2] in UI_LIBRARIES:
        return "ui." + parts[2] + (".internal" if parts[3] == "internal" else "")
    if len(parts) > 2 and parts[1] == "internal" and parts[0] in TOP_FOLDERS:
        return TOP_FOLDERS[parts[0]] + ".internal"
    return TOP_FOLDERS.get(parts[0], parts[0])


def may_use(layer, area):
    return area == layer or area == layer + ".internal" or area in ALLOWED[layer]
