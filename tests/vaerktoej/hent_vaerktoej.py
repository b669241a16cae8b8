"""Loads a check of tools/ as a module, so that a test can call its functions."""
import importlib
import sys
from pathlib import Path

ROD = Path(__file__).resolve().parent.parent.parent


def hent(navn):
    vaerktoej = str(ROD / "tools")
    sys.dont_write_bytecode = True  # no cache folder in the source tree
    if vaerktoej not in sys.path:
        sys.path.insert(0, vaerktoej)
    return importlib.import_module(navn)
