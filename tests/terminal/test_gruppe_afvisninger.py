"""Every refusal of the entry forms, and of the menu items that do not suit
the group, as one table: what is typed into which field and the numbered
message that must answer it. After each message the cursor is still on the
field; an accepted value (OK) moves on. Each road starts from the main menu
with the group it needs."""

import os

from harness import Scenarie
import gruppeveje as gv

OK = None
ESC = ("ESC",)  # a step: ESC and message 1
# a step: ESC in the group menu; the new group is not saved, so the end menu
# follows, and its "Afbrud gruppe uden opdateringer" leads to the main menu
GRUPPE_ESC = ("gruppe_esc",)


def unavngivet(t):
    gv.navngiv(t, "", "")


def navneformular(t):
    with open(os.path.join(t.mappe, "FINDES.TUR"), "wb") as f:
        f.write(bytes(238))
    gv.til_startmenu(t)
    t.tast("1")


def gruppe(indstilling, spillere):
    def vej(t):
        gv.ny_gruppe(t, "", "", indstilling, spillere)
        gv.status(t)
    return vej


A3T = dict(type="A", antal=3, resultattype="T")
A4E = gruppe(dict(type="A", antal=4, resultattype="E", korrektion="J"),
             [dict(navn="", rating=1500 + nr) for nr in range(4)])
M4E = gruppe(dict(type="M", antal=4, resultattype="E", runder=2, korrektion="J"),
             [dict(navn="", rating=1500 + nr) for nr in range(4)])
# round 1: 1-2, 3-4; round 2: 1 bye, 2-3, 4 withdrew; 1 never met 3 or 4
M4T_SPILLERE = [dict(navn="", rating=1600, point="1", modstandere=[2, 99]),
                dict(navn="", rating=1600, point="1", modstandere=[1, 3]),
                dict(navn="", rating=1600, point="1", modstandere=[4, 2]),
                dict(navn="", rating=1600, point="1", modstandere=[3, 98])]


def menupunkt(punkt):
    return ("menu", punkt)


def udskriftspunkt(punkt):
    return ("udskrift", punkt)


# road: (how the road starts, its steps); a step is (field, typed, message
# or OK), ("tast", key, message), ESC, or a menu item with the message that
# refuses it
AFVISNINGER = {
    "names, and settings of an all-vs-all group": (navneformular, [
        # refused where it was typed; a typed name overwrites the one refused
        ("gruppenavn", "A/B", 29), ("gruppenavn", "X.Y", 29), ("gruppenavn", "a\\b", 29), ("gruppenavn", "ä", 29),
        ("gruppenavn", "findes", 9), ("gruppenavn", "FINDES", 9), ("tast", "Down", 9), ("gruppenavn", "ny", OK),
        ("turneringsnavn", "", OK),
        ("type", "", 3), ("type", "X", 3), ("type", "a", OK),
        ("antal", "2", 4), ("antal", "21", 4), ("tast", "Down", 4), ("tast", "Shift-Tab", 4), ("antal", "20", OK),
        ("resultattype", "X", 7), ("resultattype", "e", OK),
        ("korrektion", "X", 2), ESC]),
    "settings of a double all-vs-all group": (unavngivet, [
        ("type", "d", OK), ("antal", "13", 5), ("antal", "2", 5), ESC]),
    "settings of a Monrad group": (unavngivet, [
        ("type", "m", OK), ("antal", "3", 6), ("antal", "81", 6), ("antal", "4", OK),
        ("resultattype", "T", OK), ("runder", "1", 8), ("runder", "20", 8), ("runder", "19", OK),
        ("korrektion", "Q", 2), ESC]),
    "settings of a single-player group": (unavngivet, [
        ("type", "E", OK), ("runder", "1", 8), ("runder", "20", 8), ESC]),
    "a player (all-vs-all of 3, total points, 2 games each)": (unavngivet, [
        ("type", "A", OK), ("antal", "3", OK), ("resultattype", "T", OK),
        ("navn", "a", OK),
        ("dato", "290261", 18), ("dato", "310461", 18), ("dato", "320161", 18), ("dato", "011361", 18),
        ("dato", "290260", OK),
        ("rating", "", 19), ("rating", "999", 19), ("rating", "3001", 19), ("rating", "1000", OK),
        ("point", "2.5", 20), ("point", "1.3", 21), ("point", "-1", 30), ("point", "-0.5", 30), ("point", "2", OK),
        ("navn", "", OK), ("rating", "3000", OK), ("point", "0", OK),
        ("navn", "   ", OK), ("rating", "2000", OK), ("point", "1", OK),  # blanks only: no birth date asked
        ("status",),
        menupunkt(2), ("nummer", "0", 17), ("nummer", "4", 17), ("nummer", "3", OK), ESC, ("status",),
        menupunkt(5), 28, udskriftspunkt(3), 13, udskriftspunkt(4), 14, udskriftspunkt(5), GRUPPE_ESC]),
    "opponent numbers and unrated games (Monrad of 4, total points)": (unavngivet, [
        ("type", "M", OK), ("antal", "4", OK), ("resultattype", "T", OK), ("runder", "2", OK),
        ("korrektion", "N", OK),
        ("navn", "", OK), ("rating", "1600", OK), ("point", "1", OK),
        ("modstander", "5", 17), ("modstander", "97", 17), ("modstander", "2", OK), ("modstander", "99", OK),
        ("spillere", M4T_SPILLERE[1:], 2), ("status",),
        menupunkt(4),
        ("parti_spiller", "5", 17), ("parti_spiller", "1", OK),
        ("parti_spiller", "1", 24), ("parti_spiller", "5", 24), ("parti_spiller", "0", 24),
        ("parti_spiller", "4", 25), ("foerste_felt",), ("parti_spiller", "1", OK), ("parti_spiller", "3", 25),
        ("parti_spiller", "0", OK), ("status",),
        menupunkt(5), 28, udskriftspunkt(2), 12, udskriftspunkt(5), GRUPPE_ESC]),
    "opponent ratings (a single player, 2 games)": (unavngivet, [
        ("type", "E", OK), ("runder", "2", OK),
        ("navn", "", OK), ("rating", "1500", OK), ("point", "1", OK),
        ("modstanderrating", "", 19), ("modstanderrating", "999", 19), ("modstanderrating", "3001", 19),
        ("modstanderrating", "1000", OK), ("modstanderrating", "3000", OK), ("status",), GRUPPE_ESC]),
    "round results (all-vs-all of 4)": (A4E, [
        menupunkt(5),
        ("rundenr", "", 22), ("rundenr", "4", 22), ("rundenr", "1", OK),
        ("hvid_resultat", "2", 23), ("hvid_resultat", "x", 23), ("hvid_resultat", "1", OK),
        ("sort_resultat", "3", 23), ("sort_resultat", "0", OK),
        ("resultatmenu", "2"),
        ("rundenr", "1", OK), ("op",), ("sort", "98", 24), ESC, ("status",),
        menupunkt(4), 16, GRUPPE_ESC]),
    "round results (Monrad of 4)": (M4E, [
        menupunkt(5),
        ("rundenr", "0", 22), ("rundenr", "3", 22), ("rundenr", "1", OK),
        ("hvid", "0", 17), ("hvid", "5", 17), ("hvid", "1", OK),
        ("sort", "1", 24), ("sort", "5", 24), ("sort", "0", 24), ("sort", "2", OK),
        ("hvid_resultat", "7", 23), ("hvid_resultat", "1", OK), ("sort_resultat", "", OK),
        ("resultatmenu", "3"), ("status",), GRUPPE_ESC]),
}


