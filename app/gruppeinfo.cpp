/*
 * Shows and changes the settings of the group in the shared record Gruppe, and words who lacks a
 * rating. Opret_Gruppe and Ret_Oplysninger both draw the settings screen, run a form that edits
 * Gruppe in place, adapt the player table, let players be entered and finish with
 * Beregn_Mulige_Point and Beregn_Alle. They differ on ESC: a new group loses its type, an existing
 * one gets its old settings back. Vis_Gruppestatus prints figures already in Gruppe, so the
 * calculation has to come first.
 */
#include "app/gruppeinfo.h"

#include <string>
#include <vector>

#include "app/farver.h"
#include "app/meddelelser.h"
#include "app/ramme.h"
#include "entry/formularer.h"
#include "entry/formularhjaelp.h"
#include "entry/gruppeoplysninger.h"
#include "entry/spiller.h"
#include "group/gruppe.h"
#include "group/gruppeaendring.h"
#include "group/gruppetype.h"
#include "group/tekst.h"
#include "rating/beregn_alle.h"
#include "tui/skaerm.h"

namespace {

void Skriv_Indstillingsskaerm(bool ny)
{
    Skriv_Arbejdstekst(7, 6, "Turneringsoplysninger:");
    Skriv_Arbejdstekst(10, 8, ny ? std::string("Type .......:") : "Type .......: " + std::string(Gruppe.Turneringstype.tekst()));
    Skriv_Arbejdstekst(10, 10, "Antal ......:");
    Skriv_Arbejdstekst(10, 12, "Resultater .:");
    Skriv_Arbejdstekst(10, 14, "Runder .....:");
    Skriv_Arbejdstekst(10, 16, "Korrektion .:");
}

// Enters players fra..til one by one; ESC in any of a player's forms (data,
// opponent numbers, opponent ratings) stops the entry.
Afslutning Indtast_Spillere(int fra, int til)
{
    for (int i = fra; i <= til; ++i) {
        Gruppe.Aktuel_Spiller = Gruppe.Spillertabel[i];
        // The form takes its number as a variable it can change; the copy keeps the loop on
        // course.
        int nummer = i;
        if (Inddater_Spiller(nummer) == Afslutning::Afbrudt) return Afslutning::Afbrudt;
    }
    return Afslutning::Gennemfoert;
}

// The settings that Ret_Oplysninger can put back. A setting added to that form must also be added
// here, in Nuvaerende_Indstillinger and in Gendan, or ESC would leave it changed. The order
// matters too, as the struct is filled by position.
struct Indstillinger {
    Kort_Streng<1> Resultattype;
    Kort_Streng<1> Korrektion;
    std::int16_t Antal_Spillere;
    std::uint8_t Antal_Partier;
};

Indstillinger Nuvaerende_Indstillinger()
{
    return {Gruppe.Resultattype, Gruppe.Korrektion, Gruppe.Antal_Spillere, Gruppe.Antal_Partier};
}

void Gendan(const Indstillinger& i)
{
    Gruppe.Resultattype = i.Resultattype;
    Gruppe.Korrektion = i.Korrektion;
    Gruppe.Antal_Spillere = i.Antal_Spillere;
    Gruppe.Antal_Partier = i.Antal_Partier;
}

// The notice of what a change of settings took away: what changed, then
// what went.
std::string Ryddet_Tekst(bool spillere, bool resultattype, const Tilpasning& t)
{
    // If neither the player count nor the result type changed, another setting did, such as the
    // number of rounds, and the general wording is used.
    const std::string_view aarsag = spillere && resultattype ? "Indstillingerne er ændret - "_cp
                                    : spillere               ? "Deltagerantallet er ændret - "_cp
                                    : resultattype           ? "Resultattypen er ændret - "_cp
                                                             : "Indstillingerne er ændret - "_cp;
    // Expects at least one of the two flags to be set, as the last wording is also what remains
    // when neither is; Ret_Oplysninger checks this before calling.
    const std::string_view hvad = t.point_ryddet && t.runder_ryddet ? "pointtal og resultater i runderne er slettet"
                                  : t.point_ryddet                 ? "alle turneringsresultater er sat til 0"
                                                                   : "resultater i runderne er slettet";
    return std::string(aarsag) + std::string(hvad);
}

std::string Typetekst()
{
    const Gruppetype* type = Gruppetype_Af(Gruppe);
    return type != nullptr ? std::string(type->Navn) : std::string();
}

// Numbers in runs: 2, 6-8, 11.
std::string Som_Intervaller(const std::vector<int>& tal)
{
    // The numbers must be ascending. For 2, 6, 7, 8, 11 the inner loop moves j from 6 to 8, which
    // gives "6-8", and i goes on at 11. A run of two is also joined, as "4-5".
    std::string tekst;
    for (std::size_t i = 0; i < tal.size();) {
        std::size_t j = i;
        while (j + 1 < tal.size() && tal[j + 1] == tal[j] + 1) ++j;
        if (!tekst.empty()) tekst += ", ";
        tekst += std::to_string(tal[i]);
        if (j > i) tekst += "-" + std::to_string(tal[j]);
        i = j + 1;
    }
    return tekst;
}

// A list that does not fit ends after its last whole entry that does.
std::string Inden_For(std::string tekst, std::size_t bredde)
{
    constexpr std::string_view Flere = " m.fl.";
    if (tekst.size() <= bredde) return tekst;
    // Room is kept for the 6 characters of the ending: at width 65 the cut falls at the last comma
    // starting at position 59 or before, so the result never exceeds 65. Without a comma the text
    // is cut at 59. The width must be at least 6, since the subtraction is unsigned.
    const std::size_t sidste = tekst.rfind(", ", bredde - Flere.size());
    tekst.resize(sidste != std::string::npos ? sidste : bredde - Flere.size());
    return tekst + std::string(Flere);
}

// A single player's record 1 is the player; record k + 1 is his opponent of
// round k.
struct Manglende {
    bool spilleren = false;
    std::vector<int> numre;  // players, or rounds of a single player's opponents
};

Manglende Manglende_Ratings(const Gruppe_Type& g)
{
    Manglende m;
    const bool enkeltspiller = Er_Enkeltspiller(g);
    for (const int post : Poster_Uden_Rating(g)) {
        // For a single player, record 1 sets the flag and record 5 becomes round 4. In a group the
        // record number is the player number, and the flag stays false.
        if (enkeltspiller && post == 1) m.spilleren = true;
        else m.numre.push_back(enkeltspiller ? post - 1 : post);
    }
    return m;
}

std::string Resultattypetekst()
{
    const std::string_view t = Gruppe.Resultattype.tekst();
    if (t == "E") return "Enkeltresultater";
    if (t == "T") return "Totalpoint pr. spiller";
    return {};
}

}  // namespace

