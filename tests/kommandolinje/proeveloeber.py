"""Runs the checks of a command-line test script one by one, so one that
fails does not hide the others: each prints ok or FAIL with its trace."""

import traceback


def koer_proever(proever, *argumenter):
    """Each check called with the arguments; the number that failed."""
    fejlede = 0
    for proeve in proever:
        try:
            proeve(*argumenter)
            print(f"ok   {proeve.__name__}")
        except Exception:
            fejlede += 1
            print(f"FAIL {proeve.__name__}")
            traceback.print_exc()
    return fejlede
