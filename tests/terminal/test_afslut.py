"""The ways out of the main menu: ESC shows message 1 and then ends with
exit status 0; item 4 ends with 0; the terminal is restored."""

from harness import Scenarie, til_hovedmenu
import skaermbillede as sb


def test_esc_viser_meddelelse_1(t):
    til_hovedmenu(t)
    t.tast("ESC")
    skaerm = t.vent_paa("Afbrudt - tryk på en vilkårlig tast", y=24)
    assert skaerm[23][3:].startswith("Afbrudt - tryk på en vilkårlig tast")
    assert t.celle(4, 24).farver == sb.BESKED
    t.tast("x")
    assert t.slutstatus() == 0
    assert t.terminal_gendannet()


def test_punkt_4(t):
    til_hovedmenu(t)
    t.tast("4")
    assert t.slutstatus() == 0
    assert t.terminal_gendannet()


def test_punkt_4_med_piletaster(t):
    til_hovedmenu(t)
    t.tast("Down", "Down", "Down", "Enter")
    assert t.slutstatus() == 0


Scenarie(test_esc_viser_meddelelse_1, test_punkt_4, test_punkt_4_med_piletaster).koer()
