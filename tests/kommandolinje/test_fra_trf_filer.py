"""--fra-trf on the command line: a table of TRF files with their exit status,
messages and the group file they leave, a group file that cannot be written,
and every real TRF file of other programs in the shared sample folder, read
by a reading of the import's rules of its own.

    python3 test_fra_trf_filer.py <ratingberegning> [<folder of TRF samples>]

Each run is in a fresh folder holding only the TRF file. The samples (the
folder and its real/) are public files of other programs and are read where
they lie; without the folder that part is skipped with a line that says so.
A sample the rules accept must import, with a warning for each half-point
bye and the games of a Monrad group as the file has them; a refused sample
must be refused for what the rules find in it, naming every case of that
kind (the first 20, then how many more)."""

import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

HER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HER, "..", "terminal"))

import gruppeveje as gv  # noqa: E402
from proeveloeber import koer_proever  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
PROEVER = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HER, "..", "..", "..", "shared", "trf-samples")

H_ADVARSEL = re.compile(r"^ratingberegning: [^:]*: advarsel: spiller (\d+) \(.*\), runde (\d+): halvt point fri \(H\) "
                        r"(?:er indlæst som udgået \(98\)|står ikke i gruppens rundeplan); det halve point er ikke "
                        r"med i gruppens point, så pladserne kan afvige fra filens$")


def koer(mappe, *argumenter, begraens=None):
    """stdout, stderr, exit status; `begraens` bytes at most for any file written."""
    def foer_start():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (begraens, begraens))
    svar = subprocess.run([PROGRAM, *argumenter], cwd=mappe, capture_output=True, stdin=subprocess.DEVNULL,
                          env={**os.environ, "LC_ALL": "C.UTF-8"}, timeout=60,
                          preexec_fn=foer_start if begraens else None)
    return svar.stdout.decode("utf-8"), svar.stderr.decode("utf-8"), svar.returncode


class Mappe:
    def __enter__(self):
        self.sti = tempfile.mkdtemp(prefix="fra_trf_")
        return self

    def __exit__(self, *_):
        os.chmod(self.sti, 0o755)
        shutil.rmtree(self.sti)

    def skriv(self, navn, data):
        with open(os.path.join(self.sti, navn), "wb") as f:
            f.write(data)

    def laes(self, navn):
        with open(os.path.join(self.sti, navn), "rb") as f:
            return f.read()

    def filer(self):
        return sorted(os.listdir(self.sti))


# --- TRF files written column by column -------------------------------------

def spillerpost(nr, navn, runder, rating=1800, point=""):
    """A 001 record: `runder` maps a round to its eight columns."""
    linje = f"001 {nr:4d} m    {navn:<33s} {rating:4d} DEN {'':11s} {'':10s} {point:>4s}    1"
    for r in range(1, max(runder, default=0) + 1):
        linje += "  " + runder.get(r, " " * 8)
    return linje


def fil(spillere, hoved=("012 Julelyn", "092 Swiss", "XXR 2"), slut="\n", tegnsaet="utf-8"):
    linjer = list(hoved) + [spillerpost(*s) for s in spillere]
    return "".join(l + slut for l in linjer).encode(tegnsaet)


def parti(a, b, farve, kode):
    return f"{b:4d} {farve} {kode}"


# four players, two rounds: 1-2 3-4, then 4-1 2-3
FIRE = [(1, "Nielsen, Anne", {1: parti(1, 2, "w", "1"), 2: parti(1, 4, "b", "1")}),
        (2, "Bæk, Ole", {1: parti(2, 1, "b", "0"), 2: parti(2, 3, "w", "=")}),
        (3, "Østergård, Søren", {1: parti(3, 4, "w", "="), 2: parti(3, 2, "b", "=")}),
        (4, "Ærø, Åse", {1: parti(4, 3, "b", "="), 2: parti(4, 1, "w", "0")})]


def med(spillere, nr, runde, felt):
    ud = [(n, navn, dict(r)) for n, navn, r in spillere]
    ud[nr - 1][2][runde] = felt
    return ud


