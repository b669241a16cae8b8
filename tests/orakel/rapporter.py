"""An independent reading of the four printed reports.

From a group file (its settings and names, read as the program loads them)
and the player table as the program holds it after its calculation (the
driver's "poster" dump, places included), this builds the bytes of the
printed rating list, the round table, the Monrad last-round table and the
round cards: code page 865, CR LF after every line, a form feed and the line
end for a page break. The what-if ratings of the round table and the Monrad
table are computed here from the rating rules, in exact arithmetic.

    python3 rapporter.py <group file> <dump> <group name> <report> [date time]
"""

import bisect
import sys
from fractions import Fraction

POST = 238
POSTER_I_TABEL = 99
MAX_RUNDER = 22

CRLF = b"\r\n"
SIDESKIFT = b"\f" + CRLF
SIDELAENGDE = 66


def cp(tekst):
    return tekst.encode("cp865")


HALV = cp("½")


# ---------------------------------------------------------------- records

def real48(b):
    """The exact value of a 6-byte real."""
    e = b[0]
    if e == 0:
        return Fraction(0)
    f = int.from_bytes(b[1:6], "little") & ((1 << 39) - 1)
    v = Fraction((1 << 39) + f, 1 << 39) * Fraction(2) ** (e - 129)
    return -v if b[5] & 0x80 else v


def heltal(b, signed=True):
    return int.from_bytes(b, "little", signed=signed)


def kort_streng(b, off, n):
    laengde = min(b[off], n)
    return bytes(b[off + 1:off + 1 + laengde])


class Spiller:
    def __init__(self, b):
        assert len(b) == POST
        self.turneringstype = kort_streng(b, 0, 1)
        self.resultattype = kort_streng(b, 2, 1)
        self.antal_partier = b[4]
        self.antal_runder = b[5]
        self.korrektion = kort_streng(b, 6, 1)
        self.navn = kort_streng(b, 8, 40)
        self.foedselsdato = heltal(b[49:53])
        self.rating = heltal(b[53:55])
        self.turn_resultat = real48(b[55:61])
        # round arrays numbered 1..22; index 0 unused
        self.modstander = [0] + [heltal(b[61 + 2 * k:63 + 2 * k]) for k in range(MAX_RUNDER)]
        self.resultat = [b""] + [kort_streng(b, 105 + 2 * k, 1) for k in range(MAX_RUNDER)]
        self.farve = [b""] + [kort_streng(b, 149 + 2 * k, 1) for k in range(MAX_RUNDER)]
        self.ratet_resultat = real48(b[193:199])
        self.ratede_partier = b[199]
        self.forventet = real48(b[200:206])
        self.bonus = real48(b[206:212])
        self.tilvaekst = heltal(b[212:214])
        self.ny_rating = heltal(b[214:216])
        self.kandidat = kort_streng(b, 216, 1)
        self.korrektion_point = real48(b[218:224])
        self.naestlaveste = real48(b[224:230])
        self.laveste = real48(b[230:236])
        self.placering_fra = b[236]
        self.placering_til = b[237]


class Spillertabel:
    """Records 1..99, read when first asked for."""

    def __init__(self, dump):
        self.dump = dump
        self.poster = {}

    def __getitem__(self, nr):
        assert 1 <= nr <= POSTER_I_TABEL
        if nr not in self.poster:
            self.poster[nr] = Spiller(self.dump[(nr - 1) * POST:nr * POST])
        return self.poster[nr]


class Gruppe:
    """Settings and names as loading a group file gives them, players as
    the dump holds them (table numbered 1..99)."""

    def __init__(self, fil, dump, gruppenavn):
        assert len(fil) % POST == 0 and len(fil) >= 2 * POST
        poster = [fil[i:i + POST] for i in range(0, len(fil), POST)]
        foerste = Spiller(poster[0])
        self.turneringstype = foerste.turneringstype
        self.resultattype = foerste.resultattype
        self.korrektion = foerste.korrektion
        self.antal_partier = foerste.antal_partier
        self.antal_runder = foerste.antal_runder
        self.antal_spillere = 1 if self.turneringstype == b"E" else len(poster) - 1
        self.turneringsnavn = kort_streng(poster[-1], 8, 40)
        self.gruppenavn = gruppenavn
        assert len(dump) == POSTER_I_TABEL * POST
        self.tabel = Spillertabel(dump)
        # what the what-if runs leave behind, starting from the real values
        self.hvis_forventet = {}
        self.hvis_kandidat = {}

    def spillere(self):
        return range(1, self.antal_spillere + 1)

    def runder(self):
        return range(1, self.antal_runder + 1)


