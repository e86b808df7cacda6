"""Tests of tools/balance: the spread over made-up run reports, the chart, and --check."""

import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from tool_module import load_tool

REPO = Path(__file__).resolve().parents[2]
SCRIPT = REPO / "tools" / "balance"
SVG = "{http://www.w3.org/2000/svg}"


balance = load_tool("balance")


def island(name, minutes, finished=True, before=False, **measures):
    record = {"name": name, "finished": finished, "finishedBefore": before, "minutes": minutes,
              "walked": 100.0, "carried": 10, "earned": 5, "spent": 4, "idleSeconds": 1.0,
              "stuckSeconds": 0.0}
    record.update(measures)
    return record


def samples(*rows):
    """(t, island, built, {kind: count}) rows as the report's samples."""
    return [{"t": t, "island": i, "built": b, "ledger": ledger, "rssKb": 1000}
            for t, i, b, ledger in rows]


def run(seed, islands, complete=True, game=600.0, wall=2.0, rows=None, status=None):
    report = {"seed": seed, "complete": complete, "gaveUp": not complete, "gameSeconds": game,
              "wallSeconds": wall, "startIsland": 0, "islands": islands,
              "samples": samples(*(rows or [(0.0, 0, 0, {"CURRENCY": 10})]))}
    return {"seed": seed, "exitStatus": (0 if complete else 1) if status is None else status,
            "report": report, "stuck": None}


class Aggregation(unittest.TestCase):
    RUNS = [
        run(1, [island("Shore", 4.0, walked=300.0), island("Grove", 8.0)], game=720, wall=2),
        run(2, [island("Shore", 5.0, walked=100.0), island("Grove", 10.0)], game=900, wall=3),
        run(3, [island("Shore", 6.0, walked=200.0), island("Grove", 2.0, finished=False)],
            complete=False, game=480, wall=1),
        # Started on the grove from a save: its shore says nothing about the shore's balance.
        run(4, [island("Shore", 0.0, before=True, walked=0.0), island("Grove", 12.0)],
            game=720, wall=4),
    ]

    def setUp(self):
        self.summary = balance.aggregate(self.RUNS)
        self.islands = {i["name"]: i for i in self.summary["islands"]}

    def test_spread_per_island_over_the_runs_that_finished_it_in_the_run(self):
        cases = [
            ("Shore", "minutes", {"mean": 5.0, "min": 4.0, "max": 6.0, "sd": 1.0}),
            ("Shore", "walked", {"mean": 200.0, "min": 100.0, "max": 300.0, "sd": 100.0}),
            ("Grove", "minutes", {"mean": 10.0, "min": 8.0, "max": 12.0, "sd": 2.0}),
            ("Grove", "carried", {"mean": 10.0, "min": 10, "max": 10, "sd": 0.0}),
        ]
        for name, key, expected in cases:
            with self.subTest(f"{name} {key}"):
                got = self.islands[name]["measures"][key]
                for stat, value in expected.items():
                    self.assertAlmostEqual(got[stat], value, msg=stat)
        self.assertEqual([i["name"] for i in self.summary["islands"]], ["Shore", "Grove"])
        self.assertEqual((self.islands["Shore"]["finished"], self.islands["Shore"]["unfinished"]),
                         (3, 0))
        self.assertEqual((self.islands["Grove"]["finished"], self.islands["Grove"]["unfinished"]),
                         (3, 1))

    def test_targets_runs_that_did_not_finish_and_speed(self):
        self.assertEqual(self.islands["Shore"]["verdict"], "inside")
        self.assertEqual(self.islands["Grove"]["verdict"], "inside")
        self.assertEqual(self.summary["finishedChain"], 3)
        self.assertEqual(self.summary["notFinished"], [3])
        self.assertEqual(self.summary["speed"]["perRun"], {"1": 360, "2": 300, "3": 480, "4": 180})
        self.assertAlmostEqual(self.summary["speed"]["overall"], 2820 / 10)
        self.assertEqual(balance.check_failures(self.summary),
                         ["seed 3: did not finish the chain"])

    def test_a_mean_outside_its_target_and_an_island_nobody_finished_fail_the_check(self):
        runs = [run(1, [island("Shore", 1.5), island("Grove", 1.0, finished=False)],
                    complete=False),
                run(2, [island("Shore", 2.0), island("Grove", 1.0, finished=False)],
                    complete=False),
                # A complete report from a run that crashed on the way out is no finished run.
                run(3, [island("Shore", 4.0), island("Grove", 7.0)], status=-11)]
        summary = balance.aggregate(runs)
        self.assertEqual(summary["islands"][0]["verdict"], "OUTSIDE")
        self.assertEqual(balance.check_failures(summary), [
            "Shore: mean 2.50 game minutes, outside 3-6",
            "seed 1: did not finish the chain",
            "seed 2: did not finish the chain",
            "seed 3: did not finish the chain",
        ])
        only_unfinished = balance.aggregate(runs[:2])
        self.assertIn("Grove: no run finished it", balance.check_failures(only_unfinished))

    def test_the_table_shows_each_measure_and_the_target_beside_the_minutes(self):
        table = balance.format_table(self.summary, [1, 4])
        self.assertIn("Grove (3 of 4 runs finished it)", table)
        minutes = next(line for line in table.splitlines() if "game minutes" in line)
        self.assertEqual(minutes.split(), ["game", "minutes", "5.00", "4.00", "6.00", "1.00",
                                           "3-6", "min", "inside"])
        for _, label in balance.MEASURES:
            self.assertIn(label, table)

    def test_seeds(self):
        self.assertEqual(balance.parse_seeds(3, None), [1, 2, 3])
        self.assertEqual(balance.parse_seeds(8, "5-7"), [5, 6, 7])
        self.assertEqual(balance.parse_seeds(8, "4"), [4])
        for runs, seeds in [(0, None), (8, "7-5"), (8, "a-b"), (8, "-3")]:
            with self.subTest(f"{runs} {seeds}"), self.assertRaises(balance.UsageError):
                balance.parse_seeds(runs, seeds)


