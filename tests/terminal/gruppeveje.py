"""The roads through a group's life as keystrokes, for the group scenarios:
naming, settings, players, round results, unrated games, the menus, the pick
list and the end menu; and the group files on disk, read field by field or
built as fixtures.

Every step first waits for the screen it types into (a form field is known
by its prompt in row 23, a menu by its title), so a scenario that goes wrong
stops at the step that went wrong, with the screen in the error."""

import atexit
import math
import os
import shutil
import tempfile
import time

from harness import HOVEDMENU_TITEL, til_hovedmenu

MEDDELELSER = {
    1: "Afbrudt - tryk på en vilkårlig tast",
    2: "Svar kan kun være J(a) eller N(ej)",
    3: "Kun værdierne A, M, E, og D kan anvendes",
    4: "Alle mod alle - 3-20 deltagere",
    5: "Dobbelt alle mod alle - 3-12 deltagere",
    6: "Monrad - 4-80 deltagere",
    7: "Der kan kun svares E(nkeltresultater) og T(otalresultater)",
    8: "Rundeantal 2-19",
    9: "Findes i forvejen - tryk på en vilkårlig tast",
    10: "Der findes ingen gruppe med det valgte navn",
    11: "Gruppe ikke navngivet fra starten - kan ej gemmes",
    12: "Kun alle mod alle grupper kan udskrives",
    13: "Kun monradgrupper kan udskrives",
    14: "Kun grupper med enkeltresultater kan udskrives",
    15: "Enkelt spiller kan ikke udskrives",
    16: "Kun monrad og alle mod alle - og samtidig totalpoints",
    17: "Nummer skal ligge indenfor gruppen",
    18: "Fejl i fødselsdato",
    19: "Rating skal være 1000 - 3000",
    20: "Opnået points er større end antal runder",
    21: "Resultat skal have nul eller fem efter kommaet",
    22: "Nummer skal ligge indenfor rundeantallet",
    23: "Resultat skal være 1, ½, 0, + - eller blank. ½ kan dog indtastes som 5",
    24: "Nummer skal ligge indenfor gruppen og må ikke være spilleren selv",
    25: "De to spillere har ikke mødt hinanden",
    26: "Klargør printer og tryk på vilkårlig tast",
    27: "For fortsættelse - tryk på en vilkårlig tast",
    28: "Kun monrad og alle mod alle - og samtidig enkeltresultater",
    29: "Gruppenavn kan kun have bogstaverne A-Z, Æ, Ø, Å, tallene 0-9, - og _",
    30: "Opnået points kan ikke være mindre end 0",
    31: "Antal runder kan ikke være mindre end en spillers opnåede points",
    32: "# mangler rating - indtast den først",  # '#' names the player
}

# the notices of the message line that wait for no key
GEMT_SOM = "Gruppen er gemt som "
POINT_RYDDET = "Deltagerantallet er ændret - alle turneringsresultater er sat til 0"
RUNDER_RYDDET_AF_ANTAL = "Deltagerantallet er ændret - resultater i runderne er slettet"
RUNDER_RYDDET_AF_RESULTATTYPE = "Resultattypen er ændret - resultater i runderne er slettet"
ALT_RYDDET_AF_ANTAL = "Deltagerantallet er ændret - pointtal og resultater i runderne er slettet"

STARTMENU = "V æ l g  -  Startbehandling af gruppe"
GRUPPEMENU = "V æ l g  -  Behandling af gruppe"
SLUTMENU = "V æ l g  -  Slutbehandling af gruppe"
UDSKRIFTSMENU = "V æ l g  -  Udskrifter"
PRINTVALGMENU = "V æ l g - direkte på printer"
RESULTATMENU = "Fortsæt med næste resultat"
NAVNESKAERM = "Indtast gruppe/turnering:"
INDSTILLINGSSKAERM = "Turneringsoplysninger:"
SPILLERSKAERM = "Inddater spiller:"
STATUSSKAERM = "Gruppestatus:"
VALGLISTE = "Udsøg af ønsket gruppe"
RUNDESKAERM = "Enkeltresultater - runde:"
IKKE_RATET_SKAERM = "Ikke ratingberettiget parti:"