def blandede_linjeslut():
    linjer = fil(FIRE).decode("utf-8").split("\n")[:-1]
    return "".join(l + ("\r", "\r\n", "\n")[i % 3] for i, l in enumerate(linjer)).encode("utf-8")


def latin1_linje():
    """UTF-8 but for one name written in Latin-1."""
    utf8 = fil(FIRE).split(b"\n")
    utf8[4] = spillerpost(2, "Bæk, Ole", FIRE[1][2]).encode("latin-1")
    return b"\n".join(utf8)


def mange_uratede(antal):
    spillere = [(nr, f"Spiller{nr}, Nr", {1: parti(nr, nr % 40 + 1, "w", "D")} if nr <= antal else {})
                for nr in range(1, 41)]
    return fil(spillere, hoved=("XXR 5",))


def uratet_linje(nr):
    return f"  spiller {nr} (Nr Spiller{nr}), runde 1"


URATET = "ratingberegning: t.trf: uratet remis (D) kan ikke gemmes i en gruppefil:"
FIRE_UD = "JUL.TUR: 4 spillere, 2 runder"

# what, the file, the options after the group name, status, stdout, stderr lines
TABEL = [
    ("LF", fil(FIRE), [], 0, [FIRE_UD], []),
    ("CR alone, the format's own line end", fil(FIRE, slut="\r"), [], 0, [FIRE_UD], []),
    ("CR LF", fil(FIRE, slut="\r\n"), [], 0, [FIRE_UD], []),
    ("CR, LF and CR LF in one file", blandede_linjeslut(), [], 0, [FIRE_UD], []),
    ("a file in Latin-1", fil(FIRE, tegnsaet="latin-1"), [], 0, [FIRE_UD], []),
    ("one line of Latin-1 in UTF-8", latin1_linje(), [], 0, [FIRE_UD], []),
    ("half-point byes", fil(med(med(FIRE, 2, 3, "0000 - H"), 4, 3, "     - H"), hoved=("XXR 3",)), [], 0,
     ["JUL.TUR: 4 spillere, 3 runder"],
     ["ratingberegning: t.trf: advarsel: spiller 2 (Ole Bæk), runde 3: halvt point fri (H) er indlæst som udgået "
      "(98); det halve point er ikke med i gruppens point, så pladserne kan afvige fra filens",
      "ratingberegning: t.trf: advarsel: spiller 4 (Åse Ærø), runde 3: halvt point fri (H) er indlæst som udgået "
      "(98); det halve point er ikke med i gruppens point, så pladserne kan afvige fra filens"]),
    ("control characters", fil([(1, "Nielsen, Anne\x1b[2J", FIRE[0][2])] + FIRE[1:],
                               hoved=("012 Jule\x07lyn", "XXR 2")), [], 0, [FIRE_UD],
     ["ratingberegning: t.trf: advarsel: turneringsnavnet (post 012): styretegn er erstattet med mellemrum",
      "ratingberegning: t.trf: advarsel: navnet på spiller 1 (Anne [2j Nielsen): styretegn er erstattet med "
      "mellemrum"]),
    ("one unrated draw", fil(med(FIRE, 1, 2, parti(1, 4, "b", "D"))), [], 1, [],
     ["ratingberegning: t.trf: spiller 1 (Anne Nielsen), runde 2: uratet remis (D) kan ikke gemmes i en gruppefil"]),
    ("two unrated draws", mange_uratede(2), [], 1, [], [URATET, uratet_linje(1), uratet_linje(2)]),
    ("twenty", mange_uratede(20), [], 1, [], [URATET] + [uratet_linje(n) for n in range(1, 21)]),
    ("twenty-one", mange_uratede(21), [], 1, [], [URATET] + [uratet_linje(n) for n in range(1, 21)] + ["  og 1 flere"]),
    ("every side that disagrees, each pair once",
     fil(med(med(FIRE, 2, 1, parti(2, 1, "w", "0")), 3, 2, parti(3, 2, "b", "1"))), [], 1, [],
     ["ratingberegning: t.trf: de to sider af partiet er ikke enige om modstander, farve og resultat:",
      "  spiller 1 (Anne Nielsen) og spiller 2 (Ole Bæk), runde 1",
      "  spiller 2 (Ole Bæk) og spiller 3 (Søren Østergård), runde 2"]),
    ("every record without a start number",
     fil(FIRE).replace(b"001    2", b"001   x2").replace(b"001    4", b"001    0"), [], 1, [],
     ["ratingberegning: t.trf: disse spillerposter har intet startnummer i kolonne 5-8:",
      "  spillerpost nr. 2", "  spillerpost nr. 4"]),
    ("every start number given twice",
     fil([(1, "A, B", {}), (2, "C, D", {}), (2, "E, F", {}), (3, "G, H", {}), (3, "I, J", {}), (3, "K, L", {})]),
     [], 1, [], ["ratingberegning: t.trf: disse startnumre findes flere gange:", "  startnummer 2",
                 "  startnummer 3"]),
    ("every gap in the start numbers",
     fil([(1, "A, B", {}), (4, "C, D", {}), (6, "E, F", {}), (7, "G, H", {})]), [], 1, [],
     ["ratingberegning: t.trf: startnumrene skal gå fra 1 uden huller, men disse mangler:",
      "  startnummer 2", "  startnummer 3", "  startnummer 5"]),
]


