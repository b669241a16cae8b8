"""The command line: a table of command lines with their exit status and the
first line of standard output and standard error; the reports equal to each
other in both forms and between files; the TRF export read column by column
by a reading of its own (trf_laeser.py), against golden files for a group of
each type and against the rating list on many generated groups.

    python3 test_kommandolinje.py <ratingberegning> <version> [--opdater]

--opdater writes the golden TRF files anew from the program.

Every command line runs in a folder of group files, without a terminal, and
afterwards the folder must hold exactly what it held: the command line never
writes a group file or a report file, and never writes a terminal's escape
sequences."""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile

HER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HER, "..", "terminal"))
sys.path.insert(0, os.path.join(HER, "..", "orakel"))

import gruppeveje as gv  # noqa: E402
from proeveloeber import koer_proever  # noqa: E402
import grupper  # noqa: E402
import trf_laeser  # noqa: E402

GOLDEN = os.path.join(HER, "..", "data", "golden")
PROGRAM = os.path.abspath(sys.argv[1])
VERSION = sys.argv[2]
OPDATER = "--opdater" in sys.argv


def fri(antal, runder, spil):
    """Opponent 0 with a blank result in every round a player has no game, as
    the all-vs-all schedule leaves a free round."""
    for nr in range(1, antal + 1):
        for k in range(1, runder + 1):
            spil[nr].setdefault(k, (0, " ", " "))
    return spil


def gruppe(type, resultattype, partier, runder, korrektion, spillere, spil, turnering):
    spil = fri(len(spillere), runder, gv.spil_pr_spiller(len(spillere), spil))
    poster = [gv.ny_post(navn, rating, dato, runder=spil[nr]) for nr, (navn, rating, dato) in enumerate(spillere, 1)]
    return gv.gruppefil(type, resultattype, partier, runder, korrektion, poster, turnering)


# All-vs-all of five: a free round each, a forfeit, a game not yet entered,
# a one-word name, both centuries of the birth dates.
ALLE = gruppe("A", "E", 4, 5, "J", [
    ("Søren Østergård", 1850, 10580), ("Anne-Mette Hansen", 1720, 311299), ("Ole Bæk", 1600, 50310),
    ("Per Ås", 1480, 0), ("Kasparov", 2050, 290276)],
    {1: [(2, 5, "1"), (3, 4, "½")], 2: [(1, 3, "0"), (4, 5, "+")], 3: [(5, 1, "½"), (2, 4, "1")],
     4: [(1, 4, "1"), (3, 2, "")], 5: [(2, 1, "-"), (5, 3, "1")]}, "DM i skak")
# Double all-vs-all of three, the last game not yet played.
DOBBELT = gruppe("D", "E", 4, 6, "N", [
    ("Bent Larsen", 2400, 40778), ("Jens Kristiansen", 2350, 0), ("Sune Berg Hansen", 2500, 211277)],
    {1: [(1, 2, "1")], 2: [(3, 1, "½")], 3: [(2, 3, "0")], 4: [(2, 1, "½")], 5: [(1, 3, "1")], 6: [(3, 2, "")]},
    "Dobbeltturnering")
# Monrad of six: a bye, a withdrawal, forfeits, the last round paired only.
MONRAD = gruppe("M", "E", 4, 4, "J", [
    ("Ib Ærø", 1700, 0), ("Åge Vestergård", 1650, 150385), ("Lise-Lotte Ødegaard", 1800, 0), ("Mads", 1550, 0),
    ("Karl Otto Øster", 1600, 0), ("Ejnar Bøgh", 1750, 0)],
    {1: [(1, 4, "1"), (5, 2, "½"), (3, 6, "0")], 2: [(2, 1, "0"), (4, 3, "+"), (6, 99, "+"), (5, 98, "-")],
     3: [(1, 3, "½"), (2, 6, "1"), (4, 5, "-")], 4: [(6, 1, ""), (3, 2, ""), (5, 4, "")]}, "Påskemonrad")
TOTAL = gruppe("M", "T", 3, 3, "N", [("A B", 1500, 0), ("C D", 1600, 0), ("E F", 1700, 0), ("G H", 1800, 0)],
               {}, "Totalpoint")
