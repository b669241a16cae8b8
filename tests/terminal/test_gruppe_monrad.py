"""Monrad groups: with total points, the opponent numbers typed with each
player (withdrawal 98 and bye 99 included) and the unrated games marked and
unmarked; with individual results, the pairings typed round by round."""

from harness import Scenarie
import gruppeveje as gv

# 5 players, 3 rounds. Round 1: 1-2, 3-4, 5 bye; round 2: 1-3, 2-5, 4
# withdrew; round 3: 1-5, 2-3.
SPILLERE_T = [
    dict(navn="a", rating=1900, point="2.5", modstandere=[2, 3, 5]),
    dict(navn="b", rating=1800, point="1", modstandere=[1, 5, 3]),
    dict(navn="c", rating=1700, point="1.5", modstandere=[4, 1, 2]),
    dict(navn="d", rating=1600, point="0", modstandere=[3, 98, 98]),
    dict(navn="e", rating=1500, point="2", modstandere=[99, 2, 1]),
]
# the opponents each player's form already shows (the earlier players'
# entries name him), round by round; None where nothing is entered yet
FORUDFYLDT = {2: [1, None, None], 3: [None, 1, 2], 4: [3, None, None], 5: [None, 2, 1]}


def modstanderfelter(skaerm):
    """The first three opponent fields (row 14, column 3k)."""
    return [skaerm[13][3 * k - 1:3 * k + 1] for k in (1, 2, 3)]


def test_monrad_totalpoint_og_ikke_ratede(t):
    gv.navngiv(t, "monrad1", "Vinterturneringen")
    gv.indstillinger(t, "m", 5, "t", runder=3, korrektion="j")
    for nr, data in enumerate(SPILLERE_T, 1):
        if nr in FORUDFYLDT:
            gv.vent_spiller(t, nr)
            t.skriv(data["navn"])
            t.tast("Enter", "Enter")
            t.skriv(f"{data['rating']}")
            t.tast("Enter")
            t.skriv(data["point"])
            t.tast("Enter")
            skaerm = gv.vent_prompt(t, "modstander")
            forventet = [gv.felt_tal(m) if m else gv.TOM * 2 for m in FORUDFYLDT[nr]]
            assert modstanderfelter(skaerm) == forventet, (nr, skaerm[13])
            for m in data["modstandere"]:
                gv.udfyld(t, "modstander", m)
        else:
            gv.spiller(t, nr, **data)
    assert gv.status(t) == {"type": "Monradgruppe", "resultattype": "Totalpoint pr. spiller",
                            "deltagere": "  5", "runder": "  3", "mulige": "  9",
                            "registrerede": "  7.0", "ikke_ratede": "  3", "ratede": "  6.0"}

    gv.gruppepunkt(t, 5)
    gv.kvitter(t, 28)

    # unrated games: one game marked per visit; each visit lists those so far
    besoeg = [
        ((1, 3, "+"), [" 4/- 98", " 4/- 98", " 5/+ 99"], ("  4", "  5.0")),
        ((2, 5, "-", "-"), [" 1/+  3/-", " 4/- 98", " 4/- 98", " 5/+ 99"], ("  5", "  5.0")),
        ((1, 3, "*"), [" 1/+  3/-", " 2/-  5/-", " 4/- 98", " 4/- 98", " 5/+ 99"], ("  4", "  6.0")),
        ((0,), [" 2/-  5/-", " 4/- 98", " 4/- 98", " 5/+ 99"], ("  4", "  6.0")),
    ]
    for parti, liste, (ikke_ratede, ratede) in besoeg:
        gv.gruppepunkt(t, 4)
        skaerm = gv.ikke_ratet(t, *parti)
        assert gv.ikke_ratede_liste(skaerm) == liste, "\n".join(skaerm[10:21])
        efter = gv.status(t)
        assert (efter["registrerede"], efter["ikke_ratede"], efter["ratede"]) == ("  7.0", ikke_ratede, ratede), \
            (parti, efter)

    gv.gem_og_slut(t)
    indhold = gv.laes(t, "MONRAD1.TUR")
    assert len(indhold) == 6 * 238
    p = gv.poster(indhold)
    assert (p[1].type, p[1].resultattype, p[1].partier, p[1].runder, p[1].korrektion) == ("M", "T", 3, 3, "J")
    for nr, data in enumerate(SPILLERE_T, 1):
        assert p[nr].modstander[1:4] == data["modstandere"], (nr, p[nr])
        assert p[nr].point == float(data["point"])
    assert p[4].resultat[2:4] == ["-", "-"] and p[5].resultat[1] == "+"
    assert (p[2].resultat[2], p[5].resultat[2]) == ("-", "-"), "lost by both"
    assert p[1].resultat[2] in ("", " ") and p[3].resultat[2] in ("", " "), "a normal game again"
    assert p[6].navn == "Vinterturneringen"


