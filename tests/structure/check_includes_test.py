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

# The headers the cases include, at their places in the tree.
HEADERS = [
    "engine/b.h",
    "engine/settings_record.h",
    "settings/settings_file.h",
    "settings/settings_keys.h",
    "platform/core/profile_file.h",
    "platform/core/internal/profile_path_walk.h",
    "exact/internal/place_zone_table.h",
    "controls/b.h",
    "dialogs/b.h",
    "app/clock_window.h",
    "tools/texts_report.h",
    "tests/doubles/fake_clock.h",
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
    ("exact/a.h", "<cctz/time_zone.h>", False),
    ("exact/a.cpp", '"exact/internal/place_zone_table.h"', True),
    ("dialogs/a.cpp", '"exact/internal/place_zone_table.h"', False),
    ("platform/core/a.cpp", '"platform/ui/window/window.h"', False),
    ("platform/core/a.cpp", "<QString>", False),
    ("platform/core/a.cpp", "<sys/timerfd.h>", True),
    ("platform/core/a.cpp", '"platform/core/internal/profile_path_walk.h"', True),
    ("settings/a.cpp", '"platform/core/internal/profile_path_walk.h"', False),
    ("platform/ui/gdi/a.cpp", '"platform/core/internal/profile_path_walk.h"', False),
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
    ("tools/a.cpp", '"platform/ui/window/window.h"', False),
    ("tools/a.cpp", '"tools/texts_report.h"', True),
    ("tools/a.cpp", "<QImage>", False),
    ("tools/icon-export/a.cpp", "<QImage>", True),
    ("tools/icon-export/a.cpp", '"engine/b.h"', False),
    ("tests/a.cpp", "<QWidget>", True),
    # The program's three libraries, each over those before it.
    ("controls/a.cpp", '"platform/ui/window/window.h"', True),
    ("controls/a.cpp", '"dialogs/b.h"', False),
    ("controls/a.cpp", '"app/clock_window.h"', False),
    ("dialogs/a.cpp", '"controls/b.h"', True),
    ("dialogs/a.cpp", '"app/clock_window.h"', False),
    ("dialogs/a.cpp", '"settings/settings_file.h"', False),
    ("app/a.cpp", '"dialogs/b.h"', True),
    ("app/a.cpp", '"controls/b.h"', True),
    # Every include names a file by its path from the root, in quotes, tests included.
    ("tools/a.cpp", '"texts_report.h"', False),
    ("tests/gui/a.cpp", '"doubles/fake_clock.h"', False),
    ("tests/gui/a.cpp", '"tests/doubles/fake_clock.h"', True),
    ("engine/a.cpp", '"../settings/settings_keys.h"', False),
    ("engine/a.cpp", '"./engine/b.h"', False),
    ("app/a.cpp", "<settings/settings_keys.h>", False),
    ("tests/a.cpp", "<engine/b.h>", False),
    # Qt by its lowercase headers too; a system header that merely starts with q is not Qt.
    ("app/a.cpp", "<qwidget.h>", False),
    ("app/a.cpp", "<QtWidgets/qwidget.h>", False),
    ("engine/a.cpp", "<QtCore/QString>", False),
    ("engine/a.cpp", "<quadmath.h>", True),
    # cctz stays inside exact/'s sources.
    ("exact/a.cpp", "<cctz/time_zone.h>", True),
    ("engine/a.cpp", "<cctz/time_zone.h>", False),
    ("settings/a.cpp", "<cctz/civil_time.h>", False),
]


def make_tree(root, file, include):
    for header in HEADERS:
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

    def test_a_library_linking_one_it_includes_nothing_of_fails(self):
        with tempfile.TemporaryDirectory() as directory:
            root = Path(directory)
            make_tree(root, "platform/ui/services/a.cpp", '"platform/ui/window/window.h"')
            (root / "CMakeLists.txt").write_text(
                "meridex_ui_library(meridex_ui_window platform/ui/window)\n"
                "meridex_ui_library(meridex_ui_dialog platform/ui/dialog)\n"
                "# A comment naming meridex_ui_dialog is no link.\n"
                "meridex_ui_library(meridex_ui_services platform/ui/services LINKS meridex_ui_window_internal\n"
                "  PRIVATE_LINKS meridex_ui_dialog Qt6::Widgets)\n")
            self.assertEqual(check_includes.violations(root), [
                "CMakeLists.txt: meridex_ui_services links meridex_ui_dialog but includes none of its headers"])
            (root / "platform/ui/services/a.cpp").write_text(
                '#include "platform/ui/window/window.h"\n#include "platform/ui/dialog/dialog.h"\n')
            self.assertEqual(check_includes.violations(root), [])

    def test_the_command_names_each_violation_and_fails(self):
        with tempfile.TemporaryDirectory() as directory:
            root = Path(directory)
            make_tree(root, "engine/a.h", '"settings/settings_file.h"')
            make_tree(root, "app/a.cpp", "<QWidget>")
            run = subprocess.run([sys.executable, check_includes.__file__, str(root)], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(run.stdout.splitlines(), [
                "app/a.cpp:3: app may not include QWidget (qt)",
                "engine/a.h:3: engine may not include settings/settings_file.h (settings)",
            ])
            (root / "engine/a.h").write_text('#include "engine/b.h"\n')
            (root / "app/a.cpp").write_text('#include "platform/ui/window/window.h"\n')
            clean = subprocess.run([sys.executable, check_includes.__file__, str(root)], capture_output=True, text=True)
            self.assertEqual((clean.returncode, clean.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
