"""Figures the director enters that must not stand wrong: a corrected
Monrad opponent number takes back the old opponent's reverse entry and the
"+" of a bye, negative points are refused, an all-vs-all group with total
points loses its totals (with a notice) when its players change, ESC in an
added player's form still recomputes, and the rating list shows the real
number of games behind the points before the group was ever saved, and a
decimal comma typed into the points is their decimal point."""

from harness import Scenarie
import gruppeveje as gv


def listelinje(sider, nr):
    """The data line of player nr in the rating list pages (number in
    columns 4-6, "/" in column 14), from column 4 on."""
    for side in sider:
        for linje in side[7:21]:
            if linje[3:6] == f"{nr:>3}" and linje[13] == "/":
                return linje[3:].rstrip(" ║")
    raise AssertionError(f"no line of player {nr} in the rating list")


# 4 players, 2 rounds. Round 1: 1-4, 2-3; round 2: 1 bye, 2-4, 3 withdrew.
MONRAD = [
    dict(navn="a", rating=1900, point="2", modstandere=[4, 99]),
    dict(navn="b", rating=1800, point="1", modstandere=[3, 4]),
    dict(navn="c", rating=1700, point="0.5", modstandere=[2, 98]),
    dict(navn="d", rating=1600, point="0.5", modstandere=[1, 2]),
]


def test_monrad_rettelse_og_negative_point(t):
    gv.navngiv(t, "monret", "")
    gv.indstillinger(t, "M", 4, "T", runder=2, korrektion="N")
    # player 1 by hand: negative points are refused where they are typed
    gv.vent_spiller(t, 1)
    gv.udfyld(t, "navn", "a")
    gv.udfyld(t, "dato", "")
    gv.udfyld(t, "rating", 1900)
    gv.afvist(t, "point", "-1", 30)
    gv.afvist(t, "point", "-0.5", 30)
    gv.udfyld(t, "point", "2")
    for m in MONRAD[0]["modstandere"]:
        gv.udfyld(t, "modstander", m)
    gv.spillere(t, MONRAD[1:], fra=2)
    gv.status(t)

    # player 1's round 1 is really against 2, and round 2 a game against 3
    gv.gruppepunkt(t, 2)
    gv.udfyld(t, "nummer", 1)
    gv.spiller(t, 1, navn=gv.BEHOLD, dato=gv.BEHOLD, rating=gv.BEHOLD, point=gv.BEHOLD, modstandere=[2, 3])
    gv.status(t)
    gv.gem_og_slut(t)

    p = gv.poster(gv.laes(t, "MONRET.TUR"))
    assert p[1].point == 2.0
    assert p[1].modstander[1:3] == [2, 3], p[1]
    assert p[1].resultat[2] == " ", "a game against 3 is no bye: the + is gone"
    assert (p[4].modstander[1], p[4].resultat[1], p[4].farve[1]) == (0, " ", " "), \
        "player 4 no longer names player 1 in round 1"
    assert p[4].modstander[2] == 2, "player 4's other round stays"
    assert p[2].modstander[1] == 1 and p[3].modstander[2] == 1, "the new opponents name player 1"


def test_esc_efter_rettet_modstander(t):
    gv.navngiv(t, "monesc", "")
    gv.indstillinger(t, "M", 4, "T", runder=2, korrektion="N")
    gv.spillere(t, MONRAD)
    gv.status(t)
    gv.gem_og_slut(t)
    foer = gv.laes(t, "MONESC.TUR")

    # round 1 corrected from 4 to 2, then ESC in round 2: the whole entry of
    # player 1 is abandoned, the records of players 2 and 4 as well
    gv.hent(t, "MONESC.TUR")
    gv.status(t)
    gv.gruppepunkt(t, 2)
    gv.udfyld(t, "nummer", 1)
    gv.spiller(t, 1, navn=gv.BEHOLD, dato=gv.BEHOLD, rating=gv.BEHOLD, point=gv.BEHOLD, modstandere=[2])
    gv.vent_prompt(t, "modstander")
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.status(t)
    gv.slutmenu(t, 1)
    gv.hovedmenu(t)
    efter = gv.laes(t, "MONESC.TUR")
    assert efter == foer, [nr for nr in range(1, 5) if gv.poster(efter)[nr].b != gv.poster(foer)[nr].b]