# the prompts in row 23 by which a form field is known
PROMPT = {
    "gruppenavn": "Gruppenavn",
    "turneringsnavn": "Turneringsnavn",
    "type": "Alle mod Alle=A - Monrad=M - Enkelt spiller=E - Dobbelt alle mod alle=D",
    "antal": "Antal spillere i gruppen",
    "resultattype": "Resultatregistrering - Enkeltresultater = E - Totalpoints = T",
    "runder": "Antal runder",
    "korrektion": "Korrektionsberegning i slutstillingen - Svar: Ja eller Nej",
    "nummer": "Spillernummer",
    "navn": "Navn - valgfri",
    "dato": "Fødselsdato - valgfri",
    "rating": "Startrating",
    "point": "Turneringsresultat",
    "modstander": "Modstandernr (udgår = 98 / oversidder = 99)",
    "modstanderrating": "Modstanderrating",
    "rundenr": "Rundenr for resultatregistrering",
    "hvid": "Lodtrækningsnummer for hvid",
    "sort": "Lodtrækningsnummer for sort",
    "hvid_resultat": "Result hvid - 1, ½, 0, + eller - Remis (½) kan inddateres som 5",
    "sort_resultat": "Result sort - 1, ½, 0, + eller - Remis (½) kan inddateres som 5",
    "parti_spiller": "Modstandernummer",
    "parti_resultat": 'Resultat, vundet "+" og tabt "-" og parti afviklet normalt "*"',
    "spiller1_rating": "1. spillers rating",
    "spiller2_rating": "2. spillers rating",
}

BEHOLD = None  # a value for a field that is to keep what it holds
UDEN = object()  # a field that is not asked
FRIST = 10.0  # seconds a step may wait for its screen (the sanitizer build is slow)
KVITTERINGSTAST = "Space"  # the key that answers a message
TOM = "·"  # an empty input position of a form field


# ---- the screen ----

def felt_tal(tal, bredde=2):
    """A number as a right-aligned numeric field shows it."""
    return f"{tal}".rjust(bredde, TOM)


def meddelelse(t, nr, frist=FRIST, indsat=""):
    """Waits until message nr stands at column 4 of row 24 (naming `indsat`
    where it names somebody); returns the screen."""
    tekst = MEDDELELSER[nr].replace("#", indsat)
    return t.vent_til(lambda s: s[23][3:].startswith(tekst), frist, f"message {nr} {tekst!r}")


def kvitter(t, nr, frist=FRIST, indsat=""):
    """Waits for message nr, answers it and waits until it is gone; returns
    the screen as it was while the message showed."""
    skaerm = meddelelse(t, nr, frist, indsat)
    tekst = MEDDELELSER[nr].replace("#", indsat)
    t.tast(KVITTERINGSTAST)
    t.vent_til(lambda s: not s[23][3:].startswith(tekst), frist, f"message {nr} to go")
    return skaerm


def vent_prompt(t, felt, frist=FRIST):
    """Waits until the field's prompt shows in row 23 (its field is active)."""
    tekst = PROMPT[felt]
    return t.vent_til(lambda s: s[22][3:].startswith(tekst), frist, f"the prompt {tekst!r}")


def udfyld(t, felt, vaerdi):
    """Waits for the field, types the value (BEHOLD: leaves it as it is) and Enter."""
    vent_prompt(t, felt)
    if vaerdi is not None and f"{vaerdi}" != "":
        t.skriv(f"{vaerdi}")
    t.tast("Enter")


def afvist(t, felt, vaerdi, nr):
    """Types a value the field refuses: message nr shows, and after the
    answer the cursor is still on the field."""
    udfyld(t, felt, vaerdi)
    skaerm = kvitter(t, nr)
    vent_prompt(t, felt)
    return skaerm


def vent_paa(t, tekst, y=None):
    """Waits until the text shows (on row y, when given); returns the screen."""
    return t.vent_paa(tekst, FRIST, y=y)


def vent_hoved(t, gruppenavn, turneringsnavn=None, frist=FRIST):
    def passer(s):
        return (s[1][2:10] == gruppenavn.ljust(8)[:8]
                and (turneringsnavn is None or s[2][2:38] == turneringsnavn.ljust(36)[:36]))
    return t.vent_til(passer, frist, f"the header {gruppenavn!r} / {turneringsnavn!r}")


# ---- menus ----

def vent_menu(t, titel, frist=FRIST):
    return t.vent_paa(titel, frist)