def test_tabellen():
    fejl = []
    for hvad, data, tilvalg, status, ud, fejllinjer in TABEL:
        with Mappe() as m:
            m.skriv("t.trf", data)
            stdout, stderr, faaet = koer(m.sti, "--fra-trf", "t.trf", "jul", *tilvalg)
            if (faaet, stdout.splitlines(), stderr.splitlines()) != (status, ud, fejllinjer):
                fejl.append(f"{hvad}: got {faaet}, {stdout!r}, {stderr!r}")
                continue
            ventede_filer = ["JUL.TUR", "t.trf"] if status == 0 else ["t.trf"]
            if m.filer() != ventede_filer:
                fejl.append(f"{hvad}: the folder holds {m.filer()}")
                continue
            if status != 0:
                continue
            poster = gv.poster(m.laes("JUL.TUR"))
            navne = [poster[i].navn for i in range(1, 5)]
            if "control" not in hvad and navne != ["Anne Nielsen", "Ole Bæk", "Søren Østergård", "Åse Ærø"]:
                fejl.append(f"{hvad}: names {navne}")
            if [poster[i].resultat[2] for i in range(1, 5)] != ["1", "½", "½", "0"]:
                fejl.append(f"{hvad}: round 2 {[poster[i].resultat[2] for i in range(1, 5)]}: a column moved")
            for i in range(1, 5):
                if poster[i].rating != 1800:
                    fejl.append(f"{hvad}: player {i} rating {poster[i].rating}: a column moved")
            if "half-point" in hvad and [(poster[i].modstander[3], poster[i].resultat[3]) for i in (2, 4)] != \
                    [(98, "-"), (98, "-")]:
                fejl.append(f"{hvad}: the byes are not absences")
            for art in (["--udskriv", "liste"], ["--trf"]):
                rapport, _, _ = koer(m.sti, *art, "JUL.TUR")
                if any(ord(c) < 32 and c not in "\n\f" or ord(c) == 127 for c in rapport):
                    fejl.append(f"{hvad}: {art[0]} writes a control character")
    assert not fejl, "\n".join(fejl)


def test_gruppefil_der_ikke_kan_skrives():
    with Mappe() as m:
        m.skriv("t.trf", fil(FIRE))
        stdout, stderr, status = koer(m.sti, "--fra-trf", "t.trf", "fuld", begraens=600)
        assert (status, stdout, stderr) == (1, "", "ratingberegning: FULD.TUR: gruppefilen kan ikke skrives: "
                                            "disken er fuld\n"), (status, stdout, stderr)
        assert m.filer() == ["t.trf"], f"a partial file is left: {m.filer()}"
        if os.geteuid() == 0:
            print("     a folder without write permission does not stop root: that case is skipped")
            return
        os.chmod(m.sti, 0o555)
        stdout, stderr, status = koer(m.sti, "--fra-trf", "t.trf", "laast")
        assert (status, stderr) == (1, "ratingberegning: LAAST.TUR: gruppefilen kan ikke skrives: ingen adgang\n"), \
            (status, stderr)


