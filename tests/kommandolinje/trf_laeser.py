"""A reading of the FIDE Tournament Report File (TRF16) of its own, column by
column as the format lays them out, for the tests of --trf. It
knows nothing of the program: it checks that every column holds what the
format allows there and returns the fields, and it sums each player's rounds
as a tie-break tool does."""

import re

# result code -> points, as tie-break tools count them
POINT = {"1": 1.0, "=": 0.5, "0": 0.0, "+": 1.0, "-": 0.0, "W": 1.0, "D": 0.5, "L": 0.0,
         "F": 1.0, "H": 0.5, "U": 1.0, "Z": 0.0}
UDEN_PARTI = set("FHUZ")  # byes and absences: opponent 0000, colour -
IKKE_SPILLET = " "  # a game paired and not yet played: an opponent, the result blank


class Trf_Fejl(AssertionError):
    pass


def _felt(linje, fra, til):
    """Columns fra..til counted from 1, blanks included."""
    return linje[fra - 1:til].ljust(til - fra + 1)


def _blank(linje, nr, *kolonner):
    for k in kolonner:
        if _felt(linje, k, k) != " ":
            raise Trf_Fejl(f"line {nr}: column {k} must be blank: {linje!r}")


def _hoejrestillet_tal(tekst, nr, hvad, tom_tilladt=False):
    if not tekst.strip():
        if tom_tilladt:
            return None
        raise Trf_Fejl(f"line {nr}: {hvad} is empty")
    if not re.fullmatch(r" *\d+", tekst):
        raise Trf_Fejl(f"line {nr}: {hvad} {tekst!r} is not a right-aligned number")
    return int(tekst)


def _runde(linje, nr, r):
    start = 92 + 10 * (r - 1)
    felt = _felt(linje, start, start + 9)
    if not felt.strip():
        return None
    _blank(linje, nr, start + 4, start + 6, start + 8, start + 9)
    modstander = _felt(linje, start, start + 3)
    farve = _felt(linje, start + 5, start + 5)
    kode = _felt(linje, start + 7, start + 7)
    if kode not in POINT and kode != IKKE_SPILLET:
        raise Trf_Fejl(f"line {nr}: round {r}: unknown result {kode!r}")
    if farve not in "wb-":
        raise Trf_Fejl(f"line {nr}: round {r}: unknown colour {farve!r}")
    if kode in UDEN_PARTI:
        if modstander != "0000" or farve != "-":
            raise Trf_Fejl(f"line {nr}: round {r}: a bye or absence has opponent 0000 and colour -: {felt!r}")
        return (0, farve, kode)
    tal = _hoejrestillet_tal(modstander, nr, f"round {r} opponent")
    if kode == IKKE_SPILLET and tal == 0:
        raise Trf_Fejl(f"line {nr}: round {r}: a blank result without an opponent: {felt!r}")
    return (tal, farve, kode)


def spillerpost(linje, nr, runder):
    """The fields of a 001 line."""
    if _felt(linje, 1, 3) != "001":
        raise Trf_Fejl(f"line {nr}: not a player record")
    _blank(linje, nr, 4, 9, 14, 48, 53, 57, 69, 80, 85, 90, 91)
    koen = _felt(linje, 10, 10)
    if koen not in " mw":
        raise Trf_Fejl(f"line {nr}: sex {koen!r}")
    navn = _felt(linje, 15, 47)
    if navn.strip(" ") and navn != navn.lstrip(" "):
        raise Trf_Fejl(f"line {nr}: the name is left-aligned")
    dato = _felt(linje, 70, 79)
    if dato.strip() and not re.fullmatch(r"\d{4}/\d\d/\d\d", dato):
        raise Trf_Fejl(f"line {nr}: birth date {dato!r}")
    point = _felt(linje, 81, 84)
    if not re.fullmatch(r" *\d+\.\d", point):
        raise Trf_Fejl(f"line {nr}: points {point!r} are not a number with one decimal")
    if len(linje) > 91 + 10 * runder:
        raise Trf_Fejl(f"line {nr}: more rounds than XXR {runder}")
    post = {
        "nummer": _hoejrestillet_tal(_felt(linje, 5, 8), nr, "start number"),
        "koen": koen.strip(),
        "titel": _felt(linje, 11, 13).strip(),
        "navn": navn.rstrip(" "),
        "rating": _hoejrestillet_tal(_felt(linje, 49, 52), nr, "rating", tom_tilladt=True),
        "foederation": _felt(linje, 54, 56).strip(),
        "fide_nummer": _felt(linje, 58, 68).strip(),
        "foedselsdato": dato.strip(),
        "point": float(point),
        "placering": _hoejrestillet_tal(_felt(linje, 86, 89), nr, "rank"),
        "runder": [_runde(linje, nr, r) for r in range(1, runder + 1)],
    }
    post["sum"] = sum(POINT.get(r[2], 0.0) for r in post["runder"] if r)
    return post


def laes(tekst):
    """A whole file: {"poster": {code: value}, "spillere": [001 fields]}."""
    if "\r" in tekst:
        raise Trf_Fejl("LF line ends only")
    linjer = tekst.split("\n")
    if linjer[-1] != "":
        raise Trf_Fejl("the last line ends with LF too")
    poster, spillere = {}, []
    for nr, linje in enumerate(linjer[:-1], 1):
        if linje != linje.rstrip(" "):
            raise Trf_Fejl(f"line {nr}: blanks at the end")
        kode = linje[:3]
        if kode == "001":
            spillere.append(linje)
            continue
        if len(linje) > 3 and linje[3] != " ":
            raise Trf_Fejl(f"line {nr}: a blank follows the record code")
        poster[kode] = linje[4:]
    runder = int(poster.get("XXR", "0"))
    return {"poster": poster,
            "spillere": [spillerpost(l, nr, runder) for nr, l in enumerate(spillere, 1)]}
