"""All-vs-all groups from the keyboard to the disk and back: a group of 4
created, named, every round's results typed, saved, found in the pick list,
loaded and saved again unchanged; and a double all-vs-all group of 3."""

from harness import Scenarie
import gruppeveje as gv

SPILLERE_4 = [
    dict(navn="OLE VAN DER BERG", dato="050361", rating=1850),
    dict(navn="anne-mette hansen", dato="290260", rating=1720),
    dict(navn="søren østergård", dato="", rating=1600),
    dict(navn="Per Olsen", dato="310561", rating=1480),
]
NAVNE_4 = ["Ole van der Berg", "Anne-Mette Hansen", "Søren Østergård", "Per Olsen"]

# The schedule of 4 players, game by game in the order the round screen
# walks through it (white, black, white's result typed).
RUNDER_4 = {
    1: [(1, 4, "1"), (2, 3, "5")],
    2: [(1, 2, "½"), (4, 3, "0")],
    3: [(2, 4, "+"), (3, 1, "0")],
}
# per player and round: (opponent, result, colour) as the file must hold them
FORVENTET_4 = {
    1: {1: (4, "1", "H"), 2: (2, "½", "H"), 3: (3, "1", "S")},
    2: {1: (3, "½", "H"), 2: (1, "½", "S"), 3: (4, "+", "H")},
    3: {1: (2, "½", "S"), 2: (4, "1", "S"), 3: (1, "0", "H")},
    4: {1: (1, "0", "S"), 2: (3, "0", "H"), 3: (2, "-", "S")},
}
POINT_4 = {1: 2.5, 2: 2.0, 3: 1.5, 4: 0.0}


def test_alle_mod_alle_fire_spillere(t):
    ingen_gruppe = bytes(2 * 238)  # records of no group type
    with open(f"{t.mappe}/AAA.TUR", "wb") as f:
        f.write(ingen_gruppe)
    for i in range(1, 13):  # enough to fill the pick list and more
        with open(f"{t.mappe}/G{i:02}.TUR", "wb") as f:
            f.write(ingen_gruppe)
    with open(f"{t.mappe}/zz.tur", "wb") as f:
        f.write(b"")
    with open(f"{t.mappe}/noter.txt", "wb") as f:
        f.write(b"not offered")

    gv.navngiv(t, "basis-1", "himmerlandsturneringen 93")
    gv.vent_hoved(t, "BASIS-1", "Himmerlandsturneringen 93")
    gv.indstillinger(t, "a", 4, "e", korrektion=gv.BEHOLD)
    gv.spillere(t, SPILLERE_4)
    assert gv.status(t) == {"type": "Alle / alle gruppe", "resultattype": "Enkeltresultater",
                            "deltagere": "  4", "runder": "  3", "mulige": "  6",
                            "registrerede": "  0.0", "ikke_ratede": "  0", "ratede": "  0.0"}

    gv.gruppepunkt(t, 5)
    gv.vent_paa(t, gv.RUNDESKAERM)
    for runde, partier in RUNDER_4.items():
        gv.alle_mod_alle_runde(t, runde, partier, efter="slut" if runde == 3 else "ny runde")
    efter = gv.status(t)
    assert (efter["registrerede"], efter["ikke_ratede"], efter["ratede"]) == ("  6.0", "  1", "  5.0"), efter

    # a later visit: round 3's list; round 1's games come up with their
    # stored results, and after the last game the first comes again; ESC
    # ends the screen, the games stay
    gv.gruppepunkt(t, 5)
    gv.udfyld(t, "rundenr", 3)
    skaerm = t.vent_til(lambda s: s[14][5:14] == " 2-4  +--", gv.FRIST, "round 3's list")
    assert skaerm[15][5:14] == " 3-1  0-1", skaerm[15]
    t.tast("Enter", "Enter")
    gv.vent_paa(t, gv.RESULTATMENU)
    t.tast("2")
    gv.udfyld(t, "rundenr", 1)
    for i, (hvid, sort, resultater) in enumerate(((1, 4, ("1", "0")), (2, 3, ("½", "½")), (1, 4, ("1", "0")))):
        skaerm = gv.vent_par(t, hvid, sort)
        assert (skaerm[8][19], skaerm[11][19]) == resultater, (hvid, sort, skaerm[8], skaerm[11])
        if i < 2:
            t.tast("Enter", "Enter")  # stored again as they stand
            gv.vent_paa(t, gv.RESULTATMENU)
            t.tast("1")
    t.tast("ESC")
    gv.kvitter(t, 1)
    assert gv.status(t)["registrerede"] == "  6.0"

    gv.gem_og_slut(t)
    # no group in the header once the group has ended; the tournament name stays for the next
    gv.vent_hoved(t, "", "Himmerlandsturneringen 93")
    foerste = gv.laes(t, "BASIS-1.TUR")
    assert len(foerste) == 5 * 238
    p = gv.poster(foerste)
    for nr in range(1, 5):
        post = p[nr]
        assert (post.type, post.resultattype, post.partier, post.runder, post.korrektion) == ("A", "E", 3, 3, "J")
        assert post.navn == NAVNE_4[nr - 1]
        for runde, (modstander, resultat, farve) in FORVENTET_4[nr].items():
            assert (post.modstander[runde], post.resultat[runde], post.farve[runde]) == (modstander, resultat, farve), \
                f"player {nr} round {runde}: {post}"
        assert post.point == POINT_4[nr], (nr, post.point)
    assert (p[1].foedselsdato, p[1].rating, p[2].foedselsdato, p[3].foedselsdato) == (50361, 1850, 290260, 0)
    assert "Søren Østergård".encode("cp865") in foerste
    # the name record: player 4's record with the tournament name in its name field
    navn = "Himmerlandsturneringen 93"
    assert p[5].navn == navn
    assert p[5].b[:8] == p[4].b[:8] and p[5].b[9 + len(navn):] == p[4].b[9 + len(navn):]

    # the pick list left by ESC, and a file that is no group: message 10,
    # back in the main menu, nothing changed on disk
    gv.til_startmenu(t)
    t.tast("2")
    gv.vent_paa(t, gv.VALGLISTE)
    t.tast("ESC")
    gv.kvitter(t, 10)
    gv.hovedmenu(t)
    navne = gv.hent(t, "AAA.TUR")
    assert navne == ["AAA.TUR", "BASIS-1.TUR"] + [f"G{i:02}.TUR" for i in range(1, 11)], navne
    gv.kvitter(t, 10)
    gv.hovedmenu(t)
    assert gv.laes(t, "AAA.TUR") == ingen_gruppe
    # the last file, a page further down, any letter case: a file without records
    gv.til_startmenu(t)
    t.tast("2")
    gv.vent_paa(t, gv.VALGLISTE)
    t.tast("PgDn", "PgDn")
    t.vent_til(lambda s: gv.markeret_i_valgliste(t) == "zz.tur", gv.FRIST, "zz.tur highlighted")
    t.tast("Enter")
    gv.kvitter(t, 10)
    gv.hovedmenu(t)
    assert gv.laes(t, "zz.tur") == b""

    gv.hent(t, "BASIS-1.TUR")
    assert gv.status(t) == efter, "the loaded group counts as the saved one did"
    gv.vent_hoved(t, "BASIS-1", navn)
    gv.gem_og_slut(t)
    assert gv.laes(t, "BASIS-1.TUR") == foerste, "loaded and saved again: the same bytes"
    assert gv.filer(t) == ["AAA.TUR", "BASIS-1.TUR"] + [f"G{i:02}.TUR" for i in range(1, 13)] + ["noter.txt", "zz.tur"]


