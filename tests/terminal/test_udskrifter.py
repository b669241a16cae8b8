"""The reports of a loaded group from the print menu: each report to disk
with the notice naming its file, a second report replacing the first, ESC
in the destination menu leaving the files as they were, the rating list on
screen page by page (and with the real new ratings again after the round
table and the Monrad table), the refusals 12 to 15, the printer named by
RATING_PRINTER getting the bytes of the disk file, and no printer at all."""

import os
import re

from harness import Scenarie, med
import gruppeveje as gv

# the scenarios that want a printer name it themselves
os.environ.pop("RATING_PRINTER", None)

NAVNE = ["Søren Østergård", "Anne-Mette Hansen", "Ole Bæk", "Per Ås"]
RATINGS = [1850, 1720, 1600, 1480]
TURNERING = "DM i skak"

# all-vs-all of 4 as the schedule pairs it: (white, black, white's result)
RUNDER_A = {1: [(1, 4, "1"), (2, 3, "½")], 2: [(1, 2, "½"), (4, 3, "0")], 3: [(2, 4, "+"), (3, 1, "0")]}
# Monrad of 4, the second and last round paired and not yet played
RUNDER_M = {1: [(1, 2, "1"), (3, 4, "½")], 2: [(1, 3, ""), (4, 2, "")]}


def gruppe(type, resultattype, runder):
    spil = gv.spil_pr_spiller(len(NAVNE), runder)
    poster = [gv.ny_post(navn, rating, runder=spil[nr]) for nr, (navn, rating) in enumerate(zip(NAVNE, RATINGS), 1)]
    partier = len(NAVNE) - 1 if type == "A" else len(runder)
    return gv.gruppefil(type, resultattype, partier, len(runder), "N", poster, TURNERING)


ALLE_MOD_ALLE = gruppe("A", "E", RUNDER_A)
MONRAD = gruppe("M", "E", RUNDER_M)
GRUPPER = {"HOLD1.TUR": ALLE_MOD_ALLE, "HOLD2.TUR": MONRAD}

RATINGLISTE = "Kvadratforbundet - Ratingberegning"
RUNDETABEL = "Kvadratforbundet - Ratingtabel"
MONRADTABEL = 'Kvadratforbundet - Monrad "Sidste runde tabel"'
GAMMEL = b"en gammel liste\r\n"

DATO = re.compile(rb"[ 1-3]\d\.[01]\d\.\d{4}")
KLOKKE = re.compile(rb"[12]?\d:[0-5]\d:[0-5]\d")


def hent_gruppe(t, filnavn):
    """Loads the group and waits for the group menu."""
    gv.hent(t, filnavn)
    gv.status(t)
    gv.gruppemenu(t)


def linjer(indhold):
    """The lines of a report: every line ends with CR LF, the last one too."""
    assert indhold.endswith(b"\r\n"), indhold[-20:]
    assert indhold.count(b"\n") == indhold.count(b"\r\n"), "a line feed without its carriage return"
    return indhold[:-2].split(b"\r\n")


def er_rapport(indhold, titel, gruppenavn):
    """The page header of a report, its line ends and its code page; returns its lines."""
    ud = linjer(indhold)
    forspil = titel.encode("cp865").ljust(68) + b"d."
    assert ud[0].startswith(forspil) and DATO.fullmatch(ud[0][len(forspil):]), ud[0]
    assert ud[1].startswith(b" " * 67 + b"kl.") and KLOKKE.fullmatch(ud[1][70:]), ud[1]
    assert ud[2] == f"Gruppe: {TURNERING} / {gruppenavn}".encode("cp865"), ud[2]
    assert ud[3] == b"" and ud[-1] == b"\x0c", "a page break ends the report"
    assert b"\xc3" not in indhold, "code page 865, not UTF-8"
    return ud


def cp865(tekst):
    return tekst.encode("cp865")


