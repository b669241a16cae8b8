#include "rating/skaerm/to_spillere.h"

#include <cmath>
#include <string>

#include "entry/formularer.h"
#include "entry/meddelelser.h"
#include "entry/ramme.h"
#include "entry/to_ratings.h"
#include "group/gruppe.h"
#include "group/tekst.h"
#include "rating/forventning.h"
#include "tui/formular.h"

namespace {

// A rating the form refused and ESC left in its field was never completed:
// it counts, and shows, as 0.
template <typename Rating>
void Glem_Afvist(Rating& rating)
{
    if (!Gyldig_Rating(rating)) rating = 0;
}

}  // namespace

void Vis_Forventet_Score()
{
    Heltal& spiller1_rating = Gruppe.Aktuel_Spiller.Rating;
    Skriv_Arbejdstekst(7, 6, "Find forventet score for to spilleres ratingtal:");
    Skriv_Arbejdstekst(10, 8, "Nr 1   Nr 2");
    Skriv_Arbejdstekst(10, 12, "Afslut visning af forventet score - tast ESC");
    Esc_Trykket[Tabel_To_Ratings] = false;
    do {
        spiller1_rating = 0;
        Spiller2_Rating = 0;
        // the scores of the last pair go with its ratings
        Skriv_Arbejdstekst(10, 9, std::string(12, ' '));
        Skriv_Arbejdstekst(10, 10, std::string(11, ' '));
        Activate_Table(Tabel_To_Ratings);
        Vis_Felter();
        Koer_Formular(1);
        Glem_Afvist(spiller1_rating);
        Glem_Afvist(Spiller2_Rating);
        Skriv_Arbejdstekst(10, 9, Heltal_Tekst(spiller1_rating, 4));
        Skriv_Arbejdstekst(17, 9, Heltal_Tekst(Spiller2_Rating, 4));
        const int e = static_cast<int>(std::lround(Beregn_Forventet(spiller1_rating, Spiller2_Rating) * 100));
        // the table's values are whole hundredths, so 1 - E is exact when taken from them
        Skriv_Arbejdstekst(10, 10, Real_Tekst(e / 100.0, 0, 2));
        Skriv_Arbejdstekst(17, 10, Real_Tekst((100 - e) / 100.0, 0, 2));
        Vis_Meddelelse(27);
    } while (!Esc_Trykket[Tabel_To_Ratings]);
    Ryd_Felter();
}
