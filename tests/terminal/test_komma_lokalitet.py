"""Under a Danish locale, whose decimal point is a comma, the screen still
shows the Danish letters from the locale's UTF-8, and numbers keep the full
stop. The locale is made with localedef into the build folder and kept there
for the next run; where it cannot be made the system's da_DK.UTF-8 serves,
and where neither can be had the scenario is skipped."""

import os
import shutil
import subprocess
import sys
import time

from harness import Scenarie, til_hovedmenu

LOKALITET = "da_DK.UTF-8"


def _decimaltegn(miljoe):
    r = subprocess.run(["locale", "decimal_point"], capture_output=True, text=True,
                       env={**os.environ, **miljoe, "LC_ALL": LOKALITET})
    return r.stdout.strip() if r.returncode == 0 and not r.stderr else None


def lav_lokalitet(mappe):
    """localedef into the folder, under a name of its own first, so a test
    that makes it at the same time never finds half a locale."""
    os.makedirs(mappe, exist_ok=True)
    under_arbejde = os.path.join(mappe, f"{LOKALITET}.{os.getpid()}")
    try:
        subprocess.run(["localedef", "-i", "da_DK", "-f", "UTF-8", under_arbejde], capture_output=True,
                       timeout=120)
        os.rename(under_arbejde, os.path.join(mappe, LOKALITET))
    except (OSError, subprocess.SubprocessError):
        pass
    shutil.rmtree(under_arbejde, ignore_errors=True)


def lokalitetens_miljoe(program):
    """The environment under which da_DK.UTF-8 exists, or None: the locale
    kept in the build folder, made there when missing, or the system's."""
    mappe = os.path.join(os.path.dirname(os.path.abspath(program)), "lokaliteter")
    if _decimaltegn({"LOCPATH": mappe}) != ",":
        lav_lokalitet(mappe)
    if _decimaltegn({"LOCPATH": mappe}) == ",":
        return {"LOCPATH": mappe}
    return {} if _decimaltegn({}) == "," else None


def test_danske_bogstaver(t):
    skaerm = til_hovedmenu(t)
    assert " F1=Hjælp " in skaerm[24], skaerm[24]
    assert any("U d v æ l g" in l for l in skaerm)


def test_decimalpunktum(t):
    til_hovedmenu(t)
    t.tast("2")
    t.vent_paa("Find forventet score for to spilleres")
    t.tast("ESC")
    skaerm = t.vent_paa("For fortsættelse - tryk på en vilkårlig tast")
    assert skaerm[9][9:13] == "0.50" and skaerm[9][16:20] == "0.50", skaerm[9]


if __name__ == "__main__":
    miljoe = lokalitetens_miljoe(sys.argv[1])
    if miljoe is None:
        print("SKIP: no locale with a decimal comma can be had here")
        sys.exit(0)
    Scenarie(test_danske_bogstaver, test_decimalpunktum, lokalitet=LOKALITET, miljoe=miljoe).koer()