def hovedmenu(t):
    """Waits until the main menu is back (after a group has ended)."""
    return t.vent_til(lambda s: HOVEDMENU_TITEL in s[4], FRIST, "the main menu")


def til_startmenu(t):
    """From the start of the program, or the main menu, to the start menu."""
    if not any(HOVEDMENU_TITEL in l for l in t.skaerm()):
        til_hovedmenu(t, FRIST)
    else:
        hovedmenu(t)
    t.tast("1")
    return vent_menu(t, STARTMENU)


def gruppemenu(t):
    return t.vent_til(lambda s: GRUPPEMENU in s[4] and "9 Afslut gruppe" in "".join(s), FRIST, "the group menu")


MENU_VALGT = (15, 1)  # the highlighted item of a menu


def markeret_menupunkt(t, titel):
    """The number of the item the menu with this title highlights (None when
    none is); the items stand in the rows below the title."""
    skaerm = vent_menu(t, titel)
    y = next(i for i, linje in enumerate(skaerm) if titel in linje)
    raekker = t.celler()
    for punkt in range(1, 10):
        if any(c.farver == MENU_VALGT and c.tegn == str(punkt) for c in raekker[y + punkt]):
            return punkt
    return None


def markeret_gruppepunkt(t):
    gruppemenu(t)
    return markeret_menupunkt(t, GRUPPEMENU)


def gruppepunkt(t, punkt):
    """Chooses an item of the group menu by its digit."""
    gruppemenu(t)
    t.tast(str(punkt))


def slutmenu(t, punkt):
    """Group menu item 9, then the end menu's item."""
    gruppepunkt(t, 9)
    vent_menu(t, SLUTMENU)
    t.tast(str(punkt))


def oplysning(t, tekst, frist=FRIST):
    """Waits until the notice stands at column 4 of row 24; returns the screen."""
    return t.vent_til(lambda s: s[23][3:].startswith(tekst), frist, f"the notice {tekst!r}")


def esc_i_gruppemenu(t):
    """ESC in the group menu and its message 1."""
    gruppemenu(t)
    t.tast("ESC")
    kvitter(t, 1)


def gem_og_slut(t):
    """Saves through the end menu and waits for the main menu."""
    slutmenu(t, 1)
    hovedmenu(t)


def gem_og_fortsaet(t, filnavn):
    """Group menu item 8: waits until the notice names the file saved (the
    menu stands as it stood while the save runs); returns the screen."""
    gruppepunkt(t, 8)
    return oplysning(t, GEMT_SOM + filnavn)


def ratingliste_igennem(t):
    """Group menu item 6 typed: waits for the list's first page (the group
    menu may stand a while yet), answers each page until the group menu is
    back; returns the pages as they showed with message 27."""
    t.vent_til(lambda s: s[23][3:].startswith(MEDDELELSER[27]) and GRUPPEMENU not in s[4], FRIST,
               "the first page of the rating list")
    sider = []
    while True:
        t.vent_til(lambda s: s[23][3:].startswith(MEDDELELSER[27]) or GRUPPEMENU in s[4], FRIST,
                   "a page of the rating list or the group menu")
        # a page reaches the terminal in pieces: read it once it stands still
        skaerm = t.rolig()
        if GRUPPEMENU in skaerm[4]:
            return sider
        if not skaerm[23][3:].startswith(MEDDELELSER[27]):
            continue
        sider.append(skaerm)
        t.tast(KVITTERINGSTAST)
        t.vent_til(lambda s: s[4:21] != skaerm[4:21], FRIST, "the next page of the rating list")


def udskriv_til_disk(t, punkt, filnavn):
    """Print menu item punkt to the disk file filnavn; back in the print
    menu. Returns the screen of the notice that names the file."""
    vent_menu(t, UDSKRIFTSMENU)
    t.tast(str(punkt))
    vent_menu(t, PRINTVALGMENU)
    t.tast("2")
    vent_paa(t, "Listen har fået navnet: " + filnavn, y=12)
    skaerm = kvitter(t, 27)
    udskriftsmenu_igen(t)
    return skaerm


def udskriv_til_printer(t, punkt):
    """Print menu item punkt to the printer, the item the destination menu
    highlights; back in the print menu (a printer shows no notice)."""
    vent_menu(t, UDSKRIFTSMENU)
    t.tast(str(punkt))
    vent_menu(t, PRINTVALGMENU)
    t.tast("Enter")
    udskriftsmenu_igen(t)


