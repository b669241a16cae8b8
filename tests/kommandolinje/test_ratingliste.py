"""The rating list on the command line: --indlaes-ratingliste, --ratingliste
and --soeg as a table of command lines run in order against one list of the
test's own (RATING_LISTE in a temporary folder); a refused file leaves the
list before it whole; and --fra-trf --fra-liste takes ratings and birth
dates from the list by FIDE ID or ID, and lists those it found by name only
or not at all.

    python3 test_ratingliste.py <ratingberegning>"""

import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile

HER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HER, "..", "terminal"))
import gruppeveje as gv  # noqa: E402
from proeveloeber import koer_proever  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
TRF = os.path.join(HER, "..", "data", "trf", "monrad11.trf")
PROEV = "Prøv --help"
BEHOLDT = " - den hidtidige ratingliste er uændret"

DSU = ("Medlemsnummer;Navn;Fødselsdato;Klub;Rating;FIDE-ID\n"
       "500123;Søren Bækgaard;07.03.1984;Skakklubben Løberen;2287;990100017\n"
       "500245;Åse Lykkegård;29.02.1964;\"Skak; Hygge og Co\";1702;990100033\n"
       "500318;Niels O'Neill-Ærbøl;15.11.2011;Tårnet Skakklub;;\n"
       "500402;Lærke Østergaard;01.09.1958;\"Klubben \"\"Gambit\"\"\";1530;\n")
FEJL = ("Navn,Rating,Født\n"
        "Ib Ek,1500,1980\n,1600,1981\nOle Ek,15x0,1980\n,1,1\n,1,1\n,1,1\nBo Ek,1400,31.02.1990\n")
FIDE = (
    "ID Number      Name                                                         Fed Sex Tit  WTit OTit           FOA "
    "SRtng SGm SK RRtng RGm Rk BRtng BGm BK B-day Flag\r\n"
    "990100017      Baekgaard, Soren                                             DEN M   FM                           "
    "2301  9   20 2254  0   20 2198  0   20 1984      \r\n"
    "990100033      Lykkegaard, Aase                                             DEN F                                "
    "1688  0   40                           0     wi  \r\n")
FILER = {
    "dsu.csv": DSU.encode(), "fejl.csv": FEJL.encode(), "fide.txt": FIDE.encode(), "tom.csv": b"",
    "binaer.csv": b"PK\x03\x04\x00\x00\x00", "ukendt.csv": b"hello world\n",
    "uden_navn.csv": "Medlemsnummer;Rating\n1;1500\n".encode(), "afkortet.txt": FIDE.encode()[:-60],
}

AASE = "Åse Lykkegård               29.02.1964 1702 Skak; Hygge og C 500245"
TID = re.compile(r"\d{4}-\d\d-\d\d \d\d:\d\d")

