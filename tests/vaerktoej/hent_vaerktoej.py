"""Loads a check of tools/ as a module, so that a test can call its functions."""
import importlib.util
from pathlib import Path

ROD = Path(__file__).resolve().parent.parent.parent


def hent(navn):
    spec = importlib.util.spec_from_file_location(navn, ROD / "tools" / f"{navn}.py")
    modul = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(modul)
    return modul