class Chart(unittest.TestCase):
    ROWS_SHORT = [(0.0, 0, 0, {"CURRENCY": 10, "PLASTIC": 0}), (60.0, 0, 1, {"CURRENCY": 10,
                  "PLASTIC": 6}), (120.0, 1, 2, {"CURRENCY": 30, "PLASTIC": 0})]
    ROWS_MEDIAN = ROWS_SHORT + [(180.0, 1, 3, {"CURRENCY": 50, "PLASTIC": 2}),
                                (240.0, 2, 4, {"CURRENCY": 80, "PLASTIC": 2})]
    ROWS_LONG = ROWS_MEDIAN + [(400.0, 2, 4, {"CURRENCY": 80, "PLASTIC": 2})]

    def setUp(self):
        islands = [island("Shore", 2.0), island("Grove", 2.0)]
        self.runs = [run(1, islands, game=120, rows=self.ROWS_SHORT),
                     run(2, islands, game=240, rows=self.ROWS_MEDIAN),
                     run(3, islands, game=400, rows=self.ROWS_LONG),
                     run(4, islands, complete=False, game=50, rows=self.ROWS_SHORT[:1])]
        self.svg = ElementTree.fromstring(balance.render_svg(self.runs))

    def series(self, css):
        return [(p.get("data-kind"), p.get("data-seed"))
                for p in self.svg.iter(f"{SVG}polyline") if p.get("class") == css]

    def test_every_run_has_its_series_and_the_median_finished_run_is_bold(self):
        self.assertEqual(sorted(self.series("ledger bold")), [("CURRENCY", "2"), ("PLASTIC", "2")])
        self.assertEqual(len(self.series("ledger faint")), 6)
        self.assertEqual(self.series("island bold"), [(None, "2")])
        self.assertEqual(self.series("built bold"), [(None, "2")])
        self.assertEqual(sorted(s for _, s in self.series("built faint")), ["1", "3", "4"])
        labels = {t.text for t in self.svg.iter(f"{SVG}text")}
        self.assertLessEqual({"CURRENCY", "PLASTIC", "game minutes", "Shore", "Grove", "done"},
                             labels)

    def test_points_follow_game_time_and_finish_marks_stand_where_islands_ended(self):
        island_line = next(p for p in self.svg.iter(f"{SVG}polyline")
                           if p.get("class") == "island bold")
        points = [tuple(map(float, p.split(","))) for p in island_line.get("points").split()]
        xs = [x for x, _ in points]
        self.assertEqual(xs, sorted(xs))
        # A staircase: the index changes only straight up or down, never along a slope.
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.assertTrue(x0 == x1 or y0 == y1, (x0, y0, x1, y1))
        axes = balance.Axes(420, 0, 1, 1)  # the time axis runs to the next whole minute
        marks = {m.get("data-island"): float(m.get("x1")) for m in self.svg.iter(f"{SVG}line")
                 if m.get("class") == "finish"}
        self.assertEqual(marks, {"Shore": round(axes.x(120), 1), "Grove": round(axes.x(240), 1)})
        # The bold island line steps up to Grove where the Shore mark stands.
        self.assertIn(round(axes.x(120), 1), xs)

    def test_reports_without_samples_still_give_a_chart(self):
        runs = [{"seed": 1, "exitStatus": -9, "report": None, "stuck": "killed"}]
        root = ElementTree.fromstring(balance.render_svg(runs))
        self.assertEqual(root.tag, f"{SVG}svg")


