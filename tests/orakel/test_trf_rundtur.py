"""The TRF export and import as a round trip, on every generated group of
type A, D and M with single results.

    python3 test_trf_rundtur.py RATINGBEREGNING [--antal N] [--froe S]

Each group file of the two generators (grupper.py, generator.py) is written
as TRF with --trf and made into a group again with --fra-trf. The new group
must have the same settings, the same players (rating, birth date, and the
name as the TRF file carries it, order and casing aside) and the same
games: opponent, colour and result of every round the format can carry. A
Monrad game paired and not yet played goes out with a blank result and
comes back as the same pairing (one only one side names is no pairing and
comes back as no game); an all-vs-all group gets its games not yet played
back from its own schedule. The
import must have nothing to warn of, since the file holds the program's own
points and ratings. The first difference names the group, the player and the
round, and the group file is kept.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import grupper  # noqa: E402

POST = 238
HALV = b"\xab"
POINTGIVENDE = {b"1", HALV, b"0", b"+", b"-"}


def i16(b, o):
    return int.from_bytes(b[o:o + 2], "little", signed=True)


def streng(b, o, maks=1):
    return bytes(b[o + 1:o + 1 + min(b[o], maks)])


class Gruppe:
    def __init__(self, data):
        self.poster = [data[i:i + POST] for i in range(0, len(data), POST)]
        foerste = self.poster[0]
        self.type = streng(foerste, 0)
        self.resultattype = streng(foerste, 2)
        self.partier = foerste[4]
        self.runder = foerste[5]
        self.n = len(self.poster) - 1
        self.turneringsnavn = streng(self.poster[-1], 8, 40)

    def runde(self, i, k):
        p = self.poster[i - 1]
        return i16(p, 61 + 2 * (k - 1)), streng(p, 105 + 2 * (k - 1)), streng(p, 149 + 2 * (k - 1))


def som_i_trf(g, i, k):
    """A round as the format carries it, and the group gets it back."""
    modstander, resultat, farve = g.runde(i, k)
    if 1 <= modstander <= g.n:
        if resultat in POINTGIVENDE:
            return modstander, resultat, farve
        if g.type in (b"A", b"D"):
            return modstander, b" ", farve  # the schedule has it, not yet played
        if g.runde(modstander, k)[0] == i:
            return modstander, b" ", farve  # a Monrad pairing, not yet played
        return 0, b" ", b" "
    if resultat in (b"1", b"+"):
        return 99, b"+", None
    if resultat in (b"0", b"-") or modstander == 98:
        return 98, b"-", None
    return 0, b" ", b" " if g.type == b"M" else None


def sammenlign(original, ny):
    """The first difference between the groups, or None."""
    for felt in ("type", "resultattype", "partier", "runder", "n", "turneringsnavn"):
        if getattr(original, felt) != getattr(ny, felt):
            return f"{felt}: {getattr(ny, felt)!r}, expected {getattr(original, felt)!r}"
    for i in range(1, original.n + 1):
        a, b = original.poster[i - 1], ny.poster[i - 1]
        if i16(a, 53) != i16(b, 53):
            return f"player {i}: rating {i16(b, 53)}, expected {i16(a, 53)}"
        if a[49:53] != b[49:53]:
            return f"player {i}: birth date {b[49:53].hex()}, expected {a[49:53].hex()}"
        for k in range(1, original.runder + 1):
            ventet = som_i_trf(original, i, k)
            faaet = ny.runde(i, k)
            if ventet[2] is None:  # a bye's colour is no game's colour
                faaet = faaet[:2] + (None,)
            if faaet != ventet:
                return f"player {i}, round {k}: {faaet!r}, expected {ventet!r} (file has {original.runde(i, k)!r})"
    return None


def navne(trf):
    """The name column of every player record, casing aside. A name cut at
    the column's end just behind the comma has no given names left, and so
    no comma once read back."""
    return [linje[14:47].rstrip().rstrip(",").lower() for linje in trf.split("\n") if linje.startswith("001")]


def koer(program, *argumenter, mappe):
    return subprocess.run([program, *argumenter], capture_output=True, cwd=mappe)


def rundtur(program, data, mappe):
    """None when the round trip gives the group back, else the difference."""
    with open(os.path.join(mappe, "ORIGINAL.TUR"), "wb") as f:
        f.write(data)
    ud = koer(program, "--trf", "ORIGINAL.TUR", mappe=mappe)
    if ud.returncode != 0:
        return f"--trf: exit {ud.returncode}: {ud.stderr.decode()}"
    with open(os.path.join(mappe, "gruppe.trf"), "wb") as f:
        f.write(ud.stdout)
    ind = koer(program, "--fra-trf", "gruppe.trf", "ny", "--erstat", mappe=mappe)
    if ind.returncode != 0 or ind.stderr:
        return f"--fra-trf: exit {ind.returncode}: {ind.stderr.decode()}"
    with open(os.path.join(mappe, "NY.TUR"), "rb") as f:
        ny = f.read()
    forskel = sammenlign(Gruppe(data), Gruppe(ny))
    if forskel:
        return forskel
    igen = koer(program, "--trf", "NY.TUR", mappe=mappe)
    if navne(igen.stdout.decode()) != navne(ud.stdout.decode()):
        return f"names: {navne(igen.stdout.decode())}, expected {navne(ud.stdout.decode())}"
    return None


def main():
    p = argparse.ArgumentParser()
    p.add_argument("program")
    p.add_argument("--antal", type=int, default=200)
    p.add_argument("--froe", type=int, default=13)
    a = p.parse_args()
    a.program = os.path.abspath(a.program)
    mappe = tempfile.mkdtemp(prefix="trf-rundtur-")
    behold = False
    try:
        proevet = 0
        # a TRF file carries the FIDE rating, and the import warns of every one
        # outside the federation's range: the groups have their ratings entered
        for hvilken, data in grupper.fra_begge_generatorer(a.antal, a.froe, uden_rating=False):
            g = Gruppe(data)
            if g.type not in (b"A", b"D", b"M") or g.resultattype != b"E":
                continue
            proevet += 1
            forskel = rundtur(a.program, data, mappe)
            if forskel:
                print(f"{hvilken} ({g.type.decode()}, {g.n} players): {forskel}")
                print(f"the group file is kept: {os.path.join(mappe, 'ORIGINAL.TUR')}")
                behold = True
                return 1
        print(f"{proevet} groups of type A, D and M with single results came back the same")
        return 0
    finally:
        if not behold:
            shutil.rmtree(mappe, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
