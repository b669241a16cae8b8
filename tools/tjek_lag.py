#!/usr/bin/env python3
"""Checks the layers of the program from its #include lines.

A module is a header with its source file of the same name (tui/skaerm.h and
tui/skaerm.cpp); a source file without a header of its own belongs to the
module of the first header it includes (app/main.cpp). A file uses every
module whose header it includes. The rules:

- group/, rating/ and reports/ are plain code: outside their skaerm/ folders
  no file includes a header of entry/, app/ or tui/;
- only tui/ includes curses;
- only app/ includes a header of app/: the flow uses the entry screens and
  the screens of the plain layers, never the other way;
- every source file of tui/ has a header of its own, so that each file of
  the terminal layer is a module of its own;
- no module uses a module that uses it back, directly or in a circle.

Usage: tjek_lag.py [source folder]   (default: the folder above this tool)
Exit status 0 when every rule holds, 1 otherwise; each fault names the files.
"""
import re
import sys
from pathlib import Path

MAPPER = ("group", "rating", "entry", "app", "reports", "help", "tui", "tools")
RENE_MAPPER = ("group", "rating", "reports")
SKAL_MAPPER = ("entry", "app", "tui")
CURSES = {"curses.h", "ncurses.h", "menu.h", "form.h", "term.h", "ncursesw/curses.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def kildefiler(rod):
    for mappe in MAPPER:
        for fil in sorted((rod / mappe).rglob("*")):
            if fil.suffix in (".h", ".cpp"):
                yield fil


def includes(fil):
    for linje in fil.read_text(encoding="utf-8", errors="replace").splitlines():
        if m := INCLUDE.match(linje):
            yield m.group(1), m.group(2)


def modul(sti):
    return str(Path(sti).with_suffix(""))


def er_ren(relativ):
    dele = Path(relativ).parts
    return dele[0] in RENE_MAPPER and "skaerm" not in dele


def cirkler(kanter):
    """The strongly connected components of more than one module (Tarjan)."""
    indeks, lav, stak, paa_stak, ud = {}, {}, [], set(), []
    taeller = [0]

    def besoeg(v):
        indeks[v] = lav[v] = taeller[0]
        taeller[0] += 1
        stak.append(v)
        paa_stak.add(v)
        for w in sorted(kanter.get(v, ())):
            if w not in indeks:
                besoeg(w)
                lav[v] = min(lav[v], lav[w])
            elif w in paa_stak:
                lav[v] = min(lav[v], indeks[w])
        if lav[v] == indeks[v]:
            komponent = []
            while True:
                w = stak.pop()
                paa_stak.discard(w)
                komponent.append(w)
                if w == v:
                    break
            if len(komponent) > 1:
                ud.append(sorted(komponent))

    sys.setrecursionlimit(10000)
    for v in sorted(kanter):
        if v not in indeks:
            besoeg(v)
    return ud


def tjek(rod):
    fejl = []
    kanter = {}
    hvorfra = {}
    for fil in kildefiler(rod):
        relativ = fil.relative_to(rod).as_posix()
        egne = list(includes(fil))
        fra = modul(relativ)
        if fil.suffix == ".cpp" and not fil.with_suffix(".h").exists():
            if relativ.startswith("tui/"):
                fejl.append(f"{relativ}: a source file of tui/ without a header of its own")
            else:
                fra = next((modul(navn) for art, navn in egne if art == '"'), fra)
        kanter.setdefault(fra, set())
        for art, navn in egne:
            if art == "<":
                if navn in CURSES and not relativ.startswith("tui/"):
                    fejl.append(f"{relativ}: includes <{navn}>, but only tui/ may include curses")
                continue
            if navn.split("/")[0] not in MAPPER:
                continue
            if er_ren(relativ) and navn.split("/")[0] in SKAL_MAPPER:
                fejl.append(f"{relativ}: plain code includes {navn}")
            elif navn.startswith("app/") and not relativ.startswith("app/"):
                fejl.append(f"{relativ}: includes {navn}, but only app/ uses app/")
            til = modul(navn)
            if til != fra:
                kanter[fra].add(til)
                hvorfra.setdefault((fra, til), relativ)
    for komponent in cirkler(kanter):
        medlemmer = set(komponent)
        brug = [f"{hvorfra[(a, b)]} -> {b}" for a in komponent for b in sorted(kanter[a]) if b in medlemmer]
        fejl.append("modules in a circle: " + ", ".join(komponent) + "\n    " + "\n    ".join(brug))
    return fejl


def main():
    rod = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    fejl = tjek(rod)
    for f in fejl:
        print(f)
    return 1 if fejl else 0


if __name__ == "__main__":
    sys.exit(main())
