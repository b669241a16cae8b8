"""The screens of a group's life as the director sees them: every fixed
text in its place and colours, the fields where they belong, the menus with
their items, and the pick list with the frame's help text hidden."""

from harness import Scenarie
import gruppeveje as gv
import skaermbillede as sb

TEKST = (1, 3)        # texts in the work area
AKTIVT_FELT = (0, 7)
FELT = (0, 3)

NAVNESKAERM = {
    (7, 5): "Indtast gruppe/turnering:",
    (10, 7): "Gruppenavn ......:",
    (10, 8): "Turneringsnavn ..:",
    (5, 10): "Gruppenavn vises på skærmbilleder og udskrifter.                       ",
    (5, 11): "Når gruppen gemmes for senere brug er det også under dette navn den skal",
    (5, 12): "findes. HUSK - gruppen skal navngives, hvis den skal findes frem igen.  ",
    (5, 13): "Ved navngivning kan bogstaver A - Z, Æ, Ø, Å, tal 0 - 9, - (minus) og   ",
    (5, 14): "_ (understreg) anvendes. Andre tegn afvises, når navnet indtastes.      ",
    (5, 16): "Eksempler: Basis-1",
    (5, 18): "Turneringsnavn anvendes også på skærmbilleder og udskrifter. Det indtas-",
    (5, 19): "tede navn overføres automatisk fra gruppe til gruppe, så alle grupper i ",
    (5, 20): "een turnering kan få samme turneringsnavn.",
    (5, 21): "Eksempel: Himmerlandsturneringen 93",
}
INDSTILLINGSSKAERM = {
    (7, 6): "Turneringsoplysninger:",
    (10, 8): "Type .......:",
    (10, 10): "Antal ......:",
    (10, 12): "Resultater .:",
    (10, 14): "Runder .....:",
    (10, 16): "Korrektion .:",
}
SPILLERSKAERM = {
    (7, 6): "Inddater spiller:",
    (10, 8): "Nr .........:",
    (10, 9): "Navn .......:",
    (10, 10): "Fødselsdato :",
    (10, 11): "Rating .....:",
    (10, 12): "Resultat ...:",
    (10, 17): "Hvis det færdige resultat bliver anvendt som indberetning",
    (10, 18): "til ratingkartoteksføreren, SKAL navn og fødselsdato være",
    (10, 19): "udfyldt.",
    (10, 20): "Efter navnet kan der evt. tilføjes klubnavn.",
}
RUNDESKAERM = {
    (6, 6): "Enkeltresultater - runde:",
    (8, 8): "Hvid .....:",
    (8, 9): "Resultat .:",
    (8, 11): "Sort .....:",
    (8, 12): "Resultat .:",
    (6, 14): "Rundens resultater",
}
IKKE_RATET_SKAERM = {
    (7, 6): "Ikke ratingberettiget parti:",
    (10, 7): "Spillernumre:",
    (10, 8): "Resultat ...:",
    (7, 11): "Registrerede - ikke ratingberettigede partier",
}
VALGSKAERM = {
    (5, 8): "Udsøg af ønsket gruppe",
    (5, 10): "Vælg den ønskede gruppe med piletaster",
    (5, 11): "og PgUp/PgDn",
    (5, 13): "Når gruppen er fundet tastes på send-tasten",
}
# the fields of each form: (x, y, width)
NAVNEFELTER = [(30, 7, 8), (30, 8, 40)]
INDSTILLINGSFELTER = [(25, 8, 1), (25, 10, 2), (25, 12, 1), (25, 14, 2), (25, 16, 1)]
SPILLERFELTER = [(24, 8, 2), (24, 9, 40), (24, 10, 8), (24, 11, 4), (24, 12, 4)]
IKKE_RATET_FELTER = [(24, 7, 2), (27, 7, 2), (25, 8, 1), (28, 8, 1)]

MENUER = {
    gv.STARTMENU: ["Opret ny gruppe", "Find gruppe for opdatering", "Retur til hovedmenu"],
    gv.GRUPPEMENU: ["Fællesoplysninger - antal o.l.", "Opdater enkelt spiller i gruppen",
                    "Vis næste spiller for opdatering", "Ikke ratede partier",
                    "Modstandernumre og enkeltresultater", "Vis gruppes deltagere", "Udskrifter",
                    "Gem gruppe - og fortsæt behandling", "Afslut gruppe"],
    gv.SLUTMENU: ["Gem gruppe med opdateringer", "Afbrud gruppe uden opdateringer", "Slet gruppe",
                  "Retur til behandling af gruppe"],
    gv.UDSKRIFTSMENU: ["Ratingberegning", "Rundetabel (alle mod alle)", "Slutrundetabel (monrad)", "Rundekort",
                       "Retur til behandling af gruppe"],
}


def tjek_tekster(t, tekster, hvad):
    skaerm = t.vent_til(lambda s: all(s[y - 1][x - 1:].startswith(tekst) for (x, y), tekst in tekster.items()),
                        gv.FRIST, f"the texts of {hvad}")
    celler = t.celler()
    for (x, y), tekst in tekster.items():
        assert celler[y - 1][x - 1].farver == TEKST, (hvad, x, y, celler[y - 1][x - 1])
    return skaerm


def tjek_felter(t, felter, hvad):
    """The first field is the active one, the others show in the field colour."""
    celler = t.celler()
    for i, (x, y, bredde) in enumerate(felter):
        for dx in range(bredde):
            farver = celler[y - 1][x - 1 + dx].farver
            assert farver == (AKTIVT_FELT if i == 0 else FELT), (hvad, x + dx, y, farver)
    assert celler[22][3].farver == sb.BESKED


