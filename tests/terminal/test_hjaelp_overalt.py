"""F1 everywhere, with the program's own help files: every menu and every
form table shows its own topic on the first page, ESC or End leaves it with
the screen as it was, and only the forms that pass the key on (the player,
the opponents, the opponent ratings, the unrated game, the two ratings and
the round result) beep after the help."""

import os
import sys

from harness import HJAELP_TITEL, Scenarie, lyt_efter_klokken, til_hovedmenu
import gruppeveje as gv
import skaermbillede as sb

PROGRAM = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else ""
TEKSTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "help", "tekster")


def byggets_hjaelpefiler():
    """The help files the build wrote beside the program."""
    mappe = os.path.dirname(PROGRAM)
    return {navn: open(os.path.join(mappe, navn), "rb").read() for navn in ("KORNMOD.DAT", "KORNMOD.IDX")}


def foerste_linje(emne):
    """The first line of the topic's first page, as the help source has it."""
    with open(os.path.join(TEKSTER, emne + ".txt"), encoding="utf-8") as f:
        return f.readline().rstrip("\n")


def ud_af_gruppen(t):
    """ESC in the group menu and, as the new group is not saved, abandon in
    the end menu: out of the group, back in the main menu."""
    gv.esc_i_gruppemenu(t)
    gv.vent_menu(t, gv.SLUTMENU)
    t.tast("2")
    gv.hovedmenu(t)


def esc_til_gruppemenuen(t):
    """ESC in the first entry of the players, until the status screen shows
    (ESC in the opponents' form drops that player and goes on with the
    next); then the group menu."""
    while True:
        nummer = t.skaerm()[7][23:25]
        t.tast("ESC")
        gv.kvitter(t, 1)
        # the form of the player left stands until the next one is drawn
        skaerm = t.vent_til(lambda s: gv.STATUSSKAERM in s[7] or (gv.SPILLERSKAERM in s[5] and s[7][23:25] != nummer),
                            gv.FRIST, "the status screen or the next player")
        if gv.STATUSSKAERM in skaerm[7]:
            break
        gv.vent_prompt(t, "navn")
    gv.status(t)
    gv.gruppemenu(t)


def ny_uden_navn(t, **indstilling):
    gv.navngiv(t, "", "")
    gv.indstillinger(t, **indstilling)


def to_ratings(t):
    t.tast("2")
    gv.vent_prompt(t, "spiller1_rating")


def startmenu(t):
    t.tast("ESC")  # out of the two-ratings form, which ends on message 27
    gv.kvitter(t, 27)
    gv.til_startmenu(t)


def navneformular(t):
    t.tast("1")
    gv.vent_prompt(t, "gruppenavn")


def indstillingsformular(t):
    gv.udfyld(t, "gruppenavn", "")
    gv.udfyld(t, "turneringsnavn", "")
    gv.vent_prompt(t, "type")


def spillerformular(t):
    gv.indstillinger(t, "M", 4, "T", runder=2, korrektion="N")
    gv.vent_prompt(t, "navn")


def modstanderformular(t):
    for felt, vaerdi in (("navn", "a"), ("dato", ""), ("rating", 1500), ("point", "1")):
        gv.udfyld(t, felt, vaerdi)
    gv.vent_prompt(t, "modstander")


def ret_oplysninger(t):
    gv.gruppepunkt(t, 1)
    gv.vent_prompt(t, "antal")


def ikke_ratet(t):
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.gruppepunkt(t, 4)
    gv.vent_prompt(t, "parti_spiller")


def udskriftsmenu(t):
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.status(t)
    gv.gruppepunkt(t, 7)
    gv.vent_menu(t, gv.UDSKRIFTSMENU)


def slutmenu(t):
    t.tast("5")
    gv.gruppepunkt(t, 9)
    gv.vent_menu(t, gv.SLUTMENU)