ENKELT = gv.gruppefil("E", "T", 2, 2, "N", [gv.ny_post("Ene Spiller", 1500, point=1.0,
                                                        runder={1: (2, " ", " "), 2: (3, " ", " ")})]
                      + [gv.ny_post(rating=r) for r in (1600, 1700)] + [gv.ny_post() for _ in range(19)], "")
UKENDT = bytes([1, ord("X")]) + ALLE[2:]
# Players added and their forms left with ESC: the last two of a Monrad
# group, the last of an all-vs-all group, a single player's second opponent.
UDEN_RATING_M = gruppe("M", "E", 4, 4, "J", [
    ("Ib Ærø", 1700, 0), ("Åge Vestergård", 1650, 0), ("Mads", 1550, 0), ("", 0, 0), ("", 0, 0), ("Ejnar", 1750, 0)],
    {1: [(1, 4, "1"), (5, 2, "½"), (3, 6, "0")]}, "Påskemonrad")
UDEN_RATING_A = gruppe("A", "E", 3, 3, "N", [("A B", 1500, 0), ("C D", 1600, 0), ("E F", 1700, 0), ("", 0, 0)],
                       {1: [(1, 2, "1")]}, "Klubturnering")
UDEN_RATING_E = gv.gruppefil("E", "T", 2, 2, "N", [gv.ny_post("Ene Spiller", 1500, point=1.0,
                                                               runder={1: (2, " ", " "), 2: (3, " ", " ")})]
                             + [gv.ny_post(rating=r) for r in (1600, 0)] + [gv.ny_post() for _ in range(19)], "")

FILER = {"HOLD1.TUR": ALLE, "HOLD2.TUR": MONRAD, "HOLD3.TUR": DOBBELT, "TOTAL.TUR": TOTAL, "ENKELT.TUR": ENKELT,
         "TOM.TUR": b"", "KORT.TUR": ALLE[:-1], "UKENDT.TUR": UKENDT, "LANGTNAVN.TUR": ALLE, "hold4.tur": ALLE, "høst.Tur": ALLE,
         "mappe/HOLD5.TUR": MONRAD, "STOR.TUR": MONRAD[:238] * 101,
         "UDENM.TUR": UDEN_RATING_M, "UDENA.TUR": UDEN_RATING_A, "UDENE.TUR": UDEN_RATING_E}

FOERSTE_SIDEHOVED = re.compile(r"(.{68}d\.)[ 1-3]\d\.[01]\d\.\d{4}")
DATO_OG_KLOKKE = re.compile(rb"d\.[ 1-3]\d\.[01]\d\.\d{4}|kl\.[12]?\d:[0-5]\d:[0-5]\d")


def uden_tid(b):
    return DATO_OG_KLOKKE.sub(b"<tid>", b)


class Mappe:
    """A folder holding the fixtures; tells what a run changed in it."""

    def __init__(self, filer):
        self.sti = tempfile.mkdtemp(prefix="kommandolinje_")
        os.mkdir(os.path.join(self.sti, "MAPPE.TUR"))
        for navn, indhold in filer.items():
            sti = os.path.join(self.sti, navn)
            os.makedirs(os.path.dirname(sti), exist_ok=True)
            with open(sti, "wb") as f:
                f.write(indhold)
            os.chmod(sti, 0o444)  # nothing may need to write them

    def tilstand(self):
        ud = {}
        for rod, mapper, filer in os.walk(self.sti):
            for navn in filer + mapper:
                sti = os.path.join(rod, navn)
                s = os.stat(sti)
                ud[os.path.relpath(sti, self.sti)] = (s.st_mtime_ns, s.st_size, s.st_mode)
        return ud

    def koer(self, *argumenter):
        """stdout bytes, stderr text, exit status; the folder unchanged."""
        foer = self.tilstand()
        miljoe = {**os.environ, "TERM": "xterm-256color", "LC_ALL": "C.UTF-8"}
        svar = subprocess.run([PROGRAM, *argumenter], cwd=self.sti, capture_output=True, stdin=subprocess.DEVNULL,
                              env=miljoe, timeout=60)
        assert self.tilstand() == foer, f"{argumenter}: the folder changed"
        # a PDF's compressed streams are bytes of every value
        tekster = (svar.stderr,) if svar.stdout.startswith(b"%PDF-") else (svar.stdout, svar.stderr)
        for strøm in tekster:
            assert b"\x1b" not in strøm, f"{argumenter}: a terminal's escape sequence: {strøm[:80]!r}"
        return svar.stdout, svar.stderr.decode("utf-8"), svar.returncode

    def fjern(self):
        for rod, mapper, filer in os.walk(self.sti):
            for navn in filer + mapper:
                os.chmod(os.path.join(rod, navn), 0o755)
        shutil.rmtree(self.sti)


