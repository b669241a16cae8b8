"""A terminal smaller than 80 x 25: a notice until it is large enough, then
the whole screen as it was."""

import time

from harness import Scenarie, med, til_hovedmenu
import skaermbillede as sb

FOR_LILLE = "Vinduet er for lille."


def test_formindsket_og_tilbage(t):
    til_hovedmenu(t)
    t.tast("Down")  # something of the program's own state on screen
    t.vent_til(lambda s: sb.markeret_punkt(t) == 2, 2.0, "item 2 highlighted")
    foer = sb.uden_ur_celler(t.celler())
    for bredde, hoejde in ((60, 20), (79, 25), (80, 24)):
        t.stoerrelse(bredde, hoejde)
        t.vent_paa(FOR_LILLE)
        t.stoerrelse(80, 25)
        t.vent_til(lambda s: FOR_LILLE not in "".join(s), 3.0, "the notice to go")
        time.sleep(0.2)
        assert sb.uden_ur_celler(t.celler()) == foer, f"after {bredde} x {hoejde}:\n" + "\n".join(t.skaerm())
    t.tast("Down")  # the program goes on where it was
    t.vent_til(lambda s: sb.markeret_punkt(t) == 3, 2.0, "item 3 highlighted")


def test_stoerre_end_80_x_25(t):
    til_hovedmenu(t)
    foer = sb.uden_ur_celler(t.celler())
    t.stoerrelse(100, 30)
    time.sleep(0.3)
    assert sb.uden_ur_celler(t.celler()) == foer
    t.stoerrelse(80, 25)
    time.sleep(0.3)
    assert sb.uden_ur_celler(t.celler()) == foer


@med(bredde=70, hoejde=20)
def test_starter_i_lille_terminal(t):
    t.vent_paa(FOR_LILLE)
    t.vent_paa("Gør det mindst 80 x 25 tegn stort.")
    t.stoerrelse(80, 25)
    skaerm = til_hovedmenu(t)
    assert skaerm[0] == sb.forventet_ramme()[1]
    t.tast("4")
    assert t.slutstatus() == 0


def test_beskeden_skrives_kun_naar_den_aendres(t):
    til_hovedmenu(t)
    t.stoerrelse(60, 20)
    t.vent_paa(FOR_LILLE)
    time.sleep(0.3)
    skrevet = t.tael_udskrift()
    time.sleep(3)
    assert skrevet() == 0, f"{skrevet()} bytes written in 3 s while nothing changed"
    t.stoerrelse(70, 20)  # another size: the notice is written anew, once
    t.vent_til(lambda s: skrevet() > 0, 2.0, "the notice written for the new size")
    time.sleep(0.3)
    efter_aendring = skrevet()
    time.sleep(2)
    assert skrevet() == efter_aendring
    assert FOR_LILLE in t.linje(1)


Scenarie(test_formindsket_og_tilbage, test_stoerre_end_80_x_25, test_starter_i_lille_terminal,
         test_beskeden_skrives_kun_naar_den_aendres).koer()
