"""Compares the reports byte for byte with an independent reading of them.

    python3 test_orakel_rapporter.py <rapport_gruppe> [--antal N] [--froe S]

Generates N group files with a fixed seed, lets the program load and
compute each one and write every report the print menu offers for it, and
compares the bytes with rapporter.py. On a difference it names the group,
the report and the first differing line and column, and keeps the group
file for a rerun.
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import grupper  # noqa: E402
import rapporter  # noqa: E402

DATOER = [(b" 5.07.1993", b"9:05:00"), (b"31.12.1999", b"23:59:59")]


def rapporter_for(turneringstype, resultattype):
    """The reports the print menu offers for a group."""
    ud = ["ratingliste"]
    if turneringstype in (b"A", b"D"):
        ud.append("ratingtabel")
    if turneringstype == b"M":
        ud.append("sidsterundetabel")
    if turneringstype != b"E" and resultattype == b"E":
        ud.append("rundekort")
    return ud


def koer(program, fil, navn, hvad, dato, klokke):
    svar = subprocess.run([program, fil, navn, hvad, dato, klokke], capture_output=True)
    if svar.returncode != 0:
        raise RuntimeError(f"{hvad}: exit {svar.returncode}: {svar.stderr.decode(errors='replace')}")
    return svar.stdout


def vis(linje):
    return linje.decode("cp865").replace("\f", "<FF>")


def foerste_forskel(faaet, ventet):
    """Line and column (from 1) of the first differing byte, and both lines."""
    linjer_f = faaet.split(b"\r\n")
    linjer_v = ventet.split(b"\r\n")
    for nr in range(max(len(linjer_f), len(linjer_v))):
        f = linjer_f[nr] if nr < len(linjer_f) else None
        v = linjer_v[nr] if nr < len(linjer_v) else None
        if f != v:
            if f is None or v is None:
                return nr + 1, 1, f, v
            kol = next((i for i in range(min(len(f), len(v))) if f[i] != v[i]), min(len(f), len(v)))
            return nr + 1, kol + 1, f, v
    return None


def traek(fil, dump, navn, hvad, rapport):
    """The edge cases a group and its report show, so that a change of the
    generator cannot quietly leave them out."""
    g = rapporter.Gruppe(fil, dump, navn)
    ud = set()
    linjer = rapport.split(b"\r\n")
    if hvad == "ratingliste":
        if b"\f" in rapport[:-3]:
            ud.add("page break inside the rating list")
        if any(l.startswith(b" " * 6) and len(l) > 70 for l in linjer):
            ud.add("round entries wrapped")
        for i in g.spillere():
            s = g.tabel[i]
            if s.placering_til != s.placering_fra:
                ud.add("shared place")
            if len(s.navn) == 40:
                ud.add("name of 40 characters")
            if g.korrektion == b"J" and g.turneringstype == b"M":
                hel = rapporter.halvpoint_tekst(s.korrektion_point)
                for v in (s.naestlaveste, s.laveste):
                    if v != 999:
                        hel += b"/" + rapporter.halvpoint_tekst(v)
                if len(hel) > 9:
                    ud.add("Monrad correction cut to nine characters")
                if b"/0" + rapporter.HALV in hel:
                    ud.add("Monrad correction 0½ shortened")
        if g.turneringstype == b"E" and any(g.tabel[1].modstander[k] == 0 for k in g.runder()):
            ud.add("single player with opponent 0")
    elif hvad == "ratingtabel":
        if g.antal_spillere > 12:
            ud.add("two score blocks")
        if rapport.count(b"\f") > 1:
            ud.add("page break before a score block")
        if b"Kandidatresultat" in rapport:
            ud.add("candidate note in the round table")
        mindst, hoejst = rapporter.gruppetal(g)
        if hoejst - mindst < 201:
            ud.add("group average in the what-if rows")
    elif hvad == "sidsterundetabel":
        if b"Kandidatresultat" in rapport:
            ud.add("candidate note in the Monrad table")
        sidste = {g.tabel[i].resultat[g.antal_runder] for i in g.spillere()}
        if b"+" in sidste and b"-" in sidste:
            ud.add("last round won and lost by forfeit")
    elif hvad == "rundekort":
        if g.antal_spillere % 5 == 0:
            ud.add("round cards a multiple of five")
        if b"   " + rapporter.HALV in rapport:
            ud.add("running score of one half")
    return ud


TRAEK = {"page break inside the rating list", "round entries wrapped", "shared place", "name of 40 characters",
         "Monrad correction cut to nine characters", "Monrad correction 0½ shortened",
         "single player with opponent 0", "two score blocks", "page break before a score block",
         "candidate note in the round table", "group average in the what-if rows",
         "candidate note in the Monrad table", "last round won and lost by forfeit",
         "round cards a multiple of five", "running score of one half"}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("program")
    p.add_argument("--antal", type=int, default=int(os.environ.get("ORAKEL_ANTAL", "100")))
    p.add_argument("--froe", type=int, default=1993)
    a = p.parse_args()
    # file names and group names go to the program as code page 865 bytes
    program = os.fsencode(a.program)

    fejl = 0
    sammenlignet = 0
    set_ = set()
    mappe = tempfile.mkdtemp(prefix="orakel_")
    for nr, (fil, navn, ttype, rtype) in enumerate(grupper.grupper(a.froe, a.antal)):
        sti = os.path.join(mappe, f"G{nr}.TUR")
        with open(sti, "wb") as f:
            f.write(fil)
        dato, klokke = DATOER[nr % len(DATOER)]
        bsti = os.fsencode(sti)
        dump = koer(program, bsti, navn, b"poster", dato, klokke)
        fejl_foer = fejl
        for hvad in rapporter_for(ttype, rtype):
            faaet = koer(program, bsti, navn, hvad.encode(), dato, klokke)
            ventet = rapporter.lav_rapport(fil, dump, navn, hvad, dato, klokke)
            sammenlignet += 1
            set_ |= traek(fil, dump, navn, hvad, ventet)
            forskel = foerste_forskel(faaet, ventet)
            if forskel is None:
                continue
            fejl += 1
            linje, kol, f, v = forskel
            print(f"group {nr} ({sti}, type {ttype.decode()}/{rtype.decode()}, name {navn.decode()!r}), "
                  f"{hvad}: first difference in line {linje}, column {kol}")
            print(f"  program: {vis(f) if f is not None else '<no line>'!r}")
            print(f"  reading: {vis(v) if v is not None else '<no line>'!r}")
        if fejl == fejl_foer:
            os.remove(sti)
    print(f"{a.antal} groups, {sammenlignet} reports compared, {fejl} differ")
    if fejl:
        print(f"the differing groups' files are kept in {mappe}")
    else:
        os.rmdir(mappe)
    mangler = TRAEK - set_
    if mangler:
        print("the groups showed none of: " + "; ".join(sorted(mangler)))
    if fejl or mangler:
        sys.exit(1)


if __name__ == "__main__":
    main()
