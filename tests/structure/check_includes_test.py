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
    ("exact/a.h", "<xcb/xcb.h>", False),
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
    # Qt by any path into its headers: the qt6/ folder itself, under a system folder, a module's
    # private headers, a module header; and in platform/ui the qt6/ spelling, which its build
    # cannot find. A lowercase q deeper in a path is no Qt header.
    ("engine/a.cpp", "<qt6/QtCore/QString>", False),
    ("engine/a.cpp", "<x86_64-linux-gnu/qt6/QtCore/qstring.h>", False),
    ("engine/a.cpp", "<QtCore/private/qobject_p.h>", False),
    ("engine/a.cpp", "<QtCore>", False),
    ("platform/ui/gdi/a.cpp", "<qt6/QtGui/QImage>", False),
    ("platform/core/a.cpp", "<sys/queue.h>", True),
    # xcb stays inside the services' sources.
    ("exact/a.cpp", "<xcb/xcb.h>", False),
    ("engine/a.cpp", "<xcb/xcb.h>", False),
    ("settings/a.cpp", "<xcb/xproto.h>", False),
    ("dialogs/a.cpp", "<xcb/xcb.h>", False),
    ("platform/ui/services/a.cpp", "<xcb/xcb.h>", True),
    ("platform/ui/services/a.h", "<xcb/xcb.h>", False),
    ("platform/core/a.cpp", "<xcb/xcb.h>", False),
    # No include climbs out of a folder or names a file by its absolute path.
    ("dialogs/a.cpp", "<sys/../xcb/xcb.h>", False),
    ("dialogs/a.cpp", "</usr/include/xcb/xcb.h>", False),
    ("engine/a.cpp", '"/usr/include/x86_64-linux-gnu/qt6/QtCore/QString"', False),
]


