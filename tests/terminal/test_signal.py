"""SIGTERM and SIGHUP end the program with the terminal restored; a key
typed while the program waits is answered at once; after Ctrl-Z (SIGTSTP)
and SIGCONT the program's screen is back as it was and the program goes on.
(Under tmux's wrapper shell there is no job control, so the process is not
actually stopped; the terminal is given back and taken again all the same.)"""

import signal

from harness import Scenarie, til_hovedmenu
import skaermbillede as sb


def test_sigterm(t):
    til_hovedmenu(t)
    t.signal(signal.SIGTERM)
    assert t.slutstatus() == 128 + signal.SIGTERM
    assert t.terminal_gendannet(), t.stty_efter()


def test_sighup(t):
    til_hovedmenu(t)
    t.signal(signal.SIGHUP)
    assert t.slutstatus() == 128 + signal.SIGHUP
    assert t.terminal_gendannet(), t.stty_efter()


def test_stop_og_fortsaet(t):
    til_hovedmenu(t)
    t.tast("Down")
    t.vent_til(lambda s: sb.markeret_punkt(t) == 2, 2.0, "item 2 highlighted")
    foer = sb.uden_ur_celler(t.celler())
    skrevet = t.tael_udskrift()
    t.signal(signal.SIGTSTP)
    t.signal(signal.SIGCONT)
    t.vent_til(lambda s: skrevet() > 1000, 3.0, "the screen painted anew")
    t.rolig()
    assert skrevet() < 10000, f"{skrevet()} bytes: the screen is painted once, not over and over"
    efter = sb.uden_ur_celler(t.celler())
    forskelle = [(x, y, foer[y][x], efter[y][x]) for y in range(len(foer)) for x in range(len(foer[y]))
                 if foer[y][x] != efter[y][x]]
    assert not forskelle, f"{len(forskelle)} cells differ, first {forskelle[:5]}:\n" + "\n".join(t.skaerm())
    tilstand = t._tmux("display-message", "-p", "-t", "prog", "#{alternate_on} #{cursor_flag}").split()
    assert tilstand == ["1", "0"], tilstand
    t.tast("Down")
    t.vent_til(lambda s: sb.markeret_punkt(t) == 3, 2.0, "the program goes on")


Scenarie(test_sigterm, test_sighup, test_stop_og_fortsaet).koer()