def tjek_menu(t, titel):
    skaerm = gv.vent_menu(t, titel)
    y = next(i for i, linje in enumerate(skaerm) if titel in linje)
    for i, punkt in enumerate(MENUER[titel], 1):
        assert f"{i} {punkt}" in skaerm[y + i], (titel, i, skaerm[y + i])


def test_skaermbillederne(t):
    gv.til_startmenu(t)
    tjek_menu(t, gv.STARTMENU)
    t.tast("1")
    tjek_tekster(t, NAVNESKAERM, "the naming screen")
    gv.vent_prompt(t, "gruppenavn")
    tjek_felter(t, NAVNEFELTER, "the naming form")
    gv.udfyld(t, "gruppenavn", "skaerm")
    gv.udfyld(t, "turneringsnavn", "")

    tjek_tekster(t, INDSTILLINGSSKAERM, "the new group's settings")
    gv.vent_prompt(t, "type")
    tjek_felter(t, INDSTILLINGSFELTER, "the settings form")
    gv.indstillinger(t, "A", 3, "E", korrektion="J")

    tjek_tekster(t, SPILLERSKAERM, "the player form")
    gv.vent_prompt(t, "navn")
    tjek_felter(t, SPILLERFELTER[1:] + SPILLERFELTER[:1], "the player form")
    gv.spillere(t, [dict(navn="a", rating=1500), dict(navn="per hansen", rating=1600),
                    dict(navn="c", rating=1700)])
    gv.status(t)
    tjek_menu(t, gv.GRUPPEMENU)

    gv.gruppepunkt(t, 5)
    tjek_tekster(t, RUNDESKAERM, "the round results screen")
    gv.udfyld(t, "rundenr", 1)
    skaerm = gv.vent_prompt(t, "hvid_resultat")  # round 1 of three players: 2 white against 3
    assert skaerm[7][19:62] == "·2 " + "Per Hansen".ljust(40) and skaerm[8][22:26] == "1600", skaerm[7:9]
    assert skaerm[10][19:62] == "·3 " + "C".ljust(40) and skaerm[11][22:26] == "1700", skaerm[10:12]
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.status(t)

    gv.gruppepunkt(t, 9)
    tjek_menu(t, gv.SLUTMENU)
    t.tast("4")
    gv.gruppepunkt(t, 7)
    tjek_menu(t, gv.UDSKRIFTSMENU)
    t.tast("5")

    gv.gruppepunkt(t, 1)
    tjek_tekster(t, {**INDSTILLINGSSKAERM, (10, 8): "Type .......: A"}, "the settings of a group in processing")
    gv.udfyld(t, "antal", gv.BEHOLD)
    gv.udfyld(t, "resultattype", "T")
    gv.gruppepunkt(t, 4)
    tjek_tekster(t, IKKE_RATET_SKAERM, "the unrated games screen")
    gv.vent_prompt(t, "parti_spiller")
    tjek_felter(t, IKKE_RATET_FELTER, "the unrated games form")
    gv.ikke_ratet(t, 0)
    gv.status(t)
    gv.gem_og_slut(t)

    gv.til_startmenu(t)
    t.tast("2")
    tjek_tekster(t, VALGSKAERM, "the pick list screen")
    skaerm = gv.vent_paa(t, "SKAERM.TUR")
    assert skaerm[24][4:14] == "═" * 10, "the pick list offers no help"
    assert skaerm[5][49] == "┌" and t.celle(50, 6).farver == sb.RAMME
    assert skaerm[6][50:62] == "SKAERM.TUR  " and t.celle(51, 7).farver == AKTIVT_FELT
    t.tast("Enter")
    skaerm = gv.meddelelse(t, 27)
    assert skaerm[24][4:14] == " F1=Hjælp ", skaerm[24]


def spiller_igennem(t, nr):
    gv.spiller(t, nr, navn=gv.BEHOLD, dato=gv.BEHOLD, rating=gv.BEHOLD, point=gv.BEHOLD)
    gv.status(t)


# group menu item, what finishes it, the item highlighted afterwards
MARKERING = [
    (1, lambda t: (gv.udfyld(t, "antal", gv.BEHOLD), gv.udfyld(t, "resultattype", gv.BEHOLD)), 1),
    (2, lambda t: (gv.udfyld(t, "nummer", 3), spiller_igennem(t, 3)), 3),
    (3, lambda t: spiller_igennem(t, 1), 3),  # after the last player, the first
    (3, lambda t: spiller_igennem(t, 2), 3),
    (4, lambda t: (gv.ikke_ratet(t, 0), gv.status(t)), 6),
    (5, lambda t: gv.kvitter(t, 28), 5),
    (6, gv.ratingliste_igennem, 6),
    (7, lambda t: (gv.vent_menu(t, gv.UDSKRIFTSMENU), t.tast("5")), 6),
    (8, lambda t: gv.kvitter(t, 11), 8),
    (9, lambda t: (gv.vent_menu(t, gv.SLUTMENU), t.tast("4")), 9),
]


def test_gruppemenuens_markering(t):
    gv.lille_gruppe(t, "")
    assert gv.markeret_gruppepunkt(t) == 6
    for punkt, afslut, markeret in MARKERING:
        gv.gruppepunkt(t, punkt)
        afslut(t)
        t.vent_til(lambda s: gv.markeret_gruppepunkt(t) == markeret, gv.FRIST,
                   f"item {markeret} highlighted after item {punkt}")


Scenarie(test_skaermbillederne, test_gruppemenuens_markering).koer()
