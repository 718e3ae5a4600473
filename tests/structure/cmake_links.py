"""The link check: every link command of the build files, held to the layers.

The build files are every CMakeLists.txt and *.cmake of the project (not the build trees). A
target of ours belongs to the layer of its sources: a meridex_library (its FOLDERS), a
meridex_ui_library (its folder; <name>_internal is the same library), or an add_library or
add_executable whose sources are in our folders. Its links are those of its meridex_library
call and of every target_link_libraries that names it, in any build file. It links only

  - libraries of ours its layer may use, one of whose headers it includes;
  - packages its layer may use, by their targets (Qt6::Widgets, xcb::xcb).

Anything else is a fault: a test's library, another package, a link by a path or a variable.
So are link_libraries() and link properties set by hand, which would link past these commands.
Commands inside function and macro bodies are the functions' own (meridex_library's links are
read at its calls).
"""

import glob
import re
from pathlib import Path

from layers import layer_of, may_use, package_area
from sources import includes_of, source_files

LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES",
                 "debug", "optimized", "general"}
LIBRARY_KEYWORDS = {"FOLDERS", "LINKS", "PRIVATE_LINKS"}
TARGET_KINDS = {"STATIC", "SHARED", "MODULE", "OBJECT", "INTERFACE", "EXCLUDE_FROM_ALL", "WIN32", "MACOSX_BUNDLE"}
LINK_PROPERTIES = {"LINK_LIBRARIES", "INTERFACE_LINK_LIBRARIES", "LINK_INTERFACE_LIBRARIES"}
WRAPPED_LINK = re.compile(r"^\$<(?:LINK_ONLY|BUILD_INTERFACE):(.+)>$")
VARIABLE = re.compile(r"\$\{([A-Za-z0-9_]+)\}")
BRACKET = re.compile(r"\[(=*)\[")


def build_files(root):
    """Every build file of the project, the top one first. Build trees (a CMakeCache.txt), hidden
    folders and links are not walked."""
    found, pending = [], [root]
    while pending:
        directory = pending.pop()
        entries = sorted(directory.iterdir())
        if directory != root and any(entry.name == "CMakeCache.txt" for entry in entries):
            continue
        pending += [entry for entry in entries
                    if entry.is_dir() and not entry.is_symlink() and not entry.name.startswith(".")]
        found += [entry for entry in entries
                  if entry.is_file() and (entry.name == "CMakeLists.txt" or entry.name.endswith(".cmake"))]
    return sorted(found, key=lambda path: (path != root / "CMakeLists.txt", str(path)))


