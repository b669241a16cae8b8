"""F1 in the main menu and item 3 show the help window; without help files
it shows the notice that the help text is missing. Leaving it restores the
screen beneath, character and colour, and the cursor as it was: hidden in
a menu, shown in the field of a form."""

import time

from harness import HJAELP_TITEL, Scenarie, til_hovedmenu
import skaermbillede as sb

MANGLER = "*****  Hjælpetekst mangler  *****"


def vis_og_forlad(t, *taster, forlad="ESC"):
    foer = sb.uden_ur_celler(t.celler())
    markoer = t.markoer()
    t.tast(*taster)
    skaerm = t.vent_paa(MANGLER)
    assert skaerm[4].startswith("┌") and skaerm[24].startswith("└"), "window from row 5 to row 25"
    assert t.celle(4, 11).farver == sb.BESKED, "the help window in the message colours"
    assert not t.markoer()[2], "no cursor in the help window"
    t.tast(forlad)
    t.vent_til(lambda s: HJAELP_TITEL not in "".join(s), 2.0, "the help window to close")
    time.sleep(0.2)
    assert sb.uden_ur_celler(t.celler()) == foer
    efter = t.markoer()
    # a hidden cursor stands wherever the last cell written left it
    assert efter[2] == markoer[2] and (not efter[2] or efter == markoer), f"the cursor {efter}, before {markoer}"


def test_f1_i_hovedmenuen(t):
    til_hovedmenu(t)
    assert not t.markoer()[2], "the menu hides the cursor"
    vis_og_forlad(t, "F1")
    vis_og_forlad(t, "F1", forlad="End")


def test_punkt_3(t):
    til_hovedmenu(t)
    vis_og_forlad(t, "3")


def test_f1_i_en_formular(t):
    til_hovedmenu(t)
    t.tast("2")
    t.vent_til(lambda s: t.markoer()[2], 2.0, "the form's cursor")
    t.rolig()
    vis_og_forlad(t, "F1", forlad="End")
    assert t.markoer()[2], "the field's cursor shows again"


Scenarie(test_f1_i_hovedmenuen, test_punkt_3, test_f1_i_en_formular).koer()
