#!/usr/bin/env python3
"""Checks that every folder of the program includes only the headers its layer may use.

    check_includes.py SOURCE_ROOT     lists each forbidden include as file:line, exit status 1

The layers, bottom up: platform/core; engine; settings and exact over the engine; platform/ui's
libraries gdi, window, dialog and services, each over those before it and the only folders that
see Qt; resources and the program (app, dialogs, controls) over the layer's public headers.
Every header is spelled by its path from the source root ("platform/ui/window/window.h"); those
in an internal/ folder are for the layer's own libraries, and only they (of the headers) may
include Qt. Only app/main.cpp, the program body, installs the system services. Tests, benchmarks and fuzzers are not checked: they reach inside.
"""

import re
import sys
from pathlib import Path

UI_LIBRARIES = ("gdi", "window", "dialog", "services")

# What each folder may include, besides its own headers and the C++ and system libraries.
# "ui.<lib>" is a platform/ui library's public headers, "ui.<lib>.internal" its internal ones.
def _ui_below(library):
    allowed = {"core", "qt"}
    for lower in UI_LIBRARIES[: UI_LIBRARIES.index(library) + 1]:
        allowed |= {"ui." + lower, "ui." + lower + ".internal"}
    return allowed

PROGRAM = {"program", "resources", "engine", "settings", "exact", "core", "ui.gdi", "ui.window", "ui.dialog"}
ALLOWED = {
    "core": {"core"},
    "engine": {"engine"},
    "settings": {"settings", "engine", "core"},
    "exact": {"exact", "engine"},
    "ui.gdi": _ui_below("gdi"),
    "ui.window": _ui_below("window"),
    "ui.dialog": _ui_below("dialog"),
    "ui.services": _ui_below("services"),
    "resources": {"resources", "core", "ui.gdi", "ui.window", "ui.dialog"},
    "program": PROGRAM,
    "program body": PROGRAM | {"ui.services"},
    "tools": {"tools", "engine", "settings", "exact", "core"},
}

TOP_FOLDERS = {"engine": "engine", "settings": "settings", "exact": "exact", "resources": "resources",
               "app": "program", "dialogs": "program", "controls": "program", "tools": "tools"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(relative):
    """The layer a source file belongs to, or None for a file that is not checked."""
    parts = relative.parts
    if relative.as_posix() == "app/main.cpp":
        return "program body"
    if parts[:2] == ("platform", "core"):
        return "core"
    if parts[:2] == ("platform", "ui") and len(parts) > 3 and parts[2] in UI_LIBRARIES:
        return "ui." + parts[2]
    return TOP_FOLDERS.get(parts[0])


def public_ui_header(relative):
    """Whether the file is a public header of a platform/ui library (not in internal/)."""
    parts = relative.parts
    return (relative.suffix == ".h" and len(parts) == 4 and parts[:2] == ("platform", "ui")
            and parts[2] in UI_LIBRARIES)


def ui_headers(root):
    """Each header of platform/ui, by its path from the root, with the area that holds it."""
    headers = {}
    for library in UI_LIBRARIES:
        folder = root / "platform" / "ui" / library
        for header in sorted(folder.glob("*.h")):
            headers[header.relative_to(root).as_posix()] = "ui." + library
        for header in sorted((folder / "internal").glob("*.h")):
            headers[header.relative_to(root).as_posix()] = "ui." + library + ".internal"
    return headers


def area_of(bracket, name, headers):
    """The area an included name is in; "" for the standard and system headers."""
    if bracket == "<":
        return "qt" if re.match(r"Q[A-Za-z]", name) else ""
    if "/" not in name:
        return "own"
    if name.startswith("platform/ui/"):
        return headers.get(name, "unknown platform/ui header")
    if name.startswith("platform/core/"):
        return "core"
    top = name.split("/", 1)[0]
    return TOP_FOLDERS.get(top, "unknown folder " + top)


def violations(root):
    root = Path(root)
    headers = ui_headers(root)
    found = []
    # Only the checked folders are walked, not the build trees beside them.
    paths = [path for top in sorted(set(TOP_FOLDERS) | {"platform"}) for path in (root / top).rglob("*")]
    for path in sorted(paths):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(root)
        if relative.parts[:2] == ("platform", "ui") and folder_of(relative) is None:
            found.append(f"{relative}: belongs in one of platform/ui's folders: {', '.join(UI_LIBRARIES)}")
            continue
        folder = folder_of(relative)
        if folder is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            area = area_of(match.group(1), match.group(2), headers)
            if public_ui_header(relative) and (area == "qt" or area.endswith(".internal")):
                found.append(f"{relative}:{number}: a public header may not include {match.group(2)} ({area})")
                continue
            if area in ("", "own") or area == folder or area == folder + ".internal":
                continue
            if area not in ALLOWED[folder]:
                found.append(f"{relative}:{number}: {folder} may not include {match.group(2)} ({area})")
    return found


def main(argv):
    if len(argv) != 2:
        print("usage: check_includes.py SOURCE_ROOT", file=sys.stderr)
        return 2
    found = violations(argv[1])
    for violation in found:
        print(violation)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
