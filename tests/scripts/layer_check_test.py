#!/usr/bin/env python3
"""scripts/lint/layer-check.py against a small scratch tree: a tree whose
arrows all point down passes in silence, and each wrong include is told
in one line with its file and line.

    layer_check_test.py LAYER_CHECK_SCRIPT
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None

GAME_README = """# game/

## Folder order

1. `domain/`: the records.
2. `MiniModule/` (the rules), `storage/` (the save): both on the records.
3. `ui/`: the HUD, on everything above; it names `domain/` in passing.

## Something else

1. `scene/`: not a folder of the order.
"""

# A tree whose every arrow is allowed.
CLEAN = {
    "src/engine/Scene.h": '#include <vector>\n#include <glm/vec3.hpp>\n#include "engine/Log.h"\n',
    "src/render/Renderer.cpp": '#include <GLES3/gl3.h>\n#include "engine/Scene.h"\n#include "render/Renderer.h"\n',
    "src/game/domain/Profile.cpp": '#include "engine/Log.h"\n#include "game/domain/Profile.h"\n',
    "src/game/storage/Save.cpp": '#include <nlohmann/json.hpp>\n#include "game/domain/Profile.h"\n',
    "src/game/ui/Hud.cpp": '#include "game/storage/Save.h"\n#include "game/MiniModule/Rules/Rule.h"\n',
    "src/platform/sdl/Window.cpp": '#include <SDL.h>\n#include <fstream>\n#include "render/Renderer.h"\n',
    "src/platform/sdl/deskwork_main.cpp": '#include <SDL.h>\n#include "game/ui/Hud.h"\n',
}

# file, the include added as its second line, the line the check prints.
WRONG = [
    ("src/engine/Input.cpp", '#include "game/domain/Profile.h"', "'engine' may not include 'game/domain/Profile.h'"),
    ("src/engine/Input.cpp", '#include "render/Renderer.h"', "'engine' may not include 'render/Renderer.h'"),
    ("src/engine/Input.cpp", "#include <fstream>", "'engine' may not include 'fstream'"),
    ("src/render/Text.cpp", '#include "game/ui/Hud.h"', "'render' may not include 'game/ui/Hud.h'"),
    ("src/render/Text.cpp", '#  include "platform/sdl/Window.h"', "'render' may not include 'platform/sdl/Window.h'"),
    ("src/game/ui/Panel.cpp", '#include "render/Renderer.h"', "'game' may not include 'render/Renderer.h'"),
    ("src/game/ui/Panel.cpp", "#include <SDL.h>", "'game' may not include 'SDL.h'"),
    ("src/game/ui/Panel.h", "#include <emscripten/html5.h>", "'game' may not include 'emscripten/html5.h'"),
    ("src/platform/headless/Run.cpp", '#include "game/ui/Hud.h"', "'platform' may not include 'game/ui/Hud.h'"),
    ("src/game/domain/Task.cpp", '#include "game/storage/Save.h"', "'game/domain' may not include 'game/storage/Save.h'"),
    ("src/game/storage/Load.cpp", '#include "game/MiniModule/Rules/Rule.h"',
     "'game/storage' may not include 'game/MiniModule/Rules/Rule.h'"),
    ("src/game/scene/Builder.cpp", '#include "game/ui/Hud.h"',
     "'game/scene' is not in the folder order of src/game/README.md"),
]


def write(root, files):
    for path, text in files.items():
        file = os.path.join(root, path)
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as out:
            out.write(text)


def check(root):
    result = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True, timeout=60)
    return result.returncode, result.stdout.splitlines()


class LayerCheckTest(unittest.TestCase):
    def tree(self, extra=None):
        root = tempfile.mkdtemp(prefix="layer-check-")
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", root], check=False))
        write(root, {"src/game/README.md": GAME_README, **CLEAN, **(extra or {})})
        return root

    def test_a_tree_whose_arrows_point_down_passes_in_silence(self):
        self.assertEqual(check(self.tree()), (0, []))

    def test_each_wrong_include_is_one_line_with_its_place(self):
        for path, include, message in WRONG:
            with self.subTest(path=path, include=include):
                root = self.tree({path: "#pragma once\n" + include + "\n"})
                self.assertEqual(check(root), (1, [f"{path}:2: {message}"]))


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