def foerste_linje(b):
    return b.decode("utf-8").split("\n")[0] if b else ""


PROEV = "Prøv --help"

# argumenter, status, first line of stdout (a report's date shown as <dato>), first line of stderr
KOMMANDOLINJER = [
    (["--help"], 0, "Brug: ratingberegning [TILVALG]", ""),
    (["-h"], 0, "Brug: ratingberegning [TILVALG]", ""),
    (["--version"], 0, f"ratingberegning {VERSION}", ""),
    (["-V"], 0, f"ratingberegning {VERSION}", ""),
    (["--hjaelp"], 2, "", "ratingberegning: ukendt tilvalg: --hjaelp"),
    (["-x"], 2, "", "ratingberegning: ukendt tilvalg: -x"),
    (["HOLD1.TUR"], 2, "", "ratingberegning: ukendt argument: HOLD1.TUR"),
    (["--"], 2, "", "ratingberegning: intet tilvalg"),
    (["--help", "--version"], 2, "", "ratingberegning: --help og --version kan ikke bruges sammen"),
    (["--version", "HOLD1.TUR"], 2, "", "ratingberegning: ukendt argument: HOLD1.TUR"),
    (["--udskriv"], 2, "", "ratingberegning: --udskriv mangler RAPPORT"),
    (["--udskriv", "liste"], 2, "", "ratingberegning: --udskriv mangler et gruppefilnavn"),
    (["--udskriv", "tabel", "HOLD1.TUR"], 2, "",
     "ratingberegning: ukendt rapport: tabel (liste, rundetabel, monradtabel eller rundekort)"),
    (["--udskriv", "liste", "HOLD1.TUR", "--foo"], 2, "", "ratingberegning: ukendt tilvalg: --foo"),
    (["--trf"], 2, "", "ratingberegning: --trf mangler et gruppefilnavn"),
    (["--trf", "--cp865", "HOLD1.TUR"], 2, "", "ratingberegning: --cp865 kan kun bruges med --udskriv"),
    (["--trf", "HOLD1.TUR", "--udskriv", "liste"], 2, "", "ratingberegning: --trf og --udskriv kan ikke bruges sammen"),
    # a flag without its action says which action it goes with
    (["--cp865"], 2, "", "ratingberegning: --cp865 kan kun bruges med --udskriv"),
    (["--cp865", "HOLD1.TUR"], 2, "", "ratingberegning: --cp865 kan kun bruges med --udskriv"),
    (["--type", "A"], 2, "", "ratingberegning: --type kan kun bruges med --fra-trf"),
    (["--pdf", "HOLD1.TUR"], 2, "", "ratingberegning: --pdf kan kun bruges med --udskriv"),
    (["--udskriv", "liste", "--pdf", "--cp865", "HOLD1.TUR"], 2, "",
     "ratingberegning: --cp865 og --pdf kan ikke bruges sammen"),
    (["--udskriv", "liste", "HOLD1.TUR"], 0, "Kvadratforbundet - Ratingberegning<dato>", ""),
    (["--udskriv", "liste", "ENKELT.TUR"], 0, "Kvadratforbundet - Ratingberegning<dato>", ""),
    (["--udskriv", "rundetabel", "HOLD1.TUR"], 0, "Kvadratforbundet - Ratingtabel<dato>", ""),
    (["--udskriv", "rundetabel", "HOLD3.TUR"], 0, "Kvadratforbundet - Ratingtabel<dato>", ""),
    (["--udskriv", "monradtabel", "HOLD2.TUR"], 0, 'Kvadratforbundet - Monrad "Sidste runde tabel"<dato>', ""),
    (["--udskriv", "rundekort", "HOLD1.TUR"], 0, "   Gruppe: DM i skak / HOLD1", ""),
    # a name in lower case names the group in upper case, as the pick list does
    (["--udskriv", "rundekort", "hold4.tur"], 0, "   Gruppe: DM i skak / HOLD4", ""),
    (["--udskriv", "rundekort", "høst.Tur"], 0, "   Gruppe: DM i skak / HØST", ""),
    (["--udskriv", "rundekort", "mappe/HOLD5.TUR"], 0, "   Gruppe: Påskemonrad / HOLD5", ""),
    (["--udskriv", "rundekort", "--", "HOLD1.TUR"], 0, "   Gruppe: DM i skak / HOLD1", ""),
    (["--udskriv", "rundetabel", "HOLD2.TUR"], 1, "", "ratingberegning: HOLD2.TUR: " + gv.MEDDELELSER[12]),
    (["--udskriv", "monradtabel", "HOLD1.TUR"], 1, "", "ratingberegning: HOLD1.TUR: " + gv.MEDDELELSER[13]),
    (["--udskriv", "rundekort", "TOTAL.TUR"], 1, "", "ratingberegning: TOTAL.TUR: " + gv.MEDDELELSER[14]),
    (["--udskriv", "rundekort", "ENKELT.TUR"], 1, "", "ratingberegning: ENKELT.TUR: " + gv.MEDDELELSER[15]),
    # no report of new ratings from a rating never entered; the first such
    # player is named, and the round cards go out all the same
    (["--udskriv", "liste", "UDENM.TUR"], 1, "",
     "ratingberegning: UDENM.TUR: " + gv.MEDDELELSER[32].replace("#", "Spiller 4")),
    (["--udskriv", "monradtabel", "UDENM.TUR"], 1, "",
     "ratingberegning: UDENM.TUR: " + gv.MEDDELELSER[32].replace("#", "Spiller 4")),
    (["--udskriv", "rundekort", "UDENM.TUR"], 0, "   Gruppe: Påskemonrad / UDENM", ""),
    (["--udskriv", "rundetabel", "UDENA.TUR"], 1, "",
     "ratingberegning: UDENA.TUR: " + gv.MEDDELELSER[32].replace("#", "Spiller 4")),
    (["--udskriv", "liste", "UDENE.TUR"], 1, "",
     "ratingberegning: UDENE.TUR: " + gv.MEDDELELSER[32].replace("#", "Modstanderen i runde 2")),
    # a type refusal comes first
    (["--udskriv", "monradtabel", "UDENA.TUR"], 1, "", "ratingberegning: UDENA.TUR: " + gv.MEDDELELSER[13]),
    (["--udskriv", "liste", "FINDES.TUR"], 1, "", "ratingberegning: FINDES.TUR: filen findes ikke"),
    (["--udskriv", "liste", "MAPPE.TUR"], 1, "", "ratingberegning: MAPPE.TUR: er en mappe"),
    (["--udskriv", "liste", "TOM.TUR"], 1, "", "ratingberegning: TOM.TUR: ikke en gruppefil: filen er tom"),
    (["--udskriv", "liste", "KORT.TUR"], 1, "",
     "ratingberegning: KORT.TUR: ikke en gruppefil: længden er ikke et helt antal spillerposter på 238 byte"),
    (["--udskriv", "liste", "STOR.TUR"], 1, "",
     "ratingberegning: STOR.TUR: ikke en gruppefil: flere poster end en gruppe kan have"),
    (["--udskriv", "liste", "UKENDT.TUR"], 1, "",
     "ratingberegning: UKENDT.TUR: ikke en gruppefil: første post har ingen turneringstype A, D, M eller E"),
    (["--udskriv", "liste", "LANGTNAVN.TUR"], 1, "", "ratingberegning: LANGTNAVN.TUR: navnet er ikke en gruppes "
     "filnavn (GRUPPENAVN.TUR, højst 8 tegn: A-Z, Æ, Ø, Å, 0-9, - og _)"),
    (["--trf", "HOLD1.TUR"], 0, "012 DM i skak", ""),
    (["--trf", "TOTAL.TUR"], 1, "", "ratingberegning: TOTAL.TUR: kun grupper med enkeltresultater kan skrives som TRF"),
    (["--trf", "ENKELT.TUR"], 1, "", "ratingberegning: ENKELT.TUR: kun grupper af typen A, D og M kan skrives som TRF"),
    (["--trf", "FINDES.TUR", "HOLD2.TUR"], 1, "012 Påskemonrad", "ratingberegning: FINDES.TUR: filen findes ikke"),
]


