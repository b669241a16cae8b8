"""Drives the real program in a real terminal: a private tmux server.

A scenario starts the program in a pane of exactly 80 x 25 with a UTF-8
locale, in a fresh temporary working directory, types keys, waits for texts,
reads the screen (characters and colours) and the exit status, and always
removes the tmux server and the directory again:

    from harness import Scenarie, til_hovedmenu

    def test_esc(t):                              # t is a started Terminal
        til_hovedmenu(t)                          # past the preface help page
        t.tast("ESC")                             # keys by name, see TASTER
        t.vent_paa("Afbrudt - tryk på en vilkårlig tast")
        assert t.celle(4, 24).farver == (0, 2)   # black on green
        t.tast("x")
        assert t.slutstatus() == 0

    Scenarie(test_esc).koer()                     # takes the program from argv[1]

A scenario that needs another terminal marks itself, e.g. @med(bredde=60,
hoejde=20), @med(lokalitet="da_DK.UTF-8") or @med(program=proevebaenk); Overspring("why") skips a check
that cannot run yet.

Positions are column x and row y counted from 1, as on the program's screen.
Colours are the 16 PC colour numbers (0 black, 1 blue, 2 green, 3 cyan,
5 magenta, 7 light grey, 8 dark grey, 14 yellow, 15 white, ...).

The program runs under a small shell wrapper that, after the program has
ended, records its exit status (128 + N after signal N) and the terminal's
settings as `stty -a` shows them, so a scenario can check that the terminal
was restored.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

BREDDE = 80
HOEJDE = 25

# Friendly key names and what tmux calls them; anything else is sent as a
# tmux key name (e.g. "C-a") and single characters as literal text.
TASTER = {
    "ESC": "Escape", "Esc": "Escape", "Enter": "Enter", "Tab": "Tab",
    "Shift-Tab": "BTab", "Backspace": "BSpace", "Space": "Space",
    "Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right",
    "Home": "Home", "End": "End", "PgUp": "PPage", "PgDn": "NPage",
    "Ins": "IC", "Del": "DC",
    **{f"F{n}": f"F{n}" for n in range(1, 13)},
}

# The program's own lone ESC waits a few tens of milliseconds for the rest
# of an escape sequence; a key sent sooner would be read as part of it.
ESC_PAUSE = 0.1

# curses colour numbers (as tmux reports them) to PC colour numbers.
_CURSES_TIL_PC = [0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15]


class Celle:
    """One screen cell: its character and its colours as PC colour numbers
    (None where the terminal's default colour is used), bold and reverse
    video."""

    def __init__(self, tegn, fg, bg, fed=False, omvendt=False):
        self.tegn, self.fg, self.bg, self.fed, self.omvendt = tegn, fg, bg, fed, omvendt

    @property
    def farver(self):
        return (self.fg, self.bg)

    def __repr__(self):
        return f"Celle({self.tegn!r}, fg={self.fg}, bg={self.bg})"


class Terminal:
    """The program in a private tmux server. Use as a context manager, or
    call start() and luk(); luk() is safe to call more than once."""

    def __init__(self, program, *, argumenter=(), bredde=BREDDE, hoejde=HOEJDE, miljoe=None,
                 lokalitet="C.UTF-8", term=None, filer=None):
        self.program = os.path.abspath(program)
        self.argumenter = list(argumenter)
        self.bredde, self.hoejde = bredde, hoejde
        self.miljoe = dict(miljoe or {})
        self.lokalitet = lokalitet
        self.term = term or _bedste_term()
        self.filer = dict(filer or {})  # name -> bytes, put in the working directory
        self.sokkel = None  # the private tmux server's socket, in the temporary directory
        self.tmp = None
        self.mappe = None  # the program's working directory
        self._kontrol = None
        self._startet = False

    # ---- life ----

    def start(self):
        self.tmp = tempfile.mkdtemp(prefix="rb-terminal-")
        self.mappe = os.path.join(self.tmp, "arbejde")
        self._kontrol = os.path.join(self.tmp, "kontrol")
        self.sokkel = os.path.join(self._kontrol, "tmux.sok")
        os.mkdir(self.mappe)
        os.mkdir(self._kontrol)
        for navn, indhold in self.filer.items():
            with open(os.path.join(self.mappe, navn), "wb") as f:
                f.write(indhold)
        konfig = os.path.join(self._kontrol, "tmux.conf")
        with open(konfig, "w") as f:
            f.write(f'set -g default-terminal "{self.term}"\n'
                    "set -g status off\n"
                    "set -g remain-on-exit on\n"
                    "set -g history-limit 0\n")
        indpakning = os.path.join(self._kontrol, "koer.sh")
        with open(indpakning, "w") as f:
            # runs the program, then records how it ended and the tty settings
            f.write('#!/bin/sh\n'
                    'program=$1 kontrol=$3\n'
                    'cd "$2" || exit 99\n'
                    'shift 3\n'
                    '"$program" "$@"\n'
                    'status=$?\n'
                    'stty -a > "$kontrol/stty" 2>&1\n'
                    'echo "$status" > "$kontrol/status.tmp" && mv "$kontrol/status.tmp" "$kontrol/status"\n'
                    'exec sleep 3600\n')
        os.chmod(indpakning, 0o755)
        # the rating list lives in the scenario's own folder, never the user's
        self.ratingliste = os.path.join(self._kontrol, "ratingliste.db")
        miljoe = {"LANG": self.lokalitet, "LC_ALL": self.lokalitet, "RATING_LISTE": self.ratingliste,
                  **self.miljoe}
        argumenter = ["new-session", "-d", "-s", "prog", "-x", str(self.bredde), "-y", str(self.hoejde)]
        for navn, vaerdi in miljoe.items():
            argumenter += ["-e", f"{navn}={vaerdi}"]
        argumenter += [indpakning, self.program, self.mappe, self._kontrol, *self.argumenter]
        self._tmux(*argumenter, konfig=konfig)
        self._startet = True
        return self

    def luk(self):
        if self._startet:
            subprocess.run(["tmux", "-S", self.sokkel, "kill-server"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self._startet = False
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None

    def __enter__(self):
        return self.start()

    def __exit__(self, *_):
        self.luk()

    # ---- keys ----

    def tast(self, *taster):
        """Sends keys by name ("F1", "ESC", "PgUp", "Shift-Tab", "Enter", ...)
        or single characters ("Å", "1"); see TASTER."""
        for tast in taster:
            if tast in TASTER:
                self._tmux("send-keys", "-t", "prog", TASTER[tast])
                if TASTER[tast] == "Escape":
                    time.sleep(ESC_PAUSE)
            elif len(tast) == 1:
                self._tmux("send-keys", "-t", "prog", "-l", "--", tast)
            else:
                self._tmux("send-keys", "-t", "prog", tast)

    def send_bytes(self, data):
        """Sends raw bytes, as a terminal sends a key it has a sequence for."""
        self._tmux("send-keys", "-t", "prog", "-H", *(f"{b:02x}" for b in data))

    def skriv(self, tekst):
        """Types a text literally (UTF-8 letters included)."""
        self._tmux("send-keys", "-t", "prog", "-l", "--", tekst)

    # ---- the screen ----

    def skaerm(self):
        """The screen as a list of rows (index 0 = row 1), each exactly as
        wide as the terminal."""
        ud = self._tmux("capture-pane", "-p", "-N", "-t", "prog")
        linjer = ud.split("\n")[: self.hoejde]
        linjer += [""] * (self.hoejde - len(linjer))
        return [l.ljust(self.bredde)[: self.bredde] for l in linjer]

    def linje(self, y):
        return self.skaerm()[y - 1]

    def tekst(self, x, y, laengde):
        """The text of `laengde` cells from (x, y)."""
        return self.linje(y)[x - 1 : x - 1 + laengde]

    def celler(self):
        """Every cell with its colours: celler()[y - 1][x - 1]."""
        ud = self._tmux("capture-pane", "-p", "-e", "-N", "-t", "prog")
        # tmux carries the colours over from one row to the next
        raekker, tilstand = [], (None, None, False, False)
        for linje in ud.split("\n")[: self.hoejde]:
            raekke, tilstand = _celler_i_linje(linje, self.bredde, tilstand)
            raekker.append(raekke)
        while len(raekker) < self.hoejde:
            raekker.append([Celle(" ", None, None) for _ in range(self.bredde)])
        return raekker

    def celle(self, x, y):
        return self.celler()[y - 1][x - 1]

    def tael_udskrift(self):
        """Starts counting the bytes the program writes to the terminal;
        returns a function that gives the number written since."""
        sti = os.path.join(self._kontrol, "udskrift")
        open(sti, "wb").close()
        self._tmux("pipe-pane", "-t", "prog", f"cat >> '{sti}'")
        time.sleep(0.1)  # the pipe is open before anything is counted
        start = os.path.getsize(sti)
        return lambda: os.path.getsize(sti) - start

    def markoer(self):
        """The cursor: (x, y, visible)."""
        x, y, synlig = self._tmux("display-message", "-p", "-t", "prog",
                                  "#{cursor_x} #{cursor_y} #{cursor_flag}").split()
        return int(x) + 1, int(y) + 1, synlig == "1"

    def vent_paa(self, tekst, frist=5.0, *, y=None):
        """Waits until the text shows (on row y, when given); returns the screen."""
        return self.vent_til(lambda s: any(tekst in l for l in (s if y is None else [s[y - 1]])),
                             frist, f"the text {tekst!r}")

    def vent_til(self, betingelse, frist=5.0, hvad="the condition"):
        """Waits until betingelse(screen) holds; returns the screen."""
        slut = time.monotonic() + frist
        while True:
            s = self.skaerm()
            if betingelse(s):
                return s
            if time.monotonic() > slut:
                raise AssertionError(f"waited {frist} s for {hvad}; the screen:\n" + "\n".join(s))
            time.sleep(0.05)

    def rolig(self, frist=5.0, ro=0.15):
        """Waits until the screen has stood still for `ro` seconds (the
        program writes a screen in several pieces); returns it."""
        slut = time.monotonic() + frist
        forrige = self.skaerm()
        while True:
            time.sleep(ro)
            s = self.skaerm()
            if s == forrige or time.monotonic() > slut:
                return s
            forrige = s

    # ---- the process ----

    def pid(self, frist=5.0):
        """The program's process id (the child of the wrapper shell)."""
        skal = self._tmux("display-message", "-p", "-t", "prog", "#{pane_pid}").strip()
        slut = time.monotonic() + frist
        while True:
            try:
                with open(f"/proc/{skal}/task/{skal}/children") as f:
                    boern = f.read().split()
                if boern:
                    return int(boern[0])
            except OSError:
                pass
            if time.monotonic() > slut:
                raise AssertionError("the program's process was not found")
            time.sleep(0.02)

    def cpu_sekunder(self, pid=None):
        """CPU time used so far by the program: the scheduler's count in
        nanoseconds where the system keeps it, else user plus system time
        in clock ticks."""
        pid = pid or self.pid()
        try:
            with open(f"/proc/{pid}/schedstat") as f:
                return int(f.read().split()[0]) / 1e9
        except (OSError, ValueError, IndexError):
            with open(f"/proc/{pid}/stat") as f:
                felter = f.read().rsplit(")", 1)[1].split()
            return (int(felter[11]) + int(felter[12])) / os.sysconf("SC_CLK_TCK")

    def signal(self, signalnummer):
        os.kill(self.pid(), signalnummer)

    def slutstatus(self, frist=5.0):
        """Waits for the program to end; its exit status (128 + N after
        signal N)."""
        sti = os.path.join(self._kontrol, "status")
        slut = time.monotonic() + frist
        while not os.path.exists(sti):
            if time.monotonic() > slut:
                raise AssertionError(f"the program did not end within {frist} s; the screen:\n"
                                     + "\n".join(self.skaerm()))
            time.sleep(0.05)
        with open(sti) as f:
            return int(f.read().strip())

    def stty_efter(self):
        """`stty -a` of the terminal after the program ended."""
        self.slutstatus()
        with open(os.path.join(self._kontrol, "stty")) as f:
            return f.read()

    def terminal_gendannet(self):
        """True when, after the end, the terminal is back in its ordinary
        state: line editing and echo on, the normal screen and a visible
        cursor."""
        flag = self.stty_efter().split()
        tilstand = self._tmux("display-message", "-p", "-t", "prog",
                              "#{alternate_on} #{cursor_flag} #{keypad_flag}").split()
        return "icanon" in flag and "echo" in flag and tilstand == ["0", "1", "0"]

    def stoerrelse(self, bredde, hoejde):
        """Resizes the terminal."""
        self._tmux("resize-window", "-t", "prog", "-x", str(bredde), "-y", str(hoejde))
        self.bredde, self.hoejde = bredde, hoejde

    # ---- inside ----

    def _tmux(self, *argumenter, konfig=None):
        kommando = ["tmux", "-S", self.sokkel]
        if konfig:
            kommando += ["-f", konfig]
        r = subprocess.run(kommando + list(argumenter), capture_output=True, text=True,
                           encoding="utf-8", errors="replace")
        if r.returncode != 0:
            raise RuntimeError(f"tmux {' '.join(argumenter)}: {r.stderr.strip()}")
        return r.stdout


def _bedste_term():
    for term in ("tmux-256color", "screen-256color", "xterm-256color"):
        if subprocess.run(["infocmp", term], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return term
    return "screen"


_SGR = re.compile(r"\x1b\[([0-9;:]*)m")
_ANDEN_ESC = re.compile(r"\x1b[^\[]|\x1b\[[0-9;?]*[A-Za-ln-z]")


def _pc_farve(curses):
    return _CURSES_TIL_PC[curses] if 0 <= curses < 16 else curses


def _celler_i_linje(linje, bredde, tilstand):
    celler = []
    pos = 0
    linje = _ANDEN_ESC.sub("", linje)
    while pos < len(linje):
        m = _SGR.match(linje, pos)
        if m:
            tilstand = _anvend_sgr(m.group(1), *tilstand)
            pos = m.end()
            continue
        celler.append(Celle(linje[pos], *tilstand))
        pos += 1
    while len(celler) < bredde:
        celler.append(Celle(" ", *tilstand))
    return celler[:bredde], tilstand


def _anvend_sgr(parametre, fg, bg, fed, omvendt):
    tal = [int(p) if p else 0 for p in re.split("[;:]", parametre)] if parametre else [0]
    i = 0
    while i < len(tal):
        p = tal[i]
        if p == 0:
            fg = bg = None
            fed = omvendt = False
        elif p == 1:
            fed = True
        elif p == 22:
            fed = False
        elif p == 7:
            omvendt = True
        elif p == 27:
            omvendt = False
        elif 30 <= p <= 37:
            fg = _pc_farve(p - 30)
        elif 90 <= p <= 97:
            fg = _pc_farve(p - 90 + 8)
        elif 40 <= p <= 47:
            bg = _pc_farve(p - 40)
        elif 100 <= p <= 107:
            bg = _pc_farve(p - 100 + 8)
        elif p == 39:
            fg = None
        elif p == 49:
            bg = None
        elif p in (38, 48) and i + 2 < len(tal) and tal[i + 1] == 5:
            farve = _pc_farve(tal[i + 2])
            fg, bg = (farve, bg) if p == 38 else (fg, farve)
            i += 2
        i += 1
    return fg, bg, fed, omvendt


def med(**terminal_valg):
    """Gives one scenario function its own Terminal settings, e.g.
    @med(bredde=60, hoejde=20) or @med(lokalitet="da_DK.UTF-8")."""
    def dekorer(funktion):
        funktion.terminal_valg = terminal_valg
        return funktion
    return dekorer


# ---- this program's start ----

HOVEDMENU_TITEL = "U d v æ l g"
HJAELP_TITEL = "Hjælp / beskrivelse"


def til_hovedmenu(t, frist=5.0):
    """Waits for the main menu; the preface help page shown at start-up is
    left with ESC first when it is there."""
    s = t.vent_til(lambda s: any(HOVEDMENU_TITEL in l or HJAELP_TITEL in l for l in s), frist,
                   "the main menu or the preface")
    if any(HJAELP_TITEL in l for l in t.rolig()):
        t.tast("ESC")
        t.vent_til(lambda s: not any(HJAELP_TITEL in l for l in s) and any(HOVEDMENU_TITEL in l for l in s),
                   frist, "the main menu after the preface")
    return t.rolig()


def lyt_efter_klokken(t):
    """Has the terminal note every bell the program rings; returns a test
    ringet(frist) of whether it has rung since the last test, which looks at
    least once and waits up to frist seconds for a bell."""
    sti = os.path.join(t.tmp, "klokke")
    t._tmux("set-hook", "-g", "alert-bell", f'run-shell "echo >> {sti}"')

    def ringet(frist=1.0):
        slut = time.monotonic() + frist
        while True:
            if os.path.exists(sti):
                os.remove(sti)
                return True
            if time.monotonic() >= slut:
                return False
            time.sleep(0.05)
    return ringet


class Overspring(Exception):
    """Raised by a scenario for a check that cannot run yet."""


def maaling(tekst):
    """Prints a measurement and keeps it for the end of `make test` (the
    file named by RB_MAALINGER, which the build sets for the scenarios)."""
    linje = f"MEASURE {tekst}"
    print(linje)
    if os.environ.get("RB_MAALINGER"):
        with open(os.environ["RB_MAALINGER"], "a") as f:
            f.write(linje + "\n")


def proevebaenk(program):
    """The terminal services' test bench built beside the program."""
    return os.path.join(os.path.dirname(os.path.abspath(program)), "tests", "tui_proeve")


class Scenarie:
    """Runs scenario functions against the program named in sys.argv[1]
    (or, with program=, the program that function of it names): each
    function gets a freshly started Terminal, and the terminal is always
    removed again. Exit status 0 when every function passed."""

    def __init__(self, *funktioner, program=None, **terminal_valg):
        self.funktioner = funktioner
        self.program = program
        self.valg = terminal_valg

    def koer(self):
        if len(sys.argv) < 2:
            print(f"usage: {sys.argv[0]} <program>", file=sys.stderr)
            sys.exit(2)
        program = self.program(sys.argv[1]) if self.program else sys.argv[1]
        fejl = 0
        for funktion in self.funktioner:
            navn = funktion.__name__
            start = time.monotonic()
            valg = {**self.valg, **getattr(funktion, "terminal_valg", {})}
            egen = valg.pop("program", None)  # @med(program=...): a test bench named from the program
            try:
                with Terminal(egen(sys.argv[1]) if egen else program, **valg) as t:
                    funktion(t)
                print(f"PASS {navn} ({time.monotonic() - start:.1f} s)")
            except Overspring as grund:
                print(f"SKIP {navn}: {grund}")
            except Exception:
                fejl += 1
                print(f"FAIL {navn}")
                traceback.print_exc()
        sys.exit(1 if fejl else 0)
