"""The program's calculation against the oracle on many generated groups.

    python3 test_orakel_beregning.py BEREGN_GRUPPE [ANTAL [FROE]]

Generates ANTAL groups (300 by default) from the seed FROE, runs the driver
on each (every third one a second time with an assumed score) and compares
the saved file byte for byte and the group totals with the oracle. The first
difference is printed with the group, the player, the field and both values;
the failing group file is kept in the temporary directory for a unit test.
"""

import os
import random
import subprocess
import sys
import tempfile
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from beregning import FELTER, REKORD, Gruppe, koer, real48_laes  # noqa: E402
from generator import grupper  # noqa: E402


def vis_felt(data, o, bredde, art):
    felt = data[o:o + bredde]
    if art == "real":
        return f"{float(real48_laes(felt))} ({felt.hex(' ')})"
    if art == "streng":
        return f"{bytes(felt[1:1 + felt[0]])!r} ({felt.hex(' ')})"
    return str(int.from_bytes(felt, "little", signed=art != "u8"))


def foerste_forskel(forventet, faaet):
    if len(forventet) != len(faaet):
        return f"file length {len(faaet)}, expected {len(forventet)}"
    for pos, (a, b) in enumerate(zip(forventet, faaet)):
        if a != b:
            post, o = divmod(pos, REKORD)
            start, bredde, navn, art = next(f for f in FELTER if f[0] <= o < f[0] + f[1])
            return (f"record {post + 1}, {navn} (offset {start}): "
                    f"program {vis_felt(faaet, post * REKORD + start, bredde, art)}, "
                    f"oracle {vis_felt(forventet, post * REKORD + start, bredde, art)}")
    return None


def koer_driver(program, ind, ud, antaget):
    argumenter = [program, ind, ud] + ([str(float(antaget))] if antaget is not None else [])
    svar = subprocess.run(argumenter, capture_output=True, text=True)
    if svar.returncode != 0:
        return None, f"driver exit {svar.returncode}: {svar.stderr.strip()}"
    totaler = {}
    for linje in svar.stdout.splitlines():
        navn, vaerdi = linje.split()
        totaler[navn] = vaerdi
    with open(ud, "rb") as f:
        return (f.read(), totaler), None


def sammenlign(program, data, antaget, mappe):
    ind = os.path.join(mappe, "IND.TUR")
    ud = os.path.join(mappe, "UD.TUR")
    with open(ind, "wb") as f:
        f.write(data)
    resultat, fejl = koer_driver(program, ind, ud, antaget)
    if fejl:
        return fejl
    fil, totaler = resultat
    forventet_fil, forventede_totaler = koer(data, antaget)
    for navn, vaerdi in forventede_totaler.items():
        if totaler.get(navn) != str(vaerdi):
            return f"group total {navn}: program {totaler.get(navn)}, oracle {vaerdi}"
    return foerste_forskel(forventet_fil, fil)


def main():
    program = os.path.abspath(sys.argv[1])
    antal = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    froe = int(sys.argv[3]) if len(sys.argv) > 3 else 1993
    rnd = random.Random(froe)
    sammenlignet = 0
    with tempfile.TemporaryDirectory() as mappe:
        for nr, data in enumerate(grupper(antal, froe), 1):
            koersler = [None]
            if nr % 3 == 0:
                partier = Gruppe(data).antal_partier
                koersler.append(Fraction(rnd.randrange(2 * partier + 1), 2))
            for antaget in koersler:
                forskel = sammenlign(program, data, antaget, mappe)
                sammenlignet += 1
                if forskel:
                    g = Gruppe(data)
                    bevaret = os.path.join(tempfile.gettempdir(), f"orakel_fejl_{froe}_{nr}.TUR")
                    with open(bevaret, "wb") as f:
                        f.write(data)
                    hvordan = "own results" if antaget is None else f"assumed score {antaget}"
                    print(f"group {nr} (type {g.type.decode()}, result type "
                          f"{g.resultattype.decode()}, correction {g.korrektion.decode()}, "
                          f"{g.antal_spillere} players, {g.antal_runder} rounds, {hvordan}): "
                          f"{forskel}\nthe group is kept in {bevaret}")
                    return 1
    print(f"{antal} groups, {sammenlignet} runs: program and oracle agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