Afslutning Opret_Gruppe()
{
    Skriv_Indstillingsskaerm(true);
    // Emptied before the form runs, so that nothing from an earlier group shows up as an entry.
    Gruppe.Antal_Spillere = 0;
    Gruppe.Antal_Partier = 0;
    Gruppe.Turneringstype.toem();
    Gruppe.Resultattype.toem();
    Gruppe.Korrektion.toem();
    const Afslutning udfald = Koer_Tabel(Tabel_Ny_Gruppe);
    Ryd_Felter();
    if (udfald == Afslutning::Afbrudt) {
        // ESC leaves no half-made group behind
        Gruppe.Turneringstype.toem();
        return udfald;
    }
    Forbered_Ny_Gruppe();
    // The result is ignored on purpose: ESC stops the entry of players, but the group exists by
    // now and is still calculated.
    Indtast_Spillere(1, Gruppe.Antal_Spillere);
    Beregn_Mulige_Point();
    Beregn_Alle();
    return Afslutning::Gennemfoert;
}

void Ret_Oplysninger()
{
    Skriv_Indstillingsskaerm(false);
    // Must be taken before the form runs, both for ESC and because the adjustment below needs the
    // old values.
    const Indstillinger foer = Nuvaerende_Indstillinger();
    Begynd_Kontrol_Gruppe();
    const Afslutning udfald = Koer_Tabel(Tabel_Gruppe, Er_Enkeltspiller(Gruppe) ? 3 : 1);
    Ryd_Felter();
    if (udfald == Afslutning::Afbrudt) {
        // the form edits the settings in place; ESC puts back those that
        // still match the player table
        Gendan(foer);
        return;
    }
    const Tilpasning tilpasning =
        Tilpas_Spillertabel(foer.Antal_Spillere, foer.Antal_Partier, foer.Resultattype.tekst());
    const bool ryddet = tilpasning.point_ryddet || tilpasning.runder_ryddet;
    // Shown before any added players are entered, so the director learns what was deleted before
    // typing more.
    if (ryddet)
        Vis_Oplysning(Ryddet_Tekst(Gruppe.Antal_Spillere != foer.Antal_Spillere,
                                   Gruppe.Resultattype != foer.Resultattype.tekst(), tilpasning));
    // ESC in an added player's form stops the entry, not the recalculation:
    // the schedule has already changed
    const Spillerinterval nye = tilpasning.nye_spillere;
    // Raising the count from 8 to 10 would ask for players 9 and 10; an empty interval asks for
    // nobody.
    if (!nye.tomt()) Indtast_Spillere(nye.fra, nye.til);
    Beregn_Mulige_Point();
    Beregn_Alle();
}