def test_kommandolinjerne(m):
    fejl = []
    for argumenter, status, ud, fejltekst in KOMMANDOLINJER:
        stdout, stderr, faaet = m.koer(*argumenter)
        foerste = FOERSTE_SIDEHOVED.sub(lambda f: f.group(1).rstrip(" d.") + "<dato>", foerste_linje(stdout))
        linjer = stderr.split("\n")
        if (faaet, foerste, linjer[0]) != (status, ud, fejltekst):
            fejl.append(f"{argumenter}: got {faaet}, {foerste!r}, {linjer[0]!r}")
        if status == 2 and linjer[1:] != [PROEV, ""]:
            fejl.append(f"{argumenter}: a usage error ends with {PROEV!r}: {stderr!r}")
        if status != 2 and fejltekst and len(linjer) != 2:
            fejl.append(f"{argumenter}: one line for one refused file: {stderr!r}")
    assert not fejl, "\n".join(fejl)


def test_hjaelpen_naevner_hvert_tilvalg(m):
    stdout, _, _ = m.koer("--help")
    tekst = stdout.decode("utf-8")
    for tilvalg in ("-h, --help", "-V, --version", "--udskriv RAPPORT GRUPPE.TUR...", "--cp865", "--trf GRUPPE.TUR...",
                    "liste, rundetabel", "monradtabel eller rundekort"):
        assert tilvalg in tekst, tilvalg


