"""SIGTERM and SIGHUP end the program with the terminal restored; a key
typed while the program waits is answered at once."""

import signal

from harness import Scenarie, til_hovedmenu


def test_sigterm(t):
    til_hovedmenu(t)
    t.signal(signal.SIGTERM)
    assert t.slutstatus() == 128 + signal.SIGTERM
    assert t.terminal_gendannet(), t.stty_efter()


def test_sighup(t):
    til_hovedmenu(t)
    t.signal(signal.SIGHUP)
    assert t.slutstatus() == 128 + signal.SIGHUP
    assert t.terminal_gendannet(), t.stty_efter()


Scenarie(test_sigterm, test_sighup).koer()
