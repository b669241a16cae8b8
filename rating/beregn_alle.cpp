#include "rating/beregn_alle.h"

#include "rating/kandidat.h"
#include "rating/ny_rating.h"
#include "rating/optaelling.h"

void Beregn_Alle(Gruppe_Type& g)
{
    Optael_Resultater(g);
    Beregn_Gruppetal(g);
    Beregn_Ny_Rating(true, Real48{}, g);
    Beregn_Kandidat(true, Real48{}, g);
}
