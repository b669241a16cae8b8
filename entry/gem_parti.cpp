/*
 * Keeps a game two-sided: in its round, both players' records name each other. Storing a game
 * therefore first clears the round for earlier opponents and then writes both records. A
 * withdrawal or bye has a special number as opponent and is written in one record, while unrated
 * marks change just the results of a game already stored.
 */
#include "entry/gem_parti.h"

#include "group/tekst.h"

namespace {

void Fjern_Tidligere_Modstander(int spiller, int k, Gruppe_Type& g)
{
    const int o = g.Spillertabel[spiller].Modstander[k];
    // 0 means no opponent in round k. The player's own entry is left for the caller to overwrite.
    if (o != 0) Ryd_Runde(g.Spillertabel[o], k);
}

void Saet_Runde(Spiller& s, int k, int modstander, std::string_view resultat, std::string_view farve)
{
    s.Modstander[k] = static_cast<std::int16_t>(modstander);
    s.Resultat[k] = resultat;
    s.Farve[k] = farve;
}

}  // namespace

void Gem_Parti(int k, int hvid, int sort, std::string_view hvid_resultat, std::string_view sort_resultat,
               Gruppe_Type& g)
{
    // Both removals must precede the writing. If 3 met 5 and now meets 7, the round of 5 is
    // cleared; done after the writing, the removal would find 7 and clear the new game.
    Fjern_Tidligere_Modstander(hvid, k, g);
    Fjern_Tidligere_Modstander(sort, k, g);
    Saet_Runde(g.Spillertabel[hvid], k, sort, hvid_resultat, "H");
    Saet_Runde(g.Spillertabel[sort], k, hvid, sort_resultat, "S");
}

void Gem_Udgaaet_Eller_Oversidder(int k, int spiller, int nummer, Gruppe_Type& g)
{
    // an earlier opponent of the round would otherwise still name this player
    if (g.Spillertabel[spiller].Modstander[k] < Udgaar) Fjern_Tidligere_Modstander(spiller, k, g);
    // A withdrawal is stored as "-" and a bye as "+", both with colour "H".
    Saet_Runde(g.Spillertabel[spiller], k, nummer, nummer == Udgaar ? "-" : "+", "H");
}

int Partiets_Runde(int spiller1, int spiller2, const Gruppe_Type& g)
{
    for (int k = g.Antal_Runder; k >= 1; --k)
        if (g.Spillertabel[spiller1].Modstander[k] == spiller2) return k;
    return 0;
}

void Marker_Ikke_Ratet(int spiller1, int spiller2, std::string_view resultat1, std::string_view resultat2,
                       Gruppe_Type& g)
{
    const int k = Partiets_Runde(spiller1, spiller2, g);
    // Round 0 stands for no game, so nothing may be written at that index.
    if (k == 0) return;
    g.Spillertabel[spiller1].Resultat[k] = resultat1;
    g.Spillertabel[spiller2].Resultat[k] = resultat2;
}
