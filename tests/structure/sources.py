"""The project's own source files and the include lines in them."""

import re

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def source_files(root, tops):
    # Only our own folders are walked, not the build trees beside them.
    paths = [path for top in sorted(tops) for path in (root / top).rglob("*")]
    return [path for path in sorted(paths) if path.suffix in (".h", ".cpp") and path.is_file()]


def includes_of(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1), match.group(2)
