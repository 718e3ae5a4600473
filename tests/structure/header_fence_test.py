#!/usr/bin/env python3
"""The build's fence around the system's package headers (cmake/SystemHeaders.cmake), on a small
project of its own: which includes compile in which folder, and which links stop CMake."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parents[2]
CMAKE = os.environ.get("MERIDEX_CMAKE") or shutil.which("cmake")
CXX = os.environ.get("MERIDEX_CXX") or shutil.which("c++")

PROJECT = """cmake_minimum_required(VERSION 3.25)
project(Fence LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
include(${MERIDEX_SOURCE}/cmake/SystemHeaders.cmake)
find_package(Qt6 REQUIRED COMPONENTS Core)
get_target_property(qt Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
list(FILTER qt INCLUDE REGEX "/qt6$")
meridex_fence_package("^Qt6?::" USERS platform/ui HEADERS ${qt})
find_path(XCB_INCLUDE_DIR xcb/xcb.h REQUIRED)
add_library(xcb::xcb INTERFACE IMPORTED)
meridex_fenced_package_headers(xcb::xcb ${XCB_INCLUDE_DIR} xcb USERS platform/ui/services)
# What links this is given xcb's headers, as what links a library's _internal is given Qt's.
add_library(xcb_users INTERFACE)
target_link_libraries(xcb_users INTERFACE xcb::xcb)
# Qt's folder as a path from the system folder that holds it: <x86_64-linux-gnu/qt6/...>.
file(RELATIVE_PATH qt_from_system ${XCB_INCLUDE_DIR} ${qt})
file(WRITE ${CMAKE_SOURCE_DIR}/platform/ui/gdi/system_path.cpp "#include <${qt_from_system}/QtCore/QString>\\n")
foreach(case IN LISTS CASES)
  string(REPLACE ":" ";" case ${case})
  list(GET case 0 name)
  list(GET case 1 source)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
  if(${name}_LINKS)
    target_link_libraries(${name} PRIVATE ${${name}_LINKS})
  endif()
endforeach()
"""

# (target, source, its text, what it links, whether it compiles)
CASES = [
    ("services_xcb", "platform/ui/services/a.cpp", "#include <xcb/xcb.h>\n", "xcb::xcb", True),
    ("dialogs_xcb", "dialogs/a.cpp", "#include <xcb/xcb.h>\n", "", False),
    # Qt's headers by other paths than its targets give, even where Qt is linked.
    ("gdi_qt6", "platform/ui/gdi/b.cpp", "#include <qt6/QtCore/QString>\n", "Qt6::Core", False),
    ("gdi_system_path", "platform/ui/gdi/system_path.cpp", None, "Qt6::Core", False),
    ("engine_qt6", "engine/a.cpp", "#include <qt6/QtCore/QString>\n", "", False),
    ("gdi_qt", "platform/ui/gdi/a.cpp", "#include <QtCore/QString>\nQString Text() { return {}; }\n",
     "Qt6::Core", True),
    ("engine_system", "engine/b.cpp",
     "#include <cmath>\n#include <cstdlib>\n#include <sys/timerfd.h>\n#include <vector>\n"
     "double Root(double x) { return std::sqrt(x) + std::abs(-1) + std::vector<int>(1).size(); }\n", "", True),
]


@unittest.skipUnless(CMAKE and CXX, "needs cmake and a C++ compiler")
class HeaderFence(unittest.TestCase):
    def configure(self, root, *definitions):
        return subprocess.run([CMAKE, "-S", str(root), "-B", str(root / "build"), f"-DCMAKE_CXX_COMPILER={CXX}",
                               f"-DMERIDEX_SOURCE={SOURCE_ROOT}", "-DCASES=" + ";".join(
                                   f"{name}:{source}" for name, source, *_ in CASES)] + list(definitions),
                              capture_output=True, text=True)

    def test_a_package_header_compiles_only_where_it_is_linked_and_may_be(self):
        with tempfile.TemporaryDirectory() as directory:
            root = Path(directory)
            (root / "CMakeLists.txt").write_text(PROJECT)
            for _, source, text, _, _ in CASES:
                (root / source).parent.mkdir(parents=True, exist_ok=True)
                if text is not None:
                    (root / source).write_text(text)
            links = [f"-D{name}_LINKS={link}" for name, _, _, link, _ in CASES if link]
            configured = self.configure(root, *links)
            self.assertEqual(configured.returncode, 0, configured.stdout + configured.stderr)
            for name, source, _, _, compiles in CASES:
                with self.subTest(name=name):
                    build = subprocess.run([CMAKE, "--build", str(root / "build"), "--target", name],
                                           capture_output=True, text=True)
                    self.assertEqual(build.returncode == 0, compiles, build.stdout + build.stderr)

            # A private link of a library gives what links the library no headers.
            refused = self.configure(root, *links, "-Dengine_qt6_LINKS=Qt6::Core", "-Ddialogs_xcb_LINKS=xcb_users",
                                     "-Dengine_system_LINKS=services_xcb")
            self.assertNotEqual(refused.returncode, 0)
            self.assertIn("engine_qt6 (engine/) is given the headers of Qt6::Core, which only platform/ui may use",
                          refused.stderr)
            self.assertIn("dialogs_xcb (dialogs/) is given the headers of xcb::xcb (through xcb_users), "
                          "which only platform/ui/services may use", refused.stderr)
            self.assertNotIn("engine_system", refused.stderr)


if __name__ == "__main__":
    unittest.main()
