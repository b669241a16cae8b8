/*
 * Decides whether a report suits the group and passes the writing on to the code for that kind of
 * report. Rapportafvisning answers with a message number or 0. Skriv_Rapport does not ask it, so
 * the caller has to do so before it writes.
 */
#include "reports/rapportart.h"

#include "group/gruppetype.h"
#include "rating/placering.h"
#include "reports/ratingliste.h"
#include "reports/ratingtabel.h"
#include "reports/rundekort.h"
#include "reports/sidsterundetabel.h"

namespace {

constexpr std::uint8_t Kun_Alle_Mod_Alle = 12;
constexpr std::uint8_t Kun_Monrad = 13;
constexpr std::uint8_t Kun_Enkeltresultater = 14;
constexpr std::uint8_t Ikke_Enkelt_Spiller = 15;
constexpr std::uint8_t Mangler_Rating = 32;

std::uint8_t Typeafvisning(Rapportart art, const Gruppe_Type& g)
{
    switch (art) {
    case Rapportart::Ratingliste: return 0;
    case Rapportart::Rundetabel: return Er_Alle_Mod_Alle(g) ? 0 : Kun_Alle_Mod_Alle;
    case Rapportart::Monradtabel: return Er_Monrad(g) ? 0 : Kun_Monrad;
    case Rapportart::Rundekort:
        // Tested before the result type, so a single player group gets 15 even when its results
        // are not of type E.
        if (Er_Enkeltspiller(g)) return Ikke_Enkelt_Spiller;
        return g.Resultattype == "E" ? 0 : Kun_Enkeltresultater;
    }
    return 0;
}

// The reports of new ratings: none while a rating they would be computed
// from was never entered. The round cards are the director's sheets for
// the games and go out all the same.
bool Viser_Nye_Ratings(Rapportart art) { return art != Rapportart::Rundekort; }

}  // namespace

std::uint8_t Rapportafvisning(Rapportart art, const Gruppe_Type& g)
{
    // The type of group goes first: a Rundetabel for a group that is not all-vs-all gives 12 even
    // while ratings are missing too.
    if (const std::uint8_t afvisning = Typeafvisning(art, g)) return afvisning;
    return Viser_Nye_Ratings(art) && !Poster_Uden_Rating(g).empty() ? Mangler_Rating : 0;
}

std::string_view Rapportendelse(Rapportart art)
{
    switch (art) {
    case Rapportart::Ratingliste: return "RAT";
    case Rapportart::Rundetabel:
    case Rapportart::Monradtabel: return "TAB";
    case Rapportart::Rundekort: return "RND";
    }
    return {};
}

void Skriv_Rapport(Rapportart art, Rapport& r, Gruppe_Type& g)
{
    switch (art) {
    case Rapportart::Ratingliste:
        // Skriv_Ratingliste takes the group as const and prints the places it finds, so they must
        // be computed before it runs.
        Beregn_Placering(g);
        Skriv_Ratingliste(r, g);
        break;
    case Rapportart::Rundetabel: Skriv_Ratingtabel(r, g); break;
    case Rapportart::Monradtabel: Skriv_Sidsterundetabel(r, g); break;
    case Rapportart::Rundekort: Skriv_Rundekort(r, g); break;
    }
}