def nye_ratinger_i_listen(indhold):
    """Player number -> new rating, from the data lines of the printed list."""
    return {int(l[0:3]): int(l[51:55]) for l in linjer(indhold) if l[8:9] == b"/" and l[28:29] == b"/"}


def nye_ratinger_paa_skaermen(sider):
    """Player number -> new rating, from the data rows of the screen list."""
    return {int(l[3:6]): int(l[52:56]) for side in sider for l in side[7:21] if l[13] == "/" and l[30] == "/"}


def skaermlisten(t):
    """Group menu item 6: the pages of the rating list on screen."""
    gv.gruppepunkt(t, 6)
    return gv.ratingliste_igennem(t)


def fil_status(t, navn):
    """The bytes and the modification time of a file in the working folder, or None."""
    sti = os.path.join(t.mappe, navn)
    return (gv.laes(t, navn), os.stat(sti).st_mtime_ns) if os.path.exists(sti) else None


@med(filer={**GRUPPER, "HOLD1.RAT": GAMMEL * 500})
def test_rapporterne_til_disk(t):
    hent_gruppe(t, "HOLD1.TUR")
    foer = skaermlisten(t)
    gv.gruppepunkt(t, 7)

    skaerm = gv.udskriv_til_disk(t, 1, "HOLD1.RAT")
    assert skaerm[5][3:].startswith("Der udfærdiges nu en liste for den indtastede gruppe."), skaerm[5]
    assert skaerm[7][3:].startswith("Listen placeres på disk/diskette, hvorfra den kan overføres til et tekst-")
    assert skaerm[8][3:].startswith("behandlingsprogram eller f. eks. udskrives med DOS-kommandoen PRINT")
    assert skaerm[11][3:].startswith("Listen har fået navnet: HOLD1.RAT"), skaerm[11]
    liste = gv.laes(t, "HOLD1.RAT")
    ud = er_rapport(liste, RATINGLISTE, "HOLD1")
    assert GAMMEL not in liste, "the old file is replaced, not written over"
    assert ud[5] == cp865(" Nr Points af    før   t/rating score       vækst  efter  didat            ring"), ud[5]
    assert ud[7] == cp865("    Søren Østergård") and ud[11] == cp865("    Anne-Mette Hansen"), ud[7:12]
    assert ud[9] == cp865("      4)1  2)½  3(1  "), ud[9]
    assert nye_ratinger_i_listen(liste) == nye_ratinger_paa_skaermen(foer)

    gv.udskriv_til_disk(t, 1, "HOLD1.RAT")
    igen = gv.laes(t, "HOLD1.RAT")
    assert gv.uden_tid(igen) == gv.uden_tid(liste), "the second list replaces the first"

    gv.udskriv_til_disk(t, 2, "HOLD1.TAB")
    tabel = er_rapport(gv.laes(t, "HOLD1.TAB"), RUNDETABEL, "HOLD1")
    assert tabel[7] == cp865(" 1  Søren Østergård".ljust(47) + "1850      2.40"), tabel[7]
    assert cp865(" 1. runde: 1-4  2-3 ") in tabel and cp865(" 3.   -  : 2-4  3-1 ") in tabel
    assert cp865("        SøØs  AnHa  OlBæ  PeÅs") in tabel
    sidste_raekke = next(l for l in tabel if l.startswith(b" 3.0   "))
    hvis = [int(sidste_raekke[8 + 6 * i:12 + 6 * i]) for i in range(4)]

    skaerm = gv.udskriv_til_disk(t, 4, "HOLD1.RND")
    assert "Listen har fået navnet: HOLD1.RND" in skaerm[11]
    kort = linjer(gv.laes(t, "HOLD1.RND"))
    assert kort[:4] == [cp865(f"   Gruppe: {TURNERING} / HOLD1"), b"", cp865("   Nr ...:  1 Søren Østergård"),
                        b"   Rating: 1850"], kort[:4]
    assert kort[8] == cp865("Points ialt:   1  1½  2½"), kort[8]

    # ESC in the destination menu: message 1, and no file is made or touched
    os.remove(os.path.join(t.mappe, "HOLD1.RND"))
    foer_esc = {navn: fil_status(t, navn) for navn in ("HOLD1.RAT", "HOLD1.TAB", "HOLD1.RND")}
    for punkt in (1, 2, 4):
        gv.vent_menu(t, gv.UDSKRIFTSMENU)
        t.tast(str(punkt))
        gv.vent_menu(t, gv.PRINTVALGMENU)
        t.tast("ESC")
        gv.kvitter(t, 1)
        gv.udskriftsmenu_igen(t)
        assert {navn: fil_status(t, navn) for navn in foer_esc} == foer_esc, punkt
    t.tast("5")

    # the round table's what-if rows are gone again: the real new ratings
    efter = skaermlisten(t)
    assert nye_ratinger_paa_skaermen(efter) == nye_ratinger_paa_skaermen(foer)
    assert list(nye_ratinger_paa_skaermen(efter).values()) != hvis
    assert [s[5:21] for s in efter] == [s[5:21] for s in foer]


