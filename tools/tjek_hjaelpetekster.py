#!/usr/bin/env python3
"""Checks the help text sources in help/tekster/ against the rules of the help file.

One file per topic, named <topic>.txt, in UTF-8; pages are separated by a line
holding exactly %%; a page has 1 to 17 lines, a line at most 74 characters, and
every character must exist in code page 865, the code page of the help file.
A number is written with a decimal point, as every screen shows and takes it:
a comma between two digits (0,05) is refused.

Usage: tjek_hjaelpetekster.py [folder]   (default: help/tekster beside this tool)
Exit status 0 when every file passes, 1 otherwise; each fault is named by file and line.
"""
import re
import sys
from pathlib import Path

EMNER = (
    "Forord", "M-Hoved", "M-Start", "M-Gruppe", "M-Afslut", "M-Udskriv",
    "Print-Valg", "M-Enkelt", "Tur-Ny", "Tur-Gl", "Navn-Gr", "Indlaes-Sp",
    "Indlaes-Mo", "Indlaes-Ra", "Ikke-Spil", "Ind-To-Rat", "Enkelt-Re", "Opslag",
)
SIDESKIL = "%%"
MAKS_LINJER = 17
MAKS_TEGN = 74
MAKS_SIDER = 99      # the page number in a key has two digits
MAKS_EMNELAENGDE = 10  # a key holds 10 characters of the topic
MINDST_SIDER = {"Forord": 3}
DECIMALKOMMA = re.compile(r"[0-9]+,[0-9]+")


def tjek_linje(navn, nr, linje):
    fejl = []
    if len(linje) > MAKS_TEGN:
        fejl.append(f"{navn}:{nr}: {len(linje)} tegn, højst {MAKS_TEGN} er tilladt")
    for tegn in linje:
        if tegn < " " or tegn == "\x7f":
            fejl.append(f"{navn}:{nr}: styretegn {ord(tegn):#04x} i linjen")
            continue
        try:
            tegn.encode("cp865")
        except UnicodeEncodeError:
            fejl.append(f"{navn}:{nr}: tegnet {tegn!r} (U+{ord(tegn):04X}) findes ikke i tegnsæt 865")
    for komma in DECIMALKOMMA.finditer(linje):
        fejl.append(f"{navn}:{nr}: decimalkomma i {komma.group()!r}; skærmene skriver tal med punktum")
    return fejl


def tjek_fil(sti):
    """Returns the faults of one source file and its number of pages."""
    navn = sti.name
    data = sti.read_bytes()
    if data.startswith(b"\xef\xbb\xbf"):
        return [f"{navn}: filen begynder med et byte order mark"], 0
    try:
        tekst = data.decode("utf-8")
    except UnicodeDecodeError as e:
        return [f"{navn}: ikke gyldig UTF-8 ved byte {e.start}"], 0
    if "\r" in tekst:
        return [f"{navn}: linjeskift skal være LF, ikke CR LF"], 0
    if not tekst.endswith("\n"):
        return [f"{navn}: sidste linje mangler linjeskift"], 0

    fejl = []
    sider = [[]]
    for nr, linje in enumerate(tekst[:-1].split("\n"), start=1):
        if linje == SIDESKIL:
            sider.append([])
            continue
        fejl += tjek_linje(navn, nr, linje)
        sider[-1].append((nr, linje))

    for sidenr, side in enumerate(sider, start=1):
        if not any(linje.strip() for _, linje in side):
            fejl.append(f"{navn}: side {sidenr} er tom")
        elif len(side) > MAKS_LINJER:
            fejl.append(f"{navn}:{side[MAKS_LINJER][0]}: side {sidenr} har {len(side)} linjer,"
                        f" højst {MAKS_LINJER} er tilladt")
    if len(sider) > MAKS_SIDER:
        fejl.append(f"{navn}: {len(sider)} sider, højst {MAKS_SIDER} er tilladt")
    mindst = MINDST_SIDER.get(sti.stem, 1)
    if len(sider) < mindst:
        fejl.append(f"{navn}: {len(sider)} sider, mindst {mindst} kræves")
    return fejl, len(sider)


def meld(fejl, i_orden):
    """Prints each fault and their count, or the text for no faults; returns
    the exit status."""
    for linje in fejl:
        print(linje)
    if fejl:
        print(f"{len(fejl)} fejl")
        return 1
    print(i_orden)
    return 0


def main(argv):
    mappe = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent / "help" / "tekster"
    if not mappe.is_dir():
        print(f"{mappe}: mappen findes ikke")
        return 1

    fejl = []
    for emne in EMNER:
        if len(emne) > MAKS_EMNELAENGDE:
            fejl.append(f"{emne}: emnet er længere end {MAKS_EMNELAENGDE} tegn")
    kendte = {emne + ".txt" for emne in EMNER}
    for sti in sorted(mappe.iterdir()):
        if sti.name not in kendte:
            fejl.append(f"{sti.name}: intet hjælpeemne har dette navn")
    sider_ialt = 0
    for emne in EMNER:
        sti = mappe / (emne + ".txt")
        if not sti.is_file():
            fejl.append(f"{sti.name}: filen mangler")
            continue
        filfejl, sider = tjek_fil(sti)
        fejl += filfejl
        sider_ialt += sider

    return meld(fejl, f"{len(EMNER)} emner, {sider_ialt} sider: alle i orden")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