def udskriftsmenu_igen(t):
    """Waits until the print menu stands alone again, the destination menu gone."""
    return t.vent_til(lambda s: UDSKRIFTSMENU in s[4] and not any(PRINTVALGMENU in l for l in s), FRIST,
                      "the print menu again")


# ---- creating a group ----

def navngiv(t, gruppenavn, turneringsnavn=None):
    """Start menu "Opret ny gruppe" and the naming form; the tournament name
    is typed when given."""
    til_startmenu(t)
    t.tast("1")
    vent_paa(t, NAVNESKAERM)
    udfyld(t, "gruppenavn", gruppenavn)
    if turneringsnavn is not None:
        udfyld(t, "turneringsnavn", turneringsnavn)


def indstillinger(t, type, antal=None, resultattype=None, runder=None, korrektion=None):
    """The settings of a new group, in the order the form asks for them."""
    vent_paa(t, INDSTILLINGSSKAERM)
    udfyld(t, "type", type)
    if type.upper() == "E":
        udfyld(t, "runder", runder)
        return
    udfyld(t, "antal", antal)
    udfyld(t, "resultattype", resultattype)
    if type.upper() in "AD" and resultattype.upper() == "T":
        return
    if type.upper() == "M":
        udfyld(t, "runder", runder)
    udfyld(t, "korrektion", korrektion)


def vent_spiller(t, nr):
    """Waits for the player form with player nr."""
    return t.vent_til(lambda s: SPILLERSKAERM in s[5] and s[7][23:25] == felt_tal(nr), FRIST,
                      f"the player form of player {nr}")


def spiller(t, nr, navn="", dato="", rating="", point=UDEN, modstandere=(), ratings=()):
    """One player in the player form (number given): name, birth date (asked
    only after a name), rating, tournament points when given, then the
    opponent numbers or opponent ratings. BEHOLD keeps what a field holds
    (for the name: a stored name, so the birth date is asked); the
    tournament points are typed only when point is given."""
    vent_spiller(t, nr)
    udfyld(t, "navn", navn)
    if navn is BEHOLD or navn:
        udfyld(t, "dato", dato)
    udfyld(t, "rating", rating)
    if point is not UDEN:
        udfyld(t, "point", point)
    for m in modstandere:
        udfyld(t, "modstander", m)
    for r in ratings:
        udfyld(t, "modstanderrating", r)


def spillere(t, liste, fra=1):
    for nr, data in enumerate(liste, fra):
        spiller(t, nr, **data)


def ny_gruppe(t, gruppenavn, turneringsnavn, indstilling, spillerliste):
    """Names a new group, gives its settings and enters every player; ends
    on the status screen."""
    navngiv(t, gruppenavn, turneringsnavn)
    indstillinger(t, **indstilling)
    spillere(t, spillerliste)


# an all-vs-all group of 3 with total points, the quickest group to make
LILLE_GRUPPE = [dict(navn=navn, rating=rating, point="1") for navn, rating in (("a", 1500), ("b", 1600), ("c", 1700))]


def lille_gruppe(t, gruppenavn, turneringsnavn=""):
    """Creates the small group and waits for the group menu."""
    ny_gruppe(t, gruppenavn, turneringsnavn, dict(type="A", antal=3, resultattype="T"), LILLE_GRUPPE)
    status(t)
    return gruppemenu(t)


STATUSLINJER = {
    "type": "Turneringstype ....: ",
    "resultattype": "Resultattype.. ....: ",
    "deltagere": "Antal deltagere....: ",
    "runder": "Runder ............: ",
    "mulige": "Mulige point ......: ",
    "registrerede": "Registrerede points: ",
    "ikke_ratede": "Ikke ratede partier: ",
    "ratede": "Ratede points .....: ",
}
UDEN_RATING_ETIKET = "Mangler rating ....: "  # row 19, while players lack a rating


