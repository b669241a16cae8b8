"""Changing the settings of a loaded group ("Fællesoplysninger"): an
all-vs-all group from 6 to 8 players, an all-vs-all group from individual
results to total points, and a Monrad group from 12 to 10 players; each
saved, and the file holds the group as the change leaves it. Entered
results that a change clears are named on the message line; a correction
answer of N stays N; rounds cut below a player's points are refused."""

from harness import Scenarie
import gruppeveje as gv


def seks_spillere(t, navn, antal):
    """An all-vs-all group with individual results whose round 1 is played,
    saved, then loaded again; ends in the group menu."""
    gv.navngiv(t, navn, "ret")
    gv.indstillinger(t, "A", antal, "E", korrektion="J")
    gv.spillere(t, [dict(navn=f"spiller {nr}", rating=1500 + 10 * nr) for nr in range(1, antal + 1)])
    gv.status(t)
    gv.gruppepunkt(t, 5)
    runde1 = {6: [(1, 6, "1"), (2, 5, "0"), (3, 4, "5")], 4: [(1, 4, "1"), (2, 3, "0")]}[antal]
    gv.alle_mod_alle_runde(t, 1, runde1, efter="slut")
    assert gv.status(t)["registrerede"] == f"{len(runde1):5.1f}"
    gv.gem_og_slut(t)
    gv.hent(t, f"{navn.upper()}.TUR")
    gv.status(t)


def fuld_rundetabel(p, antal, runder):
    """Every round pairs every player of an even group once, both sides
    agreeing, one white and one black, and no result is entered yet."""
    for k in range(1, runder + 1):
        for i in range(1, antal + 1):
            o = p[i].modstander[k]
            assert 1 <= o <= antal and o != i and p[o].modstander[k] == i, (i, k, p[i])
            assert {p[i].farve[k], p[o].farve[k]} == {"H", "S"}, (i, k)
            assert p[i].resultat[k] == " ", (i, k, p[i])


def test_alle_mod_alle_6_til_8(t):
    seks_spillere(t, "seks", 6)
    # ESC in the form leaves the group as it was
    indlaest = gv.laes(t, "SEKS.TUR")
    gv.gruppepunkt(t, 1)
    gv.udfyld(t, "antal", 8)
    gv.vent_prompt(t, "resultattype")
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.gem_og_fortsaet(t, "SEKS.TUR")
    gv.gruppepunkt(t, 6)  # the rating list: the group is in order again after the save
    gv.ratingliste_igennem(t)
    assert gv.laes(t, "SEKS.TUR") == indlaest

    gv.gruppepunkt(t, 1)
    gv.vent_paa(t, "Type .......: A", y=8)
    gv.udfyld(t, "antal", 8)
    gv.udfyld(t, "resultattype", gv.BEHOLD)
    gv.udfyld(t, "korrektion", gv.BEHOLD)
    gv.oplysning(t, gv.RUNDER_RYDDET_AF_ANTAL)  # round 1 was played
    for nr in (7, 8):
        skaerm = gv.vent_spiller(t, nr)
        assert skaerm[8][23:63] == gv.TOM * 40, "a new player starts empty"
        gv.spiller(t, nr, navn=f"ny {nr}", rating=1400 + nr)
    gv.gem_og_slut(t)

    p = gv.poster(gv.laes(t, "SEKS.TUR"))
    assert len(p) - 1 == 9
    assert (p[1].partier, p[1].runder) == (7, 7)
    assert [q.navn for q in p[1:9]] == [f"Spiller {nr}" for nr in range(1, 7)] + ["Ny 7", "Ny 8"]
    assert (p[7].rating, p[8].rating) == (1407, 1408)
    fuld_rundetabel(p, 8, 7)
    assert [p[i].modstander[1] for i in range(1, 9)] == [8, 7, 6, 5, 4, 3, 2, 1]

    gv.hent(t, "SEKS.TUR")
    status = gv.status(t)
    assert (status["deltagere"], status["runder"], status["mulige"], status["registrerede"]) == \
        ("  8", "  7", " 28", "  0.0"), status