def test_hjaelpen_passer_i_80_kolonner(m):
    # a line of 80 characters already wraps on many 80-column terminals
    stdout, _, _ = m.koer("--help")
    lange = [(nr, len(l), l) for nr, l in enumerate(stdout.decode("utf-8").split("\n"), 1) if len(l) > 79]
    assert not lange, "lines longer than 79 characters: " + "; ".join(f"{nr} ({n}): {l!r}" for nr, n, l in lange)


def rapport(m, *argumenter):
    stdout, stderr, status = m.koer("--udskriv", *argumenter)
    assert status == 0 and stderr == "", (argumenter, status, stderr)
    return stdout


def test_utf8_er_rapportfilen_omsat(m):
    for art, fil in (("liste", "HOLD1.TUR"), ("rundetabel", "HOLD3.TUR"), ("monradtabel", "HOLD2.TUR"),
                     ("rundekort", "HOLD2.TUR")):
        cp865 = rapport(m, art, "--cp865", fil)
        utf8 = rapport(m, art, fil)
        assert b"\r\n" in cp865 and cp865.count(b"\n") == cp865.count(b"\r\n"), art
        assert b"\r" not in utf8, art
        assert cp865.endswith(b"\f\r\n"), "a page break ends the report"
        assert uden_tid(utf8) == uden_tid(cp865.decode("cp865").replace("\r\n", "\n").encode("utf-8")), art
    assert "Søren Østergård".encode("utf-8") in rapport(m, "liste", "HOLD1.TUR")


def test_flere_filer_med_sideskift_imellem(m):
    for art, filer, sideskift in (("liste", ["HOLD1.TUR", "HOLD2.TUR", "HOLD3.TUR"], b"\f\n"),
                                  ("rundekort", ["HOLD1.TUR", "HOLD2.TUR"], b"\f\n")):
        for cp865 in (False, True):
            valg = ["--cp865"] if cp865 else []
            skift = sideskift.replace(b"\n", b"\r\n") if cp865 else sideskift
            hver = [rapport(m, art, *valg, fil) for fil in filer]
            alle = rapport(m, art, *valg, *filer)
            assert uden_tid(alle) == uden_tid(skift.join(hver)), (art, cp865)
    # a refused file in the middle: the others still come, one page break between them
    stdout, stderr, status = m.koer("--udskriv", "rundetabel", "HOLD1.TUR", "HOLD2.TUR", "TOM.TUR", "HOLD3.TUR")
    assert status == 1
    assert stderr.splitlines() == ["ratingberegning: HOLD2.TUR: " + gv.MEDDELELSER[12],
                                   "ratingberegning: TOM.TUR: ikke en gruppefil: filen er tom"], stderr
    ventet = rapport(m, "rundetabel", "HOLD1.TUR") + b"\f\n" + rapport(m, "rundetabel", "HOLD3.TUR")
    assert uden_tid(stdout) == uden_tid(ventet)
    stdout, _, status = m.koer("--trf", "HOLD1.TUR", "HOLD2.TUR")
    assert status == 0 and stdout.split(b"\f\n") == [m.koer("--trf", f)[0] for f in ("HOLD1.TUR", "HOLD2.TUR")]


