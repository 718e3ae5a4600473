#!/usr/bin/env python3
"""The include check on small trees: each case is one include in one file, and whether the
check lets it pass."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_includes  # noqa: E402

# The layer's headers the cases include, at their places in the tree.
UI_HEADERS = [
    "platform/ui/gdi/device_context.h",
    "platform/ui/gdi/internal/gdi_registry.h",
    "platform/ui/window/window.h",
    "platform/ui/window/internal/window_registry.h",
    "platform/ui/dialog/dialog.h",
    "platform/ui/dialog/internal/standard_control.h",
    "platform/ui/services/desktop_session.h",
]

# (file, include, allowed)
CASES = [
    ("engine/a.h", '"engine/b.h"', True),
    ("engine/a.h", '"settings/settings_file.h"', False),
    ("engine/a.cpp", "<QString>", False),
    ("engine/a.cpp", "<vector>", True),
    ("settings/a.h", '"engine/settings_record.h"', True),
    ("settings/a.cpp", '"platform/core/profile_file.h"', True),
    ("settings/a.cpp", '"platform/ui/window/window.h"', False),
    ("exact/a.h", '"settings/settings_file.h"', False),
    ("exact/a.h", "<cctz/time_zone.h>", True),
    ("platform/core/a.cpp", '"platform/ui/window/window.h"', False),
    ("platform/core/a.cpp", "<QString>", False),
    ("platform/core/a.cpp", "<sys/timerfd.h>", True),
    ("platform/ui/gdi/a.cpp", "<QImage>", True),
    ("platform/ui/gdi/a.cpp", '"platform/ui/gdi/internal/gdi_registry.h"', True),
    ("platform/ui/gdi/a.cpp", '"platform/ui/window/window.h"', False),
    ("platform/ui/gdi/internal/a.h", '"platform/ui/window/internal/window_registry.h"', False),
    ("platform/ui/window/a.cpp", '"platform/ui/gdi/internal/gdi_registry.h"', True),
    ("platform/ui/window/a.h", '"platform/ui/gdi/internal/gdi_registry.h"', False),
    ("platform/ui/window/a.h", "<QWidget>", False),
    ("platform/ui/window/a.h", '"platform/ui/gdi/device_context.h"', True),
    ("platform/ui/window/internal/a.h", "<QWidget>", True),
    ("platform/ui/window/a.cpp", '"platform/ui/dialog/dialog.h"', False),
    ("platform/ui/dialog/a.cpp", '"platform/ui/window/internal/window_registry.h"', True),
    ("platform/ui/dialog/a.cpp", '"platform/ui/services/desktop_session.h"', False),
    ("platform/ui/services/a.cpp", '"platform/ui/dialog/internal/standard_control.h"', True),
    ("resources/a.h", '"platform/ui/dialog/dialog.h"', True),
    ("resources/a.h", '"platform/ui/window/internal/window_registry.h"', False),
    ("resources/a.h", '"app/clock_window.h"', False),
    ("app/a.cpp", '"platform/ui/window/window.h"', True),
    ("app/a.cpp", '"platform/ui/window/internal/window_registry.h"', False),
    ("app/a.cpp", "<QWidget>", False),
    ("app/a.cpp", '"platform/ui/services/desktop_session.h"', False),
    ("app/main.cpp", '"platform/ui/services/desktop_session.h"', True),
    ("dialogs/a.cpp", '"platform/ui/no_such_header.h"', False),
    ("dialogs/a.cpp", '"platform/ui/device_context.h"', False),
    ("controls/a.cpp", '"dialogs/b.h"', True),
    ("tools/a.cpp", '"platform/ui/window/window.h"', False),
    ("tools/a.cpp", '"texts_report.h"', True),
    ("tests/a.cpp", "<QWidget>", True),
]


def make_tree(root, file, include):
    for header in UI_HEADERS:
        (root / header).parent.mkdir(parents=True, exist_ok=True)
        (root / header).write_text("#pragma once\n")
    (root / file).parent.mkdir(parents=True, exist_ok=True)
    (root / file).write_text(f"#pragma once\n\n#include {include}\n")


class IncludeCheck(unittest.TestCase):
    def test_each_include_passes_or_fails_by_the_layers(self):
        for file, include, allowed in CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as directory:
                root = Path(directory)
                make_tree(root, file, include)
                found = check_includes.violations(root)
                if allowed:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertTrue(found[0].startswith(f"{file}:3: "), found[0])

    def test_a_source_of_the_layer_outside_its_libraries_fails(self):
        with tempfile.TemporaryDirectory() as directory:
            root = Path(directory)
            make_tree(root, "platform/ui/loose.cpp", "<QWidget>")
            self.assertEqual(check_includes.violations(root), [
                "platform/ui/loose.cpp: belongs in one of platform/ui's folders: gdi, window, dialog, services"])

    def test_the_command_names_each_violation_and_fails(self):
        with tempfile.TemporaryDirectory() as directory:
            root = Path(directory)
            make_tree(root, "engine/a.h", '"settings/settings_file.h"')
            make_tree(root, "app/a.cpp", "<QWidget>")
            run = subprocess.run([sys.executable, check_includes.__file__, str(root)], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(run.stdout.splitlines(), [
                "app/a.cpp:3: program may not include QWidget (qt)",
                "engine/a.h:3: engine may not include settings/settings_file.h (settings)",
            ])
            (root / "engine/a.h").write_text('#include "engine/b.h"\n')
            (root / "app/a.cpp").write_text('#include "platform/ui/window/window.h"\n')
            clean = subprocess.run([sys.executable, check_includes.__file__, str(root)], capture_output=True, text=True)
            self.assertEqual((clean.returncode, clean.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