def test_alle_mod_alle_enkeltresultater_til_totalpoint(t):
    seks_spillere(t, "totpoint", 4)
    gv.gruppepunkt(t, 1)
    gv.udfyld(t, "antal", gv.BEHOLD)
    gv.udfyld(t, "resultattype", "T")
    gv.oplysning(t, gv.RUNDER_RYDDET_AF_RESULTATTYPE)
    gv.gruppepunkt(t, 5)
    gv.kvitter(t, 28)
    gv.gruppepunkt(t, 4)
    skaerm = gv.ikke_ratet(t, 0)
    assert gv.ikke_ratede_liste(skaerm) == []
    status = gv.status(t)
    assert (status["resultattype"], status["registrerede"], status["ikke_ratede"]) == \
        ("Totalpoint pr. spiller", "  0.0", "  0"), status
    gv.gem_og_slut(t)

    p = gv.poster(gv.laes(t, "TOTPOINT.TUR"))
    assert len(p) - 1 == 5
    for q in p[1:5]:
        assert (q.resultattype, q.korrektion, q.partier, q.runder) == ("T", "N", 3, 3), q
        assert q.b[55:61] == bytes(6), "tournament points set to 0"
    fuld_rundetabel(p, 4, 3)


# 12 players, 3 rounds, individual results
MONRAD_12 = {
    1: [(1, 12, "1"), (2, 11, "½"), (3, 10, "0"), (4, 9, "1"), (5, 8, "½"), (6, 7, "1")],
    2: [(1, 11, "1"), (12, 2, "0"), (3, 9, "½"), (10, 4, "1"), (5, 7, "0"), (6, 99, "+"), (8, 98, "-")],
    3: [(1, 2, "½"), (3, 4, "1"), (5, 6, "0"), (7, 9, "1"), (10, 11, "½"), (12, 99, "+"), (8, 98, "-")],
}


def test_monrad_12_til_10(t):
    spil = gv.spil_pr_spiller(12, MONRAD_12)
    poster = [gv.ny_post(navn=f"Spiller {nr}", rating=2000 - 10 * nr, runder=spil[nr]) for nr in range(1, 13)]
    with open(f"{t.mappe}/MONRAD12.TUR", "wb") as f:
        f.write(gv.gruppefil("M", "E", 3, 3, "J", poster, "Monrad"))
    gv.hent(t, "MONRAD12.TUR")
    status = gv.status(t)
    assert (status["deltagere"], status["mulige"]) == (" 12", " 18"), status

    gv.gruppepunkt(t, 1)
    gv.vent_paa(t, "Type .......: M", y=8)
    gv.udfyld(t, "antal", 10)
    gv.udfyld(t, "resultattype", gv.BEHOLD)
    gv.udfyld(t, "runder", gv.BEHOLD)
    gv.udfyld(t, "korrektion", gv.BEHOLD)
    gv.oplysning(t, gv.RUNDER_RYDDET_AF_ANTAL)  # games with 11 and 12, byes and withdrawals
    gv.gem_og_slut(t)

    p = gv.poster(gv.laes(t, "MONRAD12.TUR"))
    assert len(p) - 1 == 11
    for nr in range(1, 11):
        for k in range(1, 4):
            forventet = spil[nr].get(k, (0, "", ""))
            if forventet[0] > 10:
                forventet = (0, " ", " ")
            assert (p[nr].modstander[k], p[nr].resultat[k], p[nr].farve[k]) == forventet, (nr, k, p[nr])

    gv.hent(t, "MONRAD12.TUR")
    status = gv.status(t)
    assert (status["deltagere"], status["mulige"], status["registrerede"]) == (" 10", " 15", " 11.0"), status

    # to total points: the opponents stay, results, colours and points go
    foer = p
    gv.gruppepunkt(t, 1)
    gv.udfyld(t, "antal", gv.BEHOLD)
    gv.udfyld(t, "resultattype", "T")
    gv.udfyld(t, "runder", gv.BEHOLD)
    gv.udfyld(t, "korrektion", gv.BEHOLD)
    gv.oplysning(t, gv.RUNDER_RYDDET_AF_RESULTATTYPE)
    gv.gem_og_slut(t)
    p = gv.poster(gv.laes(t, "MONRAD12.TUR"))
    for nr in range(1, 11):
        assert p[nr].resultattype == "T" and p[nr].b[55:61] == bytes(6)
        assert p[nr].modstander[1:4] == foer[nr].modstander[1:4]
        assert p[nr].resultat[1:4] == [" "] * 3 and p[nr].farve[1:4] == [" "] * 3, p[nr]