# --- the rules, read again --------------------------------------------------

def linjer(data):
    if data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    for linje in re.split(rb"\r\n|\r|\n", data):
        try:
            yield linje.decode("utf-8")
        except UnicodeDecodeError:
            yield linje.decode("latin-1")


def felt(linje, fra, bredde):
    return linje[fra - 1:fra - 1 + bredde].strip(" ")


def tal(tekst):
    tekst = tekst.strip(" ")
    return int(tekst) if re.fullmatch(r"\d{1,6}", tekst) else None


PARTI = {"1": "1", "=": "½", "0": "0", "+": "+", "-": "-", "W": "+", "L": "-", " ": " "}
FARVE = {"w": "H", "b": "S", "-": " ", "": " "}
MODSAT = {"H": "S", "S": "H", " ": " "}
MODRESULTAT = {"1": {"0"}, "0": {"1"}, "+": {"-"}, "-": {"+", "-"}, "½": {"½"}, " ": {" "}}


def runde(linje, r):
    """('fejl', kind) or (opponent, result, colour, half-point bye) or None."""
    start = 92 + 10 * (r - 1)
    m, farve, kode = felt(linje, start, 4), felt(linje, start + 5, 1), felt(linje, start + 7, 1)
    if not (m or farve or kode):
        return None
    if kode == "D":
        return ("fejl", "uratet")
    modstander = 0 if not m else tal(m)
    if modstander is None or farve not in FARVE or (kode and kode not in "1=0+-WLUFHZ"):
        return ("fejl", "ulaeselig")
    if modstander == 0:
        if not kode:
            return None
        if kode in "UF+":
            return (99, "+", "H", False)
        if kode in "Z-H":
            return (98, "-", "H", kode == "H")
        return ("fejl", "ulaeselig")
    if kode and kode in "UFHZ":
        return ("fejl", "ulaeselig")
    return (modstander, PARTI[kode or " "], FARVE[farve], False)


