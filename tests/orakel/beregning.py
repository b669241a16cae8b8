"""An independent oracle of the group calculation.

Reads a group file's bytes, rebuilds the group as the loader does, and computes
what the program's recalculation computes (counting, group statistics, rating
change and candidate marks, both with the players' own results and with an
assumed score), the possible points, and the tie-break correction with the
places. Everything is exact: points and correction points are Fractions,
expected scores, Forventet and Bonus integer hundredths; a value becomes a
Real48 only when it is stored.
"""

from fractions import Fraction
from functools import lru_cache

REKORD = 238
HALV = 0xAB  # "½" in code page 865

# Offsets in the 238-byte player record.
TURNERINGSTYPE, RESULTATTYPE, ANTAL_PARTIER, ANTAL_RUNDER, KORREKTION = 0, 2, 4, 5, 6
NAVN, FOEDSELSDATO, RATING, TURN_RESULTAT = 8, 49, 53, 55
MODSTANDER, RESULTAT, FARVE = 61, 105, 149
RATET_RESULTAT, RATEDE_PARTIER, FORVENTET, BONUS = 193, 199, 200, 206
TILVAEKST, NY_RATING, KANDIDAT = 212, 214, 216
KORREKTION_POINT, NAESTLAVESTE, LAVESTE = 218, 224, 230
PLACERING_FRA, PLACERING_TIL = 236, 237

FELTER = [  # (offset, width, name, kind) of every field, for telling differences
    (0, 2, "Turneringstype", "streng"), (2, 2, "Resultattype", "streng"),
    (4, 1, "Antal_Partier", "u8"), (5, 1, "Antal_Runder", "u8"),
    (6, 2, "Korrektion", "streng"), (8, 41, "Navn", "streng"),
    (49, 4, "Foedselsdato", "i32"), (53, 2, "Rating", "i16"),
    (55, 6, "Turn_Resultat", "real"),
] + [(61 + 2 * (k - 1), 2, f"Modstander[{k}]", "i16") for k in range(1, 23)] \
  + [(105 + 2 * (k - 1), 2, f"Resultat[{k}]", "streng") for k in range(1, 23)] \
  + [(149 + 2 * (k - 1), 2, f"Farve[{k}]", "streng") for k in range(1, 23)] + [
    (193, 6, "Ratet_Resultat", "real"), (199, 1, "Ratede_Partier", "u8"),
    (200, 6, "Forventet", "real"), (206, 6, "Bonus", "real"),
    (212, 2, "Tilvaekst", "i16"), (214, 2, "Ny_Rating", "i16"),
    (216, 2, "Kandidat", "streng"), (218, 6, "Korrektion_Point", "real"),
    (224, 6, "Naestlaveste_Modstander", "real"), (230, 6, "Laveste_Modstander", "real"),
    (236, 1, "Placering_Fra", "u8"), (237, 1, "Placering_Til", "u8"),
]

# ---------------------------------------------------------------- encodings

TO_39 = 1 << 39


@lru_cache(maxsize=None)
def real48_kod(v):
    """Exact value -> 6 bytes: normalised, fraction rounded to nearest 39 bits."""
    v = Fraction(v)
    if v == 0:
        return bytes(6)
    negativ = v < 0
    a = -v if negativ else v
    e = a.numerator.bit_length() - a.denominator.bit_length()
    while a < Fraction(2) ** e:
        e -= 1
    while a >= Fraction(2) ** (e + 1):
        e += 1
    f = round((a / Fraction(2) ** e - 1) * TO_39)
    if f == TO_39:
        f, e = 0, e + 1
    eksponent = e + 129
    assert 1 <= eksponent <= 255, v
    brok = f.to_bytes(5, "little")
    return bytes([eksponent]) + brok[:4] + bytes([brok[4] | (0x80 if negativ else 0)])


def real48_laes(b):
    return _real48_laes(bytes(b))


@lru_cache(maxsize=None)
def _real48_laes(b):
    if b[0] == 0:
        return Fraction(0)
    f = int.from_bytes(b[1:6], "little") & (TO_39 - 1)
    v = (1 + Fraction(f, TO_39)) * Fraction(2) ** (b[0] - 129)
    return -v if b[5] & 0x80 else v


