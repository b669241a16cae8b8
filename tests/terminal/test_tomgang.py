"""While the program waits for a key it sleeps: the CPU time it uses in ten
seconds of waiting is measured and printed (the goal is under 0.05 s).
Only a program that spins, far above the goal, fails the scenario."""

import time

from harness import Scenarie, maaling, til_hovedmenu

SEKUNDER = 10


def test_cpu_i_tomgang(t):
    til_hovedmenu(t)
    time.sleep(0.5)
    pid = t.pid()
    foer = t.cpu_sekunder(pid)
    time.sleep(SEKUNDER)
    brugt = t.cpu_sekunder(pid) - foer
    maaling(f"idle CPU: {brugt:.3f} s in {SEKUNDER} s waiting at the main menu (goal under 0.05 s)")
    assert brugt < 2.0, "the wait for a key spins"


Scenarie(test_cpu_i_tomgang).koer()
