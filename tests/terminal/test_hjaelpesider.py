"""Paging the help: the preface at start-up with PgDn and PgUp offered where
there is a page to go to, other keys redrawing the page, ESC and End leaving;
the help files of the installed program found when the working folder has
none (the working folder first); a damaged index giving the notice; and a
help file with a wrong header ending the program with its error report;
F1 in a menu (no beep) and in form table 7 (the beep after the help)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from harness import HJAELP_TITEL, Scenarie, Terminal, lyt_efter_klokken, til_hovedmenu
import skaermbillede as sb

PROGRAM = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else ""
BYG = os.path.dirname(PROGRAM)
SKRIVER = os.path.join(BYG, "tools", "hjaelpeskriver")
MANGLER = "                    *****  Hjælpetekst mangler  *****"
FREM = " Blad frem=PgDn "
TILBAGE = " Blad tilbage=PgUp "
AFSLUT = " Afslut hjælp=End "


def hjaelpefiler(emner):
    """KORNMOD.DAT and KORNMOD.IDX written by the help-file writer from
    {topic: [page, ...]}, each page a list of lines."""
    with tempfile.TemporaryDirectory() as mappe:
        kilde = os.path.join(mappe, "tekster")
        os.mkdir(kilde)
        for emne, sider in emner.items():
            with open(os.path.join(kilde, emne + ".txt"), "w", encoding="utf-8") as f:
                f.write("%%\n".join("".join(l + "\n" for l in side) for side in sider))
        subprocess.run([SKRIVER, kilde, mappe], check=True)
        return {navn: open(os.path.join(mappe, navn), "rb").read() for navn in ("KORNMOD.DAT", "KORNMOD.IDX")}


def forord_side(n):
    return [f"Forord side {n}", "", f"Tekst på side {n} med æ, ø og å"]


TRE_SIDER = {"Forord": [forord_side(1), forord_side(2), forord_side(3)], "M-Hoved": [["Hovedmenuen"]],
             "Ind-To-Rat": [["To spilleres ratingtal"]]}


def uden_ur(skaerm):
    return [sb.uden_ur(linje, y) for y, linje in enumerate(skaerm, start=1)]


def bund(t):
    return t.linje(25)


def vis_side(t, n):
    """Waits for page n of the test preface to be drawn whole; returns the screen."""
    t.vent_paa(f"Forord side {n}", y=7)
    return t.rolig()


def tilbydes(t, tekst, x):
    return t.tekst(x, 25, len(tekst)) == tekst


def test_forordet_bladres(t):
    s = vis_side(t, 1)
    assert s[4][0] == "┌" and s[4][79] == "┐" and s[24][0] == "└", "window (1,5)-(80,25), single line"
    assert s[4][2:23] == " Hjælp / beskrivelse ", s[4]
    assert t.tekst(4, 9, 31) == "Tekst på side 1 med æ, ø og å  "[:31]
    assert t.celle(4, 7).farver == sb.BESKED and t.celle(40, 15).farver == sb.BESKED
    assert tilbydes(t, AFSLUT, 51)
    assert tilbydes(t, FREM, 12) and TILBAGE not in bund(t), bund(t)
    assert not t.markoer()[2], "the cursor is hidden"

    t.tast("PgUp")  # no page before the first: the same page again
    time.sleep(0.3)
    vis_side(t, 1)
    assert tilbydes(t, FREM, 12) and TILBAGE not in bund(t)

    t.tast("PgDn")
    vis_side(t, 2)
    assert tilbydes(t, FREM, 12) and tilbydes(t, TILBAGE, 30), bund(t)

    t.tast("PgDn")
    vis_side(t, 3)
    assert tilbydes(t, TILBAGE, 30) and FREM not in bund(t), bund(t)

    for tast in ("PgDn", "x", "Enter", "F1"):  # the same page again
        t.tast(tast)
        time.sleep(0.3)
        vis_side(t, 3)
        assert tilbydes(t, TILBAGE, 30) and FREM not in bund(t), (tast, bund(t))

    t.tast("PgUp")
    vis_side(t, 2)
    assert tilbydes(t, FREM, 12) and tilbydes(t, TILBAGE, 30)

    t.tast("ESC")
    s = til_hovedmenu(t)
    assert HJAELP_TITEL not in "".join(s)

    # F1 in the main menu shows its own topic and leaves the menu as it was
    t.tast("F1")
    t.vent_paa("Hovedmenuen", y=7)
    t.rolig()
    assert FREM not in bund(t) and TILBAGE not in bund(t)
    t.tast("ESC")
    assert uden_ur(til_hovedmenu(t)) == uden_ur(s)

    # item 3 shows the preface again from its first page; End leaves it
    t.tast("3")
    vis_side(t, 1)
    t.tast("End")
    t.vent_til(lambda s: HJAELP_TITEL not in "".join(s), 2.0, "the help window to close")
    assert "U d v æ l g" in "".join(t.rolig())


def test_f1_i_menu_og_formular(t):
    ringet = lyt_efter_klokken(t)
    til_hovedmenu(t)
    t.tast("F1")  # a menu shows its help and ignores the key otherwise
    t.vent_paa("Hovedmenuen", y=7)
    t.tast("ESC")
    til_hovedmenu(t)
    assert not ringet(), "F1 in a menu does not beep"

    t.tast("2")  # the two-player screen, form table 7
    t.vent_paa("1. spillers rating", y=23)
    t.rolig()
    t.tast("F1")
    t.vent_paa("To spilleres ratingtal", y=7)
    assert not ringet(0.3), "the beep comes after the help"
    t.tast("End")
    t.vent_til(lambda s: HJAELP_TITEL not in "".join(s), 2.0, "the help window to close")
    assert ringet(), "table 7 passes F1 on, and the form service beeps at it"
    assert "1. spillers rating" in t.rolig()[22], "back in the form, on its first field"


def test_ingen_hjaelpefiler(t):
    t.vent_paa(MANGLER, y=11)
    s = t.rolig()
    assert s[10] == "│  " + MANGLER.ljust(76) + "│", repr(s[10])
    assert FREM not in bund(t) and TILBAGE not in bund(t), bund(t)
    assert tilbydes(t, AFSLUT, 51)
    t.tast("PgDn")
    time.sleep(0.3)
    assert MANGLER in t.rolig()[10]
    t.tast("End")
    til_hovedmenu(t)
    assert HJAELP_TITEL not in "".join(t.skaerm())


def installeret(rod, hjaelp):
    """The program laid out as an install puts it: bin/ and share/ratingberegning/."""
    os.makedirs(os.path.join(rod, "bin"))
    os.makedirs(os.path.join(rod, "share", "ratingberegning"))
    program = os.path.join(rod, "bin", "ratingberegning")
    shutil.copy2(PROGRAM, program)
    for navn, indhold in hjaelp.items():
        with open(os.path.join(rod, "share", "ratingberegning", navn), "wb") as f:
            f.write(indhold)
    return program


def test_installerede_hjaelpefiler(t):
    t.luk()
    installerede = hjaelpefiler({"Forord": [["Den installerede hjælp"]]})
    with tempfile.TemporaryDirectory() as rod:
        program = installeret(rod, installerede)
        with Terminal(program) as t2:  # an empty working folder
            t2.vent_paa("Den installerede hjælp", y=7, frist=10.0)
        with Terminal(program, filer=HJAELP) as t2:  # the working folder comes first
            vis_side(t2, 1)
            assert "Den installerede hjælp" not in "".join(t2.skaerm())


def test_beskadiget_indeks(t):
    t.vent_paa(MANGLER, y=11)
    t.tast("ESC")
    til_hovedmenu(t)


def test_forkert_postlaengde(t):
    t.vent_paa("Fejl nr. 110 i KORNMOD.IDX, post 0")
    t.vent_paa("Tryk på en vilkårlig tast")
    t.tast("x")
    assert t.slutstatus() == 110
    assert t.terminal_gendannet()
    rapport = open(os.path.join(t.mappe, "HJAELP.FEJ"), "rb").read().decode("cp865")
    assert "KORNMOD.IDX" in rapport and "Post: 0" in rapport and "Fejlnummer: 110" in rapport, rapport


def med_filer(funktion, filer):
    funktion.terminal_valg = {"filer": filer}


if PROGRAM:
    HJAELP = hjaelpefiler(TRE_SIDER)
    idx = bytearray(HJAELP["KORNMOD.IDX"])
    rod = int.from_bytes(idx[8:12], "little")
    # the one page refers to itself, and page 1 of the preface is sought along that reference
    side = rod * 1601
    cyklus = bytearray(idx)
    cyklus[side + 1: side + 5] = rod.to_bytes(4, "little")
    cyklus[side + 5 + 4: side + 5 + 8] = rod.to_bytes(4, "little")
    cyklus[side + 5 + 9: side + 5 + 21] = b"FORORD    00"
    forkert = bytearray(idx)
    forkert[12:14] = (1600).to_bytes(2, "little")
    med_filer(test_forordet_bladres, HJAELP)
    med_filer(test_f1_i_menu_og_formular, HJAELP)
    med_filer(test_beskadiget_indeks, {**HJAELP, "KORNMOD.IDX": bytes(cyklus)})
    med_filer(test_forkert_postlaengde, {**HJAELP, "KORNMOD.IDX": bytes(forkert)})

Scenarie(test_forordet_bladres, test_f1_i_menu_og_formular, test_ingen_hjaelpefiler, test_installerede_hjaelpefiler,
         test_beskadiget_indeks, test_forkert_postlaengde).koer()
