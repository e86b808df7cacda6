"""Tests of tools/soak: its progress measure, what it reads from a session, the library that kills
the game in a save, and a short soak of the real game (SALTMERE_BINARY names the executable)."""

import json
import os
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from tool_module import load_tool

REPO = Path(__file__).resolve().parents[2]
SCRIPT = REPO / "tools" / "soak"
BINARY = os.environ.get("SALTMERE_BINARY")


soak = load_tool("soak")


class Progress(unittest.TestCase):
    def test_measure_of_a_record(self):
        record = {"EndLevelSended": [1, 2], "TutorialStage": 5,
                  "EntityDataList": [{"Hash": "a", "State": 2}, {"Hash": "b", "State": 1}],
                  "EquipmentList": [{"Type": 1, "Level": 1}, {"Type": 2, "Level": 3}]}
        self.assertEqual(soak.progress_of(record), (2, 3, 4, 5))
        self.assertEqual(soak.progress_of({"EndLevelSended": None}), (0, 0, 0, 0))

    CASES = [
        ("nothing seen before", None, (0, 0, 0, 0), []),
        ("the same", (1, 4, 3, 2), (1, 4, 3, 2), []),
        ("every part up", (1, 4, 3, 2), (2, 9, 4, 5), []),
        ("a finished island lost", (2, 9, 4, 5), (1, 9, 4, 5), ["finished islands"]),
        # One part down is a loss even when another part went up further.
        ("a building lost while an upgrade came", (1, 6, 3, 2), (1, 5, 9, 2), ["place states"]),
        ("all but the islands lost", (1, 6, 3, 2), (1, 0, 0, 0),
         ["place states", "equipment levels", "tutorial stage"]),
    ]

    def test_only_decreases_are_lost(self):
        for what, before, after, lost in self.CASES:
            with self.subTest(what):
                self.assertEqual(soak.lost_progress(before, after), lost)


class Stderr(unittest.TestCase):
    STDERR = (
        "Cannot read the progress file /d/x/pp.dat: could not open pp.dat: "
        "No such file or directory\n"
        "Cannot read the settings file /d/x/gs.dat: could not open gs.dat: "
        "No such file or directory\n"
        "Saving pp.dat without refreshing its backup: could not read /d/x/pp.dat\n"
        "\n"
        "stuck at (1, 2) on island 1, trying to unload TRASH_PLASTIC\n"
        "ledger: 10 CURRENCY; carrying 1\n")

    def test_error_lines(self):
        kept = "Saving pp.dat without refreshing its backup: could not read <data>/pp.dat"
        cases = [
            ("a fresh folder: its missing-file lines are harmless", ["pp.dat", "gs.dat"], [kept]),
            ("a missing progress file where there was one is reported", ["gs.dat"],
             ["Cannot read the progress file <data>/pp.dat: could not open pp.dat: "
              "No such file or directory", kept]),
        ]
        for what, missing, expected in cases:
            with self.subTest(what):
                self.assertEqual(soak.error_lines(self.STDERR, "/d/x", missing), expected)

    def test_the_bot_account_is_kept_apart(self):
        self.assertEqual(soak.stuck_account(self.STDERR).splitlines(),
                         ["stuck at (1, 2) on island 1, trying to unload TRASH_PLASTIC",
                          "ledger: 10 CURRENCY; carrying 1"])
        self.assertEqual(soak.stuck_account("nothing\n"), "")

    def test_sanitizer_reports(self):
        for text, expected in [("==1==ERROR: AddressSanitizer: heap-use-after-free", True),
                               ("a.cpp:3:5: runtime error: signed integer overflow", True),
                               ("==1==ERROR: LeakSanitizer: detected memory leaks", True),
                               ("Cannot read the settings file", False)]:
            with self.subTest(text):
                self.assertEqual(soak.has_sanitizer_report(text), expected)


