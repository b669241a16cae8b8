"""Random but valid groups of every type, as group file bytes.

Every group is one the director could have typed: the all-vs-all schedule,
Monrad pairings with byes, withdrawals and rounds without an opponent,
forfeits, blanks and empty results, entered totals, stale computed fields
and junk behind the ends of short strings and beyond the last round.
"""

import random
from fractions import Fraction

from beregning import (ANTAL_PARTIER, ANTAL_RUNDER, FARVE, FOEDSELSDATO, HALV, KANDIDAT,
                       KORREKTION, MODSTANDER, NAVN, RATING, REKORD, RESULTAT,
                       RESULTATTYPE, TURN_RESULTAT, TURNERINGSTYPE, real48_kod, saet_i16)

TOM = b""


def rundetabel(n, dobbelt):
    """The all-vs-all schedule: opponents and colours per player and round."""
    runder = n if n % 2 else n - 1
    c = 0 if n % 2 else n
    modst = [[0] * 23 for _ in range(n + 1)]
    farve = [[b" "] * 23 for _ in range(n + 1)]
    for i in range(1, runder + 1):
        for k in range(1, runder + 1):
            o = runder + k - i + 1
            if o > runder:
                o -= runder
            if o == i:
                o = c
            modst[i][k] = o
            if o == n and o != 0:
                modst[n][k] = i
    for j in range(1, runder + 1):
        for spiller in range(1, runder + 1):
            o = modst[spiller][j]
            if farve[spiller][j] != b" " or o == 0:
                continue
            if j == 1 or modst[spiller][j - 1] == c:
                farve[spiller][j], farve[o][j] = b"H", b"S"
            elif o == c and spiller > (n + 1) // 2:
                farve[spiller][j], farve[o][j] = b"S", b"H"
            elif farve[spiller][j - 1] == b"S":
                farve[spiller][j], farve[o][j] = b"H", b"S"
            else:
                farve[spiller][j], farve[o][j] = b"S", b"H"
    if dobbelt:
        bytt = {b"H": b"S", b"S": b"H", b" ": b" "}
        for i in range(1, n + 1):
            for d in range(1, runder + 1):
                modst[i][d + runder] = modst[i][d]
                farve[i][d + runder] = bytt[farve[i][d]]
        runder *= 2
    return runder, modst, farve


