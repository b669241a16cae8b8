"""Main-menu item 2: the expected score of two ratings, typed into form
table 7; refused ratings keep the cursor on their field; ESC ends the screen
after one more line and message 27; the main menu then remembers item 2."""

import time

from harness import Scenarie, til_hovedmenu
import skaermbillede as sb

TITEL = "Find forventet score for to spilleres ratingtal:"
FORTSAET = "For fortsættelse - tryk på en vilkårlig tast"
RATINGFEJL = "Rating skal være 1000 - 3000"
TEKST = (1, 3)          # the screen's texts
AKTIVT_FELT = (0, 7)    # the field being typed into
ANDET_FELT = (0, 3)     # the other fields


def til_skaermen(t):
    til_hovedmenu(t)
    t.tast("2")
    t.vent_paa(TITEL, y=6)
    return t.rolig()


def vent_paa_markoer(t, x, y):
    t.vent_til(lambda _: t.markoer()[:2] == (x, y), 2.0, f"the cursor at {x},{y}")


def test_1500_og_1600(t):
    skaerm = til_skaermen(t)
    assert skaerm[7][9:20] == "Nr 1   Nr 2"
    assert skaerm[11][9:53] == "Afslut visning af forventet score - tast ESC"
    assert skaerm[8][9:20] == "····   ····", "empty fields show the middle dot"
    assert skaerm[22][3:21] == "1. spillers rating"
    assert t.celle(7, 6).farver == TEKST
    assert t.celle(10, 9).farver == AKTIVT_FELT and t.celle(17, 9).farver == ANDET_FELT
    assert t.celle(4, 23).farver == sb.BESKED
    assert t.markoer() == (10, 9, True)
    t.skriv("1500")
    t.tast("Enter")
    vent_paa_markoer(t, 17, 9)
    assert t.celle(10, 9).farver == ANDET_FELT and t.celle(17, 9).farver == AKTIVT_FELT
    assert t.linje(23)[3:21] == "2. spillers rating"
    t.skriv("1600")
    t.tast("Enter")
    skaerm = t.vent_paa(FORTSAET, y=24)
    assert skaerm[8][9:20] == "1500   1600"
    assert skaerm[9][9:20] == "0.36   0.64"
    assert t.celle(10, 10).farver == TEKST
    t.tast("x")
    skaerm = t.vent_til(lambda s: s[8][9:20] == "····   ····", 2.0, "a new pair of empty fields")
    assert FORTSAET not in skaerm[23]
    vent_paa_markoer(t, 10, 9)
    t.tast("ESC")
    t.vent_paa(FORTSAET, y=24)
    t.tast("x")
    til_hovedmenu(t)
    t.vent_til(lambda _: sb.markeret_punkt(t) == 2, 2.0, "item 2 remembered")
    t.tast("3")  # the description leaves the remembered choice as it was
    time.sleep(0.3)
    til_hovedmenu(t)
    assert sb.markeret_punkt(t) == 2


def test_999_og_3001_holder_markoeren(t):
    til_skaermen(t)
    t.skriv("999")
    t.tast("Enter")
    t.vent_paa(RATINGFEJL, y=24)
    t.tast("x")
    t.vent_til(lambda s: RATINGFEJL not in s[23], 2.0, "the message to go")
    vent_paa_markoer(t, 10, 9)
    assert t.linje(23)[3:21] == "1. spillers rating"
    assert t.tekst(10, 9, 4) == "·999", "the refused rating shown again from its variable"
    t.skriv("1000")
    t.tast("Enter")
    vent_paa_markoer(t, 17, 9)
    t.skriv("3001")
    t.tast("Enter")
    t.vent_paa(RATINGFEJL, y=24)
    t.tast("x")
    vent_paa_markoer(t, 17, 9)
    t.tast("End", "Backspace")
    t.skriv("0")
    t.tast("Enter")
    skaerm = t.vent_paa(FORTSAET, y=24)
    assert skaerm[8][9:20] == "1000   3000", skaerm[8]
    assert skaerm[9][9:20] == "0.00   1.00"


def test_esc_foer_nogen_rating(t):
    til_skaermen(t)
    assert t.tekst(35, 25, 11) == " Indsættes " and t.celle(36, 25).farver == sb.RAMME
    t.tast("Ins")
    t.vent_til(lambda s: s[24][34:45] == " Overskriv ", 2.0, "the overwrite mode on the frame")
    t.skriv("15")
    t.tast("ESC")
    skaerm = t.vent_paa(FORTSAET, y=24)
    assert "Afbrudt" not in "".join(skaerm), "table 7 ends on ESC without message 1"
    assert skaerm[8][9:20] == "   0      0"
    assert skaerm[9][9:20] == "0.50   0.50"
    t.tast("x")
    skaerm = til_hovedmenu(t)
    time.sleep(0.2)
    skaerm = t.skaerm()
    assert TITEL not in "".join(skaerm)
    assert skaerm[22] == sb.forventet_ramme()[23] and skaerm[23] == sb.forventet_ramme()[24]
    assert t.celle(10, 9).farver == sb.ARBEJDSFELT


def test_et_nyt_par_viser_ingen_gamle_tal(t):
    """The expected scores stand only under the pair they belong to: the
    next pair's empty fields, and a rating refused there, have none."""
    til_skaermen(t)
    t.skriv("1500")
    t.tast("Enter")
    vent_paa_markoer(t, 17, 9)
    t.skriv("1600")
    t.tast("Enter")
    skaerm = t.vent_paa(FORTSAET, y=24)
    assert skaerm[9][9:20] == "0.36   0.64"
    t.tast("x")
    t.vent_til(lambda s: s[8][9:20] == "····   ····", 2.0, "a new pair of empty fields")
    vent_paa_markoer(t, 10, 9)
    assert t.linje(10)[9:20].strip() == "", "no scores under the empty fields: " + t.linje(10)
    t.skriv("999")
    t.tast("Enter")
    t.vent_paa(RATINGFEJL, y=24)
    assert t.linje(10)[9:20].strip() == "", "no scores beside a refused rating: " + t.linje(10)


# the ratings accepted first, the refused one, and the ratings and scores
# shown after ESC
AFVIST_OG_ESC = [
    ((), "111", "   0      0", "0.50   0.50"),
    (("1500",), "3001", "1500      0", "1.00   0.00"),
]


def test_esc_efter_en_afvist_rating(t):
    """A refused rating is no rating: after ESC its place shows 0, as a
    rating not completed, and the scores are those of the ratings shown."""
    for accepterede, afvist, ratings, scores in AFVIST_OG_ESC:
        til_skaermen(t)
        for rating in accepterede:
            t.skriv(rating)
            t.tast("Enter")
            vent_paa_markoer(t, 17, 9)
        t.skriv(afvist)
        t.tast("Enter")
        t.vent_paa(RATINGFEJL, y=24)
        t.tast("x")
        t.vent_til(lambda s: RATINGFEJL not in s[23], 2.0, "the message to go")
        t.tast("ESC")
        skaerm = t.vent_paa(FORTSAET, y=24)
        assert (skaerm[8][9:20], skaerm[9][9:20]) == (ratings, scores), (afvist, skaerm[8], skaerm[9])
        t.tast("x")


Scenarie(test_1500_og_1600, test_999_og_3001_holder_markoeren, test_esc_foer_nogen_rating,
         test_et_nyt_par_viser_ingen_gamle_tal, test_esc_efter_en_afvist_rating).koer()