class Ends(unittest.TestCase):
    """How a session's end is told from its wait status, the signal we sent and its report."""

    def outcome(self, status, sent=None, report=None, kill_at_save=None, stderr=""):
        out = soak.Outcome(report=report, stderr=stderr)
        plan = soak.Plan(end="frames", frames=1, seed=1, kill_at_save=kill_at_save)
        soak.classify(out, status, sent, False, plan)
        return out.end or out.failure

    def test_cases(self):
        killed = signal.SIGKILL  # a wait status of a signal is its number
        done = {"complete": True, "gaveUp": False}
        partial = {"complete": False, "gaveUp": False}
        cases = [
            ("the chain is done", 0, None, done, None, "complete"),
            ("the frames ran out", 1 << 8, None, partial, None, "frames"),
            ("stopped by our SIGTERM", 1 << 8, signal.SIGTERM, partial, None, "term"),
            ("our SIGKILL", killed, signal.SIGKILL, None, None, "kill"),
            ("the library's SIGKILL in a save", killed, None, None, 3, "kill-in-save"),
            ("a SIGKILL nobody sent", killed, None, None, None, "killed by SIGKILL"),
            ("a crash", signal.SIGSEGV, None, None, None, "killed by SIGSEGV"),
            ("the bot got stuck", 1 << 8, None, {"complete": False, "gaveUp": True}, None,
             "the bot got stuck"),
            ("no report", 1 << 8, None, None, None, "exit 1 without a run report"),
            ("done but the last save failed", 1 << 8, None, done, None,
             "exit 1 with complete: true"),
            ("success without the chain", 0, None, partial, None, "exit 0 with complete: false"),
        ]
        for what, status, sent, report, kill_at_save, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.outcome(status, sent, report, kill_at_save), expected)
        self.assertEqual(self.outcome(0, report=done, stderr="x.cpp:1: runtime error: y"),
                         "sanitizer report")
        short = ("Supply check: the island Shore still asks for 30 PLASTIC with the islands "
                 "before it, but the level holds only 24")
        self.assertEqual(self.outcome(1 << 8, report=partial, stderr="a line\n" + short + "\n"),
                         "the session before left too little: " + short)
        self.assertEqual(soak.supply_shortfall("Cannot read the settings file\n"), "")


class Memory(unittest.TestCase):
    def test_rise_after_the_first_island(self):
        samples = [{"t": 0, "island": 0, "rssKb": 1000}, {"t": 5, "island": 1, "rssKb": 9000},
                   {"t": 65, "island": 1, "rssKb": 9500}, {"t": 70, "island": 2, "rssKb": 9200}]
        self.assertEqual(soak.memory_rise(samples), (200, 65))
        self.assertIsNone(soak.memory_rise(samples[:2]))
        self.assertTrue(soak.is_flat(4096, 10000))
        self.assertFalse(soak.is_flat(8000, 100000))
        self.assertTrue(soak.is_flat(8000, 200000))


@unittest.skipUnless(BINARY, "SALTMERE_BINARY names no game executable")
class RealGame(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="soak-test-"))

    def tearDown(self):
        subprocess.run(["rm", "-rf", str(self.folder)], check=False)

    def test_the_library_kills_before_the_first_save_is_in_place(self):
        shim = soak.build_shim(self.folder)
        data = self.folder / "data"
        env = dict(os.environ, **soak.SANITIZER_ENV, LD_PRELOAD=str(shim),
                   SALTMERE_SOAK_KILL_AT_SAVE="1")
        game = subprocess.run([BINARY, "--headless", "--data-dir", str(data), "--frames", "60"],
                              env=env, capture_output=True, check=False)
        self.assertEqual(game.returncode, -signal.SIGKILL)
        names = sorted(p.name for p in data.iterdir())
        self.assertNotIn("pp.dat", names)
        self.assertTrue(any(n.startswith("pp.dat.tmp-") for n in names), names)

    def test_a_short_soak_passes(self):
        out = self.folder / "out"
        # This seed's sessions end by their frames and by kills in saves only, never at a moment
        # of the wall clock, so what they leave behind does not depend on the machine's load.
        run = subprocess.run([sys.executable, str(SCRIPT), "0.04", "--seed", "89", "--binary",
                              BINARY, "--out", str(out)], capture_output=True, text=True,
                             check=False)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        report = json.loads((out / "report.json").read_text(encoding="utf-8"))
        self.assertEqual(report["failures"], [])
        self.assertGreaterEqual(report["gameHours"], 0.04)
        self.assertIn("kill-in-save", report["ends"])
        self.assertNotIn("term", report["ends"])
        self.assertNotIn("kill", report["ends"])
        self.assertGreater(report["memory"]["peakKb"], 0)
        self.assertGreater(report["progressFileBytes"]["max"], 0)


if __name__ == "__main__":
    unittest.main()