def pdf_sider(pdf):
    """The PDF's sheets as pdftotext reads them, each without its trailing blank lines."""
    tekst = subprocess.run(["pdftotext", "-fixed", "6", "-", "-"], input=pdf, capture_output=True,
                           check=True).stdout.decode("utf-8")
    return [s.rstrip("\n") for s in tekst.split("\f")[:-1]]


def test_pdf_af_en_og_flere_filer(m):
    if not shutil.which("pdftotext"):
        raise AssertionError("pdftotext (poppler-utils) is needed to read the PDF back")
    for art, fil in (("liste", "HOLD1.TUR"), ("rundetabel", "HOLD3.TUR"), ("monradtabel", "HOLD2.TUR"),
                     ("rundekort", "HOLD2.TUR")):
        pdf = rapport(m, art, "--pdf", fil)
        assert pdf.startswith(b"%PDF-") and b"/Courier" in pdf, art
        sider = rapport(m, art, fil).decode("utf-8").split("\f\n")[:-1]
        assert len(pdf_sider(pdf)) == len(sider), art
    # several groups are one document: the sheets of each in turn; a refused one adds none
    hver = [pdf_sider(rapport(m, "rundetabel", "--pdf", f)) for f in ("HOLD1.TUR", "HOLD3.TUR")]
    stdout, stderr, status = m.koer("--udskriv", "rundetabel", "--pdf", "HOLD1.TUR", "HOLD2.TUR", "HOLD3.TUR")
    assert status == 1 and stderr.splitlines() == ["ratingberegning: HOLD2.TUR: " + gv.MEDDELELSER[12]], stderr
    assert [uden_tid(s.encode()) for s in pdf_sider(stdout)] == [uden_tid(s.encode()) for s in hver[0] + hver[1]]
    # nothing to print: no document at all
    stdout, _, status = m.koer("--udskriv", "monradtabel", "--pdf", "HOLD1.TUR")
    assert status == 1 and stdout == b""


# --- the TRF export ---------------------------------------------------------

TYPETEKST = {"A": "Round robin", "D": "Double round robin", "M": "Monrad"}
PARTIKODE = {"1": "1", "½": "=", "0": "0", "+": "+", "-": "-"}
HALVE = {"1": 2, "+": 2, "½": 1, "0": 0, "-": 0}


def trf_navn(navn):
    navn = navn.split(",", 1)[0].strip(" ")  # a club may follow a comma
    if " " not in navn:
        return navn
    fornavne, efternavn = navn.rsplit(" ", 1)
    return (efternavn + ", " + fornavne.strip(" "))[:33].rstrip(" ")


def trf_dato(tal):
    if tal == 0:
        return ""
    dag, maaned, aar = tal // 10000, tal // 100 % 100, tal % 100
    # nobody is born after the year the file is written
    fuldt = 2000 + aar if 2000 + aar <= datetime.date.today().year else 1900 + aar
    return f"{fuldt:04d}/{maaned:02d}/{dag:02d}"


def ventet_runde(poster, nr, k, antal):
    """What round k of player nr's record must be in the file."""
    post = poster[nr]
    m, res, farve = post.modstander[k], post.resultat[k], post.farve[k]
    if 1 <= m <= antal:
        farvekode = {"H": "w", "S": "b"}.get(farve, "-")
        if res in PARTIKODE:
            return (m, farvekode, PARTIKODE[res])
        # a Monrad pairing both sides name, not yet played
        if post.type == "M" and poster[m].modstander[k] == nr:
            return (m, farvekode, " ")
        return None
    if res not in HALVE:
        return (0, "-", "Z") if m == 98 else None
    return (0, "-", {2: "U" if m == 99 else "F", 1: "H", 0: "Z"}[HALVE[res]])


def listens_point_og_pladser(liste):
    """Player number -> (points, first place) from the data lines of the rating list."""
    ud = {}
    for l in liste.decode("utf-8").split("\n"):
        if len(l) >= 82 and l[8] == "/" and l[28] == "/":
            ud[int(l[0:3])] = (float(l[4:8]), int(l[75:82].strip().split("/")[0]))
    return ud