def i16(b, o):
    return int.from_bytes(b[o:o + 2], "little", signed=True)


def saet_i16(b, o, v):
    b[o:o + 2] = (v & 0xFFFF).to_bytes(2, "little")


def streng(b, o, maks=1):
    return bytes(b[o + 1:o + 1 + min(b[o], maks)])


def saet_streng1(b, o, tegn):
    b[o] = len(tegn)
    if tegn:
        b[o + 1] = tegn[0]


# ------------------------------------------------------------------ the group

class Gruppe:
    """The group as the loader rebuilds it from a file."""

    def __init__(self, data):
        assert data and len(data) % REKORD == 0
        c = len(data) // REKORD
        self.rekorder = [None] + [bytearray(data[i * REKORD:(i + 1) * REKORD]) for i in range(c)]
        # the table holds 99 records; those the file does not fill are zero
        self.rekorder += [bytearray(REKORD) for _ in range(c + 1, 100)]
        self.antal_rekorder = c
        r1 = self.rekorder[1]
        self.type = streng(r1, TURNERINGSTYPE)
        self.resultattype = streng(r1, RESULTATTYPE)
        self.korrektion = streng(r1, KORREKTION)
        self.antal_partier = r1[ANTAL_PARTIER]
        self.antal_runder = r1[ANTAL_RUNDER]
        self.antal_spillere = 1 if self.type == b"E" else c - 1
        navnepost = self.rekorder[c]
        self.turneringsnavn = bytes(navnepost[NAVN:NAVN + 1 + min(navnepost[NAVN], 40)])
        self.mulige_point = 0
        self.registrerede_points = Fraction(0)
        self.ikke_ratede_partier = 0
        self.ratede_points = Fraction(0)
        self.hoejeste_score = Fraction(0)
        self.max_rating = 0
        self.min_rating = 0

    # field access of player i
    def rating(self, i):
        return i16(self.rekorder[i], RATING)

    def modstander(self, i, k):
        return i16(self.rekorder[i], MODSTANDER + 2 * (k - 1))

    def resultat(self, i, k):
        return streng(self.rekorder[i], RESULTAT + 2 * (k - 1))

    def turn(self, i):
        return real48_laes(self.rekorder[i][TURN_RESULTAT:TURN_RESULTAT + 6])

    def saet_real(self, i, o, v):
        self.rekorder[i][o:o + 6] = real48_kod(v)

    def spillere(self):
        return range(1, self.antal_spillere + 1)

    def runder(self):
        return range(1, self.antal_runder + 1)

    def fil(self):
        """The bytes the save writes: the records with fresh setting copies,
        then the last one again carrying the tournament name."""
        n = 22 if self.type == b"E" else self.antal_spillere
        ud = bytearray()
        for i in range(1, n + 1):
            r = self.rekorder[i]
            for o, v in ((TURNERINGSTYPE, self.type), (RESULTATTYPE, self.resultattype),
                         (KORREKTION, self.korrektion)):
                r[o] = len(v)
                r[o + 1:o + 1 + len(v)] = v
            r[ANTAL_PARTIER] = self.antal_partier
            r[ANTAL_RUNDER] = self.antal_runder
            ud += r
        sidste = bytearray(self.rekorder[n])
        sidste[NAVN:NAVN + len(self.turneringsnavn)] = self.turneringsnavn
        return bytes(ud + sidste)

    def totaler(self):
        return {
            "Mulige_Point": self.mulige_point,
            "Registrerede_Points": real48_kod(self.registrerede_points).hex(),
            "Ikke_Ratede_Partier": self.ikke_ratede_partier,
            "Ratede_Points": real48_kod(self.ratede_points).hex(),
            "Hoejeste_Score": real48_kod(self.hoejeste_score).hex(),
            "Max_Rating": self.max_rating,
            "Min_Rating": self.min_rating,
        }


# ------------------------------------------------------------ possible points

