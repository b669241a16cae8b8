"""Group names: a name whose file exists in any letter case (message 9 where
it was typed, the name kept to be edited, the file untouched), names that
must not become paths (refused at the form with message 29) or that begin
with a blank (shown, never saved, no file anywhere), Danish names saved
under their UTF-8 file names, files named in lower case or by an old disk in
code page 865, and ESC in the naming form."""

import os

from harness import Scenarie
import gruppeveje as gv

FINDES = bytes(range(238))  # any bytes: the name check only looks for the file


def test_navnet_findes(t):
    """A name whose file exists is refused where it was typed: the name
    stays for the director to edit, and a free name then goes on as usual;
    the existing file is not touched."""
    sti = os.path.join(t.mappe, "BASIS-1.TUR")
    with open(sti, "wb") as f:
        f.write(FINDES)
    os.utime(sti, (1_000_000_000, 1_000_000_000))

    gv.navngiv(t, "basis-1")
    skaerm = gv.kvitter(t, 9)
    assert skaerm[6][29:36] == "basis-1", "the name stays as typed"
    gv.vent_prompt(t, "gruppenavn")  # the cursor is still on the name
    assert gv.INDSTILLINGSSKAERM not in "".join(t.skaerm())
    gv.udfyld(t, "gruppenavn", "basis-2")
    gv.udfyld(t, "turneringsnavn", "")
    gv.indstillinger(t, "A", 3, "T")
    gv.spillere(t, gv.LILLE_GRUPPE)
    gv.status(t)
    gv.vent_hoved(t, "BASIS-2")

    gv.gem_og_fortsaet(t, "BASIS-2.TUR")
    gv.gem_og_slut(t)
    assert gv.laes(t, "BASIS-1.TUR") == FINDES
    assert os.stat(sti).st_mtime == 1_000_000_000
    assert gv.filer(t) == ["BASIS-1.TUR", "BASIS-2.TUR"]
    assert len(gv.poster(gv.laes(t, "BASIS-2.TUR"))) - 1 == 4


# typed as shown; none of them may name a file: refused at the form itself
USIKRE_NAVNE = ["../X", "A/B", "X.Y", "høst*"]


def test_usikre_navne(t):
    os.mkdir(os.path.join(t.mappe, "A"))  # so that A/B.TUR could be made
    for navn in USIKRE_NAVNE:
        gv.til_startmenu(t)
        t.tast("1")
        gv.vent_paa(t, gv.NAVNESKAERM)
        gv.udfyld(t, "gruppenavn", navn)
        skaerm = gv.kvitter(t, 29)
        assert skaerm[6][29:29 + len(navn)] == navn, "the name stays as typed"
        gv.vent_prompt(t, "gruppenavn")  # the cursor is still on the name
        assert gv.INDSTILLINGSSKAERM not in "".join(t.skaerm())
        t.tast("ESC")
        gv.kvitter(t, 1)
        gv.hovedmenu(t)
        assert gv.filer(t) == [], (navn, gv.filer(t))
        assert os.listdir(os.path.join(t.mappe, "A")) == []

    # a name that begins with a blank is the road of a group never to be saved
    gv.lille_gruppe(t, " BLANK", "usikker")
    gv.vent_hoved(t, " BLANK", "Usikker")
    gv.gruppepunkt(t, 8)
    gv.kvitter(t, 11)
    gv.gruppepunkt(t, 7)
    gv.udskriv_til_disk(t, 1, ".RAT")  # a report of a group without a file name
    t.tast("5")
    gv.slutmenu(t, 1)
    gv.kvitter(t, 11)
    gv.slutmenu(t, 2)
    gv.hovedmenu(t)
    assert gv.filer(t) == [".RAT"], gv.filer(t)
    assert sorted(os.listdir(t.tmp)) == ["arbejde", "kontrol"], os.listdir(t.tmp)


