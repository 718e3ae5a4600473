#!/usr/bin/env python3
"""The symbol check on libraries it compiles: four small libraries of four layers and a package
library standing in for Qt, each using a symbol of another."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_symbols  # noqa: E402

TOOLS = {"cxx": os.environ.get("MERIDEX_CXX") or shutil.which("c++"),
         "ar": os.environ.get("MERIDEX_AR") or shutil.which("ar"),
         "nm": os.environ.get("MERIDEX_NM") or shutil.which("nm")}

# (library, source, its code). The core reads the window library's global through an extern of
# its own; the engine calls the stand-in for Qt. The window library uses the core's global and
# the drawing library Qt, as their layers may; an inline function is a weak copy in each user.
LIBRARIES = [
    ("core", "platform/core/a.cpp",
     "inline int Twice(int value) { return 2 * value; }\n"
     "int CoreValue = 1;\nextern int WindowCount;\nint Count() { return Twice(WindowCount); }\n"),
    ("window", "platform/ui/window/a.cpp",
     "inline int Twice(int value) { return 2 * value; }\n"
     "int WindowCount = 2;\nextern int CoreValue;\nint Windows() { return Twice(CoreValue); }\n"),
    ("engine", "engine/a.cpp", "int QtThing();\nint Engine() { return QtThing(); }\n"),
    ("gdi", "platform/ui/gdi/a.cpp", "#include <cstdio>\nint QtThing();\nint Gdi() { std::puts(\"x\"); return QtThing(); }\n"),
]
PACKAGE = "int QtThing() { return 3; }\n"


@unittest.skipUnless(all(TOOLS.values()), "needs a C++ compiler, ar and nm")
class SymbolCheck(unittest.TestCase):
    def test_a_library_using_a_symbol_of_one_its_layer_may_not_use_fails(self):
        with tempfile.TemporaryDirectory() as directory:
            root = Path(directory)
            lines = []
            for name, source, code in LIBRARIES:
                (root / source).parent.mkdir(parents=True, exist_ok=True)
                (root / source).write_text(code)
                objects = root / f"{name}.o"
                self.compile(["-c", str(root / source), "-o", str(objects)])
                subprocess.run([TOOLS["ar"], "rcs", str(root / f"lib{name}.a"), str(objects)], check=True)
                lines.append(f"library\t{name}\t{root / f'lib{name}.a'}\t{source}")
            (root / "package.cpp").write_text(PACKAGE)
            self.compile(["-shared", "-fPIC", str(root / "package.cpp"), "-o", str(root / "libpackage.so")])
            lines.append(f"package\tQt6::Core\t{root / 'libpackage.so'}")
            lines.append(f"package\tGTest::gtest\t{root / 'libpackage.so'}")
            manifest = root / "manifest.txt"
            manifest.write_text("\n".join(lines) + "\n")

            self.assertEqual(check_symbols.violations(manifest, TOOLS["nm"]), [
                "libcore.a (core) uses WindowCount from window (ui.window), which its layer may not use",
                "libengine.a (engine) uses QtThing() from Qt6::Core (qt), which its layer may not use",
            ])
            run = subprocess.run([sys.executable, check_symbols.__file__, str(manifest), "--nm", TOOLS["nm"]],
                                 capture_output=True, text=True)
            self.assertEqual((run.returncode, len(run.stdout.splitlines())), (1, 2))

            (root / "engine/a.cpp").write_text("int Engine() { return 4; }\n")
            self.compile(["-c", str(root / "engine/a.cpp"), "-o", str(root / "engine.o")])
            (root / "libengine.a").unlink()
            subprocess.run([TOOLS["ar"], "rcs", str(root / "libengine.a"), str(root / "engine.o")], check=True)
            self.assertEqual(len(check_symbols.violations(manifest, TOOLS["nm"])), 1)

    def compile(self, arguments):
        subprocess.run([TOOLS["cxx"], "-std=c++20", "-O0"] + arguments, check=True)


if __name__ == "__main__":
    unittest.main()
