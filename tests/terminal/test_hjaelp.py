"""F1 in the main menu and item 3 show the help window; without help files
it shows the notice that the help text is missing. Leaving it restores the
screen beneath, character and colour."""

import time

from harness import HJAELP_TITEL, Scenarie, til_hovedmenu
import skaermbillede as sb

MANGLER = "*****  Hjælpetekst mangler  *****"


def vis_og_forlad(t, *taster):
    til_hovedmenu(t)
    foer = sb.uden_ur_celler(t.celler())
    t.tast(*taster)
    skaerm = t.vent_paa(MANGLER)
    assert skaerm[4].startswith("┌") and skaerm[24].startswith("└"), "window from row 5 to row 25"
    assert t.celle(4, 11).farver == sb.BESKED, "the help window in the message colours"
    t.tast("ESC")
    t.vent_til(lambda s: HJAELP_TITEL not in "".join(s), 2.0, "the help window to close")
    time.sleep(0.2)
    assert sb.uden_ur_celler(t.celler()) == foer


def test_f1_i_hovedmenuen(t):
    vis_og_forlad(t, "F1")


def test_punkt_3(t):
    vis_og_forlad(t, "3")


Scenarie(test_f1_i_hovedmenuen, test_punkt_3).koer()
