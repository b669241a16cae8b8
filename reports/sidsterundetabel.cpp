/*
 * Prints for each player the rating that a loss, a draw or a win in the last round would lead to.
 * The group is computed first, and every outcome is then tried by Beregn_Hvis in the group itself,
 * after which the new rating is read from the player's record. The group therefore holds trial
 * values while the table is being written and is computed again at the end.
 */
#include "reports/sidsterundetabel.h"

#include <optional>

#include "group/gruppetype.h"
#include "group/tekst.h"
#include "rating/beregn_alle.h"
#include "rating/hvis.h"

namespace {

struct Sidste_Runde {
    int modstander = 0;
    std::string_view resultat;
};

Sidste_Runde Sidste_Runde_Af(const Spiller& s, const Gruppe_Type& g)
{
    // The last round in use is the one looked at; a group without rounds gives opponent 0 and an
    // empty result.
    const int runde = Runder_I_Brug(g);
    if (runde == 0) return {};
    return {s.Modstander[runde], s.Resultat[runde].tekst()};
}

// One column: the rating the player would reach, marked "*" for a candidate
// result; five blanks for an outcome that can no longer happen.
std::string Kolonne(int nummer, std::optional<double> rating_score, double kandidat_score, bool& kandidat_vist,
                    Gruppe_Type& g)
{
    if (!rating_score) return std::string(5, ' ');
    // Beregn_Hvis is given scores but no player number. Only the record of nummer is read
    // afterwards, and that must happen before the next call replaces its values.
    Beregn_Hvis(*rating_score, kandidat_score, Hvis_Forventning::Parti_For_Parti, g);
    const Spiller& s = g.Spillertabel[nummer];
    const bool kandidat = s.Kandidat == "K";
    kandidat_vist = kandidat_vist || kandidat;
    return Heltal_Tekst(s.Ny_Rating, 4) + (kandidat ? "*" : " ");
}

}  // namespace

void Skriv_Sidsterundetabel(Rapport& r, Gruppe_Type& g)
{
    Beregn_Alle(g);
    Skriv_Sidehoved(r, "Kvadratforbundet - Monrad \"Sidste runde tabel\"", g);
    r.Linje("                                          Rating Sidste Forv.  ** Rating ved ***");
    r.Linje("Nr Navn                                     før   runde score  tab remis gevinst"_cp);
    bool kandidat_vist = false;
    for (int s = 1; s <= Spillere_I_Brug(g); ++s) {
        if (Foer_Tregruppe(s)) r.Linje();
        const Spiller& spiller = g.Spillertabel[s];
        const Sidste_Runde sidste = Sidste_Runde_Af(spiller, g);
        std::string linje = Heltal_Tekst(s, 2) + " " + Fyld(spiller.Navn.tekst(), 40) + Heltal_Tekst(spiller.Rating, 4);
        linje += "   " + Heltal_Tekst(sidste.modstander, 3) + "  " + Real_Tekst(spiller.Forventet, 5, 2) + "   ";

        // Copied before the first trial, because spiller refers to the record in the group and the
        // trials work on that same group.
        const double ratet = spiller.Ratet_Resultat;
        const double turn = spiller.Turn_Resultat;
        const bool vundet_uden_spil = sidste.resultat == "+";
        const bool tabt_uden_spil = sidste.resultat == "-";
        // a forfeit win of a group with single results already holds its point
        const double gevinst = vundet_uden_spil && Er_Enkeltresultat(g) ? ratet : ratet + 1.0;
        const auto hvis = [](bool kan_ske, double score) { return kan_ske ? std::optional(score) : std::nullopt; };
        // A "+" leaves only the win column filled and a "-" only the loss column; any other
        // result, or none yet, fills all three.
        linje += Kolonne(s, hvis(!vundet_uden_spil, ratet), turn, kandidat_vist, g) + " ";
        linje += Kolonne(s, hvis(!vundet_uden_spil && !tabt_uden_spil, ratet + 0.5), turn + 0.5, kandidat_vist, g) + " ";
        linje += Kolonne(s, hvis(!tabt_uden_spil, gevinst), turn + 1.0, kandidat_vist, g);
        r.Linje(linje);
    }
    if (kandidat_vist) {
        r.Linje();
        r.Linje(std::string(51, ' ') + "\"*\" => Kandidatresultat");
    }
    r.Sideskift();
    // Without this the group would keep the values of the last trial instead of those from its
    // real results.
    Beregn_Alle(g);
}