# argumenter, status, standard output (every line, the time shown as <tid>), first line of standard error
KOMMANDOLINJER = [
    (["--ratingliste"], 1, [],
     "ratingberegning: Ingen ratingliste - indlæs en: ratingberegning --indlaes-ratingliste FIL"),
    (["--soeg", "lykke"], 1, [],
     "ratingberegning: Ingen ratingliste - indlæs en: ratingberegning --indlaes-ratingliste FIL"),
    (["--indlaes-ratingliste", "tom.csv"], 1, [], "ratingberegning: tom.csv: linje 1: filen er tom" + BEHOLDT),
    (["--indlaes-ratingliste", "dsu.csv"], 0,
     ["4 spillere indlæst fra dsu.csv (forbundsliste (CSV)); ingen linjer sprunget over"], ""),
    (["--ratingliste"], 0, ["Ratingliste: dsu.csv (forbundsliste (CSV)), indlæst <tid>, 4 spillere",
                            "Database: <liste>"], ""),
    (["--soeg", "lykke"], 0, [AASE], ""),
    (["--soeg", "LYKKEGAARD", "åse"], 0, [AASE], ""),
    (["--soeg", "500245"], 0, [AASE], ""),
    (["--soeg", "990100033"], 0, [AASE], ""),
    (["--soeg", "s", "--max", "2"], 2, [], "ratingberegning: --soeg skal have et ord på mindst to bogstaver eller et nummer"),
    (["--soeg", "ø", "--max", "2"], 2, [], "ratingberegning: --soeg skal have et ord på mindst to bogstaver eller et nummer"),
    (["--soeg", "gaard"], 0, [], ""),  # inside a word is no match
    (["--soeg", "øster", "--max", "1"], 0, ["Lærke Østergaard            01.09.1958 1530 Klubben \"Gambit\" 500402"], ""),
    (["--soeg", "o", "ne", "--max", "1"], 0,
     ["Niels O'Neill-Ærbøl         15.11.2011      Tårnet Skakklub  500318"], ""),
    (["--soeg", "s", "b", "--max", "1"], 2, [], "ratingberegning: --soeg skal have et ord på mindst to bogstaver eller et nummer"),
    (["--soeg", "aerbøl", "neill"], 0, ["Niels O'Neill-Ærbøl         15.11.2011      Tårnet Skakklub  500318"], ""),
    (["--soeg", "so", "--max", "1"], 0,
     ["Søren Bækgaard              07.03.1984 2287 Skakklubben Løbe 500123"], ""),
    (["--soeg", "ø", "lær"], 0, ["Lærke Østergaard            01.09.1958 1530 Klubben \"Gambit\" 500402"], ""),
    (["--soeg", "kasparov"], 0, [], ""),
    (["--soeg"], 2, [], "ratingberegning: --soeg mangler TEKST"),
    (["--soeg", "lykke", "--max", "0"], 2, [], "ratingberegning: --max skal være et tal fra 1: 0"),
    (["--soeg", "lykke", "--max", "x"], 2, [], "ratingberegning: --max skal være et tal fra 1: x"),
    (["--max", "3"], 2, [], "ratingberegning: --max kan kun bruges med --soeg"),
    (["--fra-liste"], 2, [], "ratingberegning: --fra-liste kan kun bruges med --fra-trf"),
    (["--indlaes-ratingliste"], 2, [], "ratingberegning: --indlaes-ratingliste mangler FIL"),
    (["--indlaes-ratingliste", "dsu.csv", "fide.txt"], 2, [], "ratingberegning: ukendt argument: fide.txt"),
    (["--ratingliste", "dsu.csv"], 2, [], "ratingberegning: ukendt argument: dsu.csv"),
    # refused files: a message naming file and line, the list before kept
    (["--indlaes-ratingliste", "findes.csv"], 1, [], "ratingberegning: findes.csv: filen findes ikke"),
    (["--indlaes-ratingliste", "binaer.csv"], 1, [],
     "ratingberegning: binaer.csv: linje 1: binær fil, ikke en ratingliste" + BEHOLDT),
    (["--indlaes-ratingliste", "ukendt.csv"], 1, [], "ratingberegning: ukendt.csv: linje 1: ukendt format (hverken "
     "FIDE-liste eller en CSV-overskrift med kendte kolonnenavne)" + BEHOLDT),
    (["--indlaes-ratingliste", "uden_navn.csv"], 1, [], "ratingberegning: uden_navn.csv: linje 1: overskriften har "
     "ingen kolonne med navn (navn, name, fornavn/efternavn)" + BEHOLDT),
    (["--indlaes-ratingliste", "afkortet.txt"], 1, [],
     "ratingberegning: afkortet.txt: linje 3: filen slutter midt i en linje" + BEHOLDT),
    (["--ratingliste"], 0, ["Ratingliste: dsu.csv (forbundsliste (CSV)), indlæst <tid>, 4 spillere",
                            "Database: <liste>"], ""),
    # skipped lines: each kind with its count and its first three lines
    (["--indlaes-ratingliste", "fejl.csv"], 0,
     ["1 spiller indlæst fra fejl.csv (forbundsliste (CSV)); 6 linjer sprunget over: 4 intet navn (linje 3, 5, 6 …), "
      "1 ulæselig rating (linje 4), 1 ulæselig fødselsdato (linje 8)"], ""),
    (["--indlaes-ratingliste", "fide.txt"], 0,
     ["2 spillere indlæst fra fide.txt (FIDE-liste (TXT)); ingen linjer sprunget over"], ""),
    (["--soeg", "aase"], 0, ["Aase Lykkegaard                        1688 DEN              990100033  i"], ""),
    (["--soeg", "åse"], 0, ["Aase Lykkegaard                        1688 DEN              990100033  i"], ""),
]


