"""Counts the bytes the real program writes to its terminal, through tmux:
per idle second at the main menu, per character typed into a form field,
and per move in a menu. Prints the three figures against their goals and
ends with status 1 when one is missed.

    python3 tests/bench/bytes_pr_tast.py build/normal/ratingberegning

A key is sent just after the header's clock has turned, and what follows
it is counted until the screen is still, so the clock's own redraw never
falls into a key's count."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "terminal"))

from harness import Terminal, maaling, til_hovedmenu  # noqa: E402
import gruppeveje as gv  # noqa: E402

MAAL = {"idle second": 25, "character typed into a field": 20, "menu move": 110}
TOMGANG_SEKUNDER = 10


def _klokken(t):
    return t.linje(3)[68:76]


def _lige_efter_sekundskiftet(t):
    """Waits until the header's clock has just turned."""
    foer = _klokken(t)
    t.vent_til(lambda s: s[2][68:76] != foer, 2.0, "the clock to turn")
    time.sleep(0.05)  # its bytes have arrived


def _stille(skrevet, ro=0.15, frist=0.6):
    """Waits until nothing more has been written for `ro` seconds."""
    slut = time.monotonic() + frist
    forrige = skrevet()
    while time.monotonic() < slut:
        time.sleep(ro)
        if skrevet() == forrige:
            return forrige
        forrige = skrevet()
    return forrige


def _bytes_for_tast(t, skrevet, tast):
    """The bytes written for one key, counted within a second of its own."""
    for _ in range(5):
        _lige_efter_sekundskiftet(t)
        klokke = _klokken(t)
        foer = skrevet()
        t.tast(tast)
        antal = _stille(skrevet) - foer
        if _klokken(t) == klokke:
            return antal
    raise AssertionError(f"{tast!r}: no second without the clock's redraw")


def tomgang(t, skrevet):
    til_hovedmenu(t)
    _lige_efter_sekundskiftet(t)
    foer = skrevet()
    time.sleep(TOMGANG_SEKUNDER)
    return (skrevet() - foer) / TOMGANG_SEKUNDER


def menutrin(t, skrevet):
    til_hovedmenu(t)
    return [_bytes_for_tast(t, skrevet, tast) for tast in ("Down", "Down", "Down", "Up", "Up", "Up")]


def tegn_i_felt(t, skrevet):
    gv.navngiv(t, "BYTES")
    gv.vent_prompt(t, "turneringsnavn")
    return [_bytes_for_tast(t, skrevet, tegn) for tegn in "Århus Skak"]


def main():
    if len(sys.argv) < 2:
        print(f"usage: {sys.argv[0]} <program>", file=sys.stderr)
        return 2
    tal = {}
    with Terminal(sys.argv[1]) as t:
        skrevet = t.tael_udskrift()
        tal["idle second"] = tomgang(t, skrevet)
    with Terminal(sys.argv[1]) as t:
        skrevet = t.tael_udskrift()
        trin = menutrin(t, skrevet)
        tal["menu move"] = max(trin)
    with Terminal(sys.argv[1]) as t:
        skrevet = t.tael_udskrift()
        tegn = tegn_i_felt(t, skrevet)
        tal["character typed into a field"] = max(tegn)
    print(f"bytes written to the terminal (TERM={t.term}, through tmux):")
    forfejlet = []
    for hvad, maal in MAAL.items():
        detalje = {"idle second": f"mean of {TOMGANG_SEKUNDER} s at the main menu",
                   "menu move": "most of " + ", ".join(map(str, trin)),
                   "character typed into a field": "most of " + ", ".join(map(str, tegn))}[hvad]
        maaling(f"bytes per {hvad}: {tal[hvad]:.1f} (goal at most {maal}; {detalje})")
        if tal[hvad] > maal:
            forfejlet.append(hvad)
    if forfejlet:
        print("over the goal: " + ", ".join(forfejlet))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