def test_danske_navne(t):
    """HØST-A is named without a word, saved as HØST-A.TUR (UTF-8 on the
    disk), offered by that name in the pick list and loaded back byte for
    byte; its report is HØST-A.RAT."""
    gv.lille_gruppe(t, "høst-a", "høst")
    gv.vent_hoved(t, "HØST-A", "Høst")
    gv.gem_og_fortsaet(t, "HØST-A.TUR")
    gv.gruppepunkt(t, 7)
    gv.udskriv_til_disk(t, 1, "HØST-A.RAT")
    t.tast("5")
    gv.gem_og_slut(t)
    assert gv.filer(t) == ["HØST-A.RAT", "HØST-A.TUR"]
    assert os.listdir(os.fsencode(t.mappe)).count("HØST-A.TUR".encode("utf-8")) == 1
    gemt = gv.laes(t, "HØST-A.TUR")

    navne = gv.hent(t, "HØST-A.TUR")
    assert navne == ["HØST-A.TUR"], navne
    gv.status(t)
    gv.vent_hoved(t, "HØST-A", "Høst")
    gv.gem_og_slut(t)
    assert gv.laes(t, "HØST-A.TUR") == gemt, "loaded and saved again: the same bytes"

    gv.hent(t, "HØST-A.TUR")
    gv.status(t)
    gv.slutmenu(t, 3)
    gv.hovedmenu(t)
    assert gv.filer(t) == []


def lille_gruppefil():
    spillere = [gv.ny_post(navn=n, rating=r, point=1.0) for n, r in (("A", 1500), ("B", 1600), ("C", 1700))]
    return gv.gruppefil("A", "T", 2, 3, "N", spillere, "Gammel")


def test_navnet_findes_i_andre_bogstaver(t):
    """lille.tur on the disk: the name lille is taken (message 9), as on the
    case-blind disks the group files come from."""
    indhold = lille_gruppefil()
    with open(os.path.join(t.mappe, "lille.tur"), "wb") as f:
        f.write(indhold)
    gv.navngiv(t, "lille")
    skaerm = gv.kvitter(t, 9)
    assert skaerm[6][29:34] == "lille", "the name stays as typed"
    gv.vent_prompt(t, "gruppenavn")
    assert gv.INDSTILLINGSSKAERM not in "".join(t.skaerm())
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.hovedmenu(t)
    assert gv.filer(t) == ["lille.tur"]
    assert gv.laes(t, "lille.tur") == indhold


def ny_rating_og_gem(t, gruppenavn, disknavn, nr, rating):
    """The loaded group, shown in the header by its name: a new rating for
    player nr, saved with "Gem gruppe - og fortsæt behandling", which names
    the file as the disk has it, then through the end menu."""
    gv.status(t)
    gv.vent_hoved(t, gruppenavn, "Gammel")
    gv.gruppepunkt(t, 2)
    gv.udfyld(t, "nummer", nr)
    gv.spiller(t, nr, navn=gv.BEHOLD, dato=gv.BEHOLD, rating=rating, point=gv.BEHOLD)
    gv.status(t)
    skaerm = gv.gem_og_fortsaet(t, disknavn)
    assert skaerm[23][3 + len(gv.GEMT_SOM + disknavn)] == " ", skaerm[23]
    gv.gem_og_slut(t)


def test_filer_fra_gamle_diske(t):
    """A file named in lower case, and one whose name an old disk wrote in
    code page 865: the pick list shows both by their letters, the group name
    is upper-cased, and the group is saved back into the file it came from."""
    gammelt_navn = b"GAMMEL\x9d.TUR"  # GAMMELØ.TUR in code page 865
    for navn in (os.path.join(t.mappe, "lille.tur").encode(), os.path.join(os.fsencode(t.mappe), gammelt_navn)):
        with open(navn, "wb") as f:
            f.write(lille_gruppefil())

    navne = gv.hent(t, "lille.tur")
    assert navne == ["GAMMELØ.TUR", "lille.tur"], navne
    ny_rating_og_gem(t, "LILLE", "lille.tur", 1, 1555)
    assert gv.poster(gv.laes(t, "lille.tur"))[1].rating == 1555

    gv.hent(t, "GAMMELØ.TUR")
    ny_rating_og_gem(t, "GAMMELØ", "GAMMELØ.TUR", 2, 1666)
    assert sorted(os.listdir(os.fsencode(t.mappe))) == [gammelt_navn, b"lille.tur"]
    with open(os.path.join(os.fsencode(t.mappe), gammelt_navn), "rb") as f:
        assert gv.poster(f.read())[2].rating == 1666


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


Scenarie(test_navnet_findes, test_usikre_navne, test_danske_navne, test_navnet_findes_i_andre_bogstaver,
         test_filer_fra_gamle_diske, test_esc_i_navneformularen, test_aa_i_navnene).koer()
