"""Group names: a name whose file exists (message 9, the file untouched, the
group goes on unnamed and cannot be saved), names that must not become
paths or that begin with a blank (shown, never saved, no file anywhere),
and ESC in the naming form."""

import os

from harness import Scenarie
import gruppeveje as gv

FINDES = bytes(range(238))  # any bytes: the name check only looks for the file


def test_navnet_findes(t):
    sti = os.path.join(t.mappe, "BASIS-1.TUR")
    with open(sti, "wb") as f:
        f.write(FINDES)
    os.utime(sti, (1_000_000_000, 1_000_000_000))

    gv.navngiv(t, "basis-1")
    gv.kvitter(t, 9)
    gv.vent_paa(t, gv.INDSTILLINGSSKAERM)
    gv.vent_hoved(t, "")  # the name is dropped
    gv.indstillinger(t, "A", 3, "T")
    gv.spillere(t, gv.LILLE_GRUPPE)
    gv.status(t)

    gv.gruppepunkt(t, 8)
    gv.kvitter(t, 11)
    assert gv.markeret_gruppepunkt(t) == 8, "the group menu comes back on the same item"
    gv.slutmenu(t, 1)
    gv.kvitter(t, 11)
    gv.slutmenu(t, 2)
    gv.hovedmenu(t)
    assert gv.laes(t, "BASIS-1.TUR") == FINDES
    assert os.stat(sti).st_mtime == 1_000_000_000
    assert gv.filer(t) == ["BASIS-1.TUR"]


# typed as shown; none of them may name a file
USIKRE_NAVNE = ["../X", "A/B", "X.Y", " BLANK"]


def test_usikre_navne(t):
    os.mkdir(os.path.join(t.mappe, "A"))  # so that A/B.TUR could be made
    for navn in USIKRE_NAVNE:
        gv.lille_gruppe(t, navn, "usikker")
        gv.vent_hoved(t, navn, "Usikker")
        gv.gruppepunkt(t, 8)
        gv.kvitter(t, 11)
        gv.gruppepunkt(t, 7)
        gv.udskriv_til_disk(t, 1, ".RAT")  # a report of a group without a file name
        t.tast("5")
        gv.slutmenu(t, 1)
        gv.kvitter(t, 11)
        gv.slutmenu(t, 2)
        gv.hovedmenu(t)
        assert gv.filer(t) == [".RAT"], (navn, gv.filer(t))
        assert sorted(os.listdir(t.tmp)) == ["arbejde", "kontrol"], (navn, os.listdir(t.tmp))
        assert os.listdir(os.path.join(t.mappe, "A")) == []


def test_esc_i_navneformularen(t):
    gv.til_startmenu(t)
    t.tast("1")
    gv.vent_prompt(t, "gruppenavn")
    t.skriv("esc1")
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.hovedmenu(t)
    gv.vent_hoved(t, "")
    # and from the tournament name too; then the main menu starts a group afresh
    gv.til_startmenu(t)
    t.tast("1")
    gv.udfyld(t, "gruppenavn", "esc2")
    gv.vent_prompt(t, "turneringsnavn")
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.hovedmenu(t)
    gv.vent_hoved(t, "")
    gv.lille_gruppe(t, "esc3")
    gv.gem_og_slut(t)
    assert gv.filer(t) == ["ESC3.TUR"]


def test_aa_i_navnene(t):
    """Å is a letter of code page 865 (143), never the Shift-Tab key of the
    same number: typed into the text fields it stays Å, on the screen and in
    the group file."""
    spillerliste = [dict(navn="ÅSE ØSTERGÅRD", rating=1500, point="1"),
                    dict(navn="åge å", rating=1600, point="1"),
                    dict(navn="c", rating=1700, point="1")]
    gv.ny_gruppe(t, "aa", "ålborg åben", dict(type="A", antal=3, resultattype="T"), spillerliste)
    gv.status(t)
    gv.gruppemenu(t)
    gv.vent_hoved(t, "AA", "Ålborg Åben")
    gv.gem_og_slut(t)
    poster = gv.poster(gv.laes(t, "AA.TUR"))
    assert poster[1].navn == "Åse Østergård" and poster[2].navn == "Åge Å", (poster[1], poster[2])
    assert b"\x8f" + "se".encode("cp865") in gv.laes(t, "AA.TUR")
    assert poster[4].navn == "Ålborg Åben", "the name record carries the tournament name"


Scenarie(test_navnet_findes, test_usikre_navne, test_esc_i_navneformularen, test_aa_i_navnene).koer()
