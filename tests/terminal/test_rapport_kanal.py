"""The reports' way out, through the test bench rapport_proeve: the
destination menu, the disk file and its notice, ESC, the printer named by
RATING_PRINTER, the wait for a printer that is not ready and the way out of
it with ESC, and the rating list on screen page by page."""

import os

from harness import Scenarie, med

MENU = "V æ l g - direkte på printer"
BESKED_1 = "Afbrudt - tryk på en vilkårlig tast"
BESKED_26 = "Klargør printer og tryk på vilkårlig tast"
BESKED_27 = "For fortsættelse - tryk på en vilkårlig tast"


def rapportbaenk(program):
    return os.path.join(os.path.dirname(os.path.abspath(program)), "tests", "rapport_proeve")


def fil(t, navn):
    sti = os.path.join(t.mappe, navn)
    if not os.path.exists(sti):
        return None
    with open(sti, "rb") as f:
        return f.read()


def vaelg(t, tast):
    t.vent_paa(MENU)
    t.tast(tast)


def slut(t):
    t.vent_paa("SLUT", y=1)


def til_disk(t, filnavn):
    """Chooses the disk, reads the notice naming the file, and returns the
    file as the report left it."""
    vaelg(t, "2")
    t.vent_paa(f"Listen har fået navnet: {filnavn}", y=12)
    t.tast("x")
    slut(t)
    return fil(t, filnavn)


def er_ratingliste(indhold):
    assert indhold.startswith(b"Kvadratforbundet - Ratingberegning" + b" " * 34 + b"d."), indhold[:80]
    assert b"\r\n" + b" " * 67 + b"kl." in indhold
    assert b"Gruppe: DM i skak / HOLD1\r\n" in indhold
    assert indhold.endswith(b"\x0c\r\n")
    assert indhold.count(b"\n") == indhold.count(b"\r\n")
    assert " Nr Points af    før".encode("cp865") in indhold


@med(argumenter=["liste"])
def test_disk_viser_filnavnet_og_skriver_efter_tasten(t):
    vaelg(t, "2")
    s = t.vent_paa("Listen har fået navnet: HOLD1.RAT", y=12)
    assert s[11][3:].startswith("Listen har fået navnet: HOLD1.RAT")
    assert s[5][3:].startswith("Der udfærdiges nu en liste for den indtastede gruppe.")
    assert s[7][3:].startswith("Listen placeres på disk/diskette, hvorfra den kan overføres til et tekst-")
    assert s[8][3:].startswith("behandlingsprogram eller f. eks. udskrives med DOS-kommandoen PRINT")
    assert BESKED_27 in s[23]
    assert t.celle(4, 6).farver == (1, 3)
    assert fil(t, "HOLD1.RAT") == b"", "the file is created before the notice and written after the key"
    t.tast("x")
    slut(t)
    er_ratingliste(fil(t, "HOLD1.RAT"))
    assert "Listen har" not in "".join(t.skaerm())


@med(argumenter=["liste"], filer={"HOLD1.RAT": b"gammel liste\r\n" * 500})
def test_en_ny_liste_erstatter_den_gamle(t):
    indhold = til_disk(t, "HOLD1.RAT")
    er_ratingliste(indhold)
    assert b"gammel" not in indhold


@med(argumenter=["liste"], filer={"HOLD1.RAT": b"gammel liste\r\n"})
def test_esc_i_menuen_roerer_ingen_fil(t):
    vaelg(t, "ESC")
    t.vent_paa(BESKED_1, y=24)
    t.tast("x")
    slut(t)
    assert fil(t, "HOLD1.RAT") == b"gammel liste\r\n"


@med(argumenter=["tabel"])
def test_rundetabellen_hedder_tab(t):
    assert til_disk(t, "HOLD1.TAB").startswith(b"Kvadratforbundet - Ratingtabel")


@med(argumenter=["kort"])
def test_rundekortene_hedder_rnd(t):
    assert til_disk(t, "HOLD1.RND").startswith(b"   Gruppe: DM i skak / HOLD1\r\n")


@med(argumenter=["liste"], miljoe={"RATING_PRINTER": "./printer.txt"})
def test_printeren_faar_listen_uden_besked(t):
    vaelg(t, "Enter")  # the printer is the item highlighted first
    slut(t)
    assert "Listen har" not in "".join(t.skaerm())
    er_ratingliste(fil(t, "printer.txt"))
    assert fil(t, "HOLD1.RAT") is None


@med(argumenter=["liste"], miljoe={"RATING_PRINTER": "printer/lpt1.txt"})
def test_besked_26_gentages_til_printeren_er_klar(t):
    vaelg(t, "1")
    t.vent_paa(BESKED_26, y=24)
    t.tast("x")
    t.rolig()
    assert BESKED_26 in t.linje(24), "still not ready: the message comes again"
    os.mkdir(os.path.join(t.mappe, "printer"))
    t.tast("x")
    slut(t)
    er_ratingliste(fil(t, "printer/lpt1.txt"))


@med(argumenter=["liste"], miljoe={"RATING_PRINTER": "printer/lpt1.txt"})
def test_esc_forlader_ventetiden_uden_udskrift(t):
    vaelg(t, "1")
    t.vent_paa(BESKED_26, y=24)
    t.tast("ESC")
    t.vent_paa(BESKED_1, y=24)
    t.tast("x")
    slut(t)
    assert not os.path.exists(os.path.join(t.mappe, "printer"))
    assert fil(t, "HOLD1.RAT") is None


@med(argumenter=["vis"])
def test_skaermlisten_bladres_med_besked_27(t):
    sider = []
    while True:
        s = t.vent_til(lambda s: BESKED_27 in s[23] or "SLUT" in s[0], hvad="a page or the end")
        if "SLUT" in s[0]:
            break
        assert s[5][2:].startswith("     Turnering Rating  Resultat Forv.")
        assert s[6][39:].startswith("     vækst  efter didat           ring")
        sider.append([l for l in s[7:21]])
        t.tast("x")
        t.vent_til(lambda s, foer=s: s != foer, hvad="the next screen")
    assert len(sider) == 4, len(sider)
    assert sider[0][0][7:].startswith("Spiller 1"), sider[0][0]
    assert sider[0][1][3:6] == "  1"
    assert sider[3][0][7:].startswith("Spiller 10")


Scenarie(
    test_disk_viser_filnavnet_og_skriver_efter_tasten,
    test_en_ny_liste_erstatter_den_gamle,
    test_esc_i_menuen_roerer_ingen_fil,
    test_rundetabellen_hedder_tab,
    test_rundekortene_hedder_rnd,
    test_printeren_faar_listen_uden_besked,
    test_besked_26_gentages_til_printeren_er_klar,
    test_esc_forlader_ventetiden_uden_udskrift,
    test_skaermlisten_bladres_med_besked_27,
    program=rapportbaenk,
).koer()