def tjek_trf(tekst, gruppefil, liste, hvad):
    """The export read column by column against the group file's records and
    the program's own rating list of the group."""
    trf = trf_laeser.laes(tekst)
    poster = gv.poster(gruppefil)
    foerste = poster[1]
    antal = len(poster) - 2
    assert trf["poster"] == {"012": poster[-1].navn.rstrip(" "), "062": str(antal), "092": TYPETEKST[foerste.type],
                             "XXR": str(foerste.runder)}, (hvad, trf["poster"])
    pladser = listens_point_og_pladser(liste)
    assert [s["nummer"] for s in trf["spillere"]] == list(range(1, antal + 1)), hvad
    for s in trf["spillere"]:
        post = poster[s["nummer"]]
        hvem = f"{hvad}, player {s['nummer']}"
        assert s["navn"] == trf_navn(post.navn), (hvem, s["navn"], post.navn)
        assert s["rating"] == (post.rating or None), hvem
        assert s["foedselsdato"] == trf_dato(post.foedselsdato), (hvem, s["foedselsdato"], post.foedselsdato)
        assert (s["koen"], s["titel"], s["foederation"], s["fide_nummer"]) == ("", "", "", ""), hvem
        assert (s["point"], s["placering"]) == pladser[s["nummer"]], (hvem, s["point"], s["placering"])
        assert s["sum"] == s["point"], f"{hvem}: a tie-break tool sums {s['sum']}, the file says {s['point']}"
        ventet = [ventet_runde(poster, s["nummer"], k, antal) for k in range(1, foerste.runder + 1)]
        assert s["runder"] == ventet, (hvem, s["runder"], ventet)


GOLDEN_TRF = [("HOLD1.TUR", "alle5.trf"), ("HOLD3.TUR", "dobbelt3.trf"), ("HOLD2.TUR", "monrad6.trf")]


def test_trf_mod_golden_og_kolonnerne(m):
    for fil, golden in GOLDEN_TRF:
        stdout, stderr, status = m.koer("--trf", fil)
        assert status == 0 and stderr == "", (fil, stderr)
        sti = os.path.join(GOLDEN, golden)
        if OPDATER:
            with open(sti, "wb") as f:
                f.write(stdout)
        with open(sti, "rb") as f:
            ventet = f.read()
        if stdout != ventet:
            faaet_l, ventet_l = stdout.decode().split("\n"), ventet.decode().split("\n")
            nr = next(i for i in range(max(len(faaet_l), len(ventet_l)))
                      if i >= len(faaet_l) or i >= len(ventet_l) or faaet_l[i] != ventet_l[i])
            raise AssertionError(f"{golden}, line {nr + 1}:\n  got      {faaet_l[nr:nr + 1]}\n"
                                 f"  expected {ventet_l[nr:nr + 1]}")
        tjek_trf(stdout.decode("utf-8"), FILER[fil], rapport(m, "liste", fil), fil)


def test_trf_paa_genererede_grupper():
    filer = {}
    for nr, (fil, _navn, ttype, rtype) in enumerate(grupper.grupper(1993, 200)):
        if ttype != b"E" and rtype == b"E":
            filer[f"G{nr}.TUR"] = fil
    m = Mappe(filer)
    try:
        navne = sorted(filer)
        stdout, stderr, status = m.koer("--trf", *navne)
        assert status == 0 and stderr == "", stderr
        lister = rapport(m, "liste", *navne).split(b"\f\n\f\n")
        trf = stdout.decode("utf-8").split("\f\n")
        assert len(trf) == len(navne) == len(lister), (len(trf), len(navne), len(lister))
        for navn, tekst, liste in zip(navne, trf, lister):
            tjek_trf(tekst, filer[navn], liste, navn)
    finally:
        m.fjern()


def main():
    m = Mappe(FILER)
    try:
        fejlede = koer_proever((test_kommandolinjerne, test_hjaelpen_naevner_hvert_tilvalg,
                                test_hjaelpen_passer_i_80_kolonner, test_utf8_er_rapportfilen_omsat,
                                test_flere_filer_med_sideskift_imellem, test_pdf_af_en_og_flere_filer,
                                test_trf_mod_golden_og_kolonnerne), m)
        fejlede += koer_proever((test_trf_paa_genererede_grupper,))
    finally:
        m.fjern()
    sys.exit(1 if fejlede else 0)


if __name__ == "__main__":
    main()
