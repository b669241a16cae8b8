"""A print that fails loses nothing: a printer that is not ready, missing or
full, a spooler that refuses the job and no lp at all each say on the
message line which printer and what is wrong, and the director is back in
the print menu with the group as it was, the same report can go to disk and
the group file is untouched. The spooler here is a few small scripts on
PATH that answer as a CUPS of that state would."""

import os

from harness import Scenarie, med
import gruppeveje as gv

NAVNE = ["Søren Østergård", "Anne-Mette Hansen", "Ole Bæk", "Per Ås"]
RUNDER = {1: [(1, 4, "1"), (2, 3, "½")], 2: [(1, 2, "½"), (4, 3, "0")], 3: [(2, 4, "+"), (3, 1, "0")]}


def gruppe():
    spil = gv.spil_pr_spiller(len(NAVNE), RUNDER)
    poster = [gv.ny_post(navn, 1500 + 100 * nr, runder=spil[nr]) for nr, navn in enumerate(NAVNE, 1)]
    return gv.gruppefil("A", "E", 3, 3, "N", poster, "DM i skak")


GRUPPER = {"HOLD1.TUR": gruppe()}

LEDIG = 'echo "printer $2 is idle.  enabled since today"'
STOPPET = 'echo "printer $2 disabled since today -"'
TAGER_IMOD = 'echo "$2 accepting requests since today"'
STANDARD = "echo 'system default destination: kontor'"
PDF_KOE = "echo \"copies=1 printer-make-and-model='HP LaserJet'\""


def falsk_spooler(lpstat_d=STANDARD, lpstat_p=LEDIG, lp="cat > /dev/null"):
    """A PATH with a spooler of scripts (lp None: no lp at all)."""
    scripts = {"lpstat": f'case "$1" in -r) echo "scheduler is running";; -d) {lpstat_d};; -p) {lpstat_p};; '
                         f'-a) {TAGER_IMOD};; esac',
               "lpoptions": PDF_KOE}
    if lp is not None:
        scripts["lp"] = lp
    return gv.falsk_sti(scripts)


def gruppefil_foer(t):
    return gv.laes(t, "HOLD1.TUR"), os.stat(os.path.join(t.mappe, "HOLD1.TUR")).st_mtime_ns


def vaelg_printer(t, punkt=1):
    gv.vent_menu(t, gv.UDSKRIFTSMENU)
    t.tast(str(punkt))
    gv.vent_menu(t, gv.PRINTVALGMENU)
    t.tast("1")


def og_saa_til_disk(t, foer):
    """Back in the print menu: the same report goes to disk, the group file as it was."""
    gv.udskriftsmenu_igen(t)
    gv.udskriv_til_disk(t, 1, "HOLD1.RAT")
    assert gruppefil_foer(t) == foer, "the group file is untouched"


def afvist(t, besked):
    """The printer's failure on the message line; a key takes it away."""
    skaerm = t.vent_paa(besked, y=24)
    assert skaerm[23][3:].rstrip(" ║") == besked, skaerm[23]
    t.tast(gv.KVITTERINGSTAST)
    t.vent_til(lambda s: besked not in s[23], gv.FRIST, "the message to go")


def ikke_klar(t, aarsag):
    """Message 26 with what is wrong in the row above, after every key; ESC gives it up."""
    for _ in range(2):
        skaerm = gv.meddelelse(t, 26)
        assert skaerm[22][3:].startswith(aarsag), skaerm[22]
        t.tast(gv.KVITTERINGSTAST)
        t.rolig()
    t.tast("ESC")
    gv.kvitter(t, 1)


def hent(t):
    gv.hent(t, "HOLD1.TUR")
    gv.status(t)
    gv.gruppemenu(t)
    foer = gruppefil_foer(t)
    gv.gruppepunkt(t, 7)
    return foer


@med(filer=GRUPPER, miljoe={"RATING_PRINTER": "/dev/full"})
def test_en_fuld_enhed(t):
    foer = hent(t)
    vaelg_printer(t)
    afvist(t, "Printeren /dev/full er fuld")
    og_saa_til_disk(t, foer)


@med(filer=GRUPPER, miljoe={"RATING_PRINTER": "./usb/lp0"})
def test_en_enhed_der_mangler(t):
    foer = hent(t)
    vaelg_printer(t)
    ikke_klar(t, "Printeren ./usb/lp0 findes ikke")
    og_saa_til_disk(t, foer)
    assert not os.path.exists(os.path.join(t.mappe, "usb")), "nothing made where the device should be"


@med(filer=GRUPPER, miljoe={"FALSK_STI": falsk_spooler(lpstat_p=STOPPET)})
def test_en_stoppet_printer(t):
    foer = hent(t)
    vaelg_printer(t)
    ikke_klar(t, "Printeren kontor er stoppet")
    og_saa_til_disk(t, foer)


@med(filer=GRUPPER, miljoe={"FALSK_STI": falsk_spooler(lpstat_p="exit 1"), "RATING_PRINTER": "lager"})
def test_en_printer_cups_ikke_kender(t):
    foer = hent(t)
    vaelg_printer(t)
    ikke_klar(t, "Printeren lager findes ikke i CUPS")
    og_saa_til_disk(t, foer)


@med(filer=GRUPPER, miljoe={"FALSK_STI": falsk_spooler(lp="cat > /dev/null; exit 1")})
def test_lp_afviser_udskriften(t):
    foer = hent(t)
    for punkt in (1, 2, 4):
        vaelg_printer(t, punkt)
        afvist(t, "Printeren kontor afviste udskriften (lp-fejl 1)")
        gv.udskriftsmenu_igen(t)
    og_saa_til_disk(t, foer)


@med(filer=GRUPPER, miljoe={"FALSK_STI": falsk_spooler(lp=None)})
def test_intet_lp(t):
    foer = hent(t)
    vaelg_printer(t)
    afvist(t, "Printeren kontor: lp mangler (pakken cups-client)")
    og_saa_til_disk(t, foer)


Scenarie(test_en_fuld_enhed, test_en_enhed_der_mangler, test_en_stoppet_printer, test_en_printer_cups_ikke_kender,
         test_lp_afviser_udskriften, test_intet_lp, program=gv.med_falsk_sti).koer()
