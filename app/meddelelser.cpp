/*
 * Builds the numbered messages and shows them, or a notice, on row 24. Meddelelsestekst looks up
 * the text and puts in the name, and both the command line's variant and Vis_Meddelelse build on
 * it. Messages and notices share the row, so Oplysningens_Laengde remembers how much a notice
 * covers: a message is padded to that width, and Fjern_Oplysning clears only when it is not 0.
 */
#include "app/meddelelser.h"

#include <array>
#include <string_view>

#include "app/farver.h"
#include "group/tekst.h"
#include "tui/skaerm.h"

namespace {

// From column 4 this reaches column 77, inside the columns 3 to 78 that Fjern_Oplysning clears.
// Code page 865 has one byte per character, so bytes count as columns.
constexpr std::size_t Stoerste_Laengde = 74;

// The length of the notice shown, 0 when none is.
std::size_t Oplysningens_Laengde = 0;

// Message n is Meddelelser[n - 1].
// A '#' in a text stands for what the caller names (a player).
constexpr std::array<std::string_view, 32> Meddelelser{
    "Afbrudt - tryk på en vilkårlig tast"_cp,
    "Svar kan kun være J(a) eller N(ej)"_cp,
    "Kun værdierne A, M, E, og D kan anvendes"_cp,
    "Alle mod alle - 3-20 deltagere"_cp,
    "Dobbelt alle mod alle - 3-12 deltagere"_cp,
    "Monrad - 4-80 deltagere"_cp,
    "Der kan kun svares E(nkeltresultater) og T(otalresultater)"_cp,
    "Rundeantal 2-19"_cp,
    "Findes i forvejen - tryk på en vilkårlig tast"_cp,
    "Der findes ingen gruppe med det valgte navn"_cp,
    "Gruppe ikke navngivet fra starten - kan ej gemmes"_cp,
    "Kun alle mod alle grupper kan udskrives"_cp,
    "Kun monradgrupper kan udskrives"_cp,
    "Kun grupper med enkeltresultater kan udskrives"_cp,
    "Enkelt spiller kan ikke udskrives"_cp,
    "Kun monrad og alle mod alle - og samtidig totalpoints"_cp,
    "Nummer skal ligge indenfor gruppen"_cp,
    "Fejl i fødselsdato"_cp,
    "Rating skal være 1000 - 3000"_cp,
    "Opnået points er større end antal runder"_cp,
    "Resultat skal have nul eller fem efter kommaet"_cp,
    "Nummer skal ligge indenfor rundeantallet"_cp,
    "Resultat skal være 1, ½, 0, + - eller blank. ½ kan dog indtastes som 5"_cp,
    "Nummer skal ligge indenfor gruppen og må ikke være spilleren selv"_cp,
    "De to spillere har ikke mødt hinanden"_cp,
    "Klargør printer og tryk på vilkårlig tast"_cp,
    "For fortsættelse - tryk på en vilkårlig tast"_cp,
    "Kun monrad og alle mod alle - og samtidig enkeltresultater"_cp,
    "Gruppenavn kan kun have bogstaverne A-Z, Æ, Ø, Å, tallene 0-9, - og _"_cp,
    "Opnået points kan ikke være mindre end 0"_cp,
    "Antal runder kan ikke være mindre end en spillers opnåede points"_cp,
    "# mangler rating - indtast den først"_cp,
};

}  // namespace

std::string Meddelelsestekst(std::uint8_t nummer, std::string_view indsat)
{
    // Tested before the index below: 0 would otherwise wrap round to a huge index, and 33 is one
    // past the last text.
    if (nummer < 1 || nummer > Meddelelser.size()) return std::string("Manglende fejlkode for: ") + std::to_string(nummer);
    std::string tekst(Meddelelser[nummer - 1u]);
    // Only the first '#' is replaced; an empty `indsat` simply removes it.
    if (const std::size_t plads = tekst.find('#'); plads != std::string::npos) tekst.replace(plads, 1, indsat);
    return tekst;
}

std::string Meddelelsestekst_Uden_Tast(std::uint8_t nummer, std::string_view indsat)
{
    constexpr std::string_view Tryk_Paa_En_Tast = " - tryk på en vilkårlig tast"_cp;
    std::string tekst = Meddelelsestekst(nummer, indsat);
    // Message 1 becomes "Afbrudt", while message 26, which ends in other words, stays whole.
    if (tekst.ends_with(Tryk_Paa_En_Tast)) tekst.resize(tekst.size() - Tryk_Paa_En_Tast.size());
    return tekst;
}

void Vis_Meddelelse(std::uint8_t nummer, std::string_view indsat)
{
    Vis_Meddelelse_Med_Tekst(Meddelelsestekst(nummer, indsat));
}

void Vis_Meddelelse_Med_Tekst(std::string_view meddelelse)
{
    std::string tekst(meddelelse.substr(0, Stoerste_Laengde));
    // a message covers a longer notice whole, which comes back after the key
    if (tekst.size() < Oplysningens_Laengde) tekst.resize(Oplysningens_Laengde, ' ');
    const Farvepar farve = Farveopsaetning.Farve_Besked;
    Skjul_Markoer();
    Vis_Besked(4, 24, farve.fg, farve.bg, tekst);
    Vis_Markoer();
}

void Vis_Oplysning(std::string_view tekst)
{
    const Farvepar farve = Farveopsaetning.Farve_Besked;
    // Takes the old notice away first, since a shorter new one would leave its tail on the row.
    Fjern_Oplysning();
    const std::string_view vist = tekst.substr(0, Stoerste_Laengde);
    Skriv_Tekst(4, 24, farve.fg, farve.bg, vist);
    // An empty text leaves 0 here and so counts as no notice.
    Oplysningens_Laengde = vist.size();
}

void Fjern_Oplysning()
{
    if (Oplysningens_Laengde == 0) return;
    const Farvepar farve = Farveopsaetning.Farve_Besked;
    Tegn_Boks(3, 24, 78, 24, farve.fg, farve.bg, 0);
    Oplysningens_Laengde = 0;
}