# ---------------------------------------------------------- number texts

def afrund(x):
    """To the nearest integer, halves away from zero."""
    x = Fraction(x)
    n = (abs(x.numerator) * 2 + x.denominator) // (2 * x.denominator)
    return -n if x < 0 else n


def heltal_tekst(n, bredde=0):
    return str(n).rjust(bredde).encode()


def real_tekst(x, bredde, decimaler):
    q = afrund(Fraction(x) * 10 ** decimaler)
    tekst = str(abs(q) // 10 ** decimaler)
    if decimaler:
        tekst += "." + str(abs(q) % 10 ** decimaler).rjust(decimaler, "0")
    if q < 0:
        tekst = "-" + tekst
    return tekst.rjust(bredde).encode()


def fyld(tekst, bredde):
    return (tekst + b" " * bredde)[:bredde]


# ------------------------------------------------------ shared pieces

def gruppelinje(g):
    tekst = g.turneringsnavn
    if g.turneringsnavn and g.gruppenavn:
        tekst += b" / "
    return tekst + g.gruppenavn


class Ud:
    def __init__(self, dato, klokke):
        self.bytes = bytearray()
        self.dato = dato
        self.klokke = klokke

    def linje(self, tekst=b""):
        self.bytes += tekst + CRLF

    def sideskift(self):
        self.bytes += SIDESKIFT

    def sidehoved(self, titel, g):
        self.linje(fyld(titel, 68) + b"d." + self.dato)
        self.linje(b" " * 67 + b"kl." + self.klokke)
        self.linje(b"Gruppe: " + gruppelinje(g))
        self.linje()


def foer_tregruppe(nummer):
    return nummer % 3 == 1


# ------------------------------------------------- the rating list

LISTE_TITEL = b"Kvadratforbundet - Ratingberegning"
LISTE_HOVED_1 = cp("    Turnering  Rating  Resultat Forv." + " Bonus  Til- Rating  Kan-  Korrektion Place")
LISTE_HOVED_2 = cp(" Nr Points af    før   t/rating score" + "       vækst  efter  didat            ring")
assert len(LISTE_HOVED_1) == 37 + 43 and len(LISTE_HOVED_2) == 37 + 42


def venstrestillet_2(n):
    tekst = heltal_tekst(n, 2)
    return tekst[1:] + b" " if tekst.startswith(b" ") else tekst


def foedselsdatotekst(s):
    if s.foedselsdato == 0:
        return b""
    t = heltal_tekst(s.foedselsdato, 6)
    return t[0:2] + b"." + t[2:4] + b"." + t[4:6] + b"  "


def halvpoint_tekst(x):
    hel = int(x)  # cut toward zero
    return str(hel).encode() + (HALV if x != hel else b"")


def korrektionstekst(s, g):
    if g.korrektion != b"J":
        return b" "
    if g.turneringstype != b"M":
        return real_tekst(s.korrektion_point, 5, 2)
    tekst = halvpoint_tekst(s.korrektion_point)
    for vaerdi in (s.naestlaveste, s.laveste):
        if vaerdi != 999:
            tal = halvpoint_tekst(vaerdi)
            if tal == b"0" + HALV:
                tal = HALV
            tekst = (tekst + b"/" + tal)[:9]
    return tekst[:9]


def placeringstekst(s, g):
    if g.turneringstype == b"E":
        return b""
    tekst = str(s.placering_fra).encode()
    if s.placering_til != s.placering_fra:
        tekst += b"/" + str(s.placering_til).encode()
    return tekst.replace(b" ", b"")


def farvemaerke(farve):
    return b")" if farve == b"H" else b"(" if farve == b"S" else b"/"


def rundefelt(g, s, l):
    """The entry of round l, or None."""
    m, res = s.modstander[l], s.resultat[l]
    if g.turneringstype in (b"A", b"D"):  # a double group prints like all-vs-all
        if res == b"":
            return None
        return str(m).encode() + farvemaerke(s.farve[l]) + res + b"  "
    if g.turneringstype == b"M":
        if m == 0:
            return None
        tekst = str(m).encode()
        if res != b"":
            tekst += farvemaerke(s.farve[l]) + res
        return tekst + b"  "
    if g.turneringstype == b"E":
        if m == 0:  # names no record: no entry
            return None
        return heltal_tekst(g.tabel[m].rating, 4) + b"  "
    return None


def datalinje(j, s, g):
    return (heltal_tekst(j, 3) + b" " + real_tekst(s.turn_resultat, 4, 1) + b"/"
            + venstrestillet_2(s.antal_partier) + b" " * 6 + heltal_tekst(s.rating, 4) + b" " * 3
            + real_tekst(s.ratet_resultat, 4, 1) + b"/" + venstrestillet_2(s.ratede_partier) + b" "
            + real_tekst(s.forventet, 5, 2) + b" " + real_tekst(s.bonus, 5, 2) + b"  "
            + heltal_tekst(s.tilvaekst, 4) + b"  " + heltal_tekst(s.ny_rating, 4) + b" " * 4
            + (b"Ja" if s.kandidat == b"K" else b"  ") + b" " * 3
            + fyld(korrektionstekst(s, g), 9) + b"  " + fyld(placeringstekst(s, g), 7))


def ratingliste(g, ud):
    taeller = 0
    for j in g.spillere():
        s = g.tabel[j]
        if taeller == 0:
            ud.sidehoved(LISTE_TITEL, g)
            ud.linje(LISTE_HOVED_1)
            ud.linje(LISTE_HOVED_2)
            taeller = 8
        ud.linje()
        taeller += 1
        if s.navn or s.foedselsdato != 0:
            ud.linje(b"    " + foedselsdatotekst(s) + s.navn)
            taeller += 1
        ud.linje(datalinje(j, s, g))
        taeller += 1
        c = 0
        linje = b""
        for l in g.runder():
            felt = rundefelt(g, s, l)
            if felt is not None:
                if c == 0:
                    linje = b" " * 6
                    c = 6
                linje += felt
                c += len(felt)
            if c > 70:
                ud.linje(linje)
                c = 0
                taeller += 1
        if c > 0:
            ud.linje(linje)
            taeller += 1
        if taeller > SIDELAENGDE:
            taeller = 0
            ud.sideskift()
    if taeller != 0:
        ud.sideskift()


# ------------------------------------------- the rating rules, what-if

OEVRE_GRAENSER = [3, 10, 17, 25, 32, 39, 46, 53, 61, 68, 76, 83, 91, 98, 106, 113, 121, 129, 137,
                  145, 153, 162, 170, 179, 188, 197, 206, 215, 225, 235, 245, 256, 267, 278, 290,
                  302, 315, 328, 342, 357, 374, 391, 411, 432, 456, 484, 517, 559, 619, 735, 9999]
assert len(OEVRE_GRAENSER) == 51


def forventet_hundrededele(egen, modstander):
    k = bisect.bisect_left(OEVRE_GRAENSER, abs(egen - modstander))
    lavere = 50 - k
    return 100 - lavere if egen > modstander else lavere


def koefficient(rating):
    return 45 if rating <= 1599 else 30 if rating <= 1999 else 20 if rating <= 2399 else 10


GRAENSE_FOR = {45: 1600, 30: 2000, 20: 2400}
CIFFERJUSTERING = {0: 0, 5: 0, 1: -1, 6: -1, 2: -2, 7: -2, 3: 2, 8: 2, 4: 1, 9: 1}


def gruppetal(g):
    """Min_Rating and Max_Rating as the group statistics give them."""
    if g.turneringstype in (b"A", b"D") and g.antal_spillere >= 4:
        ratings = [g.tabel[i].rating for i in g.spillere()]
        return min(ratings), max(ratings)
    return 0, 9999


def hvis_forventet(g, i, min_rating, max_rating):
    """Forventet in hundredths of player i as if he played all his games."""
    s = g.tabel[i]
    partier = g.antal_partier
    forv = 0
    sum_rating = 0
    for k in g.runder():
        m = s.modstander[k]
        if 1 <= m <= 89 and s.resultat[k] not in (b"+", b"-"):
            sum_rating += g.tabel[m].rating
            forv += forventet_hundrededele(s.rating, g.tabel[m].rating)
    if max_rating - min_rating < 201:
        if g.turneringstype == b"A":
            snit = afrund(Fraction(sum_rating + s.rating, partier + 1))
            forv = (partier + 1) * forventet_hundrededele(s.rating, snit) - 50
        elif g.turneringstype == b"D":
            snit = afrund(Fraction(sum_rating + 2 * s.rating, partier + 2))
            forv = (partier + 2) * forventet_hundrededele(s.rating, snit) - 100
    return forv + CIFFERJUSTERING[abs(forv) % 10]


def hvis_ny_rating(g, i, point, forv):
    """Ny_Rating of player i with `point` in all his games (top-score guard off)."""
    s = g.tabel[i]
    partier = g.antal_partier
    p = Fraction(point) * 100
    k = koefficient(s.rating)
    bonus = p - (forv + 150)
    n = partier - 5
    while n > 0:
        bonus -= 50
        n -= 2
    bonus = max(bonus, 0)
    ny = afrund(s.rating + Fraction(k * (p - forv + bonus), 100))
    k2 = koefficient(ny)
    if k2 != k:
        t = GRAENSE_FOR[max(k, k2)]
        ny = afrund(t + Fraction((ny - t) * k2, k))
    return max(ny, 1000)


def hvis_kandidat(g, i, score):
    """The mark a what-if examination leaves on player i."""
    s = g.tabel[i]
    foer = g.hvis_kandidat.get(i, s.kandidat)
    if not ((g.antal_spillere >= 8 or g.turneringstype == b"E") and g.antal_partier >= 7):
        return foer
    total, antal = (2 * s.rating, 2) if g.turneringstype == b"D" else (s.rating, 1)
    for k in g.runder():
        m = s.modstander[k]
        if 1 <= m <= 97:
            total += g.tabel[m].rating
            antal += 1
    gnsn = total // antal + 1
    procent = kandidatprocent(gnsn)
    if procent == 0:
        return foer
    graense = (g.antal_partier * procent + 5) // 10
    graense += CIFFERJUSTERING[graense % 10]
    return b"K" if Fraction(score) * 10 >= graense else b" "


KANDIDATPROCENT = [(1899, 0), (2050, 100), (2075, 85), (2100, 83), (2125, 81), (2150, 78),
                   (2175, 76), (2200, 73), (2225, 70), (2250, 67), (2275, 63), (2300, 60),
                   (2325, 57), (2350, 53), (2375, 50), (2400, 47), (2425, 43), (2450, 40),
                   (9999, 36)]


def kandidatprocent(gnsn):
    return next(p for graense, p in KANDIDATPROCENT if gnsn <= graense)


def hvis_spiller(g, i, rating_score, kandidat_score, min_rating, max_rating):
    """Player i's (Ny_Rating, Kandidat) in a what-if run; his Forventet and
    mark stay behind as the record would keep them. A player's values never
    depend on another player's computed fields, so a run over the group is
    this for every player."""
    forv = hvis_forventet(g, i, min_rating, max_rating)
    g.hvis_forventet[i] = Fraction(forv, 100)
    g.hvis_kandidat[i] = hvis_kandidat(g, i, kandidat_score)
    return hvis_ny_rating(g, i, rating_score, forv), g.hvis_kandidat[i]


# -------------------------------------------------- the round table

TABEL_TITEL = b"Kvadratforbundet - Ratingtabel"
TABEL_HOVED_1 = b" " * 54 + b"Forventet"
TABEL_HOVED_2 = b"Nr  Navn" + b" " * 38 + b"Rating    score"
KANDIDATNOTE = b'"*" => Kandidatresultat'


def navneforkortelse(navn):
    starter = [i for i in range(len(navn)) if navn[i:i + 1] != b" " and (i == 0 or navn[i - 1:i] == b" ")]
    if not starter:
        tekst = b""
    elif len(starter) == 1:
        tekst = navn[starter[0]:starter[0] + 4]
    elif len(starter) == 2:
        tekst = navn[starter[0]:starter[0] + 2] + navn[starter[1]:starter[1] + 2]
    elif len(starter) == 3:
        tekst = navn[starter[0]:starter[0] + 2] + navn[starter[1]:starter[1] + 1] + navn[starter[2]:starter[2] + 1]
    else:
        tekst = b"".join(navn[i:i + 1] for i in starter[:4])
    return fyld(tekst, 4)


def ratingtabel(g, ud):
    ud.sidehoved(TABEL_TITEL, g)
    ud.linje(TABEL_HOVED_1)
    ud.linje(TABEL_HOVED_2)
    taeller = 7
    for s in g.spillere():
        sp = g.tabel[s]
        if foer_tregruppe(s):
            ud.linje()
            taeller += 1
        ud.linje(heltal_tekst(s, 2) + b"  " + fyld(sp.navn, 40) + b"   " + heltal_tekst(sp.rating, 4)
                 + b" " * 5 + real_tekst(sp.forventet, 5, 2))
        taeller += 1
    ud.linje()
    ud.linje(b"Rundetabel")
    taeller += 2
    for l in g.runder():
        if foer_tregruppe(l):
            ud.linje()
            taeller += 1
        linje = heltal_tekst(l, 2) + b". " + (b"runde" if foer_tregruppe(l) else b"  -  ") + b":"
        c = 10
        for s in g.spillere():
            sp = g.tabel[s]
            if sp.farve[l] != b"H":
                continue
            if c > 73:
                ud.linje(linje)
                taeller += 1
                linje = b" " * 10
                c = 10
            linje += b" " + str(s).encode() + b"-"
            c += 3 if s < 10 else 4
            m = sp.modstander[l]
            linje += str(m).encode() + b" "
            c += 2 if m < 10 else 3
        ud.linje(linje)
        taeller += 1
    ud.linje()
    ud.linje()
    taeller += 2

    n = g.antal_spillere
    blokke = [(1, n)] if n <= 12 else [(1, n // 2), (n // 2 + 1, n)]
    runder = g.antal_runder
    for nr, (fra, til) in enumerate(blokke):
        taeller = afrund(taeller + 3 + Fraction(13, 10) * (2 * runder))
        if taeller > SIDELAENGDE:
            ud.sideskift()
            if nr == 0:
                taeller = afrund(Fraction(13, 10) * (2 * runder) + 3)
        scoretabel(g, ud, fra, til)
    ud.sideskift()


def scoretabel(g, ud, fra, til):
    blok = range(fra, til + 1)
    ud.linje()
    ud.linje()
    ud.linje(b"    " + b"".join(b"    " + heltal_tekst(s, 2) for s in blok))
    ud.linje(b" " * 6 + b"".join(b"  " + navneforkortelse(g.tabel[s].navn) for s in blok))
    ud.linje(b"Resul-" + b"".join(b"  " + heltal_tekst(g.tabel[s].rating, 4) for s in blok))
    ud.linje(b" tat  " + b"".join(b" " + real_tekst(g.hvis_forventet.get(s, g.tabel[s].forventet), 5, 2) for s in blok))
    raekker = 2 * g.antal_spillere - 1 if g.turneringstype == b"A" else 4 * g.antal_spillere - 3
    maerke = False
    for m in range(1, raekker + 1):
        if foer_tregruppe(m):
            ud.linje()
        score = Fraction(m - 1, 2)
        min_rating, max_rating = gruppetal(g)
        hvis = {s: hvis_spiller(g, s, score, score, min_rating, max_rating) for s in g.spillere()}
        linje = real_tekst(score, 4, 1) + b"   "
        for s in blok:
            ny, kandidat = hvis[s]
            linje += b" " + heltal_tekst(ny, 4) + (b"*" if kandidat == b"K" else b" ")
            maerke = maerke or kandidat == b"K"
        ud.linje(linje)
    if maerke:
        ud.linje()
        ud.linje(b" " * 11 + KANDIDATNOTE)


# ------------------------------------------ the Monrad last-round table

MONRAD_TITEL = b'Kvadratforbundet - Monrad "Sidste runde tabel"'
MONRAD_HOVED_1 = b" " * 42 + b"Rating Sidste Forv." + b"  ** Rating ved ***"
MONRAD_HOVED_2 = b"Nr Navn" + b" " * 37 + cp("før") + b"   runde score" + b"  tab remis gevinst"
assert len(MONRAD_TITEL) + 22 == 68 and len(MONRAD_HOVED_1) == 80 and len(MONRAD_HOVED_2) == 80


def sidsterundetabel(g, ud):
    ud.sidehoved(MONRAD_TITEL, g)
    ud.linje(MONRAD_HOVED_1)
    ud.linje(MONRAD_HOVED_2)
    maerke = False
    sidste = g.antal_runder
    for s in g.spillere():
        sp = g.tabel[s]
        if foer_tregruppe(s):
            ud.linje()
        if s > 1:  # the runs for the players before have recomputed his Forventet
            g.hvis_forventet[s] = Fraction(hvis_forventet(g, s, 0, 999), 100)
        linje = (heltal_tekst(s, 2) + b" " + fyld(sp.navn, 40) + heltal_tekst(sp.rating, 4) + b"   "
                 + heltal_tekst(sp.modstander[sidste], 3) + b"  "
                 + real_tekst(g.hvis_forventet.get(s, sp.forventet), 5, 2) + b"   ")
        r = sp.resultat[sidste]
        gevinst = sp.ratet_resultat if (r == b"+" and g.resultattype == b"E") else sp.ratet_resultat + 1
        kolonner = [
            (r == b"+", sp.ratet_resultat, sp.turn_resultat),
            (r in (b"+", b"-"), sp.ratet_resultat + Fraction(1, 2), sp.turn_resultat + Fraction(1, 2)),
            (r == b"-", gevinst, sp.turn_resultat + 1),
        ]
        felter = []
        for blank, rating_score, kandidat_score in kolonner:
            if blank:
                felter.append(b" " * 5)
                continue
            ny, kandidat = hvis_spiller(g, s, rating_score, kandidat_score, 0, 999)
            felter.append(heltal_tekst(ny, 4) + (b"*" if kandidat == b"K" else b" "))
            maerke = maerke or kandidat == b"K"
        ud.linje(linje + b" ".join(felter))
    if maerke:
        ud.linje()
        ud.linje(b" " * 51 + KANDIDATNOTE)
    ud.sideskift()


# ------------------------------------------------------ round cards

KORT_ETIKETTER = [b"Runde .....:", b"Modstander :", b"Farve .....:", b"Resultat ..:", b"Points ialt:",
                  b"Forv.score :"]


def rundekort(g, ud):
    paa_side = 0
    for j in g.spillere():
        sp = g.tabel[j]
        ud.linje(b"   Gruppe: " + gruppelinje(g))
        ud.linje()
        ud.linje(b"   Nr ...: " + heltal_tekst(j, 2) + b" " + sp.navn)
        ud.linje(b"   Rating: " + heltal_tekst(sp.rating, 4))
        linjer = list(KORT_ETIKETTER)
        hele, halv, stop = 0, b"", False
        for l in g.runder():
            m = sp.modstander[l]
            tekster = [str(l).encode(), b"", b"", b"", b"", b""]
            if m != 0:
                res = sp.resultat[l]
                tekster[1] = str(m).encode()
                tekster[2] = sp.farve[l]
                tekster[3] = res
                if res in (b"", b" ") or stop:
                    stop = True
                else:
                    if res in (b"1", b"+"):
                        hele += 1
                    elif res == HALV:
                        if halv == b"":
                            halv = HALV
                        else:
                            hele += 1
                            halv = b""
                    tekster[4] = b"  " + HALV if (hele == 0 and halv) else str(hele).encode() + halv
                # nor an expected score from a rating never entered (0)
                uden_rating = sp.rating == 0 or g.tabel[m].rating == 0
                if not (m > 80 or res in (b"+", b"-") or uden_rating):
                    tekster[5] = heltal_tekst(forventet_hundrededele(sp.rating, g.tabel[m].rating), 3)
            for i, tekst in enumerate(tekster):
                linjer[i] += b" " * (4 - len(tekst)) + tekst
        if sp.forventet != 0:
            linjer[5] += real_tekst(sp.forventet, 5, 2).rjust(6)
        for linje in linjer:
            ud.linje(linje)
        paa_side += 1
        if paa_side == 5:
            ud.sideskift()
            paa_side = 0
        else:
            ud.linje()
            ud.linje()
            ud.linje()
    ud.sideskift()


# ------------------------------------------------------------------

RAPPORTER = {
    "ratingliste": ratingliste,
    "ratingtabel": ratingtabel,
    "sidsterundetabel": sidsterundetabel,
    "rundekort": rundekort,
}

FAST_DATO = b" 5.07.1993"
FAST_KLOKKE = b"9:05:00"


def lav_rapport(fil, dump, gruppenavn, rapport, dato=FAST_DATO, klokke=FAST_KLOKKE):
    g = Gruppe(fil, dump, gruppenavn)
    ud = Ud(dato, klokke)
    RAPPORTER[rapport](g, ud)
    return bytes(ud.bytes)


def main(argv):
    if len(argv) not in (5, 7):
        sys.exit(__doc__)
    with open(argv[1], "rb") as f:
        fil = f.read()
    with open(argv[2], "rb") as f:
        dump = f.read()
    ekstra = [a.encode("cp865") for a in argv[5:7]]
    sys.stdout.buffer.write(lav_rapport(fil, dump, argv[3].encode("cp865"), argv[4], *ekstra))


if __name__ == "__main__":
    main(sys.argv)
