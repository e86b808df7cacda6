#!/usr/bin/env python3
"""tools/check-includes over small trees of its own: what it refuses, what it lets through."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check-includes")

PAGE = """\
# Architecture

## Layers

| Folder | May include |
|---|---|
| `low` | the standard library |
| `mid` | `low`, the standard library, JSON |
| `top`, `side` (one layer) | `mid`, `low`, the standard library |
| `game/*` | `low`, the standard library |
| `game/Storage` | `game/*`, `low`, the standard library |
| `game/Unlock` | `game/Storage`, `game/*`, the standard library |

| Library | Headers |
|---|---|
| the standard library | `<\\w+>` |
| JSON | `<json/.+>` |

## Next
"""

CLEAN = {
    "low/Base.h": "#include <vector>\n",
    "mid/Reader.cpp": '#include "low/Base.h"\n#include "mid/Private.h"\n',
    "mid/Private.h": "#include <json/json.hpp>\n",
    "mid/Public.h": '#include "low/Base.h"\n',
    "mid/Settings.cpp": '#include "Settings.h"\n',
    "mid/Settings.h.in": "",
    "top/Game.cpp": '#include "mid/Public.h"\n#include "side/Helper.h"\n',
    "side/Helper.h": '#include "top/Game.h"\n',
    "top/Game.h": "",
    "game/Helper.h": '#include "low/Base.h"\n',
    "game/Storage/Box.h": '#include "game/Helper.h"\n',
    "game/Storage/Parts/Lid.h": '#include "game/Storage/Box.h"\n',
    "game/Unlock/Cell.h": '#include "game/Storage/Parts/Lid.h"\n#include "game/Helper.h"\n',
}


def run(files, page=PAGE):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**files, "docs/architecture.md": page}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECKER, "--root", root], capture_output=True,
                              text=True, check=False)
        return done.returncode, done.stdout + done.stderr


class CheckIncludesTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_table_passes(self):
        code, out = run(CLEAN)
        self.assertEqual(code, 0, out)

    def test_each_break_of_the_table_is_one_line_naming_the_file_and_line(self):
        cases = [
            ("an upward include", "low/Up.cpp", '#include <map>\n#include "mid/Public.h"\n',
             'low/Up.cpp:2: "mid/Public.h" lies outside what low may include'),
            ("a library the row does not list", "top/Json.cpp", "#include <json/json.hpp>\n",
             "top/Json.cpp:1: <json/json.hpp> (JSON) is not among what top, side may include"),
            ("a header that brings a library the row does not list", "top/Leak.cpp",
             '#include "mid/Private.h"\n',
             'top/Leak.cpp:1: "mid/Private.h" brings JSON, which top, side may not include'),
            ("a library header no pattern knows", "mid/Zip.cpp", "#include <zlib.h>\n",
             "mid/Zip.cpp:1: <zlib.h> belongs to no library of the Library table"),
            ("a quoted include of no file", "mid/Lost.cpp", '#include "mid/Gone.h"\n',
             'mid/Lost.cpp:1: "mid/Gone.h" is no file of the project'),
            ("a folder no row holds", "new/Thing.cpp", "",
             "new/Thing.cpp: no row of the layer table holds this folder"),
            ("a new subfolder of a folder/* row, which has no row of its own",
             "game/Combat/Blade.cpp", '#include "game/Helper.h"\n',
             "game/Combat/Blade.cpp: no row of the layer table holds this folder (game/* holds "
             "only the files directly in game; game/Combat needs a row of its own)"),
            ("a sibling subfolder, which folder/* does not grant", "game/Storage/Peek.cpp",
             '#include "game/Unlock/Cell.h"\n',
             'game/Storage/Peek.cpp:1: "game/Unlock/Cell.h" lies outside what game/Storage may '
             "include"),
            ("an include of a macro", "mid/Named.cpp", '#define NAME "low/Base.h"\n#include NAME\n',
             'mid/Named.cpp:2: #include NAME names no "file" or <header> the check can follow'),
        ]
        for what, path, text, expected in cases:
            with self.subTest(what):
                code, out = run({**CLEAN, path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
                self.assertEqual(sum(line.startswith(path) for line in out.splitlines()), 1, out)

    def test_a_new_subfolder_with_its_own_row_includes_only_what_the_row_says(self):
        page = PAGE.replace("| `game/*` |", "| `game/Combat` | `low`, the standard library |\n"
                            "| `game/*` |")
        blade = '#include "low/Base.h"\n#include "top/Game.h"\n'
        code, out = run({**CLEAN, "game/Combat/Blade.cpp": blade}, page)
        self.assertEqual(code, 1, out)
        self.assertEqual([line for line in out.splitlines() if line.startswith("game/")],
                         ['game/Combat/Blade.cpp:2: "top/Game.h" lies outside what game/Combat '
                          "may include"])

    def test_a_table_that_goes_round_fails_even_when_no_include_uses_the_loop(self):
        page = PAGE.replace("| `low` | the standard library |",
                            "| `low` | `top`, the standard library |")
        code, out = run(CLEAN, page)
        self.assertEqual(code, 1, out)
        self.assertIn("the layer table goes round: low -> top, side -> mid -> low", out)

    def test_a_page_it_cannot_read_stops_the_check(self):
        cases = [
            ("no layers heading", PAGE.replace("## Layers", "## Layering"), '"## Layers"'),
            ("a library missing from its table", PAGE.replace(", JSON |", ", YAML |"),
             '"YAML" is neither a `folder` nor a library'),
            ("a folder not written as code", PAGE.replace("| `low` |", "| low |"),
             'folder "low" is not written as `path`'),
            ("a row of folder/* and a whole folder",
             PAGE.replace("| `game/*` |", "| `game/*`, `x` |"),
             'row "game, x" mixes `folder/*` with whole folders'),
        ]
        for what, page, expected in cases:
            with self.subTest(what):
                code, out = run(CLEAN, page)
                self.assertEqual(code, 2, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
