"""Loads one of the tools/ scripts as a module, so its tests can call its functions."""
import types
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]


def load_tool(name):
    # The tools have no .py ending, so each is run into a fresh module by hand.
    script = REPO / "tools" / name
    module = types.ModuleType(name.replace("-", "_"))
    module.__file__ = str(script)
    exec(compile(script.read_text(encoding="utf-8"), str(script), "exec"), module.__dict__)
    return module