def test_monrad_enkeltresultater(t):
    gv.navngiv(t, "monrad2", "")
    gv.indstillinger(t, "M", 4, "E", runder=2, korrektion="N")
    gv.spillere(t, [dict(navn=n, rating=r) for n, r in (("a", 1900), ("b", 1800), ("c", 1700), ("d", 1600))])
    assert gv.status(t)["mulige"] == "  4"
    gv.gruppepunkt(t, 4)
    gv.kvitter(t, 16)

    gv.gruppepunkt(t, 5)
    gv.udfyld(t, "rundenr", 1)
    gv.monrad_parti(t, 1, 2, "1")
    t.tast("1")
    gv.monrad_parti(t, 3, 4, "5")
    t.tast("2")
    gv.udfyld(t, "rundenr", 2)
    gv.monrad_parti(t, 1, 3, "0")
    t.tast("1")
    gv.monrad_parti(t, 2, 99)
    t.tast("1")
    skaerm = gv.vent_prompt(t, "hvid")
    assert skaerm[14][5:15] == " 1-3  0-1 " and skaerm[15][5:13] == " 2-99 + ", "\n".join(skaerm[13:17])
    gv.monrad_parti(t, 4, 98)
    t.tast("1")
    gv.vent_paa(t, " 4-98 -", y=17)

    # white 1 already plays 3 in this round: 3 comes up as black; pairing
    # 1 with 4 instead leaves 3 without a game
    gv.udfyld(t, "hvid", 1)
    t.vent_til(lambda s: s[10][19:21] == gv.felt_tal(3), gv.FRIST, "black 3 filled in")
    gv.udfyld(t, "sort", 4)
    gv.udfyld(t, "hvid_resultat", "1")
    gv.udfyld(t, "sort_resultat", gv.BEHOLD)
    gv.vent_paa(t, gv.RESULTATMENU)
    t.tast("3")
    efter = gv.status(t)
    assert (efter["registrerede"], efter["ikke_ratede"]) == ("  4.0", "  1"), efter

    gv.gem_og_slut(t)
    p = gv.poster(gv.laes(t, "MONRAD2.TUR"))
    assert len(p) - 1 == 5
    spil = {nr: [(p[nr].modstander[k], p[nr].resultat[k], p[nr].farve[k]) for k in (1, 2)] for nr in range(1, 5)}
    assert spil == {
        1: [(2, "1", "H"), (4, "1", "H")],
        2: [(1, "0", "S"), (99, "+", "H")],
        3: [(4, "½", "H"), (0, " ", " ")],
        4: [(3, "½", "S"), (1, "0", "S")],
    }, spil


def test_lange_lister(t):
    """A round of 7 games and 10 unrated games run on into a second column."""
    spil = gv.spil_pr_spiller(14, {1: [(j, j + 7, "1") for j in range(1, 8)]})
    poster = [gv.ny_post(rating=1500, runder=spil[nr]) for nr in range(1, 15)]
    with open(f"{t.mappe}/SYV.TUR", "wb") as f:
        f.write(gv.gruppefil("M", "E", 2, 2, "N", poster, ""))
    spil = gv.spil_pr_spiller(10, {1: [(j, 99, "+") for j in range(1, 11)]})
    poster = [gv.ny_post(rating=1500, point=1.0, runder=spil[nr]) for nr in range(1, 11)]
    with open(f"{t.mappe}/TI.TUR", "wb") as f:
        f.write(gv.gruppefil("M", "T", 2, 2, "N", poster, ""))

    gv.hent(t, "SYV.TUR")
    gv.status(t)
    gv.gruppepunkt(t, 5)
    gv.udfyld(t, "rundenr", 1)
    skaerm = gv.vent_prompt(t, "hvid")
    assert [skaerm[y - 1][5:14] for y in range(15, 21)] == [f"{j:2}-{j + 7:<2} 1-0" for j in range(1, 7)]
    assert skaerm[14][16:25] == " 7-14 1-0", skaerm[14]
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.status(t)
    gv.slutmenu(t, 2)

    gv.hent(t, "TI.TUR")
    assert gv.status(t)["ikke_ratede"] == " 10"
    gv.gruppepunkt(t, 4)
    skaerm = gv.ikke_ratet(t, 0)
    assert [skaerm[y - 1][9:16] for y in range(12, 21)] == [f"{j:2}/+ 99" for j in range(1, 10)]
    assert skaerm[11][21:28] == "10/+ 99", skaerm[11]


def test_oversidder_over_foreslaaet_modstander(t):
    """99 typed as black over the opponent the round suggests: while the
    continue menu shows, the black line shows the bye, not the old
    opponent's name and rating."""
    gv.navngiv(t, "over", "")
    gv.indstillinger(t, "M", 4, "E", runder=2, korrektion="N")
    gv.spillere(t, [dict(navn=n, rating=r) for n, r in (("Anna", 1900), ("Bent", 1800), ("Carl", 1700),
                                                          ("Dora", 1600))])
    gv.status(t)
    gv.gruppepunkt(t, 5)
    gv.monrad_runde(t, 1, [(1, 2, "1")])
    gv.udfyld(t, "rundenr", 1)
    gv.udfyld(t, "hvid", 1)
    skaerm = t.vent_til(lambda s: s[10][19:21] == gv.felt_tal(2), gv.FRIST, "black 2 suggested")
    assert skaerm[10][22:26] == "Bent" and skaerm[11][22:26] == "1800", "\n".join(skaerm[7:12])
    gv.udfyld(t, "sort", 99)
    skaerm = gv.vent_paa(t, gv.RESULTATMENU)
    assert skaerm[10][22:62] == "Oversidder".ljust(40), skaerm[10]
    assert skaerm[11][22:26] == "    ", skaerm[11]
    t.tast("3")
    gv.status(t)
    gv.gem_og_slut(t)
    p = gv.poster(gv.laes(t, "OVER.TUR"))
    assert (p[1].modstander[1], p[1].resultat[1]) == (99, "+"), p[1]
    assert p[2].modstander[1] == 0, "player 2 no longer names player 1"


Scenarie(test_monrad_totalpoint_og_ikke_ratede, test_monrad_enkeltresultater, test_lange_lister,
         test_oversidder_over_foreslaaet_modstander).koer()
