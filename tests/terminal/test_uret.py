"""The header's clock shows the system's time whenever it is read: sampled
at the middle of every second for ten seconds, and at the middle of the
second after keys pressed just before, at and just after a second turns."""

import datetime
import time

from harness import Scenarie, til_hovedmenu
import skaermbillede as sb


def _vent_til(broekdel):
    """Sleeps until the system clock's second has come to this fraction."""
    time.sleep((broekdel - time.time() % 1) % 1)


def _uret_passer_midt_i_sekundet(t):
    _vent_til(0.5)
    foer = datetime.datetime.now()
    skaerm = t.skaerm()
    efter = datetime.datetime.now()
    assert efter.second == foer.second, "reading the screen took half a second"
    vist = sb.tid_paa_skaermen(skaerm)
    assert vist == foer.replace(microsecond=0), f"the header shows {vist:%H:%M:%S} at {foer:%H:%M:%S.%f}"


def test_ti_sekunder(t):
    til_hovedmenu(t)
    for _ in range(10):
        _uret_passer_midt_i_sekundet(t)


def test_efter_taster(t):
    til_hovedmenu(t)
    for broekdel, tast in ((0.995, "Down"), (0.0, "Up"), (0.99, "Down"), (0.02, "Up"), (0.3, "Down"), (0.997, "Up")):
        _vent_til(broekdel)
        t.tast(tast)
        _uret_passer_midt_i_sekundet(t)


Scenarie(test_ti_sekunder, test_efter_taster).koer()
