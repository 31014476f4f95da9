#!/usr/bin/env python3
"""Checks that every include in src/ points down the layers of DESIGN.md,
and inside the game layer down the folder order of src/game/README.md.

One line per include that breaks them, as
`file:line: 'layer' may not include 'header'`, and status 1; nothing and
status 0 when every arrow holds. Run from anywhere: paths are the tree's.
"""
import fnmatch
import pathlib
import re
import sys

# Who may include whom: the first row whose pattern matches a file decides.
# `ours` are the layers of src/ whose headers the file may include; `outside`
# the groups of operating-system and device headers it may include (the
# standard library, GLM, nlohmann-json and stb are free to every layer).
ARROWS = [
    # pattern                           layer                 ours                                         outside
    ("src/engine/*",                    "engine",             {"engine"},                                  set()),
    ("src/render/*",                    "render",             {"render", "engine"},                        {"gl"}),
    ("src/game/*",                      "game",               {"game", "engine"},                          set()),
    ("src/platform/*/deskwork_*.cpp",   "platform's main",    {"platform", "render", "game", "engine"},    {"os", "gl", "sdl", "browser", "audio"}),
    ("src/platform/*",                  "platform",           {"platform", "render", "engine"},            {"os", "gl", "sdl", "browser", "audio"}),
]

# The outside headers that belong to a device or the operating system.
OUTSIDE_GROUPS = {
    "os": re.compile(r"^(sys/|unistd\.h$|fcntl\.h$|dlfcn\.h$|signal\.h$|poll\.h$|dirent\.h$|fstream$|filesystem$)"),
    "gl": re.compile(r"^(GLES\d?/|GL/|EGL/|KHR/)"),
    "sdl": re.compile(r"^SDL"),
    "browser": re.compile(r"^emscripten"),
    "audio": re.compile(r"^AL/"),
}

# The game's folders, lowest first, are the numbered list under "Folder
# order" in src/game/README.md: each item names its folders in backticks
# before the colon that explains them. A folder includes only folders of an
# earlier item, and itself.
GAME_README = "src/game/README.md"
ORDER_ITEM = re.compile(r"^(\d+)\.\s")
ORDER_FOLDER = re.compile(r"`(\w+)/`")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = ("*.h", "*.cpp", "*.h.in", "*.cpp.in")


def rule_for(path):
    for pattern, layer, ours, outside in ARROWS:
        if fnmatch.fnmatchcase(path, pattern):
            return layer, ours, outside
    return None


def game_folder_levels(root):
    """Each game folder's item number in the README's folder order."""
    levels = {}
    item = None
    text = (root / GAME_README).read_text(encoding="utf-8")
    section = text.split("## Folder order", 1)[1].split("\n## ", 1)[0] if "## Folder order" in text else ""
    for line in section.splitlines():
        match = ORDER_ITEM.match(line)
        if match:
            item, named = int(match.group(1)), False
        if item is None or not line.strip():
            continue
        if not named:
            # The names come before the colon that explains them.
            head, colon, _ = line.partition(": ")
            for folder in ORDER_FOLDER.findall(head):
                levels[folder] = item
            named = bool(colon)
    return levels


def game_problem(path, header, levels):
    """Why a game file may not include another game header, or None."""
    parts = path.split("/")
    if len(parts) < 4 or not header.startswith("game/") or header.count("/") < 2:
        return None
    own, theirs = parts[2], header.split("/")[1]
    if own == theirs:
        return None
    if own not in levels:
        return f"'game/{own}' is not in the folder order of {GAME_README}"
    if theirs not in levels or levels[theirs] >= levels[own]:
        return f"'game/{own}' may not include '{header}'"
    return None


def problems(root):
    levels = game_folder_levels(root)
    if not levels:
        yield f"{GAME_README}:1: no folder order found (a numbered list under \"## Folder order\")"
    for file in sorted(p for glob in SOURCES for p in (root / "src").rglob(glob)):
        path = file.relative_to(root).as_posix()
        rule = rule_for(path)
        if rule is None:
            yield f"{path}:1: no row of the layer table covers this file"
            continue
        layer, ours, outside = rule
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(2)
            top = header.split("/", 1)[0]
            if match.group(1) == '"':
                allowed = top in ours
            else:
                groups = [name for name, pattern in OUTSIDE_GROUPS.items() if pattern.match(header)]
                allowed = all(group in outside for group in groups)
            if not allowed:
                yield f"{path}:{number}: '{layer}' may not include '{header}'"
            elif layer == "game" and match.group(1) == '"':
                problem = game_problem(path, header, levels)
                if problem:
                    yield f"{path}:{number}: {problem}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    found = list(problems(root))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
