"""Random valid groups as group files, the way a director's work leaves them.

Every type (all-vs-all, double all-vs-all, Monrad, single player) with
individual results or total points, tie-break correction on or off, names of
0..40 characters in 1..5 words with the Danish letters and the half sign,
birth dates, every kind of result, forfeits, withdrawals (98), byes (99),
rounds without opponent, groups long enough for several pages and for two
score blocks. The computed fields of the records hold stale bytes from an
earlier calculation, and the bytes behind the end of the short strings hold
leftovers, as real files do.
"""

import random
from fractions import Fraction

POST = 238
MAX_RUNDER = 22


def cp(tekst):
    return tekst.encode("cp865")


HALV = cp("½")


def til_real48(x):
    x = Fraction(x)
    if x == 0:
        return bytes(6)
    negativ = x < 0
    a = abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    while a / Fraction(2) ** e >= 2:
        e += 1
    while a / Fraction(2) ** e < 1:
        e -= 1
    brok = (a / Fraction(2) ** e - 1) * (1 << 39)
    f = int(brok + Fraction(1, 2))
    if f == 1 << 39:
        f = 0
        e += 1
    ud = bytearray([e + 129]) + bytearray(f.to_bytes(5, "little"))
    if negativ:
        ud[5] |= 0x80
    return bytes(ud)


class Post:
    """One 238-byte record under construction."""

    def __init__(self, rng):
        self.b = bytearray(POST)
        self.rng = rng
        # stale results of an earlier calculation
        for i in range(193, POST):
            self.b[i] = rng.randrange(256)
        self.streng(216, 1, rng.choice([b"", b" ", b"K", b"K"]))

    def streng(self, off, n, tekst, rest=b""):
        assert len(tekst) <= n
        self.b[off] = len(tekst)
        felt = (tekst + rest + bytes(n))[:n]
        self.b[off + 1:off + 1 + n] = felt

    def kort(self, off, tekst):
        """A one-character string; an empty one may keep an old character."""
        rest = self.rng.choice([b"", b"1", b"H", b"+"]) if tekst == b"" else b""
        self.streng(off, 1, tekst, rest)

    def heltal(self, off, bredde, n):
        self.b[off:off + bredde] = n.to_bytes(bredde, "little", signed=True)

    def saet(self, felt, k, vaerdi):
        if felt == "modstander":
            self.heltal(61 + 2 * (k - 1), 2, vaerdi)
        elif felt == "resultat":
            self.kort(105 + 2 * (k - 1), vaerdi)
        elif felt == "farve":
            self.kort(149 + 2 * (k - 1), vaerdi)

    def modstander(self, k):
        return int.from_bytes(self.b[61 + 2 * (k - 1):63 + 2 * (k - 1)], "little", signed=True)

    def farve(self, k):
        off = 149 + 2 * (k - 1)
        return bytes(self.b[off + 1:off + 1 + self.b[off]])


# ------------------------------------------------------------ texts

FORNAVNE = ["Ole", "Søren", "Jens", "Åse", "Bjørn", "Mette", "Anne-Mette", "Æbelø", "Kaj", "Ib", "Per",
            "Niels", "Jørgen", "Kirsten", "Bo", "Lærke", "Åge", "Østen", "Mikkel", "Hans Christian"]
EFTERNAVNE = ["Hansen", "Jørgensen", "Sørensen", "Kjærgaard", "Ørsted", "Ågård", "Møller", "Bæk",
              "van der Berg", "Nielsen", "Thomsen", "Lindqvist", "Damgaard-Østergård", "Ry"]
KLUBBER = ["ASK", "Skakforeningen Øst", "K41", "BMS", "Århus Skakklub", "SK 1½", "Nr. Åby"]
ORD = ["Åbent", "DM", "Påsketurnering", "Århus", "Kvadrat", "Mesterklasse", "½-finale", "1.", "gruppe",
       "Sønderjysk", "Lyn", "Ø", "Hold", "Skærbæk", "Junior", "Cup"]