@med(filer=GRUPPER)
def test_monradtabellen(t):
    hent_gruppe(t, "HOLD2.TUR")
    foer = skaermlisten(t)
    gv.gruppepunkt(t, 7)
    skaerm = gv.udskriv_til_disk(t, 3, "HOLD2.TAB")
    assert "Listen har fået navnet: HOLD2.TAB" in skaerm[11]
    tabel = er_rapport(gv.laes(t, "HOLD2.TAB"), MONRADTABEL, "HOLD2")
    assert tabel[4].endswith(b"  ** Rating ved ***") and tabel[5].endswith(b"  tab remis gevinst"), tabel[4:6]
    spiller = {int(l[0:2]): l for l in tabel[7:] if l[:2].strip().isdigit()}
    assert sorted(spiller) == [1, 2, 3, 4]
    assert spiller[1].startswith(cp865(" 1 Søren Østergård".ljust(43) + "1850")), spiller[1]
    assert [int(spiller[nr][50:53]) for nr in (1, 2, 3, 4)] == [3, 4, 1, 2], "the last round's opponents"
    t.tast("5")
    efter = skaermlisten(t)
    assert [s[5:21] for s in efter] == [s[5:21] for s in foer], "the real values again after the table"


@med(filer=GRUPPER)
def test_skaermlisten_bladres(t):
    hent_gruppe(t, "HOLD1.TUR")
    sider = skaermlisten(t)
    assert len(sider) == 2, "three players to a page; the last page waits too"
    for side in sider:
        assert side[23][3:].startswith(gv.MEDDELELSER[27])
        assert side[5][2:39] == "     Turnering Rating  Resultat Forv."
        assert side[5][39:78] == "Bonus Til- Rating  Kan Korrektion Place"
        assert side[6][2:39] == "  Nr Points af    før  t/rating score"
        assert side[6][39:77] == "     vækst  efter didat           ring"
    # a name row stands at column 8 right above its data row
    navne = [[side[y][7:47].rstrip() for y in range(7, 20) if side[y + 1][13] == "/" and side[y + 1][30] == "/"]
             for side in sider]
    assert navne == [NAVNE[:3], NAVNE[3:]], navne
    assert sider[0][8][3:15] == "  1    2.5/3", sider[0][8]
    assert sider[0][9][7:25] == "4)1  2)½  3(1     ", sider[0][9]
    assert sider[1][7][7:13] == "Per Ås" and sider[1][8][3:6] == "  4"
    assert all(not l.strip(" ║") for l in sider[1][10:21]), "nothing after the last player"
    assert gv.markeret_gruppepunkt(t) == 6


