#!/usr/bin/env python3
"""Checks the built libraries against the layers: no static library of ours uses a symbol that
only a library or package its layer may not use defines.

    check_symbols.py MANIFEST [--nm NM]     lists each fault, exit status 1

The include and link checks read the sources and the build files; this reads what the compiler
made, so it also finds what they cannot see: an `extern` of another library's global, or a
function declared by hand instead of through its header, which compiles and links because the
program links every library. The manifest, written by the build (cmake/LinkManifest.cmake),
names each static library with its file and sources and each package library with its file:

    library<TAB>NAME<TAB>FILE<TAB>SOURCE<TAB>SOURCE...  (sources by their paths from the root)
    package<TAB>TARGET<TAB>FILE                        (Qt6::Core, xcb::xcb, ...)

A library belongs to the layer of its sources, a package to the area of its target
(layers.py). A symbol a library leaves undefined is a fault when a library or package it may not
use defines it and none it may use does. Only strong definitions count (functions, data): an
inline function or a template instance is a weak copy every user of it has.
"""

import shutil
import subprocess
import sys
from pathlib import Path

from layers import layer_of, may_use, package_area

STRONG = set("TDBRCGSi")


class Binary:
    def __init__(self, name, area, path):
        self.name, self.area, self.path = name, area, path
        self.defined, self.undefined = set(), set()


def read_manifest(manifest):
    """The libraries of ours that belong to a layer, and the packages that are areas."""
    libraries, packages = [], []
    for line in Path(manifest).read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if fields[0] == "library" and len(fields) >= 3:
            layers = {layer_of(source) for source in fields[3:] if source} - {None}
            if len(layers) == 1:
                libraries.append(Binary(fields[1], layers.pop(), fields[2]))
        elif fields[0] == "package" and len(fields) == 3 and package_area(fields[1]):
            packages.append(Binary(fields[1], package_area(fields[1]), fields[2]))
    return libraries, packages


def read_symbols(binary, nm, dynamic):
    arguments = [nm, "-P"] + (["-D", "--defined-only"] if dynamic else ["-A"]) + [binary.path]
    run = subprocess.run(arguments, capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"{nm} could not read {binary.path}: {run.stderr.strip()}")
    for line in run.stdout.splitlines():
        fields = (line.split(": ", 1)[1] if not dynamic and ": " in line else line).split()
        if len(fields) < 2:
            continue
        name, kind = fields[0].split("@", 1)[0], fields[1]
        if kind == "U":
            binary.undefined.add(name)
        elif kind in STRONG:
            binary.defined.add(name)
    binary.undefined -= binary.defined


def symbol_violations(libraries, packages):
    """(library, symbol, providers) for each symbol a library uses against its layer."""
    found = []
    providers = libraries + packages
    for library in libraries:
        for symbol in sorted(library.undefined):
            defining = [other for other in providers if other is not library and symbol in other.defined]
            if defining and not any(may_use(library.area, other.area) for other in defining):
                found.append((library, symbol, defining))
    return found


def demangled(symbols):
    filt = shutil.which("c++filt")
    if not filt or not symbols:
        return symbols
    run = subprocess.run([filt], input="\n".join(symbols), capture_output=True, text=True)
    names = run.stdout.splitlines()
    return names if run.returncode == 0 and len(names) == len(symbols) else symbols


def violations(manifest, nm="nm"):
    libraries, packages = read_manifest(manifest)
    for library in libraries:
        read_symbols(library, nm, dynamic=False)
    for package in packages:
        read_symbols(package, nm, dynamic=True)
    found = symbol_violations(libraries, packages)
    names = demangled([symbol for _, symbol, _ in found])
    return [f"{Path(library.path).name} ({library.area}) uses {name} from "
            f"{', '.join(f'{other.name} ({other.area})' for other in defining)}, which its layer may not use"
            for (library, _, defining), name in zip(found, names)]


def main(argv):
    arguments = argv[1:]
    nm = "nm"
    if len(arguments) == 3 and arguments[1] == "--nm":
        nm, arguments = arguments[2], arguments[:1]
    if len(arguments) != 1:
        print("usage: check_symbols.py MANIFEST [--nm NM]", file=sys.stderr)
        return 2
    found = violations(arguments[0], nm)
    for violation in found:
        print(violation)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
