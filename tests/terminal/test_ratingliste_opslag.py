"""The player form's look-up in the rating list: F2 on the name field, a
few letters, Enter; the pick fills the fields as typing them would, a list
that knows only the birth year leaves the date to the director, ESC leaves
the form as it was, a player already in the group is marked, F1 gives the
window's help; and without a list F2 says how to import one."""

import os
import subprocess
import sys

from harness import Scenarie, med
import gruppeveje as gv

LISTE = (
    "Medlemsnummer;Navn;Fødselsdato;Klub;Rating;FIDE-ID\n"
    "500123;Søren Bækgaard;07.03.1984;Skakklubben Løberen;2287;990100017\n"
    "500245;Åse Lykkegård;29.02.1964;\"Skak; Hygge og Co\";1702;990100033\n"
    "500246;Bo Lykke;1971;Tårnet;1450;\n"
    "500318;Niels O'Neill-Ærbøl;15.11.2011;Tårnet Skakklub;;\n"
    "500402;Lærke Østergaard;01.09.1958;\"Klubben \"\"Gambit\"\"\";1530;\n"
)

VINDUE = "Søg spiller i ratinglisten"
F2_I_RAMMEN = " F2=Søg "
INGEN_LISTE = "Ingen ratingliste - indlæs en: ratingberegning --indlaes-ratingliste FIL"


def indlaes(t, tekst=LISTE):
    sti = os.path.join(t.tmp, "liste.csv")
    with open(sti, "w", encoding="utf-8") as f:
        f.write(tekst)
    k = subprocess.run([t.program, "--indlaes-ratingliste", sti], env={**os.environ, "RATING_LISTE": t.ratingliste},
                       capture_output=True, text=True)
    assert k.returncode == 0, k.stderr


def felter(skaerm):
    """Name, birth date and rating as the player form shows them."""
    return skaerm[8][23:63].rstrip(gv.TOM + " "), skaerm[9][23:31], skaerm[10][23:27]


def aabn_vindue(t):
    gv.vent_prompt(t, "navn")
    t.tast("F2")
    return t.vent_til(lambda s: VINDUE in s[4], gv.FRIST, "the look-up window")


def soeg(t, tekst, navn):
    t.skriv(tekst)
    return t.vent_til(lambda s: navn in s[7], gv.FRIST, f"{navn!r} first in the window")


def byggets_hjaelpefiler():
    """The help files the build wrote beside the program."""
    mappe = os.path.dirname(os.path.abspath(sys.argv[1])) if len(sys.argv) > 1 else ""
    return {navn: open(os.path.join(mappe, navn), "rb").read() for navn in ("KORNMOD.DAT", "KORNMOD.IDX")}


def ny_gruppe(t):
    gv.navngiv(t, "liste1", "forår")
    gv.indstillinger(t, "A", 4, "E", korrektion="N")


@med(filer=byggets_hjaelpefiler())
def test_opslag_fylder_felterne(t):
    indlaes(t)
    ny_gruppe(t)
    gv.vent_spiller(t, 1)
    assert F2_I_RAMMEN in t.rolig()[21]
    skaerm = aabn_vindue(t)
    skaerm = soeg(t, "lykke", "Åse Lykkegård")
    # strongest first; the count line stays empty while all fit
    assert "Bo Lykke" in skaerm[8], skaerm
    assert "29.02.1964 1702 Skak; Hygge og C 500245" in skaerm[7], skaerm[7]
    t.tast("Enter")
    skaerm = gv.vent_prompt(t, "rating")
    assert felter(skaerm) == ("Åse Lykkegård", "29.02.64", "1702"), felter(skaerm)
    t.tast("Enter")

    # the same player typed by hand, for the file to compare with
    gv.spiller(t, 2, navn="åse lykkegård", dato="290264", rating=1702)

    # year only: the date stays empty, the year stands beside it; the
    # player already in the group is marked
    gv.vent_spiller(t, 3)
    aabn_vindue(t)
    skaerm = soeg(t, "lyk", "Åse Lykkegård")
    assert skaerm[7][3] == "*" and skaerm[8][3] == " ", skaerm[7:9]
    assert "* = i gruppen allerede" in skaerm[19], skaerm[19]
    t.tast("Down")
    t.tast("Enter")
    skaerm = gv.vent_prompt(t, "dato")
    assert felter(skaerm) == ("Bo Lykke", "··.··.··", "1450"), felter(skaerm)
    assert "født 1971 ifølge ratinglisten" in skaerm[9], skaerm[9]
    t.tast("Enter")
    gv.udfyld(t, "rating", gv.BEHOLD)

    # ESC gives the form back as it was; F1 in the window shows its help
    gv.vent_spiller(t, 4)
    aabn_vindue(t)
    soeg(t, "sør", "Søren Bækgaard")
    t.tast("F1")
    t.vent_paa("SØG SPILLER I RATINGLISTEN")
    t.tast("ESC")
    t.vent_til(lambda s: VINDUE in s[4] and "Søren Bækgaard" in s[7], gv.FRIST, "the window again")
    t.tast("ESC")
    skaerm = t.vent_til(lambda s: VINDUE not in s[4], gv.FRIST, "the window to close")
    gv.vent_prompt(t, "navn")
    assert felter(skaerm)[:2] == ("", "··.··.··"), felter(skaerm)
    gv.udfyld(t, "navn", "ole olsen")
    gv.udfyld(t, "dato", "")
    gv.udfyld(t, "rating", 1600)
    gv.status(t)
    gv.gem_og_slut(t)

    p = gv.poster(gv.laes(t, "LISTE1.TUR"))
    assert (p[1].navn, p[1].foedselsdato, p[1].rating) == ("Åse Lykkegård", 290264, 1702)
    # name (with the bytes behind it), birth date and rating, byte for byte
    assert p[1].b[8:55] == p[2].b[8:55], (p[1].b[8:55], p[2].b[8:55])
    assert (p[3].navn, p[3].foedselsdato, p[3].rating) == ("Bo Lykke", 0, 1450)
    assert (p[4].navn, p[4].rating) == ("Ole Olsen", 1600)


BESKADIGET = "Ratinglisten er beskadiget - indlæs den igen (--indlaes-ratingliste)"


def uden_brugbar_liste(indhold, tekst):
    """Without a list, or with a file that is none: no F2=Søg in the frame,
    and F2 says on the message line what is wrong and how to mend it."""
    def scenarie(t):
        if indhold is not None:
            with open(t.ratingliste, "wb") as f:
                f.write(indhold)
        ny_gruppe(t)
        gv.vent_spiller(t, 1)
        assert F2_I_RAMMEN not in t.rolig()[21]
        gv.vent_prompt(t, "navn")
        t.tast("F2")
        t.vent_til(lambda s: s[23][3:].startswith(tekst), gv.FRIST, f"the message {tekst!r}")
        t.tast("Space")
        skaerm = t.vent_til(lambda s: not s[23][3:].startswith(tekst), gv.FRIST, "the message to go")
        gv.vent_prompt(t, "navn")
        assert felter(skaerm)[0] == ""
    scenarie.__name__ = f"test_f2_{'uden_liste' if indhold is None else 'beskadiget_liste'}"
    return scenarie


Scenarie(test_opslag_fylder_felterne, uden_brugbar_liste(None, INGEN_LISTE),
         uden_brugbar_liste(b"ingen database her " * 200, BESKADIGET)).koer()
