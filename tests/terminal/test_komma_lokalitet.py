"""Under a Danish locale, whose decimal point is a comma, the screen still
shows the Danish letters from the locale's UTF-8, and numbers keep the full
stop. The locale is made for the test with localedef into a folder of its
own when the system lacks it; where no such locale can be had the scenario
is skipped."""

import os
import subprocess
import sys
import tempfile
import time

from harness import Scenarie, til_hovedmenu

LOKALITET = "da_DK.UTF-8"


def _decimaltegn(miljoe):
    r = subprocess.run(["locale", "decimal_point"], capture_output=True, text=True,
                       env={**os.environ, **miljoe, "LC_ALL": LOKALITET})
    return r.stdout.strip() if r.returncode == 0 and not r.stderr else None


def lokalitetens_miljoe():
    """The environment under which da_DK.UTF-8 exists, or None."""
    if _decimaltegn({}) == ",":
        return {}
    mappe = os.path.join(tempfile.gettempdir(), f"rb-lokaliteter-{os.getuid()}")
    if _decimaltegn({"LOCPATH": mappe}) != ",":
        os.makedirs(mappe, exist_ok=True)
        try:
            subprocess.run(["localedef", "-i", "da_DK", "-f", "UTF-8", os.path.join(mappe, LOKALITET)],
                           capture_output=True, timeout=120)
        except (OSError, subprocess.SubprocessError):
            return None
    return {"LOCPATH": mappe} if _decimaltegn({"LOCPATH": mappe}) == "," else None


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
    miljoe = lokalitetens_miljoe()
    if miljoe is None:
        print("SKIP: no locale with a decimal comma can be had here")
        sys.exit(0)
    Scenarie(test_danske_bogstaver, test_decimalpunktum, lokalitet=LOKALITET, miljoe=miljoe).koer()
