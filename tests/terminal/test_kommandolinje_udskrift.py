"""The command line beside the screens: --udskriv gives the very report
files the print menu writes to disk for the same group file (converted to
UTF-8 with LF, or unchanged with --cp865), for every report, and refuses a
report with the text the print menu shows; and a command line run in a
terminal writes its text there as plain lines, never taking the terminal
over."""

import os
import re
import subprocess

from harness import Scenarie, med
import gruppeveje as gv

NAVNE = ["Søren Østergård", "Anne-Mette Hansen", "Ole Bæk", "Per Ås"]
RATINGS = [1850, 1720, 1600, 1480]
TURNERING = "Påsketurnering"
RUNDER_A = {1: [(1, 4, "1"), (2, 3, "½")], 2: [(1, 2, "½"), (4, 3, "0")], 3: [(2, 4, "+"), (3, 1, "0")]}
RUNDER_M = {1: [(1, 2, "1"), (3, 4, "½")], 2: [(1, 3, ""), (4, 2, "")]}


def gruppe(type, runder):
    spil = gv.spil_pr_spiller(len(NAVNE), runder)
    poster = [gv.ny_post(navn, rating, runder=spil[nr]) for nr, (navn, rating) in enumerate(zip(NAVNE, RATINGS), 1)]
    partier = len(NAVNE) - 1 if type == "A" else len(runder)
    return gv.gruppefil(type, "E", partier, len(runder), "J", poster, TURNERING)


GRUPPER = {"HOLD1.TUR": gruppe("A", RUNDER_A), "HOLD2.TUR": gruppe("M", RUNDER_M)}
# group file -> (print menu item, report file, command-line report)
UDSKRIFTER = {
    "HOLD1.TUR": [(1, "HOLD1.RAT", "liste"), (2, "HOLD1.TAB", "rundetabel"), (4, "HOLD1.RND", "rundekort")],
    "HOLD2.TUR": [(3, "HOLD2.TAB", "monradtabel")],
}
DATO_OG_KLOKKE = re.compile(rb"d\.[ 1-3]\d\.[01]\d\.\d{4}|kl\.[12]?\d:[0-5]\d:[0-5]\d")


def uden_tid(b):
    return DATO_OG_KLOKKE.sub(b"<tid>", b)


def kommandolinje(t, *argumenter):
    svar = subprocess.run([t.program, *argumenter], cwd=t.mappe, capture_output=True, stdin=subprocess.DEVNULL,
                          timeout=60)
    return svar.stdout, svar.stderr.decode("utf-8"), svar.returncode


@med(filer=GRUPPER)
def test_som_udskriftsmenuen(t):
    for gruppefil, udskrifter in UDSKRIFTER.items():
        gv.hent(t, gruppefil)
        gv.status(t)
        gv.gruppepunkt(t, 7)
        for punkt, rapportfil, rapport in udskrifter:
            gv.udskriv_til_disk(t, punkt, rapportfil)
            paa_disk = gv.laes(t, rapportfil)
            os.remove(os.path.join(t.mappe, rapportfil))
            cp865, fejl, status = kommandolinje(t, "--udskriv", rapport, "--cp865", gruppefil)
            assert (status, fejl) == (0, ""), (rapport, status, fejl)
            assert uden_tid(cp865) == uden_tid(paa_disk), rapport
            utf8, fejl, status = kommandolinje(t, "--udskriv", rapport, gruppefil)
            assert (status, fejl) == (0, ""), (rapport, status, fejl)
            omsat = paa_disk.decode("cp865").replace("\r\n", "\n").encode("utf-8")
            assert uden_tid(utf8) == uden_tid(omsat), rapport
            assert not os.path.exists(os.path.join(t.mappe, rapportfil)), "the command line writes no report file"
        t.tast("5")
        gv.slutmenu(t, 2)
        gv.hovedmenu(t)

    # a refused report: the print menu's message, word for word
    gv.hent(t, "HOLD1.TUR")
    gv.status(t)
    gv.gruppepunkt(t, 7)
    gv.vent_menu(t, gv.UDSKRIFTSMENU)
    t.tast("3")
    skaerm = gv.kvitter(t, 13)
    paa_skaermen = skaerm[23][3:].rstrip(" ║")
    ud, fejl, status = kommandolinje(t, "--udskriv", "monradtabel", "HOLD1.TUR")
    assert (status, ud, fejl) == (1, b"", f"ratingberegning: HOLD1.TUR: {paa_skaermen}\n"), (status, fejl, paa_skaermen)
    assert sorted(os.listdir(t.mappe)) == ["HOLD1.TUR", "HOLD2.TUR"]


@med(filer=GRUPPER, argumenter=["--trf", "HOLD2.TUR"])
def test_terminalen_tages_ikke_over(t):
    assert t.slutstatus() == 0
    skaerm = t.skaerm()
    assert skaerm[0].rstrip() == f"012 {TURNERING}", skaerm[:6]
    assert [l.rstrip() for l in skaerm[1:4]] == ["062 4", "092 Monrad", "XXR 2"], skaerm[:6]
    assert skaerm[4].startswith("001    1      Østergård, Søren"), skaerm[4]
    assert t.terminal_gendannet()


Scenarie(test_som_udskriftsmenuen, test_terminalen_tages_ikke_over).koer()
