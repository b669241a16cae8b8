"""The print menu's printer through a real CUPS (privat_cups.py: a private
cupsd on a free port of 127.0.0.1, stopped at the end). Each report goes
to the printer and then to disk:

- a raw queue to a socket listener receives exactly the disk file's bytes
  (the clock aside), and so does a queue with a driver when
  RATING_PRINTERFORMAT=cp865 says so;
- the IPP Everywhere printer (ippeveprinter) keeps an application/pdf
  document whose text, read with pdftotext, is the report's text sheet by
  sheet;
- the PDF printer (cups-pdf) writes a PDF whose text is the report's too;
- the spooler's error log has no "Unable to add document".

Where cupsd cannot start the scenarios are skipped with the reason. The
first sheet of the IPP printer's rating list is kept as a PNG beside the
program (tests/cups_ipp_side1.png) for a person to look at."""

import glob
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "orakel"))

from harness import Overspring, Scenarie, med  # noqa: E402
import gruppeveje as gv  # noqa: E402
import privat_cups  # noqa: E402
import test_pdf_rapporter as pdfregler  # noqa: E402

os.environ.pop("RATING_PRINTER", None)
os.environ.pop("RATING_PRINTERFORMAT", None)

NAVNE = ["Søren Østergård", "Anne-Mette Hansen", "Ole Bæk", "Per Ås"]
RUNDER_A = {1: [(1, 4, "1"), (2, 3, "½")], 2: [(1, 2, "½"), (4, 3, "0")], 3: [(2, 4, "+"), (3, 1, "0")]}
RUNDER_M = {1: [(1, 2, "1"), (3, 4, "½")], 2: [(1, 3, ""), (4, 2, "")]}


def gruppe(type, runder):
    spil = gv.spil_pr_spiller(len(NAVNE), runder)
    poster = [gv.ny_post(navn, 1500 + 100 * nr, runder=spil[nr]) for nr, navn in enumerate(NAVNE, 1)]
    partier = len(NAVNE) - 1 if type == "A" else len(runder)
    return gv.gruppefil(type, "E", partier, len(runder), "N", poster, "Påsketurnering")


GRUPPER = {"HOLD1.TUR": gruppe("A", RUNDER_A), "HOLD2.TUR": gruppe("M", RUNDER_M)}
# every report once: (group file, print menu item, report file)
RAPPORTER = [("HOLD1.TUR", 1, "HOLD1.RAT"), ("HOLD1.TUR", 2, "HOLD1.TAB"), ("HOLD1.TUR", 4, "HOLD1.RND"),
             ("HOLD2.TUR", 3, "HOLD2.TAB")]

CUPS = None
GRUND = None
try:
    CUPS = privat_cups.Privat_Cups().__enter__()
except privat_cups.Kan_Ikke_Starte as e:
    GRUND = f"a private cupsd cannot start here: {e}"
    print(f"SKIP every scenario: {GRUND}")


def miljoe(**ekstra):
    return {**(CUPS.miljoe if CUPS else {}), **ekstra}


def hver_rapport(t, naar_printet):
    """Each report to the printer and then to disk; naar_printet(report
    file, its bytes on disk) checks what the printer got."""
    for gruppefil in dict.fromkeys(g for g, _, _ in RAPPORTER):
        gv.hent(t, gruppefil)
        gv.status(t)
        gv.gruppemenu(t)
        gv.gruppepunkt(t, 7)
        for _, punkt, filnavn in (r for r in RAPPORTER if r[0] == gruppefil):
            gv.udskriv_til_printer(t, punkt)
            assert t.rolig()[23][3:].strip(" ║") == "", "no message: the printer took the report"
            gv.udskriv_til_disk(t, punkt, filnavn)
            naar_printet(filnavn, gv.laes(t, filnavn))
        t.tast("5")
        gv.slutmenu(t, 2)
        gv.hovedmenu(t)
    assert CUPS.vent_paa_job(), "the spooler finished its jobs"
    assert "Unable to add document" not in CUPS.fejllog(), CUPS.fejllog()


def vent_paa(hvad, hent, frist=60):
    slut = time.monotonic() + frist
    while not (fundet := hent()):
        assert time.monotonic() < slut, f"waited {frist} s for {hvad}"
        time.sleep(0.2)
    return fundet