# The libraries of the link cases, and a source of each that includes what it links.
LIBRARIES = """meridex_library(meridex_platform_core FOLDERS platform/core)
meridex_library(meridex_engine FOLDERS engine)
meridex_library(meridex_settings FOLDERS settings LINKS meridex_platform_core meridex_engine)
meridex_library(meridex_exact FOLDERS exact LINKS meridex_engine)
meridex_ui_library(meridex_ui_window platform/ui/window LINKS meridex_platform_core PRIVATE_LINKS Qt6::Widgets)
meridex_ui_library(meridex_ui_services platform/ui/services LINKS meridex_platform_core
  PRIVATE_LINKS meridex_ui_window_internal Qt6::Widgets xcb::xcb)
meridex_library(meridex_app FOLDERS app LINKS meridex_ui_window meridex_settings)
"""
LINK_SOURCES = {
    "settings/a.cpp": '"engine/b.h"\n#include "platform/core/profile_file.h"',
    "exact/a.cpp": '"engine/b.h"',
    "platform/ui/window/a.cpp": '"platform/core/profile_file.h"',
    "platform/ui/services/a.cpp": '"platform/ui/window/internal/window_registry.h"\n#include "platform/core/profile_file.h"',
    "app/a.cpp": '"platform/ui/window/window.h"\n#include "settings/settings_file.h"',
    "resources/a.cpp": '"platform/ui/window/window.h"',
    "tools/meridex-texts/a.cpp": '"platform/core/profile_file.h"',
    "tools/icon-export/a.cpp": "<QImage>",
}
# (build files besides the libraries above, the faults): links in every build file, by every command.
LINK_CASES = [
    ({}, []),
    # A link beside the library's own call: a package, or a library of ours, its layer may not use.
    ({"CMakeLists.txt": "target_link_libraries(meridex_engine PRIVATE Qt6::Core)\n"},
     ["CMakeLists.txt: meridex_engine (engine) links Qt6::Core (qt), which its layer may not use"]),
    ({"CMakeLists.txt": "target_link_libraries(meridex_platform_core PUBLIC meridex_ui_window)\n"},
     ["CMakeLists.txt: meridex_platform_core (core) links meridex_ui_window (ui.window), which its layer may not use"]),
    ({"CMakeLists.txt": "target_link_libraries(meridex_app PRIVATE meridex_ui_window_internal)\n"},
     ["CMakeLists.txt: meridex_app (app) links meridex_ui_window_internal (ui.window.internal), which its layer may not use"]),
    # In another folder's build file and in a module; a library by add_library, its sources globbed.
    ({"resources/CMakeLists.txt": "file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)\n"
                                  "add_library(meridex_resources STATIC ${sources})\n"
                                  "target_link_libraries(meridex_resources PUBLIC meridex_ui_window meridex_app)\n"},
     ["resources/CMakeLists.txt: meridex_resources (resources) links meridex_app (app), which its layer may not use"]),
    ({"cmake/Install.cmake": "add_executable(meridex-texts-copy ${CMAKE_SOURCE_DIR}/tools/meridex-texts/a.cpp)\n"
                             "target_link_libraries(meridex-texts-copy PRIVATE meridex_platform_core meridex_ui_window)\n"},
     ["cmake/Install.cmake: meridex-texts-copy (tools) links meridex_ui_window (ui.window), which its layer may not use"]),
    # The icon export is the one tool that may link Qt, and nothing of the layers.
    ({"cmake/Install.cmake": "add_executable(meridex-icon-export ${CMAKE_SOURCE_DIR}/tools/icon-export/a.cpp)\n"
                             "target_link_libraries(meridex-icon-export PRIVATE Qt6::Gui meridex_platform_core)\n"},
     ["cmake/Install.cmake: meridex-icon-export (icon export) links meridex_platform_core (core), which its layer may not use"]),
    # The packages that are areas: Qt for platform/ui, xcb for the services; none by a path or variable.
    ({"CMakeLists.txt": "target_link_libraries(meridex_settings PRIVATE Qt6::Core xcb::xcb)\n"},
     ["CMakeLists.txt: meridex_settings (settings) links Qt6::Core (qt), which its layer may not use",
      "CMakeLists.txt: meridex_settings (settings) links xcb::xcb (xcb), which its layer may not use"]),
    ({"CMakeLists.txt": "target_link_libraries(meridex_exact PRIVATE xcb::xcb)\n"},
     ["CMakeLists.txt: meridex_exact (exact) links xcb::xcb (xcb), which its layer may not use"]),
    ({"CMakeLists.txt": "target_link_libraries(meridex_ui_services PRIVATE ${XCB_LIBRARY} GTest::gtest)\n"},
     ["CMakeLists.txt: meridex_ui_services (ui.services) links ${XCB_LIBRARY}, which is no library of ours nor a package its layer may use",
      "CMakeLists.txt: meridex_ui_services (ui.services) links GTest::gtest, which is no library of ours nor a package its layer may use"]),
    # Links past the link commands.
    ({"CMakeLists.txt": "link_libraries(Qt6::Core)\nset_property(TARGET meridex_engine APPEND PROPERTY LINK_LIBRARIES Qt6::Core)\n"},
     ["CMakeLists.txt: link_libraries links every target after it: link each with target_link_libraries",
      "CMakeLists.txt: links set as a property: link with target_link_libraries"]),
    # Not links: a comment, a function's own body, a test's target, which reaches inside.
    ({"CMakeLists.txt": "# target_link_libraries(meridex_engine PRIVATE Qt6::Core)\n"
                        "#[[ target_link_libraries(meridex_engine PRIVATE Qt6::Core) ]]\n"
                        "function(link_it name)\n  target_link_libraries(${name} PRIVATE Qt6::Core)\nendfunction()\n",
      "tests/CMakeLists.txt": "add_executable(engine_test ${CMAKE_CURRENT_SOURCE_DIR}/a.cpp)\n"
                              "target_link_libraries(engine_test PRIVATE meridex_engine Qt6::Core)\n"}, []),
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

    def test_every_link_command_of_every_build_file_is_held_to_the_layers(self):
        for build_files, faults in LINK_CASES:
            with self.subTest(build_files=build_files), tempfile.TemporaryDirectory() as directory:
                root = Path(directory)
                for source, include in LINK_SOURCES.items():
                    make_tree(root, source, include)
                for name, text in build_files.items():
                    (root / name).parent.mkdir(parents=True, exist_ok=True)
                    (root / name).write_text(LIBRARIES + text if name == "CMakeLists.txt" else text)
                if "CMakeLists.txt" not in build_files:
                    (root / "CMakeLists.txt").write_text(LIBRARIES)
                self.assertEqual(check_includes.violations(root), faults)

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
