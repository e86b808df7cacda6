#!/usr/bin/env python3
"""Reads a report of the autoplay bot's run and says what it holds, failing on a malformed one.

  check_report.py REPORT.json
"""
import json
import sys


def main(path):
    with open(path, encoding="utf-8") as file:
        report = json.load(file)
    samples = report["samples"]
    times = [sample["t"] for sample in samples]
    if times != sorted(times) or len(samples) < 2:
        sys.exit(f"{path}: samples out of order or missing")
    for sample in samples:
        if sample["rssKb"] <= 0 or "CURRENCY" not in sample["ledger"]:
            sys.exit(f"{path}: a sample without memory or coins: {sample}")
    walked = sum(island["walked"] for island in report["islands"])
    print(f"report of seed {report['seed']}: {report['gameSeconds']:.0f} s played, "
          f"{len(samples)} samples, {walked:.0f} m walked")


if __name__ == "__main__":
    main(sys.argv[1])