def beregn_mulige_point(g):
    n, t = g.antal_spillere, g.type
    if t == b"E":
        g.mulige_point = g.antal_partier
    elif t == b"A":
        g.mulige_point = n * (n - 1) // 2
    elif t == b"D":
        g.mulige_point = n * (n - 1)
    elif t == b"M":
        g.mulige_point = g.antal_runder * (n if n % 2 == 0 else n + 1) // 2


# ------------------------------------------------------ expected-score table

OEVRE_GRAENSER = [3, 10, 17, 25, 32, 39, 46, 53, 61, 68, 76, 83, 91, 98, 106, 113, 121,
                  129, 137, 145, 153, 162, 170, 179, 188, 197, 206, 215, 225, 235, 245,
                  256, 267, 278, 290, 302, 315, 328, 342, 357, 374, 391, 411, 432, 456,
                  484, 517, 559, 619, 735, 9999]


def forventet_hundrededele(egen, modstander):
    d = abs(egen - modstander)
    k = next(r for r, g in enumerate(OEVRE_GRAENSER) if d <= g)
    lavere = 50 - k
    return 100 - lavere if egen > modstander else lavere


def rund(q):
    """Nearest integer, halves away from zero."""
    q = Fraction(q)
    a = abs(q)
    h = (a.numerator * 2 + a.denominator) // (2 * a.denominator)
    return -h if q < 0 else h


# ------------------------------------------------------------------ counting

def taeller_for_rating(g, i, m):
    """A rating never entered is 0: no game of such a player counts for the
    rating, on either side."""
    return g.rating(i) != 0 and not (1 <= m <= 89 and g.rating(m) == 0)


def optael_resultater(g):
    r1 = g.rekorder[1]
    if g.type == b"E":
        t = g.turn(1)
        if g.rating(1) == 0:
            partier, ratet = 0, Fraction(0)
        else:
            partier = g.antal_partier - sum(1 for k in g.runder() if not taeller_for_rating(g, 1, g.modstander(1, k)))
            ratet = t
        r1[RATEDE_PARTIER] = partier & 0xFF
        g.saet_real(1, RATET_RESULTAT, ratet)
        g.registrerede_points = t
        g.ratede_points = ratet
        g.ikke_ratede_partier = 0
        return
    g.registrerede_points = Fraction(0)
    g.ikke_ratede_partier = 0
    g.ratede_points = Fraction(0)
    for i in g.spillere():
        r = g.rekorder[i]
        partier = g.antal_partier
        if g.resultattype == b"T":
            turn = g.turn(i)
            ratet = turn
            for k in g.runder():
                res = g.resultat(i, k)
                if res in (b"-", b"+"):
                    partier -= 1
                    if res == b"+":
                        ratet -= 1
                    if g.modstander(i, k) > i:
                        g.ikke_ratede_partier += 1
                elif not taeller_for_rating(g, i, g.modstander(i, k)):
                    partier -= 1
            if g.rating(i) == 0:
                partier, ratet = 0, Fraction(0)
            g.saet_real(i, RATET_RESULTAT, ratet)
        elif g.resultattype != b"E":  # no result type: nothing is counted
            turn = g.turn(i)
            ratet = real48_laes(r[RATET_RESULTAT:RATET_RESULTAT + 6])
        else:
            turn = ratet = Fraction(0)
            partier = 0
            for k in g.runder():
                res, m = g.resultat(i, k), g.modstander(i, k)
                ratet_parti = taeller_for_rating(g, i, m)
                if res == b"1":
                    turn += 1
                    if ratet_parti:
                        ratet += 1
                        partier += 1
                elif res == bytes([HALV]):
                    turn += Fraction(1, 2)
                    if ratet_parti:
                        ratet += Fraction(1, 2)
                        partier += 1
                elif res == b"0":
                    if ratet_parti:
                        partier += 1
                elif res == b" ":
                    if 1 <= m <= 89 and ratet_parti:
                        partier += 1
                elif res == b"+":
                    turn += 1
                    if m > i:
                        g.ikke_ratede_partier += 1
                elif res == b"-":
                    if m > i:
                        g.ikke_ratede_partier += 1
            g.saet_real(i, TURN_RESULTAT, turn)
            g.saet_real(i, RATET_RESULTAT, ratet)
        r[RATEDE_PARTIER] = partier & 0xFF
        g.registrerede_points += turn
        g.ratede_points += ratet