def navn(rng):
    valg = rng.random()
    if valg < 0.06:
        return b""
    if valg < 0.12:
        # exactly 40 characters, cut in the middle of a word
        tekst = " ".join(rng.choice(FORNAVNE + EFTERNAVNE) for _ in range(8))
        return cp(tekst)[:40].rstrip(b" ").ljust(40, b"x")
    antal = rng.randint(1, 5)
    ord_ = []
    for i in range(antal):
        kilde = rng.random()
        if kilde < 0.1:
            ord_.append(rng.choice("ABCDEFGHIJKLMNOPRSTUVÆØÅ"))  # an initial alone
        elif kilde < 0.15:
            ord_.append(rng.choice(KLUBBER))
        elif i == 0:
            ord_.append(rng.choice(FORNAVNE))
        else:
            ord_.append(rng.choice(EFTERNAVNE + FORNAVNE + ["½", "jr."]))
    skille = "  " if rng.random() < 0.1 else " "
    tekst = cp(skille.join(ord_))[:40]
    return tekst.rstrip(b" ") or b"X"


def turneringsnavn(rng):
    if rng.random() < 0.1:
        return b""
    tekst = cp(" ".join(rng.choice(ORD) for _ in range(rng.randint(1, 7))))
    return tekst[:40].rstrip(b" ")


