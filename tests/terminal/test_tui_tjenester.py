"""The terminal services on their own, through the test bench tui_proeve:
windows restore every cell beneath them (character and colour) and the
cursor, with the shadow of styles 5-9; a notice restores the cells under
it; the file pick list; a menu's hook, digits and ESC; the key codes."""

from harness import Scenarie, med, proevebaenk

SKYGGE = (8, 0)


def uden_raekke_1(celler):
    return [[(c.tegn, c.fg, c.bg) for c in r] for r in celler[1:]]


@med(argumenter=["vinduer"])
def test_vinduer_gendanner_alt(t):
    t.vent_paa("KLAR", y=1)
    foer = t.rolig() and t.celler()
    assert t.markoer() == (7, 20, True)
    t.tast("x")
    s = t.vent_paa("VINDUE 1", y=1)
    assert s[4][9] == "╔" and s[11][39] == "╝" and "Vindue 1" in s[5]
    c = t.celler()
    for x, y in ((41, 6), (42, 6), (42, 13), (12, 13), (40, 13)):
        assert c[y - 1][x - 1].farver == SKYGGE, f"shadow at {x},{y}: {c[y - 1][x - 1]}"
        assert c[y - 1][x - 1].tegn == foer[y - 1][x - 1].tegn, "the shadow keeps the characters"
    for x, y in ((41, 5), (43, 6), (11, 13), (10, 14)):
        assert (c[y - 1][x - 1].tegn, c[y - 1][x - 1].farver) == (foer[y - 1][x - 1].tegn, foer[y - 1][x - 1].farver)
    assert not t.markoer()[2]
    med_vindue_1 = uden_raekke_1(c)
    t.tast("x")
    s = t.vent_paa("VINDUE 2", y=1)
    assert s[9][29] == "┌" and s[19][59] == "┘"
    t.tast("x")
    t.vent_paa("VINDUE 1", y=1)
    assert uden_raekke_1(t.celler()) == med_vindue_1
    t.tast("x")
    t.vent_paa("KLAR", y=1)
    assert uden_raekke_1(t.celler()) == uden_raekke_1(foer)
    assert t.markoer() == (7, 20, True), t.markoer()
    t.tast("x")
    assert t.slutstatus() == 0


@med(argumenter=["besked"])
def test_besked_gendanner_cellerne(t):
    t.vent_paa("KLAR", y=1)
    foer = uden_raekke_1(t.celler())
    t.tast("x")
    s = t.vent_paa("BESKED", y=1)
    assert s[23][3:29] == "Resultat skal være 1, ½, 0"
    c = t.celler()
    assert c[23][3].farver == (0, 2) and c[23][28].farver == (0, 2)
    assert (c[23][29].tegn, c[23][29].fg, c[23][29].bg) == foer[22][29], "only the text's cells"
    t.tast("x")
    t.vent_paa("EFTER", y=1)
    assert uden_raekke_1(t.celler()) == foer


GRUPPEFILER = {f"G{n:02d}.TUR": b"" for n in range(1, 15)}
GRUPPEFILER.update({"a.tur": b"", "B.RAT": b"", "TUR": b""})


@med(argumenter=["vaelg_fil"], filer=GRUPPEFILER)
def test_filvalg_bladrer_og_vaelger(t):
    s = t.vent_paa("VAELG", y=1)
    s = t.rolig()
    assert s[5][49] == "┌" and s[18][49] == "└", "box at column 50, row 6, 12 names"
    assert [s[y][50:62].strip() for y in range(6, 18)] == ["a.tur"] + [f"G{n:02d}.TUR" for n in range(1, 12)]
    c = t.celler()
    assert c[6][50].farver == (0, 7) and c[7][50].farver == (0, 3)
    t.tast("Down")
    t.vent_til(lambda s: t.celle(51, 8).farver == (0, 7), 2, "G01 highlighted")
    t.tast("PgDn")  # twelve on: G13, the list scrolls
    s = t.vent_til(lambda s: s[17][50:62].strip() == "G13.TUR", 2, "G13 at the bottom")
    assert t.celle(51, 18).farver == (0, 7)
    t.tast("End", "Up", "Enter")
    t.vent_paa("VALGT:G13.TUR|", y=1)


@med(argumenter=["vaelg_fil"], filer=GRUPPEFILER)
def test_filvalg_esc_giver_intet(t):
    t.vent_paa("VAELG", y=1)
    t.tast("Down", "ESC")
    t.vent_paa("VALGT:|", y=1)


@med(argumenter=["vaelg_fil"])
def test_filvalg_uden_filer(t):
    t.vent_paa("VAELG", y=1)
    t.tast("Enter")
    t.vent_paa("VALGT:|", y=1)


@med(argumenter=["menu"])
def test_menu_krog_cifre_og_esc(t):
    s = t.vent_paa("V æ l g")
    s = t.rolig()
    assert s[14][50:59] == " 1 Første" and s[15][50:58] == " 2 Anden"
    assert t.celle(51, 16).farver == (15, 1), "the item passed in is highlighted"
    t.tast("F1", "Down", "Enter")
    t.vent_paa("KODE:0 PUNKT:3 KROG:U187@2 U208@2 T13@3", y=1)
    t.tast("ESC")
    t.vent_paa("KODE:1 PUNKT:2 KROG:T27@2", y=1)
    t.tast("1")
    t.vent_paa("KODE:0 PUNKT:1 KROG:T49@2", y=1)


@med(argumenter=["taster"])
def test_taster(t):
    t.vent_paa("TAST", y=1)
    t.tast("Å", "Shift-Tab", "F1", "€", "ø", "½", "Enter", "PgUp", "Home", "Del", "Backspace", "F10")
    t.vent_paa("T143 U143 U187 T155 T171 T13 U201 U199 U211 T8 U196 ", y=1)
    t.tast("ESC")
    assert t.slutstatus() == 0


Scenarie(test_vinduer_gendanner_alt, test_besked_gendanner_cellerne, test_filvalg_bladrer_og_vaelger,
         test_filvalg_esc_giver_intet, test_filvalg_uden_filer, test_menu_krog_cifre_og_esc, test_taster,
         program=proevebaenk).koer()
