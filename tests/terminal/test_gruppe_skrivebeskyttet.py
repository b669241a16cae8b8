"""A group file the director may read but not write: choosing it ends the
program with run-time error 5, and nothing on disk changes. Root may write
any file, so under root the program runs as the user nobody."""

import atexit
import os
import shutil
import tempfile

from harness import Scenarie
import gruppeveje as gv


def uden_root(program):
    """The program itself, or under root a wrapper that starts it as nobody."""
    if os.geteuid() != 0:
        return program
    mappe = tempfile.mkdtemp(prefix="rb-bruger-")
    atexit.register(shutil.rmtree, mappe, True)
    os.chmod(mappe, 0o755)
    sti = os.path.join(mappe, "som_nobody.sh")
    with open(sti, "w") as f:
        f.write('#!/bin/sh\n'
                f'exec setpriv --reuid=65534 --regid=65534 --clear-groups -- "{os.path.abspath(program)}" "$@"\n')
    os.chmod(sti, 0o755)
    return sti


def test_skrivebeskyttet_gruppefil(t):
    indhold = gv.gruppefil("A", "T", 2, 3, "N", [gv.ny_post(rating=1500) for _ in range(3)], "")
    sti = os.path.join(t.mappe, "LAAST.TUR")
    with open(sti, "wb") as f:
        f.write(indhold)
    os.chmod(sti, 0o444)
    gv.hent(t, "LAAST.TUR")
    gv.vent_paa(t, "Runtime error 5")
    assert t.slutstatus() == 5
    assert gv.laes(t, "LAAST.TUR") == indhold and os.stat(sti).st_mode & 0o777 == 0o444
    assert gv.filer(t) == ["LAAST.TUR"]


Scenarie(test_skrivebeskyttet_gruppefil, program=uden_root).koer()