def gruppenavn(rng):
    if rng.random() < 0.08:
        return b""
    return "".join(rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") for _ in range(rng.randint(1, 8))).encode()


DAGE = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def foedselsdato(rng):
    if rng.random() < 0.3:
        return 0
    maaned = rng.randint(1, 12)
    aar = rng.randint(0, 99)
    dage = DAGE[maaned - 1]
    if maaned == 2 and aar % 4 != 0:
        dage = 28
    return rng.randint(1, dage) * 10000 + maaned * 100 + aar


def ratings(rng, n):
    profil = rng.choice(["bred", "smal", "staerk", "graenser", "bred"])
    if profil == "bred":
        return [rng.randint(1000, 3000) for _ in range(n)]
    if profil == "smal":  # a range under 201 switches on the group average
        basis = rng.randint(1000, 2800)
        return [basis + rng.randint(0, 200) for _ in range(n)]
    if profil == "staerk":  # strong enough for candidate results
        return [rng.randint(2000, 2700) for _ in range(n)]
    return [rng.choice([1600, 2000, 2400]) + rng.randint(-60, 60) for _ in range(n)]


def halvpoint(rng, hoejst):
    return Fraction(rng.randint(0, 2 * hoejst), 2)


# ---------------------------------------------------- the schedules

def byg_rundetabel(n, dobbelt):
    """Opponents and colours of the all-vs-all schedule."""
    r = n if n % 2 else n - 1
    c = 0 if n % 2 else n
    mod = [[0] * (MAX_RUNDER + 1) for _ in range(n + 1)]
    farve = [[b""] * (MAX_RUNDER + 1) for _ in range(n + 1)]
    for i in range(1, r + 1):
        for k in range(1, r + 1):
            o = r + k - i + 1
            if o > r:
                o -= r
            if o == i:
                o = c
            mod[i][k] = o
            farve[i][k] = b" "
            if o == n and o != 0:
                mod[n][k] = i
                farve[n][k] = b" "
    for j in range(1, r + 1):
        for l in range(1, r + 1):
            if farve[l][j] != b" " or mod[l][j] == 0:
                continue
            o = mod[l][j]
            if j == 1 or mod[l][j - 1] == c:
                farve[l][j], farve[o][j] = b"H", b"S"
            elif o == c and l > (n + 1) // 2:
                farve[l][j], farve[c][j] = b"S", b"H"
            elif farve[l][j - 1] == b"S":
                farve[l][j], farve[o][j] = b"H", b"S"
            else:
                farve[l][j], farve[o][j] = b"S", b"H"
    if dobbelt:
        bytte = {b"H": b"S", b"S": b"H"}
        for k in range(1, n + 1):
            for d in range(1, r + 1):
                mod[k][d + r] = mod[k][d]
                farve[k][d + r] = bytte.get(farve[k][d], b" ")
        r *= 2
    return r, mod, farve


PARTIER = [((b"1", b"0"), 30), ((b"0", b"1"), 30), ((HALV, HALV), 25), ((b"+", b"-"), 4),
           ((b"-", b"+"), 4), ((b"-", b"-"), 2), ((b" ", b" "), 5)]


def parti(rng, remis):
    if rng.random() < remis:
        return HALV, HALV
    return rng.choices([p for p, _ in PARTIER], [v for _, v in PARTIER])[0]


# ------------------------------------------------------- the groups

def alle_mod_alle(rng, poster, n, dobbelt, resultattype):
    runder, mod, farve = byg_rundetabel(n, dobbelt)
    remis = rng.choice([0.0, 0.0, 0.5, 0.9])
    faerdig = rng.choice([runder, runder, rng.randint(0, runder)])
    for i in range(1, n + 1):
        for k in range(1, runder + 1):
            poster[i].saet("modstander", k, mod[i][k])
            poster[i].saet("farve", k, farve[i][k])
            poster[i].saet("resultat", k, b" ")
    for k in range(1, runder + 1):
        for i in range(1, n + 1):
            o = mod[i][k]
            if farve[i][k] != b"H" or o == 0:
                continue
            if resultattype == b"E":
                if k <= faerdig:
                    hvid, sort = parti(rng, remis)
                    poster[i].saet("resultat", k, hvid)
                    poster[o].saet("resultat", k, sort)
            else:
                valg = rng.random()
                if valg < 0.06:
                    hvid, sort = rng.choice([(b"+", b"-"), (b"-", b"+"), (b"-", b"-")])
                    poster[i].saet("resultat", k, hvid)
                    poster[o].saet("resultat", k, sort)
                elif valg < 0.09:  # registered as forfeit, then played after all
                    poster[i].saet("resultat", k, b"")
                    poster[o].saet("resultat", k, b"")
    return runder


def monrad_runde(rng, n, udgaaet, fuld):
    """The pairings of a round: (white, black), black 98 or 99 for one player."""
    aktive = [i for i in range(1, n + 1) if i not in udgaaet]
    rng.shuffle(aktive)
    par = []
    for i in sorted(udgaaet):
        if rng.random() < 0.8:
            par.append((i, 98))
    if len(aktive) % 2:
        par.append((aktive.pop(), rng.choice([99, 99, 0])))
    while aktive:
        a, b = aktive.pop(), aktive.pop()
        if not fuld and rng.random() < 0.04:  # a pairing that was taken back
            continue
        par.append((a, b))
    return par


def monrad(rng, poster, n, runder, resultattype, remisgruppe):
    """Pairings and results round by round. A group of draws only, every
    round played, ties everyone on points and on the tie-breaks."""
    remis = 1.0 if remisgruppe else rng.choice([0.0, 0.0, 0.4, 0.95])
    parret = runder if remisgruppe else rng.choice([runder, runder, rng.randint(0, runder)])
    spillet = parret if remisgruppe else rng.choice([parret, parret, max(parret - 1, 0)])
    udgaaet = set()
    for i in range(1, n + 1):
        for k in range(1, runder + 1):
            if not remisgruppe and rng.random() < 0.2:  # cleared by a later pairing
                poster[i].saet("resultat", k, b" ")
                poster[i].saet("farve", k, b" ")
    for k in range(1, parret + 1):
        if not remisgruppe and rng.random() < 0.08 and len(udgaaet) < n - 2:
            udgaaet.add(rng.randint(1, n))
        for hvid, sort in monrad_runde(rng, n, udgaaet, remisgruppe):
            if sort == 0:
                poster[hvid].saet("resultat", k, b" ")
                continue
            poster[hvid].saet("modstander", k, sort)
            if resultattype == b"E":
                poster[hvid].saet("farve", k, b"H")
                if sort >= 98:
                    poster[hvid].saet("resultat", k, b"-" if sort == 98 else b"+")
                    continue
                poster[sort].saet("modstander", k, hvid)
                poster[sort].saet("farve", k, b"S")
                res = parti(rng, remis) if k <= spillet else (b" ", b" ")
                poster[hvid].saet("resultat", k, res[0])
                poster[sort].saet("resultat", k, res[1])
            else:
                if sort >= 98:
                    poster[hvid].saet("resultat", k, b"-" if sort == 98 else b"+")
                    continue
                poster[sort].saet("modstander", k, hvid)
                if rng.random() < 0.06:
                    res = rng.choice([(b"+", b"-"), (b"-", b"+"), (b"-", b"-")])
                    poster[hvid].saet("resultat", k, res[0])
                    poster[sort].saet("resultat", k, res[1])


def ny_gruppe(rng, turneringstype):
    """The bytes of a group file, its group name and the settings."""
    resultattype = b"T" if turneringstype == b"E" else rng.choice([b"E", b"E", b"T"])
    korrektion = b"N" if turneringstype == b"E" else rng.choice([b"J", b"J", b"N"])
    if turneringstype == b"A":
        n = rng.choice([3, 4, 5, 8, 12, 13, rng.randint(3, 20), 20])
    elif turneringstype == b"D":
        n = rng.choice([3, 4, 8, 12, rng.randint(3, 12)])
    elif turneringstype == b"M":
        n = rng.choice([4, 9, 13, rng.randint(4, 30), rng.randint(30, 80)])
        remisgruppe = resultattype == b"E" and rng.random() < 0.2
        if remisgruppe:
            n += n % 2
    else:
        n = 1
    poster = [None] + [Post(rng) for _ in range(MAX_RUNDER + max(n, 1))]
    partier = 0
    if turneringstype in (b"A", b"D"):
        runder = alle_mod_alle(rng, poster, n, turneringstype == b"D", resultattype)
        partier = (n - 1) * (2 if turneringstype == b"D" else 1)
    elif turneringstype == b"M":
        partier = runder = 19 if remisgruppe else rng.choice([2, 5, 7, 9, 11, 19, rng.randint(2, 19)])
        monrad(rng, poster, n, runder, resultattype, remisgruppe)
    else:
        partier = runder = rng.randint(2, 19)
        for k in range(1, runder + 1):
            poster[1].saet("modstander", k, 0 if rng.random() < 0.08 else k + 1)

    ratingliste = ratings(rng, max(n, partier + 1))
    antal_poster = MAX_RUNDER if turneringstype == b"E" else n
    for i in range(1, antal_poster + 1):
        p = poster[i]
        spiller = i <= n
        opstiller = turneringstype == b"E" and 2 <= i <= partier + 1
        if spiller:
            fuldt = navn(rng)
            rest = cp(rng.choice(FORNAVNE + EFTERNAVNE)) * 3 if rng.random() < 0.5 else b""
            p.streng(8, 40, fuldt, rest)
            p.heltal(49, 4, foedselsdato(rng))
        if spiller or opstiller:
            p.heltal(53, 2, ratingliste[i - 1])
        if resultattype == b"T" and spiller:
            p.b[55:61] = til_real48(halvpoint(rng, partier))
        # the settings as a save refreshes them in every record
        p.streng(0, 1, turneringstype)
        p.streng(2, 1, resultattype)
        p.b[4] = partier
        p.b[5] = runder
        p.streng(6, 1, korrektion)
    sidste = Post(rng)
    sidste.b[:] = poster[antal_poster].b
    tnavn = turneringsnavn(rng)
    sidste.b[8] = len(tnavn)
    sidste.b[9:9 + len(tnavn)] = tnavn
    fil = b"".join(bytes(poster[i].b) for i in range(1, antal_poster + 1)) + bytes(sidste.b)
    return fil, gruppenavn(rng), turneringstype, resultattype


TYPER = [b"A", b"D", b"M", b"E"]


def grupper(frø, antal):
    rng = random.Random(frø)
    for i in range(antal):
        yield ny_gruppe(rng, TYPER[i % len(TYPER)])


def fra_begge_generatorer(antal, froe, **valg):
    """`antal` group files from this generator and `antal` from generator.py
    (given `valg`), each named for a message."""
    import generator

    for nr, (data, _, _, _) in enumerate(grupper(froe, antal), 1):
        yield f"grupper.py {froe} #{nr}", data
    for nr, data in enumerate(generator.grupper(antal, froe, **valg), 1):
        yield f"generator.py {froe} #{nr}", data
