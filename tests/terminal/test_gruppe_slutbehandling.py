"""How a group ends: abandoning after changes keeps the file as last saved,
ESC in the group menu leaves at once only when nothing is unsaved and
otherwise shows the end menu, deleting a group with a file (loaded, or
saved in this visit) takes its report files with it, also when the group
file has gone meanwhile, ESC goes back one level in every menu, and a file
cut short is refused in the pick list with a message naming it, the list
staying for another choice and the file as it was."""

import os

from harness import HOVEDMENU_TITEL, Scenarie
import gruppeveje as gv


def ny_rating(t, punkt, nr, rating):
    """Group menu item 2 (number typed) or 3 (the next player): a new rating."""
    gv.gruppepunkt(t, punkt)
    if punkt == 2:
        gv.udfyld(t, "nummer", nr)
    gv.spiller(t, nr, navn=gv.BEHOLD, dato=gv.BEHOLD, rating=rating, point=gv.BEHOLD)
    gv.status(t)


def test_afbryd_og_esc_gemmer_intet(t):
    gv.lille_gruppe(t, "afbryd")
    gv.gem_og_slut(t)
    foerste = gv.laes(t, "AFBRYD.TUR")

    gv.hent(t, "AFBRYD.TUR")
    gv.status(t)
    ny_rating(t, 2, 2, 1999)
    gv.gruppepunkt(t, 8)
    gemt = gv.vent_fil(t, "AFBRYD.TUR", lambda b: len(b) == len(foerste) and b != foerste)
    assert gv.poster(gemt)[2].rating == 1999, "save and go on writes the change"
    ny_rating(t, 3, 3, 1888)  # the player after the one just edited
    gv.slutmenu(t, 2)
    gv.hovedmenu(t)
    assert gv.laes(t, "AFBRYD.TUR") == gemt, "abandoned: the file as last saved"

    gv.hent(t, "AFBRYD.TUR")
    gv.status(t)
    gv.esc_i_gruppemenu(t)
    gv.hovedmenu(t)  # nothing entered: ESC leaves at once

    gv.hent(t, "AFBRYD.TUR")
    gv.status(t)
    ny_rating(t, 2, 1, 2222)
    gv.esc_i_gruppemenu(t)
    gv.vent_menu(t, gv.SLUTMENU)  # entered and not saved: the end menu decides
    assert gv.laes(t, "AFBRYD.TUR") == gemt, "the file untouched until the director chooses"
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.esc_i_gruppemenu(t)
    gv.vent_menu(t, gv.SLUTMENU)
    t.tast("2")
    gv.hovedmenu(t)
    gv.vent_hoved(t, "")
    assert gv.laes(t, "AFBRYD.TUR") == gemt, "abandoned from the end menu: nothing saved"

    # the next group is not the loaded one: unnamed it cannot be saved, and
    # deleting it erases nothing
    gv.lille_gruppe(t, "")
    gv.slutmenu(t, 1)
    gv.kvitter(t, 11)
    gv.slutmenu(t, 3)
    gv.hovedmenu(t)
    assert gv.laes(t, "AFBRYD.TUR") == gemt

    # a new group is entered work from the start
    gv.lille_gruppe(t, "nyesc")
    gv.esc_i_gruppemenu(t)
    gv.vent_menu(t, gv.SLUTMENU)
    t.tast("2")
    gv.hovedmenu(t)
    assert gv.filer(t) == ["AFBRYD.TUR"]


def hentet_med_ratingliste(t, navn):
    """The small group saved as navn, loaded again, and its rating list
    written to navn.RAT; ends in the group menu."""
    gv.lille_gruppe(t, navn.lower())
    gv.gem_og_slut(t)
    gv.hent(t, f"{navn}.TUR")
    gv.status(t)
    gv.gruppepunkt(t, 7)
    gv.udskriv_til_disk(t, 1, f"{navn}.RAT")
    t.tast("5")


ANDRE = ["HOLD10.TUR", "HOLD1.TXT", "HOLD2.RAT"]


