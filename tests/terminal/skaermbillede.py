"""What the program's fixed screen looks like, for the scenarios to compare with."""

import datetime

RAMME = (14, 1)        # yellow on blue: frame, its texts, the header
ARBEJDSFELT = (3, 3)   # the cleared work area
BESKED = (0, 2)        # the message line
MENU_VALGT = (15, 1)   # the highlighted menu item
MENU_OEVRIGE = (5, 2)  # the other items and the menu's frame

HOVEDMENU_PUNKTER = [
    " 1 Start/hent/slet gruppe",
    " 2 Find forventet score for 2 spillere",
    " 3 Vis beskrivelse af systemet",
    " 4 Afslut ratingberegning",
]
# where the main menu's items start (column) and its first item's row
HOVEDMENU_X = 19
HOVEDMENU_Y = 6


def _saet(linje, x, tekst):
    return linje[: x - 1] + tekst + linje[x - 1 + len(tekst):]


def forventet_ramme():
    """Rows 1..4 and 22..25 of the frame (the header's date and time left blank)."""
    blank = "║" + " " * 78 + "║"
    skille = "╠" + "═" * 78 + "╣"
    bund = "╚" + "═" * 78 + "╝"
    for x, tekst in ((5, " F1=Hjælp "), (19, " ESC=Afbryd "), (50, " Version 28. juni 1993 ")):
        bund = _saet(bund, x, tekst)
    return {
        1: "╔" + "═" * 78 + "╗",
        2: _saet(blank, 23, "Kvadratforbundet - Ratingberegning"),
        3: blank,
        4: skille,
        22: skille,
        23: blank,
        24: blank,
        25: bund,
    }


def uden_ur(linje, y):
    """The row with the date (row 2) or time (row 3) blanked out."""
    return _saet(linje, 69, " " * 10) if y in (2, 3) else linje


def dato_tekst(tid):
    return f"{tid.day:2d}.{tid.month:02d}.{tid.year:04d}"


def klokke_tekst(tid):
    return f"{tid.hour}:{tid.minute:02d}:{tid.second:02d}"


def tid_paa_skaermen(skaerm):
    """The header's date and time as a datetime."""
    dato = skaerm[1][68:78].strip()
    klokke = skaerm[2][68:76].strip()
    return datetime.datetime.strptime(f"{dato} {klokke}", "%d.%m.%Y %H:%M:%S")


def markeret_punkt(t, punkter=4):
    """The highlighted item of the main menu (None when none is)."""
    celler = t.celler()
    for i in range(punkter):
        if celler[HOVEDMENU_Y - 1 + i][HOVEDMENU_X].farver == MENU_VALGT:
            return i + 1
    return None


def uden_ur_celler(celler):
    """Every cell of the 80 x 25 screen as (character, fg, bg), the header's
    date and time left out, for comparing two screens."""
    return [[(c.tegn, c.fg, c.bg) for x, c in enumerate(raekke[:80]) if not (y in (1, 2) and 68 <= x < 78)]
            for y, raekke in enumerate(celler[:25])]