class Mappe:
    def __init__(self, filer):
        self.sti = tempfile.mkdtemp(prefix="ratingliste_")
        self.liste = os.path.join(self.sti, "data", "ratingliste.db")
        for navn, indhold in filer.items():
            with open(os.path.join(self.sti, navn), "wb") as f:
                f.write(indhold)

    def koer(self, *argumenter, liste=None):
        miljoe = {**os.environ, "LC_ALL": "C.UTF-8", "RATING_LISTE": liste or self.liste}
        svar = subprocess.run([PROGRAM, *argumenter], cwd=self.sti, capture_output=True, stdin=subprocess.DEVNULL,
                              env=miljoe, timeout=60)
        return svar.stdout.decode("utf-8"), svar.stderr.decode("utf-8"), svar.returncode

    def fjern(self):
        shutil.rmtree(self.sti)


def test_kommandolinjerne(m):
    fejl = []
    for argumenter, status, ud, fejltekst in KOMMANDOLINJER:
        stdout, stderr, faaet = m.koer(*argumenter)
        linjer = [TID.sub("<tid>", l).replace(m.liste, "<liste>") for l in stdout.split("\n")[:-1]]
        fejllinjer = stderr.split("\n")
        if (faaet, linjer, fejllinjer[0]) != (status, ud, fejltekst):
            fejl.append(f"{argumenter}: got {faaet}, {linjer!r}, {fejllinjer[0]!r}")
        if status == 2 and fejllinjer[1:] != [PROEV, ""]:
            fejl.append(f"{argumenter}: a usage error ends with {PROEV!r}: {stderr!r}")
    assert not fejl, "\n".join(fejl)


def test_ubrugelig_database(m):
    skrald = os.path.join(m.sti, "skrald.db")
    with open(skrald, "wb") as f:
        f.write(b"ikke en database " * 100)
    for sti, tekst in ((skrald, "Ratinglisten er beskadiget - indlæs den igen (--indlaes-ratingliste)"),
                       (os.path.join(m.sti, "mappe-uden-liste"), "Ingen ratingliste - indlæs en")):
        stdout, stderr, status = m.koer("--soeg", "lykke", liste=sti)
        assert (status, stdout) == (1, ""), (status, stdout)
        assert stderr.startswith("ratingberegning: " + tekst), stderr
    # the import makes the folders and replaces the damaged file
    stdout, stderr, status = m.koer("--indlaes-ratingliste", "dsu.csv", liste=skrald)
    assert status == 0, stderr
    stdout, _, status = m.koer("--soeg", "lykke", liste=skrald)
    assert (status, stdout) == (0, AASE + "\n")


def test_en_indlaesning_ad_gangen(m):
    liste = os.path.join(m.sti, "laast.db")
    with open(liste + ".laas", "w") as laas:
        fcntl.flock(laas, fcntl.LOCK_EX)  # another run importing
        _, stderr, status = m.koer("--indlaes-ratingliste", "dsu.csv", liste=liste)
        assert status == 1, stderr
        assert "en anden kørsel indlæser allerede en ratingliste" in stderr, stderr
    assert not os.path.exists(liste)
    _, stderr, status = m.koer("--indlaes-ratingliste", "dsu.csv", liste=liste)
    assert status == 0, stderr


# The federation's list for the TRF file: player 1 by his FIDE ID, player
# 2 by the TRF's ID as the federation's number, player 7 and 11 by name
# and birth year only, the rest not at all.
TRF_LISTE = ("Medlemsnummer;FIDE-ID;Navn;Fødselsdato;Rating\n"
             "1;1401234;Hansen, Jens Ove;15.03.1962;2301\n"
             "1402001;;Åse Østergård;07.06.1985;2222\n"
             "9;;Kaj Thomsen;1999;1999\n"
             "10;;Mikkel Ry;04.07.2012;1234\n"
             "11;1416666;Ib Møller;;\n")
IKKE = "ikke fundet i ratinglisten"