def status(t):
    """Reads the status screen and answers its message 27: the value texts
    behind the labels (as shown, with their alignment), and under
    "uden_rating" whom row 19 names as still without a rating (no such key
    when the row is not there)."""
    skaerm = meddelelse(t, 27)
    assert STATUSSKAERM in skaerm[7], "\n".join(skaerm)
    vaerdier = {}
    for i, (noegle, etiket) in enumerate(STATUSLINJER.items()):
        linje = skaerm[9 + i]
        assert linje[14:].startswith(etiket), f"row {10 + i}: {linje}"
        vaerdier[noegle] = linje[14 + len(etiket):].rstrip(" ║")
    raekke = skaerm[18][14:].rstrip(" ║")
    assert raekke == "" or raekke.startswith(UDEN_RATING_ETIKET), f"row 19: {raekke}"
    if raekke:
        vaerdier["uden_rating"] = raekke[len(UDEN_RATING_ETIKET):]
    kvitter(t, 27)
    return vaerdier


# ---- results ----

def vent_par(t, hvid, sort):
    """Waits until the round screen shows white and black."""
    return t.vent_til(lambda s: s[7][19:21] == felt_tal(hvid) and s[10][19:21] == felt_tal(sort), FRIST,
                      f"the game {hvid}-{sort}")


def alle_mod_alle_runde(t, runde, partier, efter="ny runde"):
    """One round of an all-vs-all group: each game (white, black, white's
    result[, black's result]) in the order the screen walks through them;
    afterwards the continue menu's "Vælg nyt rundenummer" or, with
    efter="slut", "Afslut enkeltresultater"."""
    udfyld(t, "rundenr", runde)
    for i, parti in enumerate(partier):
        hvid, sort, resultat = parti[:3]
        vent_par(t, hvid, sort)
        udfyld(t, "hvid_resultat", resultat)
        udfyld(t, "sort_resultat", parti[3] if len(parti) > 3 else None)
        vent_paa(t, RESULTATMENU)
        t.tast("1" if i + 1 < len(partier) else ("3" if efter == "slut" else "2"))


def monrad_parti(t, hvid, sort, resultat=None, sort_resultat=None):
    """One game of a Monrad group from the white number on; a black of 98
    or 99 stores at once. Ends in the continue menu."""
    udfyld(t, "hvid", hvid)
    udfyld(t, "sort", sort)
    if sort not in (98, 99):
        udfyld(t, "hvid_resultat", resultat)
        udfyld(t, "sort_resultat", sort_resultat)
    vent_paa(t, RESULTATMENU)


def monrad_runde(t, runde, partier, efter="ny runde"):
    """One round of a Monrad group: each game (white, black[, white's
    result]), a black of 98 or 99 without a result; afterwards the continue
    menu's "Vælg nyt rundenummer" or, with efter="slut", "Afslut
    enkeltresultater"."""
    udfyld(t, "rundenr", runde)
    for i, parti in enumerate(partier):
        monrad_parti(t, *parti)
        t.tast("1" if i + 1 < len(partier) else ("3" if efter == "slut" else "2"))


def ikke_ratet(t, spiller1, spiller2=None, resultat1=None, resultat2=None):
    """One visit of the unrated-games screen; returns the screen as it
    showed the registered games when it opened."""
    skaerm = vent_paa(t, IKKE_RATET_SKAERM)
    skaerm = t.vent_til(lambda s: s[22][3:].startswith(PROMPT["parti_spiller"]), FRIST, "the first player field")
    udfyld(t, "parti_spiller", spiller1)
    if spiller1 == 0:
        return skaerm
    udfyld(t, "parti_spiller", spiller2)
    udfyld(t, "parti_resultat", resultat1)
    if resultat1 == "-":
        udfyld(t, "parti_resultat", resultat2)
    return skaerm


def ikke_ratede_liste(skaerm):
    """The registered unrated games as the screen lists them (rows 12 to 20,
    columns of 12 from column 10), without trailing blanks."""
    poster = []
    for x in range(10, 78, 12):
        for y in range(12, 21):
            tekst = skaerm[y - 1][x - 1:x + 11].rstrip(" ║")
            if tekst:
                poster.append(tekst)
    return poster


# ---- the pick list ----

VALGLISTE_X, VALGLISTE_Y, VALGLISTE_LINJER = 51, 7, 12


def valgliste_navne(skaerm):
    return [skaerm[y - 1][VALGLISTE_X - 1:VALGLISTE_X + 11].rstrip()
            for y in range(VALGLISTE_Y, VALGLISTE_Y + VALGLISTE_LINJER)
            if skaerm[y - 1][VALGLISTE_X - 1:VALGLISTE_X + 11].strip()]


