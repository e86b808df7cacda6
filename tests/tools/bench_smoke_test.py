#!/usr/bin/env python3
"""tools/bench-smoke over stand-in benchmark binaries that answer as Google Benchmark 1.7 does."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SMOKE = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "bench-smoke")

# Lists NAMES, writes RESULTS as the JSON report and exits with CODE, as a benchmark binary would.
STAND_IN = textwrap.dedent("""\
    #!{python}
    import json, sys
    NAMES = {names!r}
    if "--benchmark_list_tests=true" in sys.argv:
        print("\\n".join(NAMES))
        sys.exit(0)
    out = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--benchmark_out="))
    with open(out, "w") as f:
        json.dump({{"context": {{}}, "benchmarks": {results!r}}}, f)
    sys.exit({code})
    """)


def ran(name, **extra):
    return {"name": name, "run_name": name, "run_type": "iteration", "iterations": 1, **extra}


class BenchSmokeTest(unittest.TestCase):
    def smoke(self, names, results, code=0):
        with tempfile.TemporaryDirectory() as folder:
            binary = os.path.join(folder, "bench")
            with open(binary, "w", encoding="utf-8") as f:
                f.write(STAND_IN.format(python=sys.executable, names=names, results=results,
                                        code=code))
            os.chmod(binary, 0o755)
            done = subprocess.run([sys.executable, SMOKE, binary], capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_passes_only_when_every_listed_benchmark_ran_cleanly(self):
        names = ["BM_A", "BM_B/1"]
        cases = [
            ("clean", [ran("BM_A"), ran("BM_B/1")], 0, 0, "2 passed, 0 failed"),
            ("an error", [ran("BM_A"), ran("BM_B/1", error_occurred=True,
                                            error_message="the island could not be filled")],
             0, 1, "FAILED BM_B/1: the island could not be filled"),
            ("one missing", [ran("BM_A")], 0, 1, "FAILED BM_B/1: never reported"),
            ("a crash", [ran("BM_A"), ran("BM_B/1")], 134, 1, "exited with 134"),
        ]
        for what, results, code, expected, line in cases:
            with self.subTest(what):
                returncode, out = self.smoke(names, results, code)
                self.assertEqual(returncode, expected, out)
                self.assertIn(line, out)

    def test_a_binary_without_benchmarks_fails(self):
        returncode, out = self.smoke([], [])
        self.assertEqual(returncode, 1, out)


if __name__ == "__main__":
    unittest.main()
