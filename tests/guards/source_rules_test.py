#!/usr/bin/env python3
"""source_rules.py run on small made-up trees: each offence is reported by file and line, clean trees pass."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "source_rules.py")


def run(rule, tree):
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, rule, "--root", root], capture_output=True, text=True)
        return done.returncode, [line.split(": ")[0] for line in done.stdout.splitlines()]


def empty(*paths):
    return {path: "" for path in paths}


class Includes(unittest.TestCase):
    def test_allowed_directions_pass(self):
        code, _ = run("includes", {
            "engine/E.h": "",
            "engine/E.cpp": '#include "engine/E.h"\n#include <vector>\n',
            "platform/P.h": "",
            "gamedata/D.h": "#include <cstdint>\n",
            "game/G.h": '#include "engine/E.h"\n#include "gamedata/D.h"\n#include "platform/P.h"\n',
            "game/G.cpp": '#include "G.h"\n',
            "engine/formats/F.h": "#include <cstdint>\n",
            "tools/T.h": "",
            "tools/a/T.cpp": ('#include "T2.h"\n#include "tools/T.h"\n#include "engine/formats/F.h"\n'
                              '#include "gamedata/D.h"\n#include "platform/P.h"\n'),
            "tools/a/T2.h": "",
            "launcher/L.cpp": '#include "gamedata/D.h"\n#include "platform/P.h"\n#include <gtk/gtk.h>\n',
        })
        self.assertEqual(code, 0)

    def test_each_forbidden_direction_is_reported_by_line(self):
        code, where = run("includes", {
            **empty("game/G.h", "tools/T.h", "engine/E.h", "platform/P.h"),
            "engine/a/E2.cpp": '#include <vector>\n#include "../../game/G.h"\n',
            "platform/P.cpp": '#include <tools/T.h>\n',
            "gamedata/D.h": '#include "platform/P.h"\n#include "engine/E.h"\n',
            "game/G.cpp": '#include "tools/T.h"\n',
            "launcher/L.cpp": '\n\n#include "game/Missing.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(where, ["engine/a/E2.cpp:2", "game/G.cpp:1", "gamedata/D.h:1", "gamedata/D.h:2",
                                 "launcher/L.cpp:3", "platform/P.cpp:1"])

    def test_tools_reach_the_engine_only_for_its_formats_and_the_launcher_not_at_all(self):
        code, where = run("includes", {
            **empty("engine/E.h", "engine/formats/F.h", "engine/core/C.h", "game/G.h", "launcher/L.h"),
            "tools/T.cpp": ('#include "engine/formats/F.h"\n#include "engine/E.h"\n#include "game/G.h"\n'
                            '#include "launcher/L.h"\n#include "engine/formats/../core/C.h"\n'),
            "tools/a/T.cpp": '#include "../../engine/core/C.h"\n',
            "launcher/W.cpp": '#include "platform/P.h"\n#include "engine/formats/F.h"\n#include "engine/E.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(where, ["launcher/W.cpp:2", "launcher/W.cpp:3", "tools/T.cpp:2", "tools/T.cpp:3",
                                 "tools/T.cpp:4", "tools/T.cpp:5", "tools/a/T.cpp:1"])

    def test_the_game_subsystems_do_not_include_the_shell(self):
        code, where = run("includes", {
            **empty("game/shell/Game.h", "game/core/Random.h", "game/GameState.h", "game/ui/UiKit.h"),
            "game/shell/Game.cpp": '#include "game/shell/Game.h"\n#include "game/core/Random.h"\n',
            "game/world/W.cpp": '#include "game/core/Random.h"\n#include "game/shell/Game.h"\n',
            "game/ui/menu/M.cpp": '#include "game/GameState.h"\n#include "../../shell/Game.h"\n',
            "game/core/C.cpp": '#include "game/ui/UiKit.h"\n#include "game/shell/Game.h"\n',
            "game/GameState.cpp": '#include "game/shell/Game.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(where, ["game/core/C.cpp:2", "game/ui/menu/M.cpp:2", "game/world/W.cpp:2"])

    def test_engine_headers_are_named_from_the_root(self):
        code, where = run("includes", {
            **empty("engine/E.h", "engine/core/C.h"),
            "engine/E.cpp": '#include "E.h"\n#include "core/C.h"\n',
            "game/G.cpp": '#include "engine/E.h"\n#include "core/C.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(where, ["engine/E.cpp:1", "engine/E.cpp:2", "game/G.cpp:2"])


class BaseNames(unittest.TestCase):
    def test_a_header_and_its_source_side_by_side_pass(self):
        code, _ = run("basenames", empty("game/Menu.h", "game/Menu.cpp", "engine/Mesh.h"))
        self.assertEqual(code, 0)

    def test_clashes_across_folders_are_reported(self):
        code, where = run("basenames", empty("engine/image/Image.h", "tools/Image.cpp", "tools/Image.h",
                                             "game/Menu.h", "game/ui/Menu.cpp", "game/main.cpp", "tests/Main.cpp"))
        self.assertEqual(code, 1)
        self.assertEqual(where, ["base name 'image' is used by", "base name 'main' is used by",
                                 "base name 'menu' is used by"])


if __name__ == "__main__":
    unittest.main()