def beregn_gruppetal(g):
    n = g.antal_spillere
    if g.type in (b"A", b"D", b"M") and n >= 4:
        g.hoejeste_score = Fraction(0)
        for i in g.spillere():
            if g.turn(i) > g.hoejeste_score:
                g.hoejeste_score = g.turn(i)
    else:
        g.hoejeste_score = Fraction(999)
    g.min_rating, g.max_rating = 0, 9999
    if g.type in (b"A", b"D") and n >= 4:
        g.min_rating, g.max_rating = 9999, 0
        for i in g.spillere():
            if g.rating(i) == 0:
                continue
            g.min_rating = min(g.min_rating, g.rating(i))
            g.max_rating = max(g.max_rating, g.rating(i))


# ------------------------------------------------------------- rating change

UDVIKLINGSKOEFFICIENT = [None, 45, 30, 20, 10]
BAANDGRAENSE = {45: 1600, 30: 2000, 20: 2400}


def koefficient(rating):
    if rating <= 1599:
        return UDVIKLINGSKOEFFICIENT[1]
    if rating <= 1999:
        return UDVIKLINGSKOEFFICIENT[2]
    if rating <= 2399:
        return UDVIKLINGSKOEFFICIENT[3]
    return UDVIKLINGSKOEFFICIENT[4]


def cifferjustering(ciffer):
    """Moves a value whose last digit is given to the nearest multiple of 5."""
    return {0: 0, 5: 0, 1: -1, 6: -1, 2: -2, 7: -2, 3: 2, 8: 2, 4: 1, 9: 1}[ciffer]


def beregn_ny_rating(g, egne_resultater, antaget_resultat=Fraction(0)):
    for i in g.spillere():
        r = g.rekorder[i]
        egen = g.rating(i)
        if egen == 0:  # nothing is computed from a rating never entered
            saet_i16(r, TILVAEKST, 0)
            saet_i16(r, NY_RATING, 0)
            g.saet_real(i, FORVENTET, 0)
            g.saet_real(i, BONUS, 0)
            continue
        if egne_resultater:
            p = real48_laes(r[RATET_RESULTAT:RATET_RESULTAT + 6])
            partier = r[RATEDE_PARTIER]
        else:
            p = Fraction(antaget_resultat)
            partier = g.antal_partier
        forventet = 0  # hundredths
        s = 0
        for k in g.runder():
            m = g.modstander(i, k)
            if 1 <= m <= 89 and g.resultat(i, k) not in (b"+", b"-") and g.rating(m) != 0:
                s += g.rating(m)
                forventet += forventet_hundrededele(egen, g.rating(m))
        if g.max_rating - g.min_rating < 201:
            if g.type == b"A":
                s += egen
                gennemsnit = rund(Fraction(s, partier + 1))
                forventet = (partier + 1) * forventet_hundrededele(egen, gennemsnit) - 50
            elif g.type == b"D":
                s += 2 * egen
                gennemsnit = rund(Fraction(s, partier + 2))
                forventet = (partier + 2) * forventet_hundrededele(egen, gennemsnit) - 100
        forventet += cifferjustering(abs(forventet) % 10)
        k1 = koefficient(egen)
        p100 = p * 100
        bonus = p100 - (forventet + 150)
        rest = partier - 5
        while rest > 0:
            bonus -= 50
            rest -= 2
        if bonus < 0:
            bonus = 0
        samme_real = Fraction(egen) + Fraction(k1) * (p100 - forventet + bonus) / 100
        ny = rund(samme_real)
        saet_i16(r, TILVAEKST, ny - egen)
        k2 = koefficient(ny)
        if k2 != k1:
            t = BAANDGRAENSE[max(k1, k2)]
            ny = rund(t + Fraction((ny - t) * k2, k1))
        if ny < 1000:
            ny = 1000
        if g.turn(i) == g.hoejeste_score and ny < egen:
            ny = egen
        saet_i16(r, NY_RATING, ny)
        g.saet_real(i, FORVENTET, Fraction(forventet, 100))
        g.saet_real(i, BONUS, Fraction(bonus) / 100)


