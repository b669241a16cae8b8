#!/usr/bin/env python3
"""The help-text check refuses what the help file cannot hold or the screens
contradict: a line of one case per rule (a decimal comma between digits, the
line length, characters outside code page 865, control characters, the page
length), and a copy of the real help sources with one fault put in, which the
check must name by file and line.

Usage: test_tjek_hjaelpetekster.py   (exit status 0 when every case holds)
"""
import contextlib
import io
import shutil
import sys
import tempfile
from pathlib import Path

from hent_vaerktoej import ROD, hent

TEKSTER = ROD / "help" / "tekster"

tjek = hent("tjek_hjaelpetekster")

# (a line of a help page, the text every fault of it holds; None: accepted)
LINJER = [
    ("Med 3.5 point bliver den nye rating 1597.", None),
    ("afrundet til nærmeste 0,05", "decimalkomma i '0,05'"),
    ("  2,41 og 2,42 bliver 2,40", "decimalkomma"),
    ("fx 1500 og 1600: 0.36 og 0,64.", "decimalkomma i '0,64'"),
    ("kl. 12,30", "decimalkomma"),
    ("runde 1, 3, 5 ... øverst", None),  # a list, not a decimal
    ('"Resultat skal være 1, ½, 0, + - eller blank. ½ kan dog indtastes som 5"', None),
    ('"Resultat skal have nul eller fem efter kommaet"', None),
    ("3½,5", None),  # ½ is no digit of a decimal number
    ("x" * 74, None),
    ("x" * 75, "75 tegn"),
    ("pris 5 €", "findes ikke i tegnsæt 865"),
    ("tab\there", "styretegn"),
]


def test_linjer():
    fejl = []
    for linje, forventet in LINJER:
        fundne = tjek.tjek_linje("Emne.txt", 7, linje)
        if forventet is None:
            if fundne:
                fejl.append(f"{linje!r}: afvist, men skulle godtages: {fundne}")
        elif not any(forventet in f for f in fundne):
            fejl.append(f"{linje!r}: forventede {forventet!r}, fik {fundne}")
        elif not all(f.startswith("Emne.txt:7: ") for f in fundne):
            fejl.append(f"{linje!r}: fejlen nævner ikke fil og linje: {fundne}")
    return fejl


def koer_tjek(mappe):
    ud = io.StringIO()
    with contextlib.redirect_stdout(ud):
        status = tjek.main(["tjek", str(mappe)])
    return status, ud.getvalue()


def med_fejl(rettelse):
    """A copy of the real help sources with one change; returns the check's
    exit status and output."""
    with tempfile.TemporaryDirectory() as mappe:
        kopi = Path(mappe) / "tekster"
        shutil.copytree(TEKSTER, kopi)
        rettelse(kopi)
        return koer_tjek(kopi)


def erstat_linje(emne, nr, ny):
    def ret(kopi):
        sti = kopi / f"{emne}.txt"
        linjer = sti.read_text(encoding="utf-8").split("\n")
        linjer[nr - 1] = ny
        sti.write_text("\n".join(linjer), encoding="utf-8")
    return ret


def fyld_sidste_side(emne, antal):
    """Fills the topic's last page up to `antal` lines, whatever it holds today."""
    def ret(kopi):
        sti = kopi / f"{emne}.txt"
        tekst = sti.read_text(encoding="utf-8")
        mangler = antal - len(tekst.split("%%\n")[-1].splitlines())
        sti.write_text(tekst + "ekstra linje\n" * mangler, encoding="utf-8")
    return ret


# (a change of the real sources, the fault the check must name)
MAPPER = [
    (erstat_linje("Ind-To-Rat", 8, "fx 1500 og 1600: 0,36 og 0.64."), "Ind-To-Rat.txt:8: decimalkomma i '0,36'"),
    (erstat_linje("M-Enkelt", 3, "Partiet er gemt efter 2,5 sekunder."), "M-Enkelt.txt:3: decimalkomma"),
    (fyld_sidste_side("Ind-To-Rat", 18), "Ind-To-Rat.txt:18: side 1 har 18 linjer"),
]


def test_mapper():
    fejl = []
    status, ud = koer_tjek(TEKSTER)
    if status != 0:
        fejl.append(f"de rigtige hjælpetekster afvises:\n{ud}")
    for rettelse, forventet in MAPPER:
        status, ud = med_fejl(rettelse)
        if status != 1 or forventet not in ud:
            fejl.append(f"forventede status 1 og {forventet!r}, fik {status}:\n{ud}")
    return fejl


def main():
    return tjek.meld(test_linjer() + test_mapper(),
                     f"{len(LINJER)} linjer og {len(MAPPER) + 1} mapper: alle som ventet")


if __name__ == "__main__":
    sys.exit(main())
