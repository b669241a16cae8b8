"""A group made from a pairing program's TRF file with --fra-trf, loaded in
the screens: its rating list on disk is the one the director gets by typing
the same players and games by hand."""

import os
import subprocess

from harness import Scenarie
import gruppeveje as gv

# four players over two rounds. Round 1: 1-2 1-0, 3-4 draw; round 2: 3-1
# 1-0, 2 a bye, 4 absent.
TRF = """012 Julelyn
092 Swiss Dutch
XXR 2
001    1 m    HANSEN, OLE                       1900 DEN             1962/03/14  1.0    2  0002 w 1  0003 b 0
001    2 w    Østergård, Åse                    1800 DEN             1985.06.07  1.0    3  0001 b 0  0000 - U
001    3 m    van der Berg, Jan                 1700 NED             1970/00/00  1.5    1  0004 w =  0001 w 1
001    4 w    Nielsen, anne-mette               1600 DEN             50/05/01    0.5    4  0003 b =  0000 - Z
"""

# the same players as the director types them into the player form
SPILLERE = [
    dict(navn="ole hansen", dato="140362", rating=1900),
    dict(navn="åse østergård", dato="070685", rating=1800),
    dict(navn="JAN VAN DER BERG", rating=1700),
    dict(navn="anne-mette nielsen", dato="010550", rating=1600),
]


def indtast_i_haanden(t):
    """The group JUL typed in the screens and saved, its rating list printed
    to JUL.RAT."""
    gv.ny_gruppe(t, "jul", "Julelyn", dict(type="M", antal=4, resultattype="E", runder=2, korrektion="N"), SPILLERE)
    gv.status(t)
    gv.gruppepunkt(t, 5)
    gv.monrad_runde(t, 1, [(1, 2, "1"), (3, 4, "5")])
    gv.monrad_runde(t, 2, [(3, 1, "1"), (2, 99), (4, 98)], efter="slut")
    gv.status(t)
    gv.gem_og_fortsaet(t, "JUL.TUR")  # saved first, as a director does before printing
    gv.gruppepunkt(t, 7)
    gv.udskriv_til_disk(t, 1, "JUL.RAT")
    t.tast("5")
    gv.gem_og_slut(t)


def indtastede_felter(indhold):
    """What the director enters of each player: the settings, name, birth
    date, rating and every round."""
    p = gv.poster(indhold)
    return [(q.type, q.resultattype, q.partier, q.runder, q.korrektion, q.navn, q.foedselsdato, q.rating,
             q.modstander[1:3], q.resultat[1:3], q.farve[1:3]) for q in p[1:-1]] + [p[-1].navn]


def test_importeret_gruppe_giver_samme_liste_som_indtastet(t):
    indtast_i_haanden(t)
    for endelse in (".TUR", ".RAT"):
        os.rename(os.path.join(t.mappe, "JUL" + endelse), os.path.join(t.mappe, "HAAND" + endelse))

    with open(os.path.join(t.mappe, "jul.trf"), "w", encoding="utf-8") as f:
        f.write(TRF)
    ud = subprocess.run([t.program, "--fra-trf", "jul.trf", "jul"], cwd=t.mappe, capture_output=True, text=True)
    assert ud.returncode == 0 and ud.stderr == "", (ud.returncode, ud.stderr)
    assert ud.stdout == "JUL.TUR: 4 spillere, 2 runder\n", ud.stdout

    gv.hent(t, "JUL.TUR")
    status = gv.status(t)
    assert status == {"type": "Monradgruppe", "resultattype": "Enkeltresultater",
                      "deltagere": "  4", "runder": "  2", "mulige": "  4",
                      "registrerede": "  4.0", "ikke_ratede": "  2", "ratede": "  3.0"}, status
    gv.gruppepunkt(t, 7)
    gv.udskriv_til_disk(t, 1, "JUL.RAT")
    importeret = gv.laes(t, "JUL.RAT")
    haand = gv.laes(t, "HAAND.RAT")
    assert "Ole Hansen".encode("cp865") in importeret and "Åse Østergård".encode("cp865") in importeret
    assert gv.uden_tid(importeret) == gv.uden_tid(haand), (importeret.decode("cp865"), haand.decode("cp865"))
    assert indtastede_felter(gv.laes(t, "JUL.TUR")) == indtastede_felter(gv.laes(t, "HAAND.TUR"))


Scenarie(test_importeret_gruppe_giver_samme_liste_som_indtastet).koer()
