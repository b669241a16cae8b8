/*
 * Checks the rating in the field just left; an invalid one sets felt to 0, and a valid second one
 * ends input.
 */
#include "entry/to_ratings.h"

#include "entry/meddelelser.h"
#include "group/gruppe.h"
#include "tui/formular.h"

std::int16_t Spiller2_Rating = 0;

void Kontrol_To_Ratings(int& felt, int& visning)
{
    const int rating = felt == 1 ? Gruppe.Aktuel_Spiller.Rating : Spiller2_Rating;
    visning = Visning_Felt;
    if (!Gyldig_Rating(rating)) {
        Vis_Meddelelse(19);
        felt = 0;
    } else if (felt == 2) {
        visning = Visning_Afslut;
    }
}
