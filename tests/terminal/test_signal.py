"""SIGTERM, SIGHUP, SIGINT and SIGQUIT sent from outside, and the signals of
a fault (SIGSEGV, SIGBUS, SIGFPE, SIGABRT), end the program by that signal
with the terminal restored (the keys Ctrl-C and Ctrl-\\ send no signal:
test_ctrl_c.py); a key typed while the program waits is answered at once;
after SIGTSTP (sent, or the key Ctrl-Z) and SIGCONT the program's screen is
back as it was and the program goes on.
(Under tmux's wrapper shell there is no job control, so the process is not
actually stopped; the terminal is given back and taken again all the same.)"""

import signal

from harness import Scenarie, til_hovedmenu
import skaermbillede as sb


def ender_med_terminalen_gendannet(t, signalnummer):
    til_hovedmenu(t)
    t.signal(signalnummer)
    assert t.slutstatus() == 128 + signalnummer
    assert t.terminal_gendannet(), t.stty_efter()


def ender_ved(signalnummer):
    def test(t):
        ender_med_terminalen_gendannet(t, signalnummer)
    test.__name__ = f"test_{signal.Signals(signalnummer).name.lower()}"
    return test


# sent from outside, then the signals of a fault
ENDER_VED = [ender_ved(s) for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT,
                                    signal.SIGSEGV, signal.SIGBUS, signal.SIGFPE, signal.SIGABRT)]


def stop_og_fortsaet(t, stop):
    til_hovedmenu(t)
    t.tast("Down")
    t.vent_til(lambda s: sb.markeret_punkt(t) == 2, 2.0, "item 2 highlighted")
    foer = sb.uden_ur_celler(t.celler())
    skrevet = t.tael_udskrift()
    stop()
    t.vent_til(lambda s: skrevet() > 1000, 3.0, "the screen painted anew")
    t.rolig()
    assert skrevet() < 10000, f"{skrevet()} bytes: the screen is painted once, not over and over"
    efter = sb.uden_ur_celler(t.celler())
    forskelle = [(x, y, foer[y][x], efter[y][x]) for y in range(len(foer)) for x in range(len(foer[y]))
                 if foer[y][x] != efter[y][x]]
    assert not forskelle, f"{len(forskelle)} cells differ, first {forskelle[:5]}:\n" + "\n".join(t.skaerm())
    tilstand = t._tmux("display-message", "-p", "-t", "prog", "#{alternate_on} #{cursor_flag}").split()
    assert tilstand == ["1", "0"], tilstand
    t.tast("Down")
    t.vent_til(lambda s: sb.markeret_punkt(t) == 3, 2.0, "the program goes on")


def test_stop_og_fortsaet(t):
    def stop():
        t.signal(signal.SIGTSTP)
        t.signal(signal.SIGCONT)
    stop_og_fortsaet(t, stop)


def test_ctrl_z(t):
    stop_og_fortsaet(t, lambda: t.send_bytes(b"\x1a"))


Scenarie(*ENDER_VED, test_stop_og_fortsaet, test_ctrl_z).koer()
