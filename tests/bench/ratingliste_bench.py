"""The rating list at full size, against its goals: importing a synthetic
FIDE list of FIDE's size (syntetisk_fideliste.py, 1.93 million lines) and a
federation's list of 50,000 players, the database against the text file,
the look-up's time per key (soegetid), and the program's memory with the
look-up window open against the same road without a list. Prints each
figure with its goal and ends with status 1 when one is missed.

    python3 tests/bench/ratingliste_bench.py build/normal/ratingberegning build/normal/tests/soegetid

Everything lives in a temporary folder that goes away at the end."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

HER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HER, "..", "terminal"))

from harness import Terminal, maaling  # noqa: E402
import gruppeveje as gv  # noqa: E402

GENERATOR = os.path.join(HER, "syntetisk_fideliste.py")
MAAL = {
    "import of the full FIDE list (s)": 30.0,
    "import of a 50,000-player CSV (s)": 1.0,
    "database / text file": 2.0,
    "look-up per key, one word, median (ms)": 5.0,
    "look-up per key, one word, worst (ms)": 20.0,
    "look-up per key, several words, median (ms)": 5.0,
    "look-up per key, several words, worst (ms)": 20.0,
    "memory with the window open above without a list (MB)": 30.0,
}


def indlaes(program, fil, liste):
    start = time.monotonic()
    svar = subprocess.run([program, "--indlaes-ratingliste", fil], env={**os.environ, "RATING_LISTE": liste},
                          capture_output=True, text=True)
    tid = time.monotonic() - start
    assert svar.returncode == 0, svar.stderr
    return tid


def hukommelse_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for linje in f:
            if linje.startswith("VmRSS:"):
                return int(linje.split()[1])
    raise AssertionError("no VmRSS")


def hukommelse_i_spillerformen(program, liste, aabn_vindue):
    """The program's resident memory at the player form, with the look-up
    window open over it after typing two letters when aabn_vindue."""
    with Terminal(program, miljoe={"RATING_LISTE": liste}) as t:
        gv.navngiv(t, "maal", "")
        gv.indstillinger(t, "A", 4, "E", korrektion="N")
        gv.vent_spiller(t, 1)
        gv.vent_prompt(t, "navn")
        if aabn_vindue:
            t.tast("F2")
            t.vent_til(lambda s: "Søg spiller i ratinglisten" in s[4], 10.0, "the look-up window")
            t.skriv("ma")
            t.vent_til(lambda s: s[7][4:].strip() != "", 10.0, "the first match")
        t.rolig()
        return hukommelse_kb(t.pid())


def main():
    if len(sys.argv) != 3:
        print(f"usage: {sys.argv[0]} <ratingberegning> <soegetid>", file=sys.stderr)
        sys.exit(2)
    program, soegetid = (os.path.abspath(a) for a in sys.argv[1:3])
    mappe = tempfile.mkdtemp(prefix="ratingliste_bench_")
    figurer = {}
    try:
        fide, csv = os.path.join(mappe, "players_list_foa.txt"), os.path.join(mappe, "forbund.csv")
        liste = os.path.join(mappe, "ratingliste.db")
        subprocess.run([sys.executable, GENERATOR, fide], check=True)
        subprocess.run([sys.executable, GENERATOR, csv, "--csv", "--antal", "50000"], check=True)
        figurer["import of a 50,000-player CSV (s)"] = indlaes(program, csv, os.path.join(mappe, "csv.db"))
        figurer["import of the full FIDE list (s)"] = indlaes(program, fide, liste)
        figurer["database / text file"] = os.path.getsize(liste) / os.path.getsize(fide)
        os.remove(fide)
        ud = subprocess.run([soegetid, liste], capture_output=True, text=True, check=True).stdout
        slags = {"et_ord": "one word", "flere_ord": "several words"}
        for linje in ud.splitlines():
            dele = linje.split()
            if dele[0] in slags:
                figurer[f"look-up per key, {slags[dele[0]]}, median (ms)"] = float(dele[3])
                figurer[f"look-up per key, {slags[dele[0]]}, worst (ms)"] = float(dele[5])
            print(f"soegetid: {linje}")
        uden = hukommelse_i_spillerformen(program, os.path.join(mappe, "ingen.db"), False)
        med = hukommelse_i_spillerformen(program, liste, True)
        figurer["memory with the window open above without a list (MB)"] = (med - uden) / 1024
    finally:
        shutil.rmtree(mappe)
    mislykket = False
    for navn, maal in MAAL.items():
        vaerdi = figurer[navn]
        ok = vaerdi < maal
        mislykket |= not ok
        maaling(f"rating list: {navn}: {vaerdi:.3f} (goal below {maal}){'' if ok else ' MISSED'}")
    sys.exit(1 if mislykket else 0)


if __name__ == "__main__":
    main()
