/*
 * Stores the looked-up hundredths as a Real48: 50 becomes 0.50.
 */
#include "rating/forventning.h"

#include "rating/afrunding.h"

Real48 Beregn_Forventet(std::int16_t Egen_Rating, std::int16_t Modstander_Rating)
{
    return Real48_Af_Dele(Forventet_Hundrededele(Egen_Rating, Modstander_Rating), Hundrededele);
}