def laes_fil(data, type=""):
    """What the rules make of a file: ("afvist", kind, cases, extra) or
    ("indlaest", players, rounds, type)."""
    spillere, poster, fejl = [], {}, []
    for linje in linjer(data):
        kode = linje[:3]
        if kode == "001":
            nr = tal(felt(linje, 5, 4))
            laengde = len(linje)
            antal = 0 if laengde < 92 else (laengde - 92) // 10 + 1
            rr = [runde(linje, r) for r in range(1, antal + 1)]
            if not nr:
                fejl.append(("startnummer", (len(spillere) + 1, 0, 0)))
            else:
                fejl += [(x[1], (nr, r, 0)) for r, x in enumerate(rr, 1) if x and x[0] == "fejl"]
            while rr and rr[-1] is None:
                rr.pop()
            spillere.append((nr, rr))
        elif kode in ("012", "092", "XXR", "142"):
            poster[kode] = linje[4:].strip(" ")
    if fejl:
        art = fejl[0][0]
        return ("afvist", art, sorted(t for a, t in fejl if a == art), None)
    if not spillere:
        return ("afvist", "ingen", [], None)
    numre = sorted(nr for nr, _ in spillere)
    gentaget = sorted({nr for nr in numre if numre.count(nr) > 1})
    if gentaget:
        return ("afvist", "gentaget", [(nr, 0, 0) for nr in gentaget], None)
    huller = [nr for nr in range(1, numre[-1] + 1) if nr not in numre]
    if huller:
        return ("afvist", "hul", [(nr, 0, 0) for nr in huller], None)
    spillere = dict(spillere)
    n = len(spillere)
    if not type:
        t = poster.get("092", "").lower().replace("-", " ")
        type = "M" if "round robin" not in t and "roundrobin" not in t else ("D" if "double" in t else "A")
    fra, til = {"A": (3, 20), "D": (3, 12), "M": (4, 80)}[type]
    if not fra <= n <= til:
        return ("afvist", "spillere", [], n)
    xxr = tal(poster["XXR"]) if "XXR" in poster else tal(poster["142"]) if "142" in poster else None
    if xxr is not None:
        efter = [(nr, len(rr), 0) for nr, rr in sorted(spillere.items()) if len(rr) > xxr]
        if efter:
            return ("afvist", "efter", efter, None)
    runder = xxr if xxr is not None else max(len(rr) for rr in spillere.values())
    if type == "M" and not 2 <= runder <= 19:
        return ("afvist", "runder", [], runder)

    def side(nr, r):
        rr = spillere[nr]
        return rr[r - 1] if r <= len(rr) else None
    ugyldige = [(nr, r, 0) for nr, rr in sorted(spillere.items()) for r, s in enumerate(rr, 1)
                if s and 1 <= s[0] < 98 and (s[0] > n or s[0] == nr)]
    if ugyldige:
        return ("afvist", "modstander", ugyldige, None)
    uenige = []
    for nr, rr in sorted(spillere.items()):
        for r, s in enumerate(rr, 1):
            if not s or s[0] >= 98:
                continue
            m = side(s[0], r)
            tilbage = m is not None and m[0] == nr
            if tilbage and s[0] < nr:
                continue
            if not (tilbage and m[2] == MODSAT[s[2]] and m[1] in MODRESULTAT[s[1]]):
                uenige.append((nr, r, s[0]))
    if uenige:
        return ("afvist", "uenige", uenige, None)
    return ("indlaest", spillere, runder, type)


# The program's refusal texts by kind, and how a case reads in them.
UDSAGN = {
    "startnummer": "disse spillerposter har intet startnummer i kolonne 5-8",
    "gentaget": "disse startnumre findes flere gange",
    "hul": "startnumrene skal gå fra 1 uden huller, men disse mangler",
    "uratet": "uratet remis (D) kan ikke gemmes i en gruppefil",
    "ulaeselig": "modstander, farve eller resultatkode kan ikke læses",
    "modstander": "modstanderen er ikke en anden spiller i gruppen",
    "efter": "runden ligger efter filens rundeantal",
    "uenige": "de to sider af partiet er ikke enige om modstander, farve og resultat",
}
TILFAELDE = re.compile(r"^(?:spiller (\d+) \(.*?\)(?: og spiller (\d+) \(.*\))?, runde (\d+)|startnummer (\d+)|"
                       r"spillerpost nr\. (\d+))$")


def tilfaelde(tekst):
    f = TILFAELDE.match(tekst)
    assert f, f"not a case: {tekst!r}"
    spiller, modstander, runde, nummer, post = f.groups()
    return (int(spiller or nummer or post), int(runde or 0), int(modstander or 0))


def navngivne_tilfaelde(art, stderr, fil):
    """The cases the refusal names, and how many it says there are."""
    foran = f"ratingberegning: {fil}: "
    linjer = stderr.splitlines()
    assert all(l.startswith(foran) or l.startswith("  ") for l in linjer), stderr
    if len(linjer) == 1:
        tekst = linjer[0][len(foran):]
        enkelt = {"gentaget": r"startnummer (\d+) findes to gange",
                  "hul": r"startnumrene skal gå fra 1 uden huller, men startnummer (\d+) mangler",
                  "startnummer": r"spillerpost nr\. (\d+) har intet startnummer i kolonne 5-8"}
        if art in enkelt:
            f = re.fullmatch(enkelt[art], tekst)
            assert f, stderr
            return [(int(f.group(1)), 0, 0)], 1
        sted, _, udsagn = tekst.rpartition(": ")
        assert udsagn == UDSAGN[art], stderr
        return [tilfaelde(sted)], 1
    assert linjer[0] == foran + UDSAGN[art] + ":", stderr
    steder = [tilfaelde(l[2:]) for l in linjer[1:] if not l.startswith("  og ")]
    flere = re.fullmatch(r"  og (\d+) flere", linjer[-1])
    assert len(steder) <= 20, stderr
    return steder, len(steder) + (int(flere.group(1)) if flere else 0)