def test_fra_trf_med_listen(m):
    with open(os.path.join(m.sti, "trfliste.csv"), "w", encoding="utf-8") as f:
        f.write(TRF_LISTE)
    shutil.copy(TRF, os.path.join(m.sti, "turnering.trf"))
    _, stderr, status = m.koer("--indlaes-ratingliste", "trfliste.csv")
    assert status == 0, stderr
    stdout, stderr, status = m.koer("--fra-trf", "turnering.trf", "MONRAD", "--fra-liste")
    assert status == 0, stderr
    assert stdout == "MONRAD.TUR: 11 spillere, 5 runder\n", stdout
    linjer = stderr.split("\n")
    assert linjer[0].startswith("ratingberegning: turnering.trf: advarsel: disse spillere beholder filens rating"), stderr
    usikre = [l.strip() for l in linjer[1:] if l.startswith("  ")]
    ventet = [
        f"spiller 3 (Ole van der Berg): {IKKE}", f"spiller 4 (Mette Kjærgaard): {IKKE}",
        f"spiller 5 (Bjørn Jørgensen): {IKKE}", f"spiller 6 (Anne-Mette Nielsen): {IKKE}",
        "spiller 7 (Kaj Thomsen): kun fundet på navn og fødselsår (listen har Kaj Thomsen, rating 1999, ID 9)",
        f"spiller 8 (Per Lindqvist): {IKKE}", f"spiller 9 (Lærke Bæk): {IKKE}",
        "spiller 11 (Mikkel Ry): kun fundet på navn og fødselsår (listen har Mikkel Ry, rating 1234, ID 10)",
    ]
    assert usikre[:len(ventet)] == ventet, usikre
    # Mikkel Ry keeps the file's missing rating, which is still warned of
    assert "spiller 11 (Mikkel Ry): rating 0" in usikre, usikre
    with open(os.path.join(m.sti, "MONRAD.TUR"), "rb") as f:
        p = gv.poster(f.read())
    faaet = [(q.navn, q.foedselsdato, q.rating) for q in p[1:12]]
    assert faaet[0] == ("Jens Ove Hansen", 150362, 2301), faaet[0]      # by FIDE ID: the list's date and rating
    assert faaet[1] == ("Åse Østergård", 70685, 2222), faaet[1]         # by ID
    assert faaet[6] == ("Kaj Thomsen", 311299, 1902), faaet[6]          # by name only: the file's
    assert faaet[9] == ("Ib Møller", 10550, 1690), faaet[9]             # the list has no rating nor date
    assert faaet[10] == ("Mikkel Ry", 40712, 0), faaet[10]
    # the same file with CR line ends, as pairing programs write it, finds the same players
    with open(TRF, "rb") as f:
        cr = f.read().replace(b"\r\n", b"\n").replace(b"\n", b"\r")
    with open(os.path.join(m.sti, "cr.trf"), "wb") as f:
        f.write(cr)
    _, stderr_cr, status = m.koer("--fra-trf", "cr.trf", "MONRADCR", "--fra-liste")
    assert status == 0 and stderr_cr == stderr.replace("turnering.trf", "cr.trf"), stderr_cr
    with open(os.path.join(m.sti, "MONRAD.TUR"), "rb") as a, open(os.path.join(m.sti, "MONRADCR.TUR"), "rb") as b:
        assert a.read() == b.read(), "the group file of the CR file differs"
    # without --fra-liste the file's ratings stand
    os.remove(os.path.join(m.sti, "MONRAD.TUR"))
    m.koer("--fra-trf", "turnering.trf", "MONRAD")
    with open(os.path.join(m.sti, "MONRAD.TUR"), "rb") as f:
        assert gv.poster(f.read())[1].rating == 2512
    # and without a list --fra-liste refuses, writing nothing
    stdout, stderr, status = m.koer("--fra-trf", "turnering.trf", "ANDEN", "--fra-liste",
                                    liste=os.path.join(m.sti, "ingen.db"))
    assert status == 1 and not os.path.exists(os.path.join(m.sti, "ANDEN.TUR")), (status, stderr)
    assert stderr.startswith("ratingberegning: turnering.trf: --fra-liste: Ingen ratingliste"), stderr


def main():
    m = Mappe(FILER)
    try:
        fejlede = koer_proever((test_kommandolinjerne, test_ubrugelig_database, test_en_indlaesning_ad_gangen,
                                test_fra_trf_med_listen), m)
    finally:
        m.fjern()
    sys.exit(1 if fejlede else 0)


if __name__ == "__main__":
    main()