def tekst_af(disk_bytes):
    return disk_bytes.decode("cp865").replace("\r\n", "\n")



def samme_tekst(pdf, disk_bytes, papir, hvad):
    """The PDF's sheets read back are the report's text sheet by sheet."""
    tekst = tekst_af(disk_bytes)
    _, tegnbredde, linjer = pdfregler.maal(papir, max(len(l) for l in tekst.split("\n")))
    ventet = [pdfregler.uden_tid(pdfregler.tekstlinjer(a)) for a in pdfregler.forventede_ark(tekst, linjer)]
    laest = [pdfregler.uden_tid(pdfregler.tekstlinjer(a)) for a in pdfregler.laeste_ark(pdf, tegnbredde)]
    assert laest == ventet, f"{hvad}: the PDF reads\n" + "\n".join("\n".join(a) for a in laest)


def raa_job_efter(antal):
    return vent_paa("the raw job", lambda: CUPS.raa_bytes()[antal:])[0]


def hver_rapport_raat(t):
    """Each report to the printer: the listener receives the disk file's bytes."""
    foer = len(CUPS.raa_bytes())

    def tjek(filnavn, paa_disk):
        job = raa_job_efter(foer + RAPPORTER.index(next(r for r in RAPPORTER if r[2] == filnavn)))
        assert gv.uden_tid(job) == gv.uden_tid(paa_disk), filnavn
    hver_rapport(t, tjek)


def kraev_cups():
    if not CUPS:
        raise Overspring(GRUND)


@med(filer=GRUPPER, miljoe=miljoe(RATING_PRINTER="raa"))
def test_en_raa_koe_faar_rapportfilens_bytes(t):
    kraev_cups()
    hver_rapport_raat(t)


@med(filer=GRUPPER, miljoe=miljoe(RATING_PRINTER="gammel", RATING_PRINTERFORMAT="cp865"))
def test_cp865_til_en_koe_med_driver(t):
    kraev_cups()
    assert "Local Raw Printer" not in CUPS.koer("lpoptions", "-p", "gammel").stdout
    hver_rapport_raat(t)


def gem_png(pdf, program):
    mappe = os.path.join(os.path.dirname(os.path.abspath(program)), "tests")
    if os.path.isdir(mappe):
        subprocess.run(["pdftoppm", "-png", "-r", "100", "-f", "1", "-l", "1", "-singlefile", pdf,
                        os.path.join(mappe, "cups_ipp_side1")], check=True)


# ippeveprinter's paper is Letter: a report on Letter reaches it unscaled
@med(filer=GRUPPER, miljoe=miljoe(RATING_PRINTER="ipp", RATING_PAPIR="letter"))
def test_ipp_everywhere_faar_en_pdf(t):
    kraev_cups()

    def tjek(filnavn, paa_disk):
        assert CUPS.vent_paa_job(), "the spooler finished the job"
        dokument = vent_paa("the IPP printer's document", lambda: CUPS.ipp_dokumenter()[tjek.antal:])[0]
        tjek.antal += 1
        with open(dokument, "rb") as f:
            assert f.read(5) == b"%PDF-", dokument
        samme_tekst(dokument, paa_disk, "letter", filnavn)
        if filnavn == "HOLD1.RAT":
            gem_png(dokument, sys.argv[1])
    tjek.antal = len(CUPS.ipp_dokumenter())
    hver_rapport(t, tjek)


@med(filer=GRUPPER, miljoe=miljoe(RATING_PRINTER="pdf"))
def test_pdf_printeren_faar_en_pdf(t):
    kraev_cups()

    def tjek(filnavn, paa_disk):
        assert CUPS.vent_paa_job(), "the spooler finished the job"
        filer = vent_paa("cups-pdf's file", lambda: CUPS.pdf_filer(filnavn))
        try:
            samme_tekst(filer[0], paa_disk, "a4", filnavn)
        finally:
            for f in filer:
                os.remove(f)
    hver_rapport(t, tjek)


try:
    Scenarie(test_en_raa_koe_faar_rapportfilens_bytes, test_cp865_til_en_koe_med_driver,
             test_ipp_everywhere_faar_en_pdf, test_pdf_printeren_faar_en_pdf).koer()
finally:
    if CUPS:
        CUPS.__exit__(None, None, None)