def test_slet_gruppe_med_rapporter(t):
    for navn in ANDRE:
        with open(f"{t.mappe}/{navn}", "wb") as f:
            f.write(b"x")
    gv.ny_gruppe(t, "hold1", "", dict(type="A", antal=3, resultattype="E", korrektion="J"),
                 [dict(navn="a", rating=1500), dict(navn="b", rating=1600), dict(navn="c", rating=1700)])
    gv.status(t)
    gv.gem_og_slut(t)

    gv.hent(t, "HOLD1.TUR")
    gv.status(t)
    gv.gruppepunkt(t, 7)
    for punkt, fil in ((1, "HOLD1.RAT"), (2, "HOLD1.TAB"), (4, "HOLD1.RND")):
        gv.udskriv_til_disk(t, punkt, fil)
        assert gv.markeret_menupunkt(t, gv.UDSKRIFTSMENU) == 1, "item 1 again after each report"
    t.tast("5")
    assert gv.filer(t) == sorted(ANDRE + ["HOLD1.RAT", "HOLD1.RND", "HOLD1.TAB", "HOLD1.TUR"])
    gv.slutmenu(t, 3)
    gv.hovedmenu(t)
    assert gv.filer(t) == sorted(ANDRE)

    # a group saved in this visit and not loaded: deleting it erases its file
    # and its report
    gv.lille_gruppe(t, "hold3")
    gv.gem_og_fortsaet(t, "HOLD3.TUR")
    gv.gruppepunkt(t, 7)
    gv.udskriv_til_disk(t, 1, "HOLD3.RAT")
    t.tast("5")
    assert gv.filer(t) == sorted(ANDRE + ["HOLD3.RAT", "HOLD3.TUR"])
    gv.slutmenu(t, 3)
    gv.hovedmenu(t)
    assert gv.filer(t) == sorted(ANDRE)
    # loaded, with only the rating list written: both go
    hentet_med_ratingliste(t, "HOLD3")
    gv.slutmenu(t, 3)
    gv.hovedmenu(t)
    assert gv.filer(t) == sorted(ANDRE)


def test_slet_gruppe_hvis_fil_er_vaek(t):
    """The loaded group's file removed meanwhile: deleting the group takes
    its report and ends the group; the program goes on."""
    hentet_med_ratingliste(t, "VAEK")
    os.remove(os.path.join(t.mappe, "VAEK.TUR"))
    gv.slutmenu(t, 3)
    gv.hovedmenu(t)
    assert gv.filer(t) == []
    gv.lille_gruppe(t, "vaek")  # the program still runs and the name is free
    gv.gem_og_slut(t)
    assert gv.filer(t) == ["VAEK.TUR"]


def test_esc_et_niveau_tilbage(t):
    gv.til_startmenu(t)
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.hovedmenu(t)
    gv.navngiv(t, "esc", "")
    gv.vent_paa(t, gv.INDSTILLINGSSKAERM)
    gv.udfyld(t, "type", "A")
    gv.vent_prompt(t, "antal")
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.hovedmenu(t)

    # ESC in the first entry of the players stops only that entry
    gv.navngiv(t, "esc", "")
    gv.indstillinger(t, "A", 3, "T")
    gv.spiller(t, 1, **gv.LILLE_GRUPPE[0])
    gv.vent_spiller(t, 2)
    t.skriv("halvt")
    t.tast("ESC")
    gv.kvitter(t, 1)
    assert gv.status(t)["registrerede"] == "  1.0"
    gv.gruppepunkt(t, 7)
    assert gv.markeret_menupunkt(t, gv.UDSKRIFTSMENU) == 1
    t.tast("ESC")
    gv.kvitter(t, 1)
    gv.gruppepunkt(t, 9)
    assert gv.markeret_menupunkt(t, gv.SLUTMENU) == 1
    t.tast("Down", "Down", "ESC")
    gv.kvitter(t, 1)
    assert gv.markeret_gruppepunkt(t) == 9
    gv.gem_og_slut(t)
    p = gv.poster(gv.laes(t, "ESC.TUR"))
    assert [q.navn for q in p[1:4]] == ["A", "", ""]
    t.tast("ESC")
    gv.kvitter(t, 1)
    assert t.slutstatus() == 0


def test_brudt_fillaengde(t):
    with open(f"{t.mappe}/KORT.TUR", "wb") as f:
        f.write(bytes(239))
    gv.hent(t, "KORT.TUR")
    gv.vent_paa(t, "Gruppefilen KORT.TUR er beskadiget - tryk på en vilkårlig tast", y=24)
    t.tast("Enter")
    skaerm = t.vent_til(lambda s: gv.VALGLISTE in s[7] and "beskadiget" not in s[23], gv.FRIST, "the pick list again")
    assert "KORT.TUR" in "".join(skaerm)
    t.tast("ESC")
    gv.kvitter(t, 10)
    assert gv.laes(t, "KORT.TUR") == bytes(239)
    t.vent_til(lambda s: HOVEDMENU_TITEL in "".join(s), gv.FRIST, "the main menu")
    t.tast("ESC")
    gv.kvitter(t, 1)
    assert t.slutstatus() == 0


Scenarie(test_afbryd_og_esc_gemmer_intet, test_slet_gruppe_med_rapporter, test_slet_gruppe_hvis_fil_er_vaek,
         test_esc_et_niveau_tilbage,
         test_brudt_fillaengde).koer()
