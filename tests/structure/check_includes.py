#!/usr/bin/env python3
"""Checks that every include names a header that exists, by its path from the source root, and
that every library of the program includes, and links, only what its layer may use.

    check_includes.py SOURCE_ROOT     lists each fault as file:line (or file: for a link), exit status 1

The layers and what each may use are in layers.py. Of the headers, only those in an internal/
folder of platform/ui may include Qt; xcb stays inside the sources of the one library
that uses it: no header includes it. Qt is found by any path into its headers (<QString>,
<QtCore/qstring.h>, <qt6/QtCore/QString>), and the qt6/ spelling is refused everywhere: the build
finds Qt's headers only by the paths Qt's targets give. No include climbs out of a folder with
"..", nor names a file by its absolute path.

Every include of the project is spelled in quotes by its path from the source root
("platform/ui/window/window.h", "tests/doubles/fake_clock.h"), also in the tests, benchmarks and
fuzzers, which are otherwise not held to the layers: they reach inside.

Every link command of the build files is held to the layers too (cmake_links.py).
"""

import sys
from pathlib import Path

from cmake_links import link_violations
from sources import includes_of, source_files
from layers import PACKAGE_FOLDERS, PROJECT_TOPS, QT_FOLDER, SOURCE_ONLY_PACKAGES, UI_LIBRARIES, area_of, is_qt_header, layer_of, may_use

def public_header(relative):
    """Whether the file is a header that other libraries include (none in an internal/ folder)."""
    return relative.suffix == ".h" and "internal" not in relative.parts[:-1]


def include_fault(root, relative, bracket, name):
    """What is wrong with the include's spelling, or None; and its area ("" for a system header,
    None when a misspelt include names no area)."""
    top = name.split("/", 1)[0]
    if name.startswith("/") or ".." in name.split("/"):
        return f"spell the header by its path from the source root or a system folder, without ..: {name}", None
    if bracket == "<":
        if top in PROJECT_TOPS and "/" in name:
            return f"include a header of ours in quotes: {name}", None
        if is_qt_header(name):
            if any(QT_FOLDER.match(part) for part in name.split("/")):
                return f"include Qt's headers as Qt's targets offer them (<QString>, <QtCore/QString>): {name}", "qt"
            return None, "qt"
        if top in PACKAGE_FOLDERS:
            return None, PACKAGE_FOLDERS[top]
        return None, ""
    if name.startswith("./"):
        return f"spell the header by its path from the source root: {name}", None
    if not (root / name).is_file():
        return f"names no file: {name} (spell it by its path from the source root)", None
    return None, area_of(name)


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
            if fault and area and layer and not may_use(layer, area):
                fault = f"{layer} may not include {name} ({area})"
            if fault:
                found.append(f"{relative}:{number}: {fault}")
                continue
            if layer is None or area == "":
                continue
            if area in SOURCE_ONLY_PACKAGES and relative.suffix == ".h" and may_use(layer, area):
                found.append(f"{relative}:{number}: a header of {layer} may not include {name} ({area})")
                continue
            if layer.startswith("ui.") and public_header(relative) and (area == "qt" or area.endswith(".internal")):
                found.append(f"{relative}:{number}: a public header may not include {name} ({area})")
                continue
            if not may_use(layer, area):
                found.append(f"{relative}:{number}: {layer} may not include {name} ({area})")
    return found


def violations(root):
    root = Path(root)
    return include_violations(root) + link_violations(root)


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
