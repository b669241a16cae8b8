/*
 * Gathers the opponents' figures once and hands that one summary to both the rating and the
 * candidate step, which change the group in place.
 */
#include "rating/beregn_alle.h"

#include "group/gruppetype.h"
#include "rating/kandidat.h"
#include "rating/modstandere.h"
#include "rating/ny_rating.h"
#include "rating/optaelling.h"

void Beregn_Alle(Gruppe_Type& g)
{
    Optael_Resultater(g);
    Beregn_Gruppetal(g);
    // the rating change and the candidate marks read the same rounds
    const Modstanderoversigter oversigter = Gennemgaa_Modstandere(g, Til::Begge);
    // True selects each player's own stored score, so the empty Real48 here and below influences
    // no figure.
    Beregn_Ny_Rating(true, Real48{}, g, oversigter);
    Beregn_Kandidat(true, Real48{}, g, oversigter);
}

void Beregn_Gruppen(Gruppe_Type& g)
{
    Beregn_Mulige_Point(g);
    Beregn_Alle(g);
}

Hentning Hent_Og_Beregn(std::string_view sti, Hentes_Til til, Gruppe_Type& g)
{
    Hentning hentet = Hent_Gruppefil(sti, til, g);
    if (hentet.udfald == Indlaesning::Indlaest) Beregn_Gruppen(g);
    return hentet;
}