def gennemgaa(t, trin):
    for skridt in trin:
        if isinstance(skridt, int):
            gv.kvitter(t, skridt)
        elif skridt == ESC:
            t.tast("ESC")
            gv.kvitter(t, 1)
        elif skridt == GRUPPE_ESC:
            gv.esc_i_gruppemenu(t)
            gv.vent_menu(t, gv.SLUTMENU)
            t.tast("2")
        elif skridt[0] == "status":
            gv.status(t)
        elif skridt[0] == "menu":
            gv.gruppepunkt(t, skridt[1])
        elif skridt[0] == "udskrift":
            if gv.UDSKRIFTSMENU not in "".join(t.skaerm()):
                gv.gruppepunkt(t, 7)
                gv.vent_menu(t, gv.UDSKRIFTSMENU)
            t.tast(str(skridt[1]))
        elif skridt[0] == "spillere":
            gv.spillere(t, skridt[1], fra=skridt[2])
        elif skridt[0] == "resultatmenu":
            gv.vent_paa(t, gv.RESULTATMENU)
            t.tast(skridt[1])
        elif skridt[0] == "op":
            t.tast("Up")
        elif skridt[0] == "tast":  # the refused value keeps the cursor on its field along any link
            _, tast, nr = skridt
            t.tast(tast)
            gv.kvitter(t, nr)
        elif skridt[0] == "foerste_felt":
            t.vent_til(lambda s: t.markoer()[0] < 27, gv.FRIST, "the cursor back in the first player field")
        else:
            felt, vaerdi, nr = skridt
            if nr is OK:
                gv.udfyld(t, felt, vaerdi)
            else:
                gv.afvist(t, felt, vaerdi, nr)


def koer_veje(scenarienavn, *navne):
    def scenarie(t):
        for navn in navne:
            start, trin = AFVISNINGER[navn]
            start(t)
            try:
                gennemgaa(t, trin)
            except AssertionError as fejl:
                raise AssertionError(f"on the road {navn!r}: {fejl}") from None
            gv.hovedmenu(t)
    scenarie.__name__ = scenarienavn
    return scenarie


Scenarie(
    koer_veje("test_navne_og_indstillinger", "names, and settings of an all-vs-all group", "settings of a double all-vs-all group",
              "settings of a Monrad group", "settings of a single-player group"),
    koer_veje("test_spiller", "a player (all-vs-all of 3, total points, 2 games each)"),
    koer_veje("test_modstandere_og_ikke_ratede", "opponent numbers and unrated games (Monrad of 4, total points)",
              "opponent ratings (a single player, 2 games)"),
    koer_veje("test_runderesultater", "round results (all-vs-all of 4)", "round results (Monrad of 4)"),
).koer()
