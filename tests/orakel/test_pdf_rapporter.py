"""The PDF a printer gets, read back as text, against the report's text, on
generated groups of every type and every report that suits them.

    python3 test_pdf_rapporter.py RATINGBEREGNING [--antal N] [--froe S] [--png MAPPE]

For each group file of the two generators (grupper.py, generator.py) and
each report, `--udskriv R --pdf` must give a PDF whose sheets, read with
`pdftotext -fixed` at Courier's character width (0.6 x the font size) and
without the left margin's columns, are the text of `--udskriv R` sheet by
sheet, line by line, column by column. The sheets are computed here from the
page rules alone: a form feed starts a sheet, a page longer than a sheet goes
on on the next, trailing blanks and a blank last sheet go. The paper is A4,
or Letter for every third group (RATING_PAPIR=letter); the font is Courier
in WinAnsiEncoding. The first difference names the group, the report, the
sheet and the line, and the group file is kept. With --png, the first sheet
of a round card report of many rounds is kept as a PNG to look at.
"""

import argparse
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import grupper  # noqa: E402

RAPPORTER = ("liste", "rundetabel", "monradtabel", "rundekort")
PAPIR = {"a4": (595.276, 841.89), "letter": (612.0, 792.0)}
MARGEN = 36.0
NORMAL = 10.0
LINJEAFSTAND = 72.0 / 7.0 / NORMAL  # per point of font size: 7 lines to the inch at 10 pt


def maal(papir, bredest):
    """Font size, character width and lines per sheet of a report."""
    bredde, hoejde = PAPIR[papir]
    skrift = NORMAL
    if bredest * 0.6 * NORMAL > bredde - 2 * MARGEN:
        skrift = (bredde - 2 * MARGEN) / (0.6 * bredest)
    return skrift, 0.6 * skrift, math.floor((hoejde - 2 * MARGEN) / (LINJEAFSTAND * skrift) + 1e-9)


def uden_blanke_linjer_til_sidst(linjer):
    while linjer and not linjer[-1]:
        linjer.pop()
    return linjer


def uden_tid(ark):
    """A sheet's lines with the page header's date and time cut off: the text
    and the PDF are made a moment apart."""
    return [l[:70] if l[68:70] == "d." or l[67:70] == "kl." else l for l in ark]


def tekstlinjer(ark):
    """A sheet's lines from its first with text: pdftotext starts a sheet there."""
    foerste = next((i for i, l in enumerate(ark) if l), len(ark))
    return ark[foerste:]


def forventede_ark(tekst, linjer_pr_ark):
    """The report's text (UTF-8, LF) as the sheets the rules give."""
    sider = [uden_blanke_linjer_til_sidst([l.rstrip(" ") for l in s.split("\n")]) for s in tekst.split("\f\n")]
    while len(sider) > 1 and not sider[-1]:
        sider.pop()
    ark = []
    for side in sider:
        ark += [side[i:i + linjer_pr_ark] for i in range(0, max(len(side), 1), linjer_pr_ark)]
    return ark


def laeste_ark(pdf, tegnbredde):
    """The sheets of the PDF as pdftotext reads them at the character width."""
    ud = subprocess.run(["pdftotext", "-fixed", repr(tegnbredde), pdf, "-"], capture_output=True, check=True)
    margen = int(MARGEN / tegnbredde + 1e-9)
    sider = ud.stdout.decode("utf-8").split("\f")[:-1]  # each sheet ends in a form feed
    return [uden_blanke_linjer_til_sidst([l[margen:].rstrip(" ") for l in s.split("\n")]) for s in sider]