def proevefiler():
    for mappe in (PROEVER, os.path.join(PROEVER, "real")):
        if os.path.isdir(mappe):
            for navn in sorted(os.listdir(mappe)):
                if navn.lower().endswith(".trf"):
                    yield os.path.join(mappe, navn)


def tjek_proeve(sti):
    """The first difference between what the rules make of the file and
    what the program did, or None."""
    with open(sti, "rb") as f:
        data = f.read()
    navn = os.path.basename(sti)
    ventet = laes_fil(data)
    with Mappe() as m:
        m.skriv(navn, data)
        stdout, stderr, status = koer(m.sti, "--fra-trf", navn, "proeve")
        if ventet[0] == "afvist":
            _, art, steder, tal = ventet
            if status != 1 or stdout or m.filer() != [navn]:
                return f"refused for {art} {steder[:3]}: got {status}, {stdout!r}, {m.filer()}"
            if art == "spillere":
                ok = re.fullmatch(rf"ratingberegning: {re.escape(navn)}: .* deltagere \(filen har {tal} spillere\)\n",
                                  stderr)
                return None if ok else f"too many or few players ({tal}): {stderr!r}"
            if art == "runder":
                ok = re.fullmatch(rf"ratingberegning: {re.escape(navn)}: Rundeantal 2-19 \(filen har {tal} runder\)\n",
                                  stderr)
                return None if ok else f"rounds ({tal}): {stderr!r}"
            navngivne, antal = navngivne_tilfaelde(art, stderr, navn)
            if navngivne != steder[:20] or antal != len(steder):
                return f"{art}: names {navngivne} of {antal}, the rules find {steder[:20]} of {len(steder)}"
            return None
        _, spillere, runder, type = ventet
        if status != 0:
            return f"accepted by the rules: got {status}, {stderr!r}"
        if stdout != f"PROEVE.TUR: {len(spillere)} spiller{'e' if len(spillere) != 1 else ''}, {runder} runder\n":
            return f"stdout {stdout!r}, expected {len(spillere)} players, {runder} rounds"
        halve = {(nr, r) for nr, rr in spillere.items() for r, s in enumerate(rr, 1) if s and s[3]}
        advarede = set()
        for linje in stderr.splitlines():
            f = H_ADVARSEL.match(linje)
            if f:
                advarede.add((int(f.group(1)), int(f.group(2))))
        if advarede != halve or stderr.count("halvt point fri") != len(halve):
            return f"half-point byes warned of {sorted(advarede)}, the file has {sorted(halve)}"
        if type != "M":
            return None
        poster = gv.poster(m.laes("PROEVE.TUR"))
        for nr, rr in spillere.items():
            for r in range(1, runder + 1):
                s = rr[r - 1] if r <= len(rr) else None
                ventet_runde = s[:3] if s else (0, " ", " ")
                p = poster[nr]
                faaet = (p.modstander[r], p.resultat[r], p.farve[r])
                if faaet != ventet_runde:
                    return f"player {nr}, round {r}: {faaet}, the file has {ventet_runde}"
    return None


def test_proeverne():
    filer = list(proevefiler())
    if not filer:
        print(f"     no TRF samples in {os.path.abspath(PROEVER)}: the samples are skipped")
        return
    fejl = [f"{os.path.basename(sti)}: {forskel}" for sti in filer if (forskel := tjek_proeve(sti))]
    assert not fejl, "\n".join(fejl)
    print(f"     {len(filer)} TRF samples imported or refused as the rules say")


def main():
    fejlede = koer_proever((test_tabellen, test_gruppefil_der_ikke_kan_skrives, test_proeverne))
    sys.exit(1 if fejlede else 0)


if __name__ == "__main__":
    main()
