"""Tests of tools/format-assets: its layout, that it keeps meaning, and its --check mode."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from tool_module import load_tool

REPO = Path(__file__).resolve().parents[2]
SCRIPT = REPO / "tools" / "format-assets"


fmt = load_tool("format-assets")


def run(*args):
    return subprocess.run([sys.executable, str(SCRIPT), *map(str, args)], capture_output=True,
                          text=True, check=False)


class Layout(unittest.TestCase):
    CASES = [
        ("short number lists and small records stay on one line",
         '{"name": "A", "transform": {"position": [1, 2, 3], "scale": 1},'
         ' "fields": {"Target": {"ref": "x"}}}',
         '{\n'
         '  "name": "A",\n'
         '  "transform": { "position": [1, 2, 3], "scale": 1 },\n'
         '  "fields": { "Target": { "ref": "x" } }\n'
         '}\n'),
        ("deeper trees unfold, keys in file order, repeats kept",
         '{"z": 1, "a": {"b": {"c": {"d": [1]}}}, "z": 2}',
         '{\n  "z": 1,\n  "a": {\n    "b": { "c": { "d": [1] } }\n  },\n  "z": 2\n}\n'),
        ("numbers keep their spelling; text keeps its characters",
         '[1.0, 1e-3, -0, 12345678901234567890123, "Max\\u0421apacity \\"q\\""]',
         '[1.0, 1e-3, -0, 12345678901234567890123, "MaxСapacity \\"q\\""]\n'),
        ("empty containers and a lone value",
         '{"a": [], "b": {}, "c": [[]]}', '{ "a": [], "b": {}, "c": [[]] }\n'),
        ("a line over 100 columns unfolds one member per line",
         '{"list": [' + ", ".join(["1000000"] * 12) + ']}',
         '{\n  "list": [\n' + ",\n".join(["    1000000"] * 12) + '\n  ]\n}\n'),
        ("lists of number lists count one level", '{"keys": [[0, 0], [0.5, 1]]}',
         '{ "keys": [[0, 0], [0.5, 1]] }\n'),
        ("a scalar document", '  "text"  ', '"text"\n'),
    ]

    def test_cases(self):
        for what, text, expected in self.CASES:
            with self.subTest(what):
                self.assertEqual(fmt.format_text(text), expected)
                self.assertEqual(fmt.format_text(expected), expected, "formatting again")

    def test_every_shipped_asset_keeps_its_meaning_and_formats_once(self):
        files = sorted((REPO / "assets").rglob("*.json"))
        self.assertTrue(files)
        for file in files:
            with self.subTest(str(file.relative_to(REPO))):
                text = file.read_text(encoding="utf-8")
                once = fmt.format_text(text)
                self.assertEqual(json.loads(once), json.loads(text))
                self.assertEqual(fmt.format_text(once), once)


class CheckMode(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        (self.root / "sub").mkdir()
        self.good = self.root / "good.json"
        self.bad = self.root / "sub" / "bad.json"
        self.good.write_text('{ "a": [1, 2] }\n', encoding="utf-8")
        self.bad.write_text('{"a": [\n1,\n2]}', encoding="utf-8")
        (self.root / "notes.txt").write_text("not an asset", encoding="utf-8")

    def tearDown(self):
        self.folder.cleanup()

    def test_check_lists_unformatted_files_and_changes_nothing(self):
        result = run("--check", self.root)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), [str(self.bad)])
        self.assertEqual(self.bad.read_text(encoding="utf-8"), '{"a": [\n1,\n2]}')

    def test_formatting_rewrites_only_what_needs_it_then_check_passes(self):
        before = self.good.stat().st_mtime_ns
        self.assertEqual(run(self.root).returncode, 0)
        self.assertEqual(self.bad.read_text(encoding="utf-8"), '{ "a": [1, 2] }\n')
        self.assertEqual(self.good.stat().st_mtime_ns, before)
        self.assertEqual(run("--check", self.root).returncode, 0)

    def test_a_file_that_is_not_json_is_named_with_its_position(self):
        for text in ['{"a": 1,}', '[NaN]', '[' * 5000]:
            with self.subTest(text[:10]):
                self.bad.write_text(text, encoding="utf-8")
                result = run("--check", self.bad)
                self.assertEqual(result.returncode, 2)
                self.assertIn(f"{self.bad}: not JSON", result.stderr)
                self.assertNotIn("Traceback", result.stderr)
        self.bad.write_text('{"a": 1,}', encoding="utf-8")
        self.assertIn("line 1, column 9", run(self.bad).stderr)
        self.assertEqual(self.bad.read_text(encoding="utf-8"), '{"a": 1,}', "left as it was")


if __name__ == "__main__":
    unittest.main()
