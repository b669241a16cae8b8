/*
 * Runs a search window as a loop: draw everything, read one key, act on it. An edit of the search
 * text fetches a new answer from the rating list and puts the choice back on the first row, while
 * movement keys only change the choice and the scroll position. All state lives in one Opslag,
 * local to the call. Search text and screen use code page 865 and the list uses UTF-8, so text is
 * converted on each crossing.
 */
#include "entry/ratingopslag.h"

#include <algorithm>
#include <string>

#include "entry/farver.h"
#include "group/gruppe.h"
#include "group/ratingliste_fold.h"
#include "group/tekst.h"
#include "help/hjaelp.h"
#include "tui/skaerm.h"
#include "tui/vindue.h"

namespace {

// The window over the work area: the search line, a heading, the rows of
// players and a line that counts them.
constexpr int Venstre = 3, Top = 5, Hoejre = 78, Bund = 21;
// With Top at 5 the search line is row 6, the heading row 7, the players rows 8 to 19 and the
// count row 20, just above the bottom frame on row 21.
constexpr int Soegelinje = Top + 1;
constexpr int Overskriftslinje = Top + 2;
constexpr int Foerste_Raekke = Top + 3;
constexpr int Antal_Raekker = 12;
constexpr int Taellelinje = Foerste_Raekke + Antal_Raekker;
constexpr int Tekstkolonne = Venstre + 1;
// 78 - 3 - 1 = 74 characters, columns 4 to 77, which leaves both side frames untouched.
constexpr std::size_t Bredde = Hoejre - Venstre - 1;
// The rows the director can move through; more are counted, not shown.
constexpr std::size_t Hentede = 100;
constexpr std::size_t Laengste_Soegning = 40;
constexpr std::string_view Emne = "Opslag";

// Both valgt and oeverst are indexes into svar.spillere, not screen rows. After a search or a move
// valgt lies within the 12 rows that start at oeverst; with no players both are 0.
struct Opslag {
    Ratingliste& liste;
    std::string soeg;  // code page 865, as typed
    Soegesvar svar;
    std::size_t valgt = 0;
    std::size_t oeverst = 0;
};

// A player of the list the group holds already (another entry than the
// one being edited), by the folded name.
bool I_Gruppen(const Listespiller& s)
{
    // The table's names are brought to UTF-8 before folding, so that both sides are compared in
    // the same form.
    const std::string navn = Foldet(s.navn);
    for (int i = 1; i <= Gruppe.Antal_Spillere; ++i)
        if (i != Gruppe.Spillernummer && Foldet(tegnsaet::Cp865_Til_Utf8(Gruppe.Spillertabel[i].Navn.tekst())) == navn)
            return true;
    return false;
}

Farvepar Valgt_Farve()
{
    const auto& m = Farveopsaetning.Farve_Menu;
    return {m[0], m[1]};
}

Farvepar Andre_Farve()
{
    const auto& m = Farveopsaetning.Farve_Menu;
    return {m[2], m[3]};
}

void Skriv(int y, Farvepar f, std::string_view cp865) { Skriv_Tekst(Tekstkolonne, y, f.fg, f.bg, Fyld(cp865, Bredde)); }

// The chosen row, which must stand out even on a terminal without colours.
void Skriv_Valgt(int y, std::string_view cp865)
{
    const Farvepar f = Valgt_Farve();
    Skriv_Fremhaevet(Tekstkolonne, y, f.fg, f.bg, Fyld(cp865, Bredde));
}

// The first matching case wins: a list error, too short a text, no match. Otherwise the line may
// hold two parts, the number of matches when they exceed the 12 rows and the explanation of the
// star.
std::string Taelletekst(const Opslag& o, bool nogen_i_gruppen)
{
    const Soegesvar& s = o.svar;
    if (s.fejl != Listefejl::Ingen) return tegnsaet::Utf8_Til_Cp865(Listefejltekst(s.fejl));
    if (s.for_kort) return std::string("Skriv mindst to bogstaver af navnet, eller et ID eller FIDE-ID"_cp);
    if (s.antal == 0) return std::string("Ingen spiller i ratinglisten passer"_cp);
    std::string tekst;
    if (s.antal > Antal_Raekker)
        tekst = std::to_string(s.antal) + std::string(" passer - skriv flere bogstaver for at se færre"_cp);
    if (nogen_i_gruppen) tekst += (tekst.empty() ? "" : "  ") + std::string("* = i gruppen allerede"_cp);
    return tekst;
}

// Rows past the last player are written as blanks, which wipes those of a longer earlier answer.
// The star is explained only when a row now on the screen carries it.
void Tegn(const Opslag& o)
{
    const Farvepar andre = Andre_Farve();
    Skriv(Soegelinje, andre, std::string("Søg: "_cp) + o.soeg);
    Skriv(Overskriftslinje, andre, " Navn                        Født       Rtg. Klub/forbund     ID"_cp);
    bool nogen_i_gruppen = false;
    for (int r = 0; r < Antal_Raekker; ++r) {
        const std::size_t i = o.oeverst + static_cast<std::size_t>(r);
        std::string raekke;
        if (i < o.svar.spillere.size()) {
            const Listespiller& s = o.svar.spillere[i];
            const bool i_gruppen = I_Gruppen(s);
            nogen_i_gruppen |= i_gruppen;
            raekke = std::string(i_gruppen ? "*" : " ") + tegnsaet::Utf8_Til_Cp865(Soegeraekke(s));
        }
        // With no players valgt is 0 and equals the first row's index; the test for text keeps
        // that blank row from being highlighted.
        if (i == o.valgt && !raekke.empty())
            Skriv_Valgt(Foerste_Raekke + r, raekke);
        else
            Skriv(Foerste_Raekke + r, andre, raekke);
    }
    Skriv(Taellelinje, andre, Taelletekst(o, nogen_i_gruppen));
    // The label before the text takes 5 columns, and code page 865 has one byte per character, so
    // size() is also the width typed.
    Saet_Markoer(Tekstkolonne + 5 + static_cast<int>(o.soeg.size()), Soegelinje);
}

void Soeg(Opslag& o)
{
    o.svar = o.liste.Soeg(tegnsaet::Cp865_Til_Utf8(o.soeg), Hentede);
    o.valgt = 0;
    o.oeverst = 0;
}

// Up, Down, PgUp, PgDn, Home and End move the choice; the rows follow it.
bool Flyt(Opslag& o, Tast tast)
{
    const long antal = static_cast<long>(o.svar.spillere.size());
    long valgt = static_cast<long>(o.valgt);
    if (tast == Tast_Op) --valgt;
    else if (tast == Tast_Ned) ++valgt;
    else if (tast == Tast_PgUp) valgt -= Antal_Raekker;
    else if (tast == Tast_PgDn) valgt += Antal_Raekker;
    else if (tast == Tast_Home) valgt = 0;
    else if (tast == Tast_End) valgt = antal - 1;
    else return false;
    // Signed arithmetic lets the choice go below 0 before it is clamped. With 30 players and valgt
    // 25, PgDn gives 37, clamped to 29, and oeverst becomes 29 + 1 - 12 = 18. An empty answer
    // gives 0.
    o.valgt = static_cast<std::size_t>(std::clamp(valgt, 0L, std::max(0L, antal - 1)));
    if (o.valgt < o.oeverst) o.oeverst = o.valgt;
    if (o.valgt >= o.oeverst + Antal_Raekker) o.oeverst = o.valgt + 1 - Antal_Raekker;
    return true;
}

// Returns false when the key changed nothing, such as Backspace on an empty text or a letter
// beyond the 40th; the caller then beeps.
bool Skriv_Tegn(Opslag& o, Tast tast)
{
    if (tast == Tast_Backspace) {
        if (o.soeg.empty()) return false;
        o.soeg.pop_back();
    } else if (tast.tegn() && tast.kode >= 32 && tast.kode != 127 && o.soeg.size() < Laengste_Soegning) {
        o.soeg += static_cast<char>(tast.kode);
    } else {
        return false;
    }
    Soeg(o);
    return true;
}

}  // namespace

std::optional<Listespiller> Slaa_Op_I_Ratingliste(Ratingliste& liste)
{
    const Farvepar f = Andre_Farve();
    Vindue_Vagt vindue(Venstre, Top, Hoejre, Bund, f.fg, f.bg, 1);
    Skriv_Tekst(Venstre + 2, Top, f.fg, f.bg, " Søg spiller i ratinglisten "_cp);
    Skriv_Tekst(Venstre + 2, Bund, f.fg, f.bg, " Enter=Vælg  ESC=Tilbage  F1=Hjælp "_cp);
    Opslag o{liste, {}, {}, 0, 0};
    // Searching with the empty text gives Tegn an answer to show before the first key.
    Soeg(o);
    for (;;) {
        Tegn(o);
        const Tast tast = Laes_Tast();
        if (tast == Tast_Esc) return std::nullopt;
        // Enter with no player to choose does not close the window; it goes on to the handlers
        // below like any other key.
        if (tast == Tast_Enter && o.valgt < o.svar.spillere.size()) return o.svar.spillere[o.valgt];
        if (tast == Tast_F1) Vis_Hjaelp(Emne);
        else if (!Flyt(o, tast) && !Skriv_Tegn(o, tast)) Bip();
    }
}