def test_faerre_spillere_med_totalpoint(t):
    gv.ny_gruppe(t, "krymp", "", dict(type="A", antal=4, resultattype="T"),
                 [dict(navn=n, rating=r, point=pt) for n, r, pt in
                  (("a", 1500, "3"), ("b", 1600, "2"), ("c", 1700, "1"), ("d", 1800, "0"))])
    gv.status(t)
    gv.gem_og_slut(t)
    gv.hent(t, "KRYMP.TUR")
    gv.status(t)
    gemt = gv.laes(t, "KRYMP.TUR")

    gv.gruppepunkt(t, 1)
    gv.udfyld(t, "antal", 3)
    gv.udfyld(t, "resultattype", gv.BEHOLD)
    gv.oplysning(t, gv.POINT_RYDDET)
    gv.gruppepunkt(t, 6)
    sider = gv.ratingliste_igennem(t)
    assert listelinje(sider, 1).startswith("  1    0.0/2 "), listelinje(sider, 1)
    assert gv.laes(t, "KRYMP.TUR") == gemt

    # the change is unsaved work: ESC shows the end menu, which saves it
    gv.esc_i_gruppemenu(t)
    gv.vent_menu(t, gv.SLUTMENU)
    assert gv.laes(t, "KRYMP.TUR") == gemt, "the file untouched until the director chooses"
    t.tast("1")
    gv.hovedmenu(t)
    p = gv.poster(gv.laes(t, "KRYMP.TUR"))
    assert len(p) - 1 == 4
    assert [q.point for q in p[1:4]] == [0.0, 0.0, 0.0]
    assert [q.partier for q in p[1:4]] == [2, 2, 2]


def test_faerre_spillere_med_totalpoint_og_ikke_ratet(t):
    """Totals and a game marked won without play: a change of the players
    takes both, and the notice names both."""
    spil = gv.spil_pr_spiller(4, {1: [(1, 4, "+"), (2, 3, " ")], 2: [(1, 3, " "), (4, 2, " ")],
                                  3: [(1, 2, " "), (3, 4, " ")]})
    poster = [gv.ny_post(navn=n, rating=r, point=pt, runder=spil[nr])
              for nr, (n, r, pt) in enumerate((("A", 1500, 2.0), ("B", 1600, 1.0), ("C", 1700, 1.0),
                                                ("D", 1800, 0.0)), 1)]
    with open(f"{t.mappe}/MARKERET.TUR", "wb") as f:
        f.write(gv.gruppefil("A", "T", 3, 3, "N", poster, ""))
    gv.hent(t, "MARKERET.TUR")
    assert gv.status(t)["ikke_ratede"] == "  1"
    gv.gruppepunkt(t, 1)
    gv.udfyld(t, "antal", 3)
    gv.udfyld(t, "resultattype", gv.BEHOLD)
    gv.oplysning(t, gv.ALT_RYDDET_AF_ANTAL)
    gv.gruppepunkt(t, 4)
    assert gv.ikke_ratede_liste(gv.ikke_ratet(t, 0)) == []
    status = gv.status(t)
    assert (status["registrerede"], status["ikke_ratede"]) == ("  0.0", "  0"), status


def test_esc_i_ny_spillers_formular(t):
    gv.lille_gruppe(t, "flere")
    gv.gruppepunkt(t, 1)
    gv.udfyld(t, "antal", 4)
    gv.udfyld(t, "resultattype", gv.BEHOLD)
    gv.vent_spiller(t, 4)
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.gruppepunkt(t, 4)  # the unrated games and the status screen after them
    gv.ikke_ratet(t, 0)
    status = gv.status(t)
    assert (status["deltagere"], status["runder"], status["mulige"], status["registrerede"]) == \
        ("  4", "  3", "  6", "  0.0"), status


def test_antal_partier_foer_foerste_gem(t):
    """Never saved: the list still shows each player's real number of games."""
    gv.lille_gruppe(t, "liste")
    gv.gruppepunkt(t, 6)
    sider = gv.ratingliste_igennem(t)
    for nr in (1, 2, 3):
        assert listelinje(sider, nr).startswith(f"{nr:>3}    1.0/2 "), listelinje(sider, nr)

    gv.esc_i_gruppemenu(t)
    gv.vent_menu(t, gv.SLUTMENU)
    t.tast("2")
    gv.hovedmenu(t)
    gv.ny_gruppe(t, "monliste", "", dict(type="M", antal=4, resultattype="T", runder=5, korrektion="N"),
                 [dict(navn="", rating=1500 + nr, point="1", modstandere=[0] * 5) for nr in range(4)])
    gv.status(t)
    gv.gruppepunkt(t, 6)
    sider = gv.ratingliste_igennem(t)
    assert listelinje(sider, 4).startswith("  4    1.0/5 "), listelinje(sider, 4)


