#include "rating/beregn_alle.h"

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
    Beregn_Ny_Rating(true, Real48{}, g, oversigter);
    Beregn_Kandidat(true, Real48{}, g, oversigter);
}