FAKE_GAME = """\
#!{python}
# Writes the report a run of seed N would; seed 2 gives up and says where, seed 3 writes none.
import json, os, signal, sys
seed = int(sys.argv[sys.argv.index("--seed") + 1])
report = sys.argv[sys.argv.index("--report") + 1]
if seed == 3:
    os.kill(os.getpid(), signal.SIGSEGV)
done = seed != 2
islands = [{{"name": "Shore", "finished": True, "finishedBefore": False, "minutes": {shore},
            "walked": 10.0, "carried": 1, "earned": 1, "spent": 1, "idleSeconds": 0.0,
            "stuckSeconds": 0.0}}]
json.dump({{"seed": seed, "complete": done, "gaveUp": not done, "gameSeconds": 300,
           "wallSeconds": 1, "startIsland": 0, "islands": islands,
           "samples": [{{"t": 0, "island": 0, "built": 0, "ledger": {{"CURRENCY": 1}}}}]}},
          open(report, "w"))
if not done:
    print("Anal type: StartLevel", file=sys.stderr)
    print("stuck at (1, 2) on island 1, trying to reach the bin", file=sys.stderr)
    print("ledger: 10 CURRENCY; carrying 0", file=sys.stderr)
sys.exit(0 if done else 1)
"""


class Command(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def balance(self, shore_minutes, *args):
        game = self.root / "game"
        game.write_text(FAKE_GAME.format(python=sys.executable, shore=shore_minutes),
                        encoding="utf-8")
        os.chmod(game, 0o755)
        return subprocess.run([sys.executable, str(SCRIPT), "--binary", str(game), "--out",
                               str(self.root / "out"), *args], capture_output=True, text=True,
                              check=False)

    def test_check_passes_only_when_every_run_finished_inside_the_targets(self):
        cases = [("1", 4.0, 0), ("1", 8.0, 1), ("1-2", 4.0, 1), ("3", 4.0, 1)]
        for seeds, minutes, status in cases:
            with self.subTest(f"seeds {seeds}, {minutes} min"):
                result = self.balance(minutes, "--seeds", seeds, "--check")
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertEqual(self.balance(minutes, "--seeds", seeds).returncode, 0)

    def test_a_run_that_gave_up_is_named_with_where_it_stood(self):
        result = self.balance(4.0, "--seeds", "1-3", "--jobs", "3")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(textwrap.dedent("""\
            seed 2 gave up (exit status 1):
                stuck at (1, 2) on island 1, trying to reach the bin
                ledger: 10 CURRENCY; carrying 0
            seed 3 did not finish (killed by SIGSEGV):
                no readable report"""), result.stdout)
        self.assertIn("Finished the chain: 1 of 3 runs", result.stdout)
        written = json.loads((self.root / "out" / "balance.json").read_text(encoding="utf-8"))
        self.assertEqual([r["seed"] for r in written["runs"]], [1, 2, 3])
        self.assertEqual(written["aggregate"]["notFinished"], [2, 3])
        ElementTree.parse(self.root / "out" / "balance.svg")

    def test_bad_arguments_say_why_in_one_line(self):
        for args, says in [(["0"], "RUNS: expected 1 or more"), (["--jobs", "0"], "--jobs"),
                           (["--seeds", "x"], "--seeds: expected A-B")]:
            with self.subTest(args):
                result = self.balance(4.0, *args)
                self.assertEqual(result.returncode, 2)
                self.assertIn(says, result.stderr)
                self.assertNotIn("Traceback", result.stderr)


if __name__ == "__main__":
    unittest.main()