@med(filer=GRUPPER)
def test_afvisninger_i_udskriftsmenuen(t):
    def enkelt_spiller(t):
        gv.navngiv(t, "", "")
        gv.indstillinger(t, "E", runder=2)
        gv.spiller(t, 1, navn="x", rating=1500, point="1", ratings=[1600, 1700])
        gv.status(t)

    veje = [
        (lambda t: hent_gruppe(t, "HOLD2.TUR"), 2, 12),  # round table of a Monrad group
        (lambda t: hent_gruppe(t, "HOLD1.TUR"), 3, 13),  # Monrad table of an all-vs-all group
        (lambda t: gv.lille_gruppe(t, ""), 4, 14),  # round cards with total points
        (enkelt_spiller, 4, 15),  # round cards of a single player
    ]
    for start, punkt, nr in veje:
        start(t)
        foer = gv.filer(t)
        gv.gruppepunkt(t, 7)
        gv.vent_menu(t, gv.UDSKRIFTSMENU)
        t.tast(str(punkt))
        skaerm = gv.kvitter(t, nr)
        assert gv.PRINTVALGMENU not in "".join(skaerm), "refused before the destination is asked"
        assert gv.markeret_menupunkt(t, gv.UDSKRIFTSMENU) == 1
        assert gv.filer(t) == foer, (nr, gv.filer(t))
        t.tast("5")
        gv.slutmenu(t, 2)
        gv.hovedmenu(t)


@med(filer=GRUPPER, miljoe={"RATING_PRINTER": "./printer.txt"})
def test_printeren_faar_de_samme_bytes(t):
    for gruppefil, punkter in (("HOLD1.TUR", ((1, "HOLD1.RAT"), (2, "HOLD1.TAB"), (4, "HOLD1.RND"))),
                               ("HOLD2.TUR", ((3, "HOLD2.TAB"),))):
        hent_gruppe(t, gruppefil)
        gv.gruppepunkt(t, 7)
        for punkt, filnavn in punkter:
            if os.path.exists(os.path.join(t.mappe, "printer.txt")):
                os.remove(os.path.join(t.mappe, "printer.txt"))
            gv.udskriv_til_printer(t, punkt)
            printet = gv.laes(t, "printer.txt")
            assert not os.path.exists(os.path.join(t.mappe, filnavn)), "the printer writes no report file"
            gv.udskriv_til_disk(t, punkt, filnavn)
            paa_disk = gv.laes(t, filnavn)
            assert gv.uden_tid(printet) == gv.uden_tid(paa_disk), filnavn
        t.tast("5")
        gv.slutmenu(t, 2)
        gv.hovedmenu(t)


@med(filer=GRUPPER, miljoe={"FALSK_STI": gv.falsk_sti()})
def test_ingen_printer(t):
    hent_gruppe(t, "HOLD1.TUR")
    foer = gv.filer(t)
    gv.gruppepunkt(t, 7)
    for punkt in (1, 4):
        gv.vent_menu(t, gv.UDSKRIFTSMENU)
        t.tast(str(punkt))
        gv.vent_menu(t, gv.PRINTVALGMENU)
        t.tast("1")
        skaerm = gv.meddelelse(t, 26)
        assert skaerm[22][3:].startswith("Ingen printer: printsystemet CUPS svarer ikke"), skaerm[22]
        t.tast(gv.KVITTERINGSTAST)
        skaerm = t.rolig()
        assert skaerm[23][3:].startswith(gv.MEDDELELSER[26]), "still no printer: message 26 again"
        assert "Listen har fået navnet" not in "".join(skaerm)
        t.tast("ESC")
        gv.kvitter(t, 1)
        gv.udskriftsmenu_igen(t)
        assert gv.filer(t) == foer, gv.filer(t)


Scenarie(test_rapporterne_til_disk, test_monradtabellen, test_skaermlisten_bladres, test_afvisninger_i_udskriftsmenuen,
         test_printeren_faar_de_samme_bytes, test_ingen_printer, program=gv.med_falsk_sti).koer()