class Bygger:
    def __init__(self, rnd, uden_rating_rnd=None):
        self.rnd = rnd
        # draws of its own, so the groups are otherwise those of the seed;
        # none: every rating is entered
        self.uden_rating_rnd = uden_rating_rnd
        self.vinder = self.taber = None  # a player who wins, one who loses every game
        self.uden_spil = 1  # weight of forfeits; high in groups where few games were played

    # ------------------------------------------------------------ records

    def skrald(self, antal):
        return self.rnd.randbytes(antal)

    def kort_streng(self, tegn, maks=1):
        """A short string with junk behind its end."""
        return bytes([len(tegn)]) + tegn + self.skrald(maks - len(tegn))

    def ny_rekord(self):
        r = bytearray(self.skrald(REKORD))
        navn = bytes(self.rnd.choice(b"ABCDEFGHIJKLMNOPRSTUVWXYZ\x91\x9b\x86 ")
                     for _ in range(self.rnd.randrange(0, 41)))
        r[NAVN:NAVN + 41] = self.kort_streng(navn, 40)
        r[FOEDSELSDATO:FOEDSELSDATO + 4] = self.rnd.choice([0, 10550, 120345, 311299]).to_bytes(4, "little")
        for k in range(1, 23):
            # beyond the last round: leftovers that no calculation may read
            saet_i16(r, MODSTANDER + 2 * (k - 1), self.rnd.randrange(100))
            self.saet_res(r, k, self.rnd.choice([TOM, b" ", b"1", b"0", b"+", b"-", bytes([HALV])]))
            r[FARVE + 2 * (k - 1):FARVE + 2 * k] = self.kort_streng(self.rnd.choice([TOM, b" ", b"H", b"S"]))
        r[TURN_RESULTAT:TURN_RESULTAT + 6] = real48_kod(Fraction(self.rnd.randrange(40), 2))
        r[KANDIDAT:KANDIDAT + 2] = self.kort_streng(self.rnd.choice([TOM, b"K", b" "]))
        return r

    def saet_res(self, r, k, tegn):
        r[RESULTAT + 2 * (k - 1):RESULTAT + 2 * k] = self.kort_streng(tegn)

    # ------------------------------------------------------------ ratings

    def ratings(self, antal, profil):
        rnd = self.rnd
        if profil == "snaever":  # a range at or just around the group-average limit
            bund = rnd.randrange(1000, 2800)
            spaend = rnd.choice([rnd.randrange(0, 201), 199, 200, 201, 202])
            spaend = min(spaend, 3000 - bund)
            rs = [bund + rnd.randrange(spaend + 1) for _ in range(antal)]
            if antal >= 2:
                rs[rnd.randrange(antal)] = bund
                rs[rnd.randrange(antal)] = bund + spaend
            return rs
        if profil == "staerk":  # fields for candidate results
            midte = rnd.randrange(1900, 2501)
            return [max(1000, min(3000, midte + rnd.randrange(-150, 151))) for _ in range(antal)]
        if profil == "graense":  # around the band boundaries
            return [rnd.choice([1600, 2000, 2400]) + rnd.randrange(-60, 61) for _ in range(antal)]
        if profil == "lav":  # near the floor
            return [rnd.randrange(1000, 1200) for _ in range(antal)]
        return [rnd.randrange(1000, 3001) for _ in range(antal)]

    def uden_rating(self, rekorder, foerste, sidste):
        """Now and then some of the records foerste..sidste get the rating 0
        of a rating never entered: the last ones (players added and their
        form left with ESC) or any (a TRF file's unrated players)."""
        rnd = self.uden_rating_rnd
        if rnd is None or rnd.random() >= 0.15:
            return
        numre = list(range(foerste, sidste + 1))
        antal = rnd.randrange(1, min(3, len(numre)) + 1)
        valgte = numre[-antal:] if rnd.random() < 0.5 else rnd.sample(numre, antal)
        for i in valgte:
            saet_i16(rekorder[i], RATING, 0)

    def profil(self):
        return self.rnd.choice(["bred", "snaever", "snaever", "staerk", "graense", "lav"])

    # ------------------------------------------------------------ results

    def parti_resultat(self, individuelle, a, b):
        """Results of one game between players a and b, from both sides."""
        h = bytes([HALV])
        if individuelle and self.rnd.random() < 0.9:
            if self.vinder in (a, b) or self.taber in (a, b):
                a_vinder = a == self.vinder or b == self.taber
                return (b"1", b"0") if a_vinder else (b"0", b"1")
        f = self.uden_spil
        if individuelle:
            return self.rnd.choices(
                [(b"1", b"0"), (b"0", b"1"), (h, h), (b"+", b"-"), (b"-", b"+"), (b"-", b"-"),
                 (b" ", b" "), (TOM, TOM)],
                weights=[30, 30, 20, 4 * f, 4 * f, 2 * f, 6, 4])[0]
        return self.rnd.choices(
            [(b" ", b" "), (TOM, TOM), (b"+", b"-"), (b"-", b"+"), (b"-", b"-"),
             (b"1", b"0"), (h, h)],
            weights=[60, 20, 6 * f, 6 * f, 2 * f, 3, 3])[0]

    def fri_runde(self):
        """A round without an opponent: 0 (blank or nothing), 98 withdrawn, 99 bye."""
        return self.rnd.choices([(0, b" "), (0, TOM), (98, b"-"), (99, b"+")],
                                weights=[4, 1, 2, 3])[0]

    def turn_resultater(self, g, rekorder, partier):
        """Entered totals: forfeit wins plus up to one point a played game."""
        rnd = self.rnd
        tal = []
        for i in range(1, g["n"] + 1):
            res = [bytes(rekorder[i][RESULTAT + 2 * (k - 1) + 1:RESULTAT + 2 * (k - 1) + 1 + rekorder[i][RESULTAT + 2 * (k - 1)]])
                   for k in range(1, g["runder"] + 1)]
            vundne = res.count(b"+")
            spillede = max(0, partier - vundne - res.count(b"-"))
            if i == self.vinder:
                tal.append(Fraction(vundne + spillede))
            elif i == self.taber:
                tal.append(Fraction(vundne))
            else:
                tal.append(Fraction(vundne) + Fraction(rnd.randrange(2 * spillede + 1), 2))
        if rnd.random() < 0.4:  # several players share the top score
            top = max(tal)
            for i in rnd.sample(range(len(tal)), min(len(tal), rnd.randrange(2, 4))):
                tal[i] = top
        for i, t in enumerate(tal, 1):
            rekorder[i][TURN_RESULTAT:TURN_RESULTAT + 6] = real48_kod(t)

    # ------------------------------------------------------------- groups

    def gruppe(self, type_=None):
        rnd = self.rnd
        type_ = type_ or rnd.choice("ADME")
        if type_ == "E":
            return self.enkeltspiller()
        if type_ == "A":
            n = rnd.randrange(3, 21)
        elif type_ == "D":
            n = rnd.randrange(3, 13)
        else:
            n = rnd.choice([rnd.randrange(4, 81), rnd.randrange(4, 17), rnd.randrange(8, 30)])
        resultattype = rnd.choice("ET")
        korrektion = rnd.choice("JN")
        rekorder = [None] + [self.ny_rekord() for _ in range(n)]
        rs = self.ratings(n, self.profil())
        self.vinder = self.taber = None
        self.uden_spil = 25 if rnd.random() < 0.1 else 1
        if rnd.random() < 0.3:  # far across the bands: the weakest wins all, the strongest loses all
            self.vinder = rs.index(min(rs)) + 1
            self.taber = rs.index(max(rs)) + 1
        for i, rating in enumerate(rs, 1):
            saet_i16(rekorder[i], RATING, rating)
        self.uden_rating(rekorder, 1, n)
        if type_ in "AD":
            runder, modst, _farve = rundetabel(n, type_ == "D")
            partier = (n - 1) * (2 if type_ == "D" else 1)
            self.alle_mod_alle(rekorder, n, runder, modst, _farve, resultattype == "E")
        else:
            runder = partier = rnd.choice([rnd.randrange(2, 20), rnd.randrange(7, 12)])
            self.monrad(rekorder, n, runder, resultattype == "E")
        g = {"type": type_, "n": n, "runder": runder}
        if resultattype == "T":
            self.turn_resultater(g, rekorder, partier)
        return self.fil(rekorder, n, type_, resultattype, korrektion, partier, runder)

    def alle_mod_alle(self, rekorder, n, runder, modst, farve, individuelle):
        # players who withdrew before the first round lose every game without play
        trukket = set(self.rnd.sample(range(1, n + 1), 1)) if self.rnd.random() < 0.15 else set()
        for k in range(1, runder + 1):
            for i in range(1, n + 1):
                o = modst[i][k]
                saet_i16(rekorder[i], MODSTANDER + 2 * (k - 1), o)
                rekorder[i][FARVE + 2 * (k - 1):FARVE + 2 * k] = self.kort_streng(farve[i][k])
                if o == 0:
                    self.saet_res(rekorder[i], k, self.rnd.choice([b" ", b" ", b" ", TOM]))
                elif i < o:
                    a, b = self.parti_resultat(individuelle, i, o)
                    if i in trukket or o in trukket:
                        a, b = b"-" if i in trukket else b"+", b"-" if o in trukket else b"+"
                    self.saet_res(rekorder[i], k, a)
                    self.saet_res(rekorder[o], k, b)

    def monrad(self, rekorder, n, runder, individuelle):
        rnd = self.rnd
        udgaaet = {i: rnd.randrange(2, runder + 2) for i in rnd.sample(range(1, n + 1), rnd.randrange(0, 3))}
        for k in range(1, runder + 1):
            spillere = [i for i in range(1, n + 1) if udgaaet.get(i, 99) > k]
            rnd.shuffle(spillere)
            for i in range(1, n + 1):
                if i not in spillere:
                    saet_i16(rekorder[i], MODSTANDER + 2 * (k - 1), 98)
                    self.saet_res(rekorder[i], k, b"-")
            if len(spillere) % 2 or rnd.random() < 0.1:
                i = spillere.pop()
                m, res = self.fri_runde() if rnd.random() < 0.5 else (99, b"+")
                saet_i16(rekorder[i], MODSTANDER + 2 * (k - 1), m)
                self.saet_res(rekorder[i], k, res)
                if len(spillere) % 2:
                    i = spillere.pop()
                    saet_i16(rekorder[i], MODSTANDER + 2 * (k - 1), 0)
                    self.saet_res(rekorder[i], k, rnd.choice([b" ", TOM]))
            for a, b in zip(spillere[0::2], spillere[1::2]):
                saet_i16(rekorder[a], MODSTANDER + 2 * (k - 1), b)
                saet_i16(rekorder[b], MODSTANDER + 2 * (k - 1), a)
                ra, rb = self.parti_resultat(individuelle, a, b)
                self.saet_res(rekorder[a], k, ra)
                self.saet_res(rekorder[b], k, rb)
                rekorder[a][FARVE + 2 * (k - 1):FARVE + 2 * k] = self.kort_streng(b"H")
                rekorder[b][FARVE + 2 * (k - 1):FARVE + 2 * k] = self.kort_streng(b"S")

    def enkeltspiller(self):
        rnd = self.rnd
        partier = rnd.choice([rnd.randrange(2, 20), rnd.randrange(7, 12)])
        rekorder = [None] + [self.ny_rekord() for _ in range(22)]
        for i, rating in enumerate(self.ratings(partier + 1, self.profil()), 1):
            saet_i16(rekorder[i], RATING, rating)
        self.uden_rating(rekorder, 1, partier + 1)
        spiller = rekorder[1]
        for k in range(1, partier + 1):
            saet_i16(spiller, MODSTANDER + 2 * (k - 1), k + 1)
            self.saet_res(spiller, k, rnd.choices([b" ", TOM, b"+", b"-"], weights=[8, 3, 1, 1])[0])
        turn = rnd.choice([Fraction(rnd.randrange(2 * partier + 1), 2), Fraction(0), Fraction(partier)])
        spiller[TURN_RESULTAT:TURN_RESULTAT + 6] = real48_kod(turn)
        return self.fil(rekorder, 22, "E", "T", "N", partier, partier)

    def fil(self, rekorder, antal, type_, resultattype, korrektion, partier, runder):
        """The group file: the records with their setting copies, then the last
        record again with the tournament name."""
        for i in range(1, antal + 1):
            r = rekorder[i]
            # the loader takes the settings from record 1 only; the copies in
            # the others may be stale
            stale = i > 1 and self.rnd.random() < 0.1
            r[TURNERINGSTYPE:TURNERINGSTYPE + 2] = b"\x01" + (b"M" if stale else type_.encode())
            r[RESULTATTYPE:RESULTATTYPE + 2] = b"\x01" + resultattype.encode()
            r[KORREKTION:KORREKTION + 2] = b"\x01" + korrektion.encode()
            r[ANTAL_PARTIER] = self.rnd.randrange(2, 23) if stale else partier
            r[ANTAL_RUNDER] = runder
        navn = b"TURNERING " + str(self.rnd.randrange(1000)).encode()
        sidste = bytearray(rekorder[antal])
        sidste[NAVN:NAVN + 1 + len(navn)] = bytes([len(navn)]) + navn
        return b"".join(bytes(rekorder[i]) for i in range(1, antal + 1)) + bytes(sidste)


def grupper(antal, froe, uden_rating=True):
    """`antal` group files from a fixed seed, types in turn so each is well
    represented; some with ratings never entered unless `uden_rating` is false."""
    bygger = Bygger(random.Random(froe), random.Random(froe + 1) if uden_rating else None)
    return [bygger.gruppe("ADME"[i % 4]) for i in range(antal)]