def runderesultat(t):
    t.tast("2")  # abandon the group
    gv.hovedmenu(t)
    ny_uden_navn(t, type="A", antal=3, resultattype="E", korrektion="N")
    gv.spillere(t, [dict(navn="", rating=r) for r in (1500, 1600, 1700)])
    gv.status(t)
    gv.gruppepunkt(t, 5)
    gv.vent_prompt(t, "rundenr")


def resultatmenu(t):
    gv.udfyld(t, "rundenr", 1)
    gv.udfyld(t, "hvid_resultat", "1")
    gv.udfyld(t, "sort_resultat", gv.BEHOLD)
    gv.vent_menu(t, gv.RESULTATMENU)


def printvalgmenu(t):
    """From the continue menu, in the group whose players all have their
    ratings: the rating list is printed only then."""
    t.tast("3")
    gv.status(t)
    gv.gruppepunkt(t, 7)
    gv.vent_menu(t, gv.UDSKRIFTSMENU)
    t.tast("1")
    gv.vent_menu(t, gv.PRINTVALGMENU)


def modstanderratings(t):
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.udskriftsmenu_igen(t)
    t.tast("5")
    ud_af_gruppen(t)
    ny_uden_navn(t, type="E", runder=2)
    for felt, vaerdi in (("navn", ""), ("rating", 1500), ("point", "1")):
        gv.udfyld(t, felt, vaerdi)
    gv.vent_prompt(t, "modstanderrating")


# Each place in the order one run visits them: the road there from the
# place before, the topic F1 shows, and whether the beep follows the help.
STEDER = [
    ("main menu", til_hovedmenu, "M-Hoved", False),
    ("table 7, two ratings", to_ratings, "Ind-To-Rat", True),
    ("start menu", startmenu, "M-Start", False),
    ("table 6, names", navneformular, "Navn-Gr", False),
    ("table 1, settings of a new group", indstillingsformular, "Tur-Ny", False),
    ("table 2, player", spillerformular, "Indlaes-Sp", True),
    ("table 3, opponents", modstanderformular, "Indlaes-Mo", True),
    ("group menu", esc_til_gruppemenuen, "M-Gruppe", False),
    ("table 8, settings of a loaded group", ret_oplysninger, "Tur-Gl", False),
    ("table 5, unrated game", ikke_ratet, "Ikke-Spil", True),
    ("print menu", udskriftsmenu, "M-Udskriv", False),
    ("end menu", slutmenu, "M-Afslut", False),
    ("table 9, round result", runderesultat, "Enkelt-Re", True),
    ("continue menu of the round results", resultatmenu, "M-Enkelt", False),
    ("destination menu", printvalgmenu, "Print-Valg", False),
    ("table 4, opponent ratings", modstanderratings, "Indlaes-Ra", True),
]


def test_f1_overalt(t):
    ringet = lyt_efter_klokken(t)
    for i, (sted, vej, emne, bipper) in enumerate(STEDER):
        vej(t)
        t.rolig()
        foer = sb.uden_ur_celler(t.celler())
        markoer = t.markoer()
        ringet(0)  # nothing left over from the road
        t.tast("F1")
        linje = foerste_linje(emne)
        skaerm = t.vent_paa(linje, gv.FRIST, y=7)
        assert HJAELP_TITEL in skaerm[4] and skaerm[6][3:3 + len(linje)] == linje, (sted, skaerm[4:8])
        assert not ringet(0), f"{sted}: no beep while the help shows"
        t.tast("ESC" if i % 2 else "End")
        t.vent_til(lambda s: HJAELP_TITEL not in "".join(s), gv.FRIST, f"{sted}: the help window to close")
        if bipper:
            assert ringet(), f"{sted}: the form passes F1 on, and the form service beeps at it"
        else:
            assert not ringet(0.3), f"{sted}: no beep"
        t.vent_til(lambda _: sb.uden_ur_celler(t.celler()) == foer, gv.FRIST, f"{sted}: the screen as it was")
        if markoer[2]:
            assert t.markoer() == markoer, f"{sted}: the cursor back in its field"


if PROGRAM:
    test_f1_overalt.terminal_valg = {"filer": byggets_hjaelpefiler()}

Scenarie(test_f1_overalt).koer()
