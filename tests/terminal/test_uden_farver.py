"""Terminals without colours (TERM=vt220, vt100): the chosen menu item, the
active field of a form and the chosen player of the rating list's look-up
stand out in reverse video, and nothing else does; on a colour terminal the
colours alone show them."""

import os
import subprocess

from harness import Scenarie, med, til_hovedmenu
import gruppeveje as gv
import skaermbillede as sb

# the main menu's items run across its window, 43 cells from column 19
MENUBREDDE = 43


def _omvendte_raekker(t):
    """Each row holding reverse video cells: (row, first column, count)."""
    ud = []
    for y, raekke in enumerate(t.celler(), start=1):
        xs = [x for x, c in enumerate(raekke, start=1) if c.omvendt]
        if xs:
            ud.append((y, xs[0], len(xs)))
    return ud


def _menupunkt(nummer):
    return (sb.HOVEDMENU_Y + nummer - 1, sb.HOVEDMENU_X, MENUBREDDE)


def _fremhaevet_uden_farver(t):
    til_hovedmenu(t)
    assert _omvendte_raekker(t) == [_menupunkt(1)], _omvendte_raekker(t)
    t.tast("Down")
    t.vent_til(lambda s: _omvendte_raekker(t) == [_menupunkt(2)], 2.0, "item 2 in reverse video")
    t.tast("Enter")
    t.vent_paa("Find forventet score for to spilleres ratingtal")
    t.vent_til(lambda s: t.markoer()[2], 2.0, "the form's cursor")
    t.rolig()
    x, y, _ = t.markoer()
    assert _omvendte_raekker(t) == [(y, x, 4)], f"the first rating field, 4 cells at the cursor: {_omvendte_raekker(t)}"
    t.skriv("1800")
    t.tast("Enter")
    t.vent_til(lambda s: t.markoer()[0] > x, 2.0, "the second field")
    t.rolig()
    x2, _, _ = t.markoer()
    assert _omvendte_raekker(t) == [(y, x2, 4)], f"only the second field now: {_omvendte_raekker(t)}"


@med(term="vt220")
def test_vt220(t):
    _fremhaevet_uden_farver(t)


@med(term="vt100")
def test_vt100(t):
    _fremhaevet_uden_farver(t)


def _omvendt(t, y, x, laengde):
    return all(c.omvendt for c in t.celler()[y - 1][x - 1 : x - 1 + laengde])


@med(term="vt220")
def test_valgt_i_ratinglisten(t):
    liste = os.path.join(t.tmp, "liste.csv")
    with open(liste, "w", encoding="utf-8") as f:
        f.write("Medlemsnummer;Navn;Fødselsdato;Klub;Rating;FIDE-ID\n"
                "500245;Åse Lykkegård;29.02.1964;Tårnet;1702;\n"
                "500246;Bo Lykke;1971;Tårnet;1450;\n")
    k = subprocess.run([t.program, "--indlaes-ratingliste", liste], env={**os.environ, "RATING_LISTE": t.ratingliste},
                       capture_output=True, text=True)
    assert k.returncode == 0, k.stderr
    gv.navngiv(t, "liste1", "forår")
    gv.indstillinger(t, "A", 4, "E", korrektion="N")
    gv.vent_spiller(t, 1)
    gv.vent_prompt(t, "navn")
    t.tast("F2")
    t.skriv("lykke")
    skaerm = t.vent_til(lambda s: "Åse Lykkegård" in s[7] and "Bo Lykke" in s[8], gv.FRIST, "both players")
    x = skaerm[7].index("Åse") + 1
    t.rolig()
    assert _omvendt(t, 8, x, 13) and not _omvendt(t, 9, x, 8), "the first player chosen"
    t.tast("Down")
    t.vent_til(lambda s: _omvendt(t, 9, x, 8) and not _omvendt(t, 8, x, 13), 2.0, "the second player chosen")


def test_farveterminal(t):
    til_hovedmenu(t)
    assert sb.markeret_punkt(t) == 1
    assert _omvendte_raekker(t) == [], "colours alone show the chosen item"


Scenarie(test_vt220, test_vt100, test_valgt_i_ratinglisten, test_farveterminal).koer()