def markeret_i_valgliste(t):
    """The name the pick list highlights (None when none is)."""
    raekker = t.celler()
    for y in range(VALGLISTE_Y, VALGLISTE_Y + VALGLISTE_LINJER):
        if raekker[y - 1][VALGLISTE_X - 1].farver == (0, 7):
            return "".join(c.tegn for c in raekker[y - 1][VALGLISTE_X - 1:VALGLISTE_X + 11]).rstrip()
    return None


def hent(t, filnavn):
    """Start menu "Find gruppe for opdatering": moves down the pick list to
    the file and chooses it; returns the names the list offered."""
    til_startmenu(t)
    t.tast("2")
    skaerm = t.vent_til(lambda s: VALGLISTE in s[7] and filnavn in "".join(s), FRIST, f"{filnavn} in the pick list")
    navne = valgliste_navne(skaerm)
    plads = navne.index(filnavn)
    t.tast(*["Down"] * plads)
    t.vent_til(lambda s: markeret_i_valgliste(t) == filnavn, FRIST, f"{filnavn} highlighted")
    t.tast("Enter")
    return navne


# ---- the files ----

def filer(t):
    """Every file below the scenario's temporary directory except the
    harness's own, as paths relative to the program's working directory."""
    fundne = []
    for mappe, _, navne in os.walk(t.tmp):
        if os.path.commonpath([mappe, os.path.join(t.tmp, "kontrol")]) == os.path.join(t.tmp, "kontrol"):
            continue
        fundne += [os.path.relpath(os.path.join(mappe, n), t.mappe) for n in navne]
    return sorted(fundne)


def uden_tid(indhold):
    """A report with the date and time of its page headers cut off."""
    ud = []
    for linje in indhold.split(b"\r\n"):
        if linje[68:70] == b"d." or linje[67:70] == b"kl.":
            linje = linje[:70]
        ud.append(linje)
    return b"\r\n".join(ud)


def laes(t, navn):
    with open(os.path.join(t.mappe, navn), "rb") as f:
        return f.read()


def vent_fil(t, navn, betingelse, frist=FRIST):
    """Waits until the file's bytes satisfy betingelse (a save that leaves
    the screen as it was shows only on disk); returns them."""
    slut = time.monotonic() + frist
    while True:
        try:
            indhold = laes(t, navn)
        except FileNotFoundError:
            indhold = None
        if indhold is not None and betingelse(indhold):
            return indhold
        if time.monotonic() > slut:
            raise AssertionError(f"waited {frist} s for {navn}; it holds {indhold!r:.80}")
        time.sleep(0.05)


POSTSTOERRELSE = 238


def real48(b):
    if b[0] == 0:
        return 0.0
    brok = int.from_bytes(bytes(b[1:5]) + bytes([b[5] & 0x7F]), "little")
    vaerdi = (1 + brok / 2 ** 39) * 2.0 ** (b[0] - 129)
    return -vaerdi if b[5] & 0x80 else vaerdi


def real48_bytes(vaerdi):
    if vaerdi == 0:
        return bytes(6)
    m, e = math.frexp(abs(vaerdi))  # abs(vaerdi) = m * 2^e, 0.5 <= m < 1
    brok = round((2 * m - 1) * 2 ** 39)
    eksponent = e - 1 + 129
    if brok == 2 ** 39:
        brok, eksponent = 0, eksponent + 1
    b = bytearray([eksponent]) + bytearray(brok.to_bytes(5, "little"))
    if vaerdi < 0:
        b[5] |= 0x80
    return bytes(b)


def _kort(b, start, maks):
    return bytes(b[start + 1:start + 1 + min(b[start], maks)]).decode("cp865")


class Post:
    """One 238-byte record of a group file."""

    def __init__(self, b):
        assert len(b) == POSTSTOERRELSE
        self.b = bytes(b)
        self.type = _kort(b, 0, 1)
        self.resultattype = _kort(b, 2, 1)
        self.partier = b[4]
        self.runder = b[5]
        self.korrektion = _kort(b, 6, 1)
        self.navn = _kort(b, 8, 40)
        self.foedselsdato = int.from_bytes(b[49:53], "little", signed=True)
        self.rating = int.from_bytes(b[53:55], "little", signed=True)
        self.point = real48(b[55:61])
        # per round, index 1..22
        self.modstander = [None] + [int.from_bytes(b[61 + 2 * k:63 + 2 * k], "little", signed=True) for k in range(22)]
        self.resultat = [None] + [_kort(b, 105 + 2 * k, 1) for k in range(22)]
        self.farve = [None] + [_kort(b, 149 + 2 * k, 1) for k in range(22)]

    def __repr__(self):
        return f"Post({self.navn!r}, {self.rating}, {self.modstander[1:6]}, {self.resultat[1:6]}, {self.farve[1:6]})"


