"""Terminals without colours (TERM=vt220, vt100): the chosen menu item and
the active field of a form stand out in reverse video, and nothing else
does; on a colour terminal the colours alone show them."""

from harness import Scenarie, med, til_hovedmenu
import skaermbillede as sb

# the main menu's items run across its window, 43 cells from column 19
MENUBREDDE = 43


def _omvendte_raekker(t):
    """Each row holding reverse video cells: (row, first column, count)."""
    ud = []
    for y, raekke in enumerate(t.celler(), start=1):
        xs = [x for x, c in enumerate(raekke, start=1) if c.omvendt]
        if xs:
            ud.append((y, xs[0], len(xs)))
    return ud


def _menupunkt(nummer):
    return (sb.HOVEDMENU_Y + nummer - 1, sb.HOVEDMENU_X, MENUBREDDE)


def _fremhaevet_uden_farver(t):
    til_hovedmenu(t)
    assert _omvendte_raekker(t) == [_menupunkt(1)], _omvendte_raekker(t)
    t.tast("Down")
    t.vent_til(lambda s: _omvendte_raekker(t) == [_menupunkt(2)], 2.0, "item 2 in reverse video")
    t.tast("Enter")
    t.vent_paa("Find forventet score for to spilleres ratingtal")
    t.vent_til(lambda s: t.markoer()[2], 2.0, "the form's cursor")
    t.rolig()
    x, y, _ = t.markoer()
    assert _omvendte_raekker(t) == [(y, x, 4)], f"the first rating field, 4 cells at the cursor: {_omvendte_raekker(t)}"
    t.skriv("1800")
    t.tast("Enter")
    t.vent_til(lambda s: t.markoer()[0] > x, 2.0, "the second field")
    t.rolig()
    x2, _, _ = t.markoer()
    assert _omvendte_raekker(t) == [(y, x2, 4)], f"only the second field now: {_omvendte_raekker(t)}"


@med(term="vt220")
def test_vt220(t):
    _fremhaevet_uden_farver(t)


@med(term="vt100")
def test_vt100(t):
    _fremhaevet_uden_farver(t)


def test_farveterminal(t):
    til_hovedmenu(t)
    assert sb.markeret_punkt(t) == 1
    assert _omvendte_raekker(t) == [], "colours alone show the chosen item"


Scenarie(test_vt220, test_vt100, test_farveterminal).koer()
