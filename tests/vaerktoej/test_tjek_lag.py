#!/usr/bin/env python3
"""The check of the layers names every broken rule and nothing else: small
source trees, one case per rule, each with the fault the check must report
(None: a tree that keeps the rules), and the real tree, which must pass.

Usage: test_tjek_lag.py   (exit status 0 when every case holds)
"""
import sys
import tempfile
from pathlib import Path

from hent_vaerktoej import ROD, hent

tjek = hent("tjek_lag")

# (a tree as file -> its #include lines, the text one fault must hold)
TRAEER = [
    ({"group/gruppe.h": ['"group/tekst.h"'], "group/tekst.h": [], "rating/beregn.cpp": ['"group/gruppe.h"']}, None),
    ({"rating/beregn.cpp": ['"tui/skaerm.h"'], "tui/skaerm.h": []}, "rating/beregn.cpp: plain code includes tui/skaerm.h"),
    ({"reports/liste.h": ['"app/ramme.h"'], "app/ramme.h": []}, "reports/liste.h: plain code includes app/ramme.h"),
    # the screens of the plain layers may use the shell
    ({"rating/skaerm/to.cpp": ['"entry/ramme.h"', '"entry/formularer.h"'], "entry/ramme.h": [], "entry/formularer.h": []},
     None),
    ({"app/ramme.cpp": ["<curses.h>"]}, "app/ramme.cpp: includes <curses.h>"),
    ({"tui/terminal.h": ["<curses.h>"]}, None),
    # a header and the other module's source: a circle of two
    ({"app/a.h": ['"app/b.h"'], "app/b.h": [], "app/b.cpp": ['"app/b.h"', '"app/a.h"']},
     "modules in a circle: app/a, app/b"),
    ({"group/a.h": ['"group/b.h"'], "group/b.h": ['"group/c.h"'], "group/c.cpp": ['"group/a.h"'], "group/c.h": []},
     "modules in a circle: group/a, group/b, group/c"),
    # a source without a header of its own belongs to its first header's module
    ({"app/skaerm.h": [], "app/skaerm.cpp": ['"app/skaerm.h"'], "app/vindue.cpp": ['"app/skaerm.h"', '"app/terminal.h"'],
      "app/terminal.h": [], "app/terminal.cpp": ['"app/terminal.h"', '"app/skaerm.h"']},
     "modules in a circle: app/skaerm, app/terminal"),
    # in tui/ every file is a module of its own, so that no two of its files
    # can call each other unseen
    ({"tui/skaerm.h": [], "tui/skaerm.cpp": ['"tui/skaerm.h"'], "tui/vindue.cpp": ['"tui/skaerm.h"']},
     "tui/vindue.cpp: a source file of tui/ without a header of its own"),
    ({"tui/skaerm.h": [], "tui/skaerm.cpp": ['"tui/skaerm.h"', '"tui/vindue.h"'],
      "tui/vindue.h": [], "tui/vindue.cpp": ['"tui/vindue.h"', '"tui/skaerm.h"']},
     "modules in a circle: tui/skaerm, tui/vindue"),
    # the flow uses the entry screens, never the other way
    ({"entry/spiller.cpp": ['"app/ramme.h"'], "app/ramme.h": []}, "entry/spiller.cpp: includes app/ramme.h, but only app/"),
    ({"app/flow.cpp": ['"entry/spiller.h"'], "entry/spiller.h": []}, None),
]


def fejl_i(trae):
    with tempfile.TemporaryDirectory() as mappe:
        rod = Path(mappe)
        for navn, linjer in trae.items():
            fil = rod / navn
            fil.parent.mkdir(parents=True, exist_ok=True)
            fil.write_text("".join(f"#include {l}\n" for l in linjer), encoding="utf-8")
        return tjek.tjek(rod)


def test_traeer():
    fejl = []
    for trae, forventet in TRAEER:
        fundne = fejl_i(trae)
        if forventet is None:
            if fundne:
                fejl.append(f"{sorted(trae)}: afvist, men holder reglerne: {fundne}")
        elif len(fundne) != 1 or forventet not in fundne[0]:
            fejl.append(f"{sorted(trae)}: forventede én fejl med {forventet!r}, fik {fundne}")
    if fundne := tjek.tjek(ROD):
        fejl.append("det rigtige træ afvises:\n" + "\n".join(fundne))
    return fejl


def main():
    fejl = test_traeer()
    for f in fejl:
        print(f)
    if not fejl:
        print(f"{len(TRAEER)} træer og det rigtige: alle som ventet")
    return 1 if fejl else 0


if __name__ == "__main__":
    sys.exit(main())