# Double all-vs-all of 3: one game a round, the second cycle with the
# colours reversed.
RUNDER_D = {
    1: [(2, 3, "1")],
    2: [(1, 2, "0")],
    3: [(3, 1, "5")],
    4: [(3, 2, "1")],
    5: [(2, 1, "-", "-")],  # lost by both
    6: [(1, 3, "1")],
}


def test_dobbelt_alle_mod_alle(t):
    gv.navngiv(t, "dobbelt", "")
    gv.indstillinger(t, "D", 3, "E", korrektion="n")
    gv.spillere(t, [dict(navn="a", rating=1500), dict(navn="b", rating=1600), dict(navn="c", rating=1700)])
    assert gv.status(t) == {"type": "Dobbelt - alle / alle gruppe", "resultattype": "Enkeltresultater",
                            "deltagere": "  3", "runder": "  6", "mulige": "  6",
                            "registrerede": "  0.0", "ikke_ratede": "  0", "ratede": "  0.0"}
    gv.gruppepunkt(t, 5)
    for runde, partier in RUNDER_D.items():
        gv.alle_mod_alle_runde(t, runde, partier, efter="slut" if runde == 6 else "ny runde")
    efter = gv.status(t)
    assert (efter["registrerede"], efter["ikke_ratede"], efter["ratede"]) == ("  5.0", "  1", "  5.0"), efter

    gv.gem_og_slut(t)
    p = gv.poster(gv.laes(t, "DOBBELT.TUR"))
    assert len(p) - 1 == 4
    assert [(q.type, q.resultattype, q.partier, q.runder, q.korrektion) for q in p[1:4]] == [("D", "E", 4, 6, "N")] * 3
    assert p[1].modstander[1:7] == [0, 2, 3, 0, 2, 3]
    assert p[1].farve[1:7] == [" ", "H", "S", " ", "S", "H"]
    assert p[1].resultat[1:7] == [" ", "0", "½", " ", "-", "1"]
    assert p[2].resultat[1:7] == ["1", "1", " ", "0", "-", " "]
    for q in p[1:4]:
        for d in range(1, 4):
            assert q.modstander[d + 3] == q.modstander[d]
            assert q.farve[d + 3] == {"H": "S", "S": "H", " ": " "}[q.farve[d]], q
    assert [q.point for q in p[1:4]] == [1.5, 2.0, 1.5]


Scenarie(test_alle_mod_alle_fire_spillere, test_dobbelt_alle_mod_alle).koer()