def poster(indhold):
    """The records of a group file's bytes, numbered from 1 (index 0 is None)."""
    assert len(indhold) % POSTSTOERRELSE == 0, len(indhold)
    return [None] + [Post(indhold[i:i + POSTSTOERRELSE]) for i in range(0, len(indhold), POSTSTOERRELSE)]


def _saet_kort(b, start, tekst):
    data = tekst.encode("cp865")
    b[start] = len(data)
    b[start + 1:start + 1 + len(data)] = data


def ny_post(navn="", rating=0, dato=0, point=0.0, runder=None):
    """A player record as a fixture: runder maps a round to (opponent,
    result, colour)."""
    b = bytearray(POSTSTOERRELSE)
    _saet_kort(b, 8, navn)
    b[49:53] = dato.to_bytes(4, "little", signed=True)
    b[53:55] = rating.to_bytes(2, "little", signed=True)
    b[55:61] = real48_bytes(point)
    for k, (modstander, resultat, farve) in (runder or {}).items():
        b[61 + 2 * (k - 1):63 + 2 * (k - 1)] = modstander.to_bytes(2, "little", signed=True)
        _saet_kort(b, 105 + 2 * (k - 1), resultat)
        _saet_kort(b, 149 + 2 * (k - 1), farve)
    return b


def gruppefil(type, resultattype, partier, runder, korrektion, spillerposter, turneringsnavn):
    """The bytes of a group file as the program writes one: the players with
    the settings copied into each, then the last record again carrying the
    tournament name."""
    ud = bytearray()
    for b in spillerposter:
        b = bytearray(b)
        _saet_kort(b, 0, type)
        _saet_kort(b, 2, resultattype)
        b[4], b[5] = partier, runder
        _saet_kort(b, 6, korrektion)
        ud += b
    sidste = bytearray(ud[-POSTSTOERRELSE:])
    _saet_kort(sidste, 8, turneringsnavn)
    return bytes(ud + sidste)


MODRESULTAT = {"1": "0", "0": "1", "½": "½", "+": "-", "-": "+", " ": " ", "": ""}


def spil_pr_spiller(antal, runder):
    """Per player, the (opponent, result, colour) of each round, from the
    games of each round: (white, black, white's result), where black 98 or
    99 is a withdrawal or a bye of white and an empty result a game paired
    but not yet played."""
    spil = {nr: {} for nr in range(1, antal + 1)}
    for k, partier in runder.items():
        for hvid, sort, resultat in partier:
            spil[hvid][k] = (sort, resultat, "H")
            if sort <= antal:
                spil[sort][k] = (hvid, MODRESULTAT[resultat], "S")
    return spil


# ---- the printer ----

def _midlertidig_mappe():
    """A folder of its own, removed when the scenario ends."""
    mappe = tempfile.mkdtemp(prefix="falsk-sti-")
    atexit.register(shutil.rmtree, mappe, True)
    return mappe


def med_falsk_sti(program):
    """The program started with PATH set to FALSK_STI when a scenario gives
    one (tmux hands its own PATH to what it starts, whatever -e says)."""
    sti = os.path.join(_midlertidig_mappe(), "ratingberegning")
    with open(sti, "w") as f:
        f.write(f'#!/bin/sh\nPATH="${{FALSK_STI:-$PATH}}" exec "{os.path.abspath(program)}" "$@"\n')
    os.chmod(sti, 0o755)
    return sti


def falsk_sti(scripts=None):
    """A folder for FALSK_STI: shell scripts by name (e.g. a spooler's lpstat
    and lp) and the few programs the harness's wrapper needs, nothing else."""
    mappe = _midlertidig_mappe()
    for navn, krop in (scripts or {}).items():
        sti = os.path.join(mappe, navn)
        with open(sti, "w") as f:
            f.write("#!/bin/sh\n" + krop + "\n")
        os.chmod(sti, 0o755)
    for program in ("stty", "mv", "sleep", "cat"):
        os.symlink(f"/bin/{program}", os.path.join(mappe, program))
    return mappe
