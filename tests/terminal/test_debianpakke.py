"""The Debian package that `make deb` builds, made here with CPack from the
build folder the program lies in: its files, its dependency on the ncursesw
library, and the packaged program, unpacked as apt-get would lay it out,
finding its help files when its working folder has none."""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

from harness import Overspring, Scenarie, Terminal

PROGRAM = os.path.abspath(sys.argv[1])
BYG = os.path.dirname(PROGRAM)
KILDER = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FORORD = "KVADRATFORBUNDET - RATINGBEREGNING"  # the first line of the preface help page


def lav_pakke(mappe):
    if not shutil.which("dpkg-deb"):
        raise Overspring("no dpkg-deb on this machine")
    svar = subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(BYG, "CPackConfig.cmake"), "-B", mappe],
                          capture_output=True, text=True, timeout=600)
    assert svar.returncode == 0, f"cpack ended with {svar.returncode}:\n{svar.stderr}{svar.stdout}"
    pakker = [f for f in os.listdir(mappe) if f.endswith(".deb")]
    assert len(pakker) == 1, pakker
    return os.path.join(mappe, pakker[0])


def test_pakken(t):
    t.luk()
    with tempfile.TemporaryDirectory() as mappe:
        pakke = lav_pakke(mappe)
        assert os.path.basename(pakke).startswith("ratingberegning_"), pakke
        felt = lambda navn: subprocess.run(["dpkg-deb", "-f", pakke, navn], check=True, capture_output=True,
                                           text=True).stdout.strip()
        assert felt("Package") == "ratingberegning"
        afhaengigheder = [a.split()[0] for a in felt("Depends").split(",")]
        assert "libncursesw6" in afhaengigheder, felt("Depends")
        assert "libsqlite3-0" in afhaengigheder, felt("Depends")
        indhold = subprocess.run(["dpkg-deb", "-c", pakke], check=True, capture_output=True, text=True).stdout
        for fil in ("./usr/bin/ratingberegning", "./usr/share/ratingberegning/KORNMOD.DAT",
                    "./usr/share/ratingberegning/KORNMOD.IDX", "./usr/share/man/man1/ratingberegning.1.gz"):
            assert fil in indhold.split(), (fil, indhold)

        rod = os.path.join(mappe, "rod")
        subprocess.run(["dpkg-deb", "-x", pakke, rod], check=True)
        with gzip.open(os.path.join(rod, "usr", "share", "man", "man1", "ratingberegning.1.gz")) as f, \
                open(os.path.join(KILDER, "doc", "ratingberegning.1"), "rb") as kilde:
            assert f.read() == kilde.read(), "the packaged manual page is the page of doc/"
        program = os.path.join(rod, "usr", "bin", "ratingberegning")
        with Terminal(program) as t2:  # an empty working folder: the package's help files
            t2.vent_paa(FORORD, frist=10.0)
        svar = subprocess.run([program, "--version"], capture_output=True, text=True)
        assert svar.returncode == 0 and svar.stdout.startswith("ratingberegning "), svar


def test_uden_file_navngives_ncursesw(t):
    """Where `file` is missing CPack cannot look for the linked libraries,
    so the package names the terminal library, SQLite and libharu itself."""
    t.luk()
    with tempfile.TemporaryDirectory() as mappe:
        subprocess.run(["cmake", "-S", KILDER, "-B", mappe, "-DTESTS=OFF", "-DFILE_PROGRAM=FILE_PROGRAM-NOTFOUND"],
                       check=True, capture_output=True, timeout=300)
        with open(os.path.join(mappe, "CPackConfig.cmake")) as f:
            konfig = f.read()
    assert re.search(r'set\(CPACK_DEBIAN_PACKAGE_DEPENDS "libncursesw6, libsqlite3-0, libhpdf-2.3.0"\)', konfig), konfig
    assert not re.search(r'set\(CPACK_DEBIAN_PACKAGE_SHLIBDEPS "?(ON|TRUE|1)"?\)', konfig), konfig


Scenarie(test_pakken, test_uden_file_navngives_ncursesw).koer()
