"""A single-player group: the settings the type fills in, the player with
his opponents' ratings, the menu items such a group refuses, more rounds
later, and its file of 23 records that loads back to the same bytes."""

from harness import Scenarie
import gruppeveje as gv


def test_enkeltspiller(t):
    gv.navngiv(t, "enkelt1", "sommer i byen")
    gv.vent_paa(t, gv.INDSTILLINGSSKAERM)
    gv.udfyld(t, "type", "e")
    skaerm = gv.vent_prompt(t, "runder")
    felter = (skaerm[7][24], skaerm[9][24:26], skaerm[11][24], skaerm[15][24])
    assert felter == ("E", gv.felt_tal(1), "T", "N"), felter
    gv.udfyld(t, "runder", 5)
    gv.spiller(t, 1, navn="jens jensen", dato="121245", rating=1500, point="3",
               ratings=[1600, 1700, 1800, 1900, 2000])
    assert gv.status(t) == {"type": "Enkeltresultat", "resultattype": "Totalpoint pr. spiller",
                            "deltagere": "  1", "runder": "  5", "mulige": "  5",
                            "registrerede": "  3.0", "ikke_ratede": "  0", "ratede": "  3.0"}

    for punkt, nr in ((4, 16), (5, 28)):
        gv.gruppepunkt(t, punkt)
        gv.kvitter(t, nr)
    gv.gruppepunkt(t, 7)
    for punkt, nr in ((4, 15), (2, 12)):
        gv.vent_menu(t, gv.UDSKRIFTSMENU)
        t.tast(str(punkt))
        gv.kvitter(t, nr)
    gv.vent_menu(t, gv.UDSKRIFTSMENU)
    t.tast("5")

    # item 2 edits record 1 without asking for the number, and shows no status
    gv.gruppepunkt(t, 2)
    gv.spiller(t, 1, navn=gv.BEHOLD, dato=gv.BEHOLD, rating=1550, point=gv.BEHOLD, ratings=[gv.BEHOLD] * 5)
    skaerm = gv.gruppemenu(t)
    assert gv.STATUSSKAERM not in "".join(skaerm)

    # more rounds (the only setting asked; a valid count ends the form): the
    # player form opens for the new opponents' ratings
    gv.gruppepunkt(t, 1)
    gv.vent_paa(t, "Type .......: E", y=8)
    gv.udfyld(t, "runder", 7)
    gv.spiller(t, 1, navn=gv.BEHOLD, dato=gv.BEHOLD, rating=gv.BEHOLD, point=gv.BEHOLD,
               ratings=[gv.BEHOLD] * 5 + [2100, 2200])
    gv.gem_og_slut(t)

    foerste = gv.laes(t, "ENKELT1.TUR")
    assert len(foerste) == 5474
    p = gv.poster(foerste)
    assert (p[1].type, p[1].resultattype, p[1].partier, p[1].runder, p[1].korrektion) == ("E", "T", 7, 7, "N")
    assert (p[1].navn, p[1].foedselsdato, p[1].rating, p[1].point) == ("Jens Jensen", 121245, 1550, 3.0)
    assert p[1].modstander[1:8] == [2, 3, 4, 5, 6, 7, 8]
    assert [q.rating for q in p[2:9]] == [1600, 1700, 1800, 1900, 2000, 2100, 2200]
    assert all(q.type == "E" for q in p[1:23])
    assert p[23].navn == "Sommer I Byen"
    assert p[23].b[:8] == p[22].b[:8] and p[23].b[9 + len("Sommer I Byen"):] == p[22].b[9 + len("Sommer I Byen"):]

    gv.hent(t, "ENKELT1.TUR")
    assert gv.status(t) == {"type": "Enkeltresultat", "resultattype": "Totalpoint pr. spiller",
                            "deltagere": "  1", "runder": "  7", "mulige": "  7",
                            "registrerede": "  3.0", "ikke_ratede": "  0", "ratede": "  3.0"}
    gv.gem_og_slut(t)
    assert gv.laes(t, "ENKELT1.TUR") == foerste


Scenarie(test_enkeltspiller).koer()
