"""The start screen: frame, title, header with date and clock, the bottom
texts and the main menu, in their colours; the clock runs; the main menu
remembers its choice; what a save killed half-way left behind is gone."""

import datetime
import os
import subprocess
import time

from harness import Scenarie, med, til_hovedmenu
import skaermbillede as sb


def test_rammen_og_hovedmenuen(t):
    skaerm = til_hovedmenu(t)
    for y, forventet in sb.forventet_ramme().items():
        assert sb.uden_ur(skaerm[y - 1], y) == forventet, f"row {y}:\n{skaerm[y - 1]}\n{forventet}"
    for y in range(5, 22):
        assert skaerm[y - 1][0] == "║" and skaerm[y - 1][79] == "║", f"row {y}: {skaerm[y - 1]}"
    assert skaerm[1][2:10] == " " * 8, "no group: blanks where the group name goes"
    vist = sb.tid_paa_skaermen(skaerm)
    assert abs((datetime.datetime.now() - vist).total_seconds()) < 3, vist
    assert skaerm[1][68] in " 0123" and skaerm[1][70] == "."  # day blank-padded
    for i, punkt in enumerate(sb.HOVEDMENU_PUNKTER):
        y = sb.HOVEDMENU_Y + i
        assert skaerm[y - 1][sb.HOVEDMENU_X - 1:].startswith(punkt), f"row {y}: {skaerm[y - 1]}"
    assert "U d v æ l g" in skaerm[sb.HOVEDMENU_Y - 2]


def test_farverne(t):
    til_hovedmenu(t)
    c = t.celler()
    for x, y in ((1, 1), (80, 25), (23, 2), (69, 2), (69, 3), (5, 25), (1, 4), (40, 22)):
        assert c[y - 1][x - 1].farver == sb.RAMME, f"frame at {x},{y}: {c[y - 1][x - 1]}"
    for x, y in ((3, 5), (78, 21), (5, 15), (70, 12)):
        assert c[y - 1][x - 1].farver == sb.ARBEJDSFELT, f"work area at {x},{y}: {c[y - 1][x - 1]}"
    for x, y in ((3, 23), (78, 24), (40, 24)):
        assert c[y - 1][x - 1].farver == sb.BESKED, f"message line at {x},{y}: {c[y - 1][x - 1]}"
    assert c[sb.HOVEDMENU_Y - 1][sb.HOVEDMENU_X].farver == sb.MENU_VALGT
    assert c[sb.HOVEDMENU_Y][sb.HOVEDMENU_X].farver == sb.MENU_OEVRIGE


def test_uret_gaar(t):
    foer = til_hovedmenu(t)[2][68:76]
    efter = t.vent_til(lambda s: s[2][68:76] != foer, 3.0, "the clock to move")[2][68:76]
    assert efter.strip() != foer.strip()
    assert efter == sb.klokke_tekst(sb.tid_paa_skaermen(t.skaerm())).ljust(8)


def test_husket_valg(t):
    til_hovedmenu(t)
    assert sb.markeret_punkt(t) == 1
    t.tast("Down", "Down", "Enter")  # item 3, the description
    time.sleep(0.3)
    til_hovedmenu(t)
    assert sb.markeret_punkt(t) == 1, "item 3 leaves the remembered choice"

def _endt_proces():
    barn = subprocess.Popen(["true"])
    barn.wait()
    return barn.pid


DOED, LEVENDE = _endt_proces(), os.getpid()


@med(filer={"A.TUR": b"gruppe", f"A.TUR.~{DOED}-0": b"halv", f"a.tur.~{DOED}-1": b"halv",
            f"A.TUR.~{LEVENDE}-0": b"i gang", f"A.RAT.~{DOED}-0": b"x", "NOTER.TXT": b"x",
            f"B.TUR.~{DOED}-0": b"ny"},
     gamle={"A.TUR", f"A.TUR.~{DOED}-0", f"a.tur.~{DOED}-1", f"A.TUR.~{LEVENDE}-0", f"A.RAT.~{DOED}-0", "NOTER.TXT"})
def test_efterladte_midlertidige_filer(t):
    til_hovedmenu(t)
    filer = set(os.listdir(t.mappe))
    assert not {f"A.TUR.~{DOED}-0", f"a.tur.~{DOED}-1"} & filer, filer
    # a leftover of a few seconds may be a save that has just begun
    assert {"A.TUR", f"A.TUR.~{LEVENDE}-0", f"A.RAT.~{DOED}-0", "NOTER.TXT", f"B.TUR.~{DOED}-0"} <= filer, filer


Scenarie(test_rammen_og_hovedmenuen, test_farverne, test_uret_gaar, test_husket_valg,
         test_efterladte_midlertidige_filer).koer()