def test_korrektion_beholdes(t):
    """A Monrad group saved without the correction: walked through with
    Enter, its settings form shows and keeps "N"."""
    poster = [gv.ny_post(navn=f"Spiller {nr}", rating=1500 + nr, point=1.0) for nr in range(1, 5)]
    with open(f"{t.mappe}/UDENKORR.TUR", "wb") as f:
        f.write(gv.gruppefil("M", "T", 3, 3, "N", poster, "Korrektion"))
    gv.hent(t, "UDENKORR.TUR")
    gv.status(t)
    gv.gruppepunkt(t, 1)
    gv.udfyld(t, "antal", gv.BEHOLD)
    gv.udfyld(t, "resultattype", gv.BEHOLD)
    gv.udfyld(t, "runder", gv.BEHOLD)
    skaerm = gv.vent_prompt(t, "korrektion")
    assert skaerm[15][24] == "N", skaerm[15]
    t.tast("Enter")
    skaerm = gv.gruppemenu(t)
    assert skaerm[23][3:].strip(" ║") == "", "nothing was cleared: no notice"
    gv.gem_og_slut(t)
    p = gv.poster(gv.laes(t, "UDENKORR.TUR"))
    assert [q.korrektion for q in p[1:5]] == ["N"] * 4, p[1:5]


def test_runder_under_point(t):
    """Rounds cut below a player's entered points are refused at the rounds
    field, for a single player and in a Monrad group with total points; a
    number that holds the points goes through."""
    gv.navngiv(t, "enkel", "")
    gv.indstillinger(t, "E", runder=5)
    gv.spiller(t, 1, navn="a", rating=1800, point="3.5", ratings=[1700, 1750, 1800, 1850, 1900])
    gv.status(t)
    gv.gruppepunkt(t, 1)
    gv.afvist(t, "runder", 3, 31)
    gv.udfyld(t, "runder", 4)
    gv.gem_og_slut(t)
    p = gv.poster(gv.laes(t, "ENKEL.TUR"))
    assert (p[1].partier, p[1].point) == (4, 3.5), p[1]

    gv.navngiv(t, "monpoint", "")
    gv.indstillinger(t, "M", 4, "T", runder=3, korrektion="N")
    gv.spillere(t, [dict(navn="", rating=1600 + nr, point=pt, modstandere=[0, 0, 0])
                    for nr, pt in enumerate(("2.5", "1", "0.5", "2"))])
    gv.status(t)
    gv.gruppepunkt(t, 1)
    gv.udfyld(t, "antal", gv.BEHOLD)
    gv.udfyld(t, "resultattype", gv.BEHOLD)
    gv.afvist(t, "runder", 2, 31)
    t.vent_til(lambda s: s[13][24:26] == gv.felt_tal(2), gv.FRIST, "the refused number kept to be corrected")
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.gruppepunkt(t, 6)
    assert any("2.5/3" in linje for side in gv.ratingliste_igennem(t) for linje in side)
    gv.gem_og_slut(t)
    p = gv.poster(gv.laes(t, "MONPOINT.TUR"))
    assert [q.partier for q in p[1:5]] == [3] * 4 and p[1].point == 2.5, p[1:5]


Scenarie(test_alle_mod_alle_6_til_8, test_alle_mod_alle_enkeltresultater_til_totalpoint, test_monrad_12_til_10,
         test_korrektion_beholdes, test_runder_under_point).koer()