std::string Uden_Rating_Tekst(const Gruppe_Type& g)
{
    const Manglende m = Manglende_Ratings(g);
    // A single player without a rating, whose opponents in rounds 4 and 5 also lack one, gives
    // "spilleren, modstanderen i runde 4-5".
    std::string tekst = m.spilleren ? "spilleren" : "";
    if (m.numre.empty()) return tekst;
    if (!tekst.empty()) tekst += ", ";
    return tekst + (Er_Enkeltspiller(g) ? "modstanderen i runde " : "spiller ") + Som_Intervaller(m.numre);
}

std::string Foerste_Uden_Rating(const Gruppe_Type& g)
{
    const Manglende m = Manglende_Ratings(g);
    // The single player goes before his opponents, as record 1 comes first.
    if (m.spilleren) return "Spilleren";
    if (m.numre.empty()) return {};
    return (Er_Enkeltspiller(g) ? "Modstanderen i runde " : "Spiller ") + std::to_string(m.numre.front());
}

void Vis_Gruppestatus()
{
    Skriv_Arbejdstekst(12, 8, "Gruppestatus:");
    Skriv_Arbejdstekst(15, 10, "Turneringstype ....: " + Typetekst());
    Skriv_Arbejdstekst(15, 11, "Resultattype.. ....: " + Resultattypetekst());
    Skriv_Arbejdstekst(15, 12, "Antal deltagere....: " + Heltal_Tekst(Gruppe.Antal_Spillere, 3));
    Skriv_Arbejdstekst(15, 13, "Runder ............: " + Heltal_Tekst(Gruppe.Antal_Runder, 3));
    Skriv_Arbejdstekst(15, 14, "Mulige point ......: " + Heltal_Tekst(Gruppe.Mulige_Point, 3));
    Skriv_Arbejdstekst(15, 15, "Registrerede points: " + Real_Tekst(Gruppe.Registrerede_Points, 5, 1));
    Skriv_Arbejdstekst(15, 16, "Ikke ratede partier: " + Heltal_Tekst(Gruppe.Ikke_Ratede_Partier, 3));
    Skriv_Arbejdstekst(15, 17, "Ratede points .....: " + Real_Tekst(Gruppe.Ratede_Points, 5, 1));
    // games against them count in none of the figures above until their
    // ratings are entered
    if (const std::string uden = Uden_Rating_Tekst(); !uden.empty())
        Skriv_Arbejdstekst(15, 19, Inden_For("Mangler rating ....: " + uden, 65));
    // Holds the screen until a key is pressed; the fields are cleared after that, or the figures
    // would vanish unread.
    Vis_Meddelelse(27);
    Ryd_Felter();
}
