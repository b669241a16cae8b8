"""Ctrl-C and Ctrl-\\ are keys the program has no use for: typed at the main
menu or in a form with work typed into a group not yet saved, each one
only rings the bell. The program goes on, the screen stays as it was and
the typed work is kept. (A SIGINT or SIGQUIT sent from outside still ends
the program with the terminal restored: test_signal.py.)"""

import os

from harness import HOVEDMENU_TITEL, Scenarie, lyt_efter_klokken, til_hovedmenu
import gruppeveje as gv
import skaermbillede as sb

AFBRYD_TASTER = {"Ctrl-C": b"\x03", "Ctrl-\\": b"\x1c"}


def koerer_endnu(t):
    return not os.path.exists(os.path.join(t._kontrol, "status"))


def tast_afbryd_taster(t):
    """Types each key with the screen as it stood before: each rings the
    bell, and afterwards the program runs and the screen is unchanged."""
    ringet = lyt_efter_klokken(t)
    foer = sb.uden_ur_celler(t.celler())
    markoer_foer = t.markoer()
    for navn, bytes_ in AFBRYD_TASTER.items():
        t.send_bytes(bytes_)
        assert ringet(3.0), f"{navn}: the bell for a key the program does not use"
        t.rolig()
        assert koerer_endnu(t), f"{navn} ended the program:\n" + "\n".join(t.skaerm())
        efter = sb.uden_ur_celler(t.celler())
        forskelle = [(x + 1, y + 1) for y in range(len(foer)) for x in range(len(foer[y])) if foer[y][x] != efter[y][x]]
        assert not forskelle, f"{navn} changed the cells {forskelle[:5]}:\n" + "\n".join(t.skaerm())
        if markoer_foer[2]:  # where a hidden cursor stands is no matter
            assert t.markoer() == markoer_foer, f"{navn} moved the cursor"


def test_i_hovedmenuen(t):
    til_hovedmenu(t)
    tast_afbryd_taster(t)
    t.tast("Down")
    t.vent_til(lambda s: sb.markeret_punkt(t) == 2, 2.0, "the menu goes on")


def test_i_spillerformularen(t):
    gv.navngiv(t, "HOLD1", "Julelyn")
    gv.indstillinger(t, type="A", antal=3, resultattype="T")
    gv.spiller(t, 1, navn="anna", rating="1500", point="1")
    gv.vent_spiller(t, 2)
    gv.vent_prompt(t, "navn")
    t.skriv("Bent Ø")
    t.rolig()
    tast_afbryd_taster(t)
    t.skriv("rsted")
    t.vent_paa("Bent Ørsted", y=9)
    t.tast("Enter")
    gv.udfyld(t, "dato", "")
    gv.udfyld(t, "rating", "1600")
    gv.udfyld(t, "point", "1")
    gv.spiller(t, 3, navn="carl", rating="1700", point="1")
    gv.status(t)
    gv.gruppemenu(t)
    assert koerer_endnu(t)
    assert HOVEDMENU_TITEL not in t.skaerm()[4]


Scenarie(test_i_hovedmenuen, test_i_spillerformularen).koer()
