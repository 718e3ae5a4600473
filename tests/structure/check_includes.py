#!/usr/bin/env python3
"""Checks that every include names a header that exists, by its path from the source root, and
that every library of the program includes, and links, only what its layer may use.

    check_includes.py SOURCE_ROOT     lists each fault as file:line (or file: for a link), exit status 1

The layers, bottom up: platform/core; engine; settings and exact over the engine; platform/ui's
libraries gdi, window, dialog and services, each over those before it and the only folders that
see Qt; resources, then the program's three libraries, controls <- dialogs <- app, over the
layer's public headers. Headers in an internal/ folder are for the layer's own later libraries,
and only they (of the headers) may include Qt; the internal/ folder of any other library
(platform/core/internal/, exact/internal/) is for that library alone. cctz stays inside exact/'s sources: no header
includes it. Only app/main.cpp, the program body, installs the system services. Of the tools,
only the icon export, a build step that writes PNGs through Qt's image writer, sees Qt.

Every include of the project is spelled in quotes by its path from the source root
("platform/ui/window/window.h", "tests/doubles/fake_clock.h"), also in the tests, benchmarks and
fuzzers, which are otherwise not held to the layers: they reach inside.

A library made by meridex_library or meridex_ui_library in CMakeLists.txt links only libraries of
ours whose headers it includes.
"""

import re
import sys
from pathlib import Path

UI_LIBRARIES = ("gdi", "window", "dialog", "services")

# The folders of ours that hold sources, with the layer each belongs to; tests, bench and fuzz
# are held only to the spelling of their includes.
TOP_FOLDERS = {"engine": "engine", "settings": "settings", "exact": "exact", "resources": "resources",
               "controls": "controls", "dialogs": "dialogs", "app": "app", "tools": "tools"}
SPELLING_ONLY = ("tests", "bench", "fuzz")
PROJECT_TOPS = set(TOP_FOLDERS) | {"platform"} | set(SPELLING_ONLY)

# What each layer may include, besides its own headers and the C++ and system libraries.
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
    "exact": {"exact", "engine", "cctz"},
    "ui.gdi": _ui_below("gdi"),
    "ui.window": _ui_below("window"),
    "ui.dialog": _ui_below("dialog"),
    "ui.services": _ui_below("services"),
    "resources": {"resources"} | LAYER_PUBLIC,
    "controls": CONTROLS,
    "dialogs": DIALOGS,
    "app": APP,
    "program body": APP | {"ui.services"},
    "tools": {"tools", "engine", "settings", "exact", "core"},
    "icon export": {"tools", "qt"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Qt's headers by class (<QWidget>, <QtWidgets/QWidget>) and its lowercase ones (<qwidget.h>).
QT_HEADER = re.compile(r"^(Qt[A-Za-z]*/)?(Q[A-Za-z]|q[a-z0-9_]+\.h$)")
NOT_QT = {"quadmath.h"}


def layer_of(relative):
    """The layer a source file belongs to, or None for a file that is not held to the layers."""
    parts = relative.parts
    if relative.as_posix() == "app/main.cpp":
        return "program body"
    if parts[:2] == ("tools", "icon-export"):
        return "icon export"
    if parts[:2] == ("platform", "core"):
        return "core"
    if parts[:2] == ("platform", "ui") and len(parts) > 3 and parts[2] in UI_LIBRARIES:
        return "ui." + parts[2]
    return TOP_FOLDERS.get(parts[0])


def public_header(relative):
    """Whether the file is a header that other libraries include (none in an internal/ folder)."""
    return relative.suffix == ".h" and "internal" not in relative.parts[:-1]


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


def include_fault(root, relative, bracket, name):
    """What is wrong with the include's spelling, or None; and its area ("" for a system header)."""
    top = name.split("/", 1)[0]
    if bracket == "<":
        if top in PROJECT_TOPS and "/" in name:
            return f"include a header of ours in quotes: {name}", None
        if QT_HEADER.match(name) and name not in NOT_QT:
            return None, "qt"
        if top == "cctz":
            return None, "cctz"
        return None, ""
    if name.startswith("./") or "/../" in "/" + name:
        return f"spell the header by its path from the source root: {name}", None
    if not (root / name).is_file():
        return f"names no file: {name} (spell it by its path from the source root)", None
    return None, area_of(name)


def source_files(root, tops):
    # Only our own folders are walked, not the build trees beside them.
    paths = [path for top in sorted(tops) for path in (root / top).rglob("*")]
    return [path for path in sorted(paths) if path.suffix in (".h", ".cpp") and path.is_file()]


def includes_of(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1), match.group(2)


def include_violations(root):
    found = []
    for path in source_files(root, PROJECT_TOPS):
        relative = path.relative_to(root)
        if relative.parts[:2] == ("platform", "ui") and layer_of(relative) is None:
            found.append(f"{relative}: belongs in one of platform/ui's folders: {', '.join(UI_LIBRARIES)}")
            continue
        layer = layer_of(relative)
        for number, bracket, name in includes_of(path):
            fault, area = include_fault(root, relative, bracket, name)
            if fault:
                found.append(f"{relative}:{number}: {fault}")
                continue
            if layer is None or area == "":
                continue
            if area == "cctz" and layer == "exact" and relative.suffix == ".h":
                found.append(f"{relative}:{number}: a header of exact may not include {name} ({area})")
                continue
            if layer.startswith("ui.") and public_header(relative) and (area == "qt" or area.endswith(".internal")):
                found.append(f"{relative}:{number}: a public header may not include {name} ({area})")
                continue
            if area == layer or area == layer + ".internal":
                continue
            if area not in ALLOWED[layer]:
                found.append(f"{relative}:{number}: {layer} may not include {name} ({area})")
    return found


LIBRARY_CALL = re.compile(r"\b(meridex_library|meridex_ui_library)\(([^)]*)\)", re.S)
KEYWORDS = {"FOLDERS", "LINKS", "PRIVATE_LINKS"}


def libraries(root):
    """Each library the build file makes: its folders and the libraries of ours it links."""
    made = {}
    text = re.sub(r"#[^\n]*", "", (root / "CMakeLists.txt").read_text(encoding="utf-8"))
    for call in LIBRARY_CALL.finditer(text):
        words = call.group(2).split()
        name, rest = words[0], words[1:]
        folders, links = [], []
        if call.group(1) == "meridex_ui_library":
            folders, rest = [rest[0]], rest[1:]
        current = None
        for word in rest:
            if word in KEYWORDS:
                current = word
            elif current == "FOLDERS":
                folders.append(word)
            elif current and word.startswith("meridex_"):
                links.append(word.removesuffix("_internal"))
        made[name] = (folders, links)
    return made


def link_violations(root):
    """A library of ours linked by one that includes none of its headers."""
    found = []
    made = libraries(root)
    for name, (folders, links) in made.items():
        included = set()
        for path in source_files(root, folders):
            for _, bracket, header in includes_of(path):
                if bracket == '"':
                    included.add(header)
        for link in links:
            if link not in made:
                continue
            offered = made[link][0]
            if not any(header.startswith(folder + "/") for header in included for folder in offered):
                found.append(f"CMakeLists.txt: {name} links {link} but includes none of its headers")
    return found


def violations(root):
    root = Path(root)
    found = include_violations(root)
    if (root / "CMakeLists.txt").is_file():
        found += link_violations(root)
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