# ----------------------------------------------------------------- candidate

KANDIDATPROCENT = [(1899, 0), (2050, 100), (2075, 85), (2100, 83), (2125, 81), (2150, 78),
                   (2175, 76), (2200, 73), (2225, 70), (2250, 67), (2275, 63), (2300, 60),
                   (2325, 57), (2350, 53), (2375, 50), (2400, 47), (2425, 43), (2450, 40),
                   (9999, 36)]


def beregn_kandidat(g, egne_resultater, antaget_resultat=Fraction(0)):
    for i in g.spillere():
        if not ((g.antal_spillere >= 8 or g.type == b"E") and g.antal_partier >= 7):
            continue
        egen = g.rating(i)
        if egen == 0:
            continue
        sp_total, antal = (2 * egen, 2) if g.type == b"D" else (egen, 1)
        for k in g.runder():
            m = g.modstander(i, k)
            if 1 <= m <= 97 and g.rating(m) != 0:
                sp_total += g.rating(m)
                antal += 1
        gennemsnit = rund(Fraction(sp_total, antal) + Fraction(1, 2))
        procent = next(p for graense, p in KANDIDATPROCENT if gennemsnit <= graense)
        if procent == 0:
            continue
        graense = (g.antal_partier * procent + 5) // 10
        graense += cifferjustering(graense % 10)
        score = g.turn(i) if egne_resultater else Fraction(antaget_resultat)
        saet_streng1(g.rekorder[i], KANDIDAT, b"K" if score * 10 >= graense else b" ")


def beregn_alle(g):
    optael_resultater(g)
    beregn_gruppetal(g)
    beregn_ny_rating(g, True)
    beregn_kandidat(g, True)


# ------------------------------------------------------ correction and places

INGEN = Fraction(999)


def beregn_placering(g):
    point = {}
    for i in g.spillere():
        kp, naest, lav = Fraction(0), INGEN, INGEN
        if g.korrektion == b"J":
            for k in g.runder():
                m = g.modstander(i, k)
                if not 1 <= m <= 89:
                    continue
                s = g.turn(m)
                if g.type == b"M":
                    kp += s
                    if s < lav:
                        naest, lav = lav, s
                    elif s < naest:
                        naest = s
                else:
                    res = g.resultat(i, k)
                    if res == b"1":
                        kp += s
                    elif res == bytes([HALV]):
                        kp += s / 2
            if g.type == b"M":
                kp -= naest + lav
        point[i] = [g.turn(i), kp, naest, lav]
    n = g.antal_spillere
    placering, trin3, trin4 = {}, set(), set()
    for i in g.spillere():
        fra, til = 1, n
        for j in g.spillere():
            if j == i:
                continue
            for niveau in range(4):
                a, b = point[i][niveau], point[j][niveau]
                if b > a:
                    fra += 1
                    break
                if b < a:
                    til -= 1
                    break
                if niveau == 1:
                    trin3.add(i)
                elif niveau == 2:
                    trin4.add(i)
        placering[i] = (fra, til)
    for i in g.spillere():
        kp, naest, lav = point[i][1:]
        if i not in trin3:
            naest = INGEN
        if i not in trin4:
            lav = INGEN
        r = g.rekorder[i]
        g.saet_real(i, KORREKTION_POINT, kp)
        g.saet_real(i, NAESTLAVESTE, naest)
        g.saet_real(i, LAVESTE, lav)
        r[PLACERING_FRA], r[PLACERING_TIL] = placering[i][0] & 0xFF, placering[i][1] & 0xFF


# ----------------------------------------------------------------- the run

def koer(data, antaget=None):
    """What the driver does with a group file: possible points, the full
    recalculation, optionally a what-if pass with an assumed score (the
    top-score guard switched off, as the what-if tables do), then the places.
    Returns the bytes of the saved file and the group totals."""
    g = Gruppe(data)
    beregn_mulige_point(g)
    beregn_alle(g)
    if antaget is not None:
        g.hoejeste_score = INGEN
        beregn_ny_rating(g, False, antaget)
        beregn_kandidat(g, False, antaget)
    beregn_placering(g)
    return g.fil(), g.totaler()