def commands(text):
    """The commands of a CMake file, each as (name, arguments), comments left out."""
    found, at = [], 0
    name = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\s*\(")
    while at < len(text):
        match = name.match(text, at) if text[at].isalpha() or text[at] == "_" else None
        if text[at] == "#":
            at = _skip_comment(text, at)
        elif match and (at == 0 or not (text[at - 1].isalnum() or text[at - 1] == "_")):
            arguments, at = _arguments(text, match.end())
            found.append((match.group().rstrip("( \t\n").lower(), arguments))
        else:
            at += 1
    return found


def _skip_comment(text, at):
    bracket = BRACKET.match(text, at + 1)
    if bracket:
        end = text.find("]" + bracket.group(1) + "]", bracket.end())
        return len(text) if end < 0 else end + len(bracket.group(1)) + 2
    end = text.find("\n", at)
    return len(text) if end < 0 else end


def _arguments(text, at):
    """The arguments from just after a command's "(" to its ")", and the place after it."""
    arguments, depth = [], 0
    while at < len(text):
        char = text[at]
        if char.isspace():
            at += 1
        elif char == "#":
            at = _skip_comment(text, at)
        elif char == "(":
            depth += 1
            at += 1
        elif char == ")":
            if depth == 0:
                return arguments, at + 1
            depth -= 1
            at += 1
        elif char == '"':
            end = at + 1
            while end < len(text) and text[end] != '"':
                end += 2 if text[end] == "\\" else 1
            arguments.append(text[at + 1:end])
            at = end + 1
        elif BRACKET.match(text, at):
            opening = BRACKET.match(text, at)
            end = text.find("]" + opening.group(1) + "]", opening.end())
            end = len(text) if end < 0 else end
            arguments.append(text[opening.end():end])
            at = end + len(opening.group(1)) + 2
        else:
            end = at
            while end < len(text) and not text[end].isspace() and text[end] not in '()#"':
                end += 1
            arguments.append(text[at:end])
            at = end
    return arguments, at


class Target:
    def __init__(self, name, layer, offered, files):
        self.name, self.layer, self.offered, self.files = name, layer, offered, files


class BuildFiles:
    """What the build files say: the targets of ours with their layers, and every link."""

    def __init__(self, root):
        self.root = root = Path(root).resolve()
        self.variables = {"CMAKE_SOURCE_DIR": [str(root)], "PROJECT_SOURCE_DIR": [str(root)]}
        self.targets = {}
        self.links = []      # (build file, target, item)
        self.faults = []
        for path in build_files(root):
            self._read(path)

    def _read(self, path):
        relative = path.relative_to(self.root).as_posix()
        folder = str(path.parent) if path.name == "CMakeLists.txt" else str(self.root)
        self.variables["CMAKE_CURRENT_SOURCE_DIR"] = [folder]
        self.variables["CMAKE_CURRENT_LIST_DIR"] = [str(path.parent)]
        body = 0
        for name, arguments in commands(path.read_text(encoding="utf-8", errors="replace")):
            if name in ("function", "macro"):
                body += 1
            elif name in ("endfunction", "endmacro"):
                body -= 1
            elif body == 0:
                self._command(relative, folder, name, arguments)

    def expand(self, argument):
        """The values an argument stands for; None when it names a variable the files do not set."""
        unknown = False

        def value(match):
            nonlocal unknown
            if match.group(1) not in self.variables:
                unknown = True
                return ""
            return ";".join(self.variables[match.group(1)])

        text = argument
        for _ in range(5):
            expanded = VARIABLE.sub(value, text)
            if expanded == text:
                break
            text = expanded
        if unknown:
            return None
        return [part for part in text.split(";") if part]

    def _values(self, arguments):
        values = []
        for argument in arguments:
            values += self.expand(argument) or []
        return values

    def _command(self, file, folder, name, arguments):
        if not arguments:
            return
        if name == "set":
            values = arguments[1:]
            if "CACHE" in values:
                values = values[:values.index("CACHE")]
            self.variables[arguments[0]] = self._values(v for v in values if v != "PARENT_SCOPE")
        elif name == "list" and arguments[0] == "APPEND" and len(arguments) > 1:
            self.variables[arguments[1]] = self.variables.get(arguments[1], []) + self._values(arguments[2:])
        elif name == "file" and arguments[0] in ("GLOB", "GLOB_RECURSE") and len(arguments) > 1:
            patterns = [a for a in self._values(arguments[2:]) if a not in ("CONFIGURE_DEPENDS", "LIST_DIRECTORIES")]
            matched = []
            for pattern in patterns:
                pattern = pattern if Path(pattern).is_absolute() else str(Path(folder) / pattern)
                matched += sorted(glob.glob(pattern, recursive=arguments[0] == "GLOB_RECURSE"))
            self.variables[arguments[1]] = matched
        elif name == "meridex_library":
            self._library(file, arguments[0], None, arguments[1:])
        elif name == "meridex_ui_library" and len(arguments) > 1:
            self._library(file, arguments[0], arguments[1], arguments[2:])
        elif name in ("add_library", "add_executable"):
            self._target(file, folder, arguments)
        elif name == "target_link_libraries":
            targets = self.expand(arguments[0])
            for target in targets or [arguments[0]]:
                for item in arguments[1:]:
                    if item not in LINK_KEYWORDS:
                        self.links.append((file, target, item))
        elif name == "link_libraries":
            self.faults.append(f"{file}: link_libraries links every target after it: link each with target_link_libraries")
        elif name in ("set_property", "set_target_properties") and LINK_PROPERTIES & set(arguments):
            self.faults.append(f"{file}: links set as a property: link with target_link_libraries")

    def _library(self, file, name, folder, arguments):
        folders = [folder] if folder else []
        section = None
        for word in arguments:
            if word in LIBRARY_KEYWORDS:
                section = word
            elif section == "FOLDERS":
                folders.append(word)
            elif section in ("LINKS", "PRIVATE_LINKS"):
                self.links.append((file, name, word))
        files = source_files(self.root, folders)
        self._add(Target(name, self._layer(file, [f"{folder}/library.cpp" for folder in folders], name), folders, files))
        if folder:
            self.targets[name + "_internal"] = self.targets[name]

    def _target(self, file, folder, arguments):
        name, rest = arguments[0], arguments[1:]
        if {"IMPORTED", "ALIAS"} & set(rest):
            return
        sources = []
        for value in self._values(word for word in rest if word not in TARGET_KINDS):
            path = Path(value) if Path(value).is_absolute() else Path(folder) / value
            if path.is_file() and path.resolve().is_relative_to(self.root):
                sources.append(path.resolve().relative_to(self.root))
        offered = sorted({source.parent.as_posix() for source in sources})
        files = self._included_closure([self.root / source for source in sources], offered)
        self._add(Target(name, self._layer(file, [source.as_posix() for source in sources], name), offered, files))

    def _included_closure(self, files, offered):
        """The files with the headers of their own folders that they include, and theirs."""
        found, pending = [], list(files)
        while pending:
            path = pending.pop()
            if path in found or not path.is_file():
                continue
            found.append(path)
            for _, bracket, header in includes_of(path):
                if bracket == '"' and any(header.startswith(folder + "/") for folder in offered):
                    pending.append(self.root / header)
        return found

    def _layer(self, file, sources, name):
        layers = {layer_of(source) for source in sources} - {None}
        if len(layers) > 1:
            self.faults.append(f"{file}: {name} is made of sources of more than one layer: {', '.join(sorted(layers))}")
        return layers.pop() if len(layers) == 1 else None

    def _add(self, target):
        if target.name not in self.targets or self.targets[target.name].layer is None:
            self.targets[target.name] = target


def link_violations(root):
    """Every link of a target of ours that its layer does not allow, or that it includes nothing of."""
    files = BuildFiles(Path(root))
    found = list(files.faults)
    for file, name, item in files.links:
        target = files.targets.get(name)
        if target is None or target.layer is None:
            continue
        wrapped = WRAPPED_LINK.match(item)
        item = wrapped.group(1) if wrapped else item
        linked = files.targets.get(item)
        if linked is not None and linked.layer is not None:
            internal = item.endswith("_internal") and item != linked.name
            area = linked.layer + (".internal" if internal else "")
            if not may_use(target.layer, area):
                found.append(f"{file}: {target.name} ({target.layer}) links {item} ({area}), which its layer may not use")
            elif linked is not target and not _includes_any(target, linked):
                found.append(f"{file}: {target.name} links {linked.name} but includes none of its headers")
            continue
        area = package_area(item)
        if area is None:
            found.append(f"{file}: {target.name} ({target.layer}) links {item}, which is no library of ours "
                         "nor a package its layer may use")
        elif not may_use(target.layer, area):
            found.append(f"{file}: {target.name} ({target.layer}) links {item} ({area}), which its layer may not use")
    return found


def _includes_any(target, linked):
    for path in target.files:
        for _, bracket, header in includes_of(path):
            if bracket == '"' and any(header.startswith(folder + "/") for folder in linked.offered):
                return True
    return False