def test_decimalkomma(t):
    """1,5 typed into the tournament points is 1.5 points, as a Danish
    director means it."""
    gv.navngiv(t, "komma", "")
    gv.indstillinger(t, "A", 3, "T")
    # typed, and the points field as it shows them before Enter
    for nr, (point, vist) in enumerate((("1,5", "·1.5"), (",5", "··.5"), ("1", "1·.·")), 1):
        gv.vent_spiller(t, nr)
        gv.udfyld(t, "navn", "")
        gv.udfyld(t, "rating", 1500 + nr)
        gv.vent_prompt(t, "point")
        t.skriv(point)
        t.vent_til(lambda s: s[11][23:27] == vist, gv.FRIST, f"{vist} in the points field")
        t.tast("Enter")
    assert gv.status(t)["registrerede"] == "  3.0"
    gv.gem_og_slut(t)
    p = gv.poster(gv.laes(t, "KOMMA.TUR"))
    assert [q.point for q in p[1:4]] == [1.5, 0.5, 1.0], p[1:4]


def test_spiller_uden_rating(t):
    """ESC in the fourth player's form: the status screen says who lacks a
    rating, the rating list on screen shows no figures of his, and the
    reports of new ratings are refused, naming him, until it is entered."""
    gv.navngiv(t, "uden", "")
    gv.indstillinger(t, "A", 4, "E", korrektion="N")
    gv.spillere(t, [dict(navn=n, rating=1500) for n in ("a", "b", "c")])
    gv.vent_spiller(t, 4)
    t.tast("ESC")
    gv.kvitter(t, 1)
    assert gv.status(t)["uden_rating"] == "spiller 4"

    gv.gruppepunkt(t, 6)
    sider = gv.ratingliste_igennem(t)
    assert "mangler rating" in listelinje(sider, 4), listelinje(sider, 4)
    # 1.00 expected of the two games among the three, by the group average
    # of 1500: 3 x 0.50 - 0.5; the rating 0 would have given 2.00
    assert listelinje(sider, 1)[31:36] == " 1.00", listelinje(sider, 1)

    gv.gruppepunkt(t, 7)
    gv.vent_menu(t, gv.UDSKRIFTSMENU)
    for punkt in (1, 2):
        t.tast(str(punkt))
        skaerm = gv.kvitter(t, 32, indsat="Spiller 4")
        assert not any(gv.PRINTVALGMENU in linje for linje in skaerm), f"item {punkt} goes no further"
        gv.udskriftsmenu_igen(t)
    t.tast("5")

    gv.gruppepunkt(t, 2)
    gv.udfyld(t, "nummer", 4)
    gv.spiller(t, 4, navn="d", rating=1500)
    assert "uden_rating" not in gv.status(t), "the row is gone once the rating is entered"
    gv.gruppepunkt(t, 7)
    gv.vent_menu(t, gv.UDSKRIFTSMENU)
    t.tast("1")
    gv.vent_menu(t, gv.PRINTVALGMENU)


def test_esc_over_oplysning(t):
    """A change that cleared results leaves its notice; ESC in the added
    player's form shows message 1 alone on the line, not over the notice's
    tail."""
    gv.navngiv(t, "oplys", "")
    gv.indstillinger(t, "A", 4, "E", korrektion="N")
    gv.spillere(t, [dict(navn=f"s{nr}", rating=1500 + nr) for nr in range(1, 5)])
    gv.status(t)
    gv.gruppepunkt(t, 5)
    gv.alle_mod_alle_runde(t, 1, [(1, 4, "1"), (2, 3, "0")], efter="slut")
    gv.status(t)
    gv.gruppepunkt(t, 1)
    gv.udfyld(t, "antal", 5)
    gv.udfyld(t, "resultattype", gv.BEHOLD)
    gv.udfyld(t, "korrektion", gv.BEHOLD)
    gv.oplysning(t, gv.RUNDER_RYDDET_AF_ANTAL)
    gv.vent_spiller(t, 5)
    t.tast("ESC")
    skaerm = gv.kvitter(t, 1)
    assert skaerm[23][3:].rstrip(" ║") == gv.MEDDELELSER[1], skaerm[23]
    gv.gruppemenu(t)


Scenarie(test_monrad_rettelse_og_negative_point, test_esc_efter_rettet_modstander, test_faerre_spillere_med_totalpoint,
         test_faerre_spillere_med_totalpoint_og_ikke_ratet, test_esc_i_ny_spillers_formular,
         test_antal_partier_foer_foerste_gem, test_decimalkomma, test_spiller_uden_rating,
         test_esc_over_oplysning).koer()
