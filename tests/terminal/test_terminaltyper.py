"""Locales and terminals that are not UTF-8 xterms: under LC_ALL=C or POSIX
the frame, the Danish letters and typed Å work as under a UTF-8 locale; a
terminal that cannot place the cursor (TERM=dumb) and a system without any
UTF-8 locale end at once with a message and exit status 1, the terminal
untouched. Keys whatever TERM's description says: End at the preface with
TERM=xterm-256color inside tmux, and sequences nobody knows or Alt+key leave
the menus where they were, with the beep; a pasted flood of ESC bytes
leaves the program running and the next key working, and ESCDELAY sets
how long ESC waits for the key it belongs to. On terminals whose
last cell scrolls when written (TERM=ansi, cons25, cygwin) the frame's
corner is drawn all the same, and nothing scrolls."""

import os

from harness import Scenarie, lyt_efter_klokken, med, proevebaenk, til_hovedmenu, HJAELP_TITEL
import gruppeveje as gv
import skaermbillede as sb

UKENDT_SEKVENS = b"\x1b[99~"
ALT_A = b"\x1ba"


def _aa_i_turneringsnavnet(t):
    gv.navngiv(t, "LOKAL")
    gv.vent_prompt(t, "turneringsnavn")
    t.skriv("Åbent DM i Ærø")
    t.vent_paa("Åbent DM i Ærø")


@med(lokalitet="C")
def test_lc_all_c(t):
    skaerm = til_hovedmenu(t)
    for y, forventet in sb.forventet_ramme().items():
        assert sb.uden_ur(skaerm[y - 1], y) == forventet, f"row {y}:\n{skaerm[y - 1]}"
    assert "U d v æ l g" in skaerm[sb.HOVEDMENU_Y - 2]
    _aa_i_turneringsnavnet(t)


@med(lokalitet="POSIX")
def test_posix(t):
    skaerm = til_hovedmenu(t)
    assert skaerm[0] == sb.forventet_ramme()[1] and " F1=Hjælp " in skaerm[24]
    _aa_i_turneringsnavnet(t)


@med(term="dumb")
def test_term_dumb(t):
    assert t.slutstatus() == 1
    t.vent_paa("Terminalen kan ikke styres (TERM=dumb)")
    assert t.terminal_gendannet(), t.stty_efter()


@med(program=proevebaenk, argumenter=["uden_utf8"], lokalitet="C")
def test_ingen_utf8_lokalitet(t):
    assert t.slutstatus() == 1
    skaerm = t.vent_paa("Der findes ingen UTF-8-lokalitet")
    assert "C.UTF-8" in "".join(skaerm)
    assert t.terminal_gendannet(), t.stty_efter()


@med(term="xterm-256color")
def test_end_ved_forordet(t):
    t.vent_paa(HJAELP_TITEL)
    t.rolig()
    t.tast("End")  # tmux sends ESC [ 4 ~, which xterm's description does not name
    t.vent_til(lambda s: not any(HJAELP_TITEL in l for l in s), 3.0, "the preface to close")
    t.rolig()
    assert sb.markeret_punkt(t) == 1, "the main menu, on its first item"
    t.tast("Down")
    t.vent_til(lambda s: sb.markeret_punkt(t) == 2, 2.0, "item 2 highlighted")


def _ingenting_men_bip(t, ringet, hvad_er_fremme):
    t.rolig()
    foer = sb.uden_ur_celler(t.celler())
    for data in (UKENDT_SEKVENS, ALT_A):
        t.send_bytes(data)
        assert ringet(2.0), f"{data!r}: no beep"
        t.rolig()
        assert sb.uden_ur_celler(t.celler()) == foer, f"{data!r} changed the screen:\n" + "\n".join(t.skaerm())
    assert hvad_er_fremme(t.skaerm())


def test_ukendte_taster_i_menuerne(t):
    til_hovedmenu(t)
    ringet = lyt_efter_klokken(t)
    t.tast("Down")
    t.vent_til(lambda s: sb.markeret_punkt(t) == 2, 2.0, "item 2 highlighted")
    _ingenting_men_bip(t, ringet, lambda s: sb.markeret_punkt(t) == 2)
    gv.lille_gruppe(t, "TASTER")
    punkt = gv.markeret_gruppepunkt(t) + 1
    t.tast("Down")
    t.vent_til(lambda s: gv.markeret_gruppepunkt(t) == punkt, 2.0, f"group menu item {punkt} highlighted")
    _ingenting_men_bip(t, ringet, lambda s: gv.GRUPPEMENU in s[4] and gv.markeret_gruppepunkt(t) == punkt)


def test_esc_flod(t):
    til_hovedmenu(t)
    flod = os.path.join(t.tmp, "flod")
    with open(flod, "wb") as f:
        f.write(b"\x1b" * 1_500_000)
    pid = t.pid()
    t._tmux("load-buffer", flod)
    t._tmux("paste-buffer", "-t", "prog")
    t.tast("Down")
    t.vent_til(lambda s: sb.markeret_punkt(t) == 2, 60.0, "item 2 highlighted after the flood")
    assert t.pid() == pid, "the program was started anew"
    t.tast("ESC")
    t.vent_paa("Afbrudt - tryk på en vilkårlig tast")
    t.tast("x")
    assert t.slutstatus() == 0
    assert t.terminal_gendannet(), t.stty_efter()


@med(miljoe={"ESCDELAY": "1500"})
def test_escdelay(t):
    til_hovedmenu(t)
    ringet = lyt_efter_klokken(t)
    t.tast("ESC")
    t.tast("2")  # within the delay: Alt+2, no key of the program's
    assert ringet(2.0), "ESC and 2 within the delay gave no beep"
    t.rolig()
    assert sb.markeret_punkt(t) == 1 and not any("Afbrudt" in l for l in t.skaerm()), "\n".join(t.skaerm())
    t.tast("ESC")
    t.vent_paa("Afbrudt - tryk på en vilkårlig tast", 4.0)  # ESC alone once the delay is over


def _hele_rammen(t):
    skaerm = til_hovedmenu(t)
    for y, forventet in sb.forventet_ramme().items():
        assert sb.uden_ur(skaerm[y - 1], y) == forventet, f"row {y}:\n" + "\n".join(skaerm)
    t.tast("Down")
    t.vent_til(lambda s: sb.markeret_punkt(t) == 2 or "Find forventet" in s[sb.HOVEDMENU_Y], 2.0, "item 2")
    skaerm = t.rolig()
    assert skaerm[24][79] == "╝" and skaerm[0][0] == "╔", "\n".join(skaerm)


def _sidste_celle(term):
    @med(term=term)
    def test(t):
        _hele_rammen(t)
    test.__name__ = f"test_sidste_celle_{term}"
    return test


SIDSTE_CELLE = [_sidste_celle(term) for term in ("ansi", "cons25", "cygwin")]


Scenarie(*SIDSTE_CELLE, test_esc_flod, test_escdelay, test_lc_all_c, test_posix, test_term_dumb, test_ingen_utf8_lokalitet, test_end_ved_forordet,
         test_ukendte_taster_i_menuerne).koer()