def pdf_oplysninger(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    sider = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    stoerrelse = tuple(float(x) for x in re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", info, re.M).groups())
    fonte = subprocess.run(["pdffonts", pdf], capture_output=True, text=True, check=True).stdout.splitlines()[2:]
    return sider, stoerrelse, [f.split()[:4] for f in fonte]


def koer(program, *argumenter, mappe, miljoe):
    return subprocess.run([program, *argumenter], cwd=mappe, capture_output=True, env=miljoe)


def proev(program, mappe, rapport, papir):
    """None when the PDF of the report of GRUPPE.TUR reads back as its text, else the difference."""
    miljoe = dict(os.environ, RATING_PAPIR=papir)
    tekst = koer(program, "--udskriv", rapport, "GRUPPE.TUR", mappe=mappe, miljoe=miljoe)
    pdf = koer(program, "--udskriv", rapport, "--pdf", "GRUPPE.TUR", mappe=mappe, miljoe=miljoe)
    if tekst.returncode != pdf.returncode:
        return f"exit status {pdf.returncode} with --pdf, {tekst.returncode} without"
    if tekst.returncode != 0:
        return "refused" if not pdf.stdout else "a refused report wrote a PDF"
    sti = os.path.join(mappe, "rapport.pdf")
    with open(sti, "wb") as f:
        f.write(pdf.stdout)
    tekst = tekst.stdout.decode("utf-8")
    skrift, tegnbredde, linjer_pr_ark = maal(papir, max(len(l) for l in tekst.split("\n")))
    forventet = forventede_ark(tekst, linjer_pr_ark)
    sider, stoerrelse, fonte = pdf_oplysninger(sti)
    if sider != len(forventet):
        return f"{sider} sheets, expected {len(forventet)}"
    if max(abs(a - b) for a, b in zip(stoerrelse, PAPIR[papir])) > 0.5:
        return f"page size {stoerrelse}, expected {papir} {PAPIR[papir]}"
    if fonte != [["Courier", "Type", "1", "WinAnsi"]]:
        return f"fonts {fonte}"
    for nr, (ventet, laest) in enumerate(zip(forventet, laeste_ark(sti, tegnbredde)), 1):
        ventet, laest = uden_tid(tekstlinjer(ventet)), uden_tid(tekstlinjer(laest))
        for linje, (v, l) in enumerate(zip(ventet + [""] * len(laest), laest + [""] * len(ventet)), 1):
            if v != l:
                return f"sheet {nr} line {linje} (font {skrift:.2f} pt):\n  text {v!r}\n  pdf  {l!r}"
    return None


def gem_png(mappe, png_mappe):
    os.makedirs(png_mappe, exist_ok=True)
    maal_fil = os.path.join(png_mappe, "pdf_rapport_side1")
    subprocess.run(["pdftoppm", "-png", "-r", "100", "-f", "1", "-l", "1", "-singlefile",
                    os.path.join(mappe, "rapport.pdf"), maal_fil], check=True)
    print(f"the first sheet of wide round cards: {maal_fil}.png")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("program")
    p.add_argument("--antal", type=int, default=40)
    p.add_argument("--froe", type=int, default=17)
    p.add_argument("--png", help="folder for a PNG of one sheet")
    a = p.parse_args()
    if not all(shutil.which(v) for v in ("pdftotext", "pdfinfo", "pdffonts")):
        print("poppler-utils (pdftotext, pdfinfo, pdffonts) is not installed: the PDF is not read back")
        return 1
    a.program = os.path.abspath(a.program)
    mappe = tempfile.mkdtemp(prefix="pdf-rapporter-")
    proevet = 0
    smal = False
    for nr, (hvilken, data) in enumerate(grupper.fra_begge_generatorer(a.antal, a.froe)):
        with open(os.path.join(mappe, "GRUPPE.TUR"), "wb") as f:
            f.write(data)
        papir = "letter" if nr % 3 == 2 else "a4"
        for rapport in RAPPORTER:
            forskel = proev(a.program, mappe, rapport, papir)
            if forskel == "refused":
                continue
            if forskel:
                print(f"{hvilken}, {rapport} on {papir}: {forskel}")
                print(f"the group file is kept: {os.path.join(mappe, 'GRUPPE.TUR')}")
                return 1
            proevet += 1
            if a.png and rapport == "rundekort" and papir == "a4" and not smal and data[5] >= 19:
                gem_png(mappe, a.png)
                smal = True
    shutil.rmtree(mappe)
    print(f"{proevet} reports read back from their PDF as their text, sheet by sheet")
    return 0


if __name__ == "__main__":
    sys.exit(main())
