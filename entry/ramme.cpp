/*
 * Paints the fixed frame and, apart from it, the parts that change. Tegn_Ramme hands Vis_Hoved to
 * the keyboard wait, so the header is refreshed while the program waits for a key. The other
 * functions write or clear inside the frame, with colours read from Farveopsaetning at each call.
 */
#include "entry/ramme.h"

#include <string>

#include "entry/farver.h"
#include "group/gruppe.h"
#include "group/tekst.h"
#include "tui/skaerm.h"

namespace {

constexpr char Dobbelt_Vandret = '\xCD';  // ═

void I_Rammefarve(int x, int y, std::string_view tekst)
{
    const Farvepar f = Farveopsaetning.Farve_Ramme;
    Skriv_Tekst(x, y, f.fg, f.bg, tekst);
}

}  // namespace

void Tegn_Ramme()
{
    const Farvepar f = Farveopsaetning.Farve_Ramme;
    Ryd_Skaerm();
    Tegn_Boks(1, 1, 80, 25, f.fg, f.bg, 2);
    I_Rammefarve(5, 25, " F1=Hjælp "_cp);
    I_Rammefarve(19, 25, " ESC=Afbryd "_cp);
    I_Rammefarve(50, 25, " Version 28. juni 1993 "_cp);
    for (const int y : {4, 22}) {
        I_Rammefarve(1, y, "╠"_cp);
        I_Rammefarve(80, y, "╣"_cp);
        // 78 characters fill columns 2 to 79, between the junctions in columns 1 and 80.
        I_Rammefarve(2, y, Gentag_Tegn(78, Dobbelt_Vandret));
    }
    Skriv_Centreret(2, f.fg, f.bg, "Kvadratforbundet - Ratingberegning"_cp);
    Ryd_Felter();
    Saet_Ventekrog(Vis_Hoved);
}

void Vis_Hoved()
{
    // Padding to a fixed width wipes what is left of a longer name shown before.
    I_Rammefarve(3, 2, Fyld(Gruppe.Gruppenavn.tekst(), 8));
    I_Rammefarve(69, 2, Dato_Tekst());
    I_Rammefarve(3, 3, Fyld(Gruppe.Turneringsnavn.tekst(), 36));
    I_Rammefarve(69, 3, Fyld(Klokke_Tekst(), 8));
}

void Ryd_Felter()
{
    const Farvepar arbejde = Farveopsaetning.Farve_Arbejdsfelt;
    const Farvepar besked = Farveopsaetning.Farve_Besked;
    // Both boxes miss the frame and the separator on row 22, so neither needs redrawing.
    Tegn_Boks(3, 5, 78, 21, arbejde.fg, arbejde.bg, 0);
    Tegn_Boks(3, 23, 78, 24, besked.fg, besked.bg, 0);
}

void Skriv_Arbejdstekst(int x, int y, std::string_view tekst)
{
    Skriv_Tekst(x, y, Farveopsaetning.Farve_Tekst.fg, Farveopsaetning.Farve_Tekst.bg, tekst);
}

void Skriv_Arbejdstekster(std::span<const Arbejdstekst> tekster)
{
    for (const Arbejdstekst& t : tekster) Skriv_Arbejdstekst(t.x, t.y, t.tekst);
}
