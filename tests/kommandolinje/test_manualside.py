"""The manual page renders without a single warning, through groff with every
warning on and through man -l as a user reads it, and holds the sections a
manual page has and every option of the program.

    python3 test_manualside.py <ratingberegning.1> <ratingberegning>"""

import os
import shutil
import subprocess
import sys

SIDE = os.path.abspath(sys.argv[1])
PROGRAM = sys.argv[2]

AFSNIT = ["NAVN", "SYNOPSIS", "BESKRIVELSE", "TILVALG", "MILJØ", "FILER", "AFSLUTNINGSSTATUS"]


def vis(kommando, miljoe=None):
    svar = subprocess.run(kommando, capture_output=True, env={**os.environ, **(miljoe or {})}, timeout=60)
    assert svar.returncode == 0, (kommando, svar.stderr)
    assert svar.stderr == b"", f"{kommando[0]} warns: {svar.stderr.decode(errors='replace')}"
    return svar.stdout.decode("utf-8")


def uden_fed(tekst):
    """The text of a rendering with its overstrike bold and underline removed."""
    ud = []
    for c in tekst:
        if c == "\b" and ud:
            ud.pop()
            continue
        ud.append(c)
    return "".join(ud).replace("_\b", "")


def main():
    tekst = uden_fed(vis(["groff", "-ww", "-k", "-man", "-Tutf8", SIDE]))
    linjer = tekst.split("\n")
    for afsnit in AFSNIT:
        assert afsnit in linjer, f"section {afsnit} missing"
    hjaelp = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True).stdout
    for tilvalg in ("--help", "--version", "--udskriv", "--cp865", "--pdf", "--trf", "-h", "-V", "RATING_PRINTER",
                    "RATING_PRINTERFORMAT", "RATING_PAPIR",
                    "KORNMOD.DAT", ".TUR", ".RAT", ".TAB", ".RND", "--indlaes-ratingliste",
                    "--ratingliste", "--soeg", "--max", "--fra-liste", "RATING_LISTE", "F2"):
        assert tilvalg in tekst, f"{tilvalg} missing from the manual page"
    for tilvalg in ("--udskriv", "--cp865", "--pdf", "--trf"):
        assert tilvalg in hjaelp
    assert "ratingændringerne" in tekst, "Danish letters come through"
    assert not any(len(l) > 80 for l in linjer), "fits 80 columns"
    if shutil.which("man"):
        vist = uden_fed(vis(["man", "--warnings=w", "-l", SIDE], {"MANWIDTH": "80", "MAN_KEEP_FORMATTING": "0",
                                                                  "LC_ALL": "C.UTF-8"}))
        assert "AFSLUTNINGSSTATUS" in vist and "--trf" in vist
    print("ok   the manual page")


main()
