#include "rating/skaerm/to_spillere.h"

#include <cmath>
#include <string>

#include "app/farver.h"
#include "app/meddelelser.h"
#include "app/ramme.h"
#include "entry/formularer.h"
#include "entry/to_ratings.h"
#include "group/gruppe.h"
#include "rating/forventning.h"
#include "tui/formular.h"
#include "tui/skaerm.h"

namespace {

std::string I_Fire_Kolonner(int tal)
{
    std::string tekst = std::to_string(tal);
    return tekst.size() < 4 ? std::string(4 - tekst.size(), ' ') + tekst : tekst;
}

// Hundredths as 0.64: the table's values are whole hundredths, so 1 - E is
// exact when taken from them.
std::string Med_To_Decimaler(int hundrededele)
{
    const std::string decimaler = std::to_string(hundrededele % 100);
    return std::to_string(hundrededele / 100) + "." + (decimaler.size() < 2 ? "0" : "") + decimaler;
}

}  // namespace

void Vis_Forventet_Score()
{
    const Farvepar f = Farveopsaetning.Farve_Tekst;
    Heltal& spiller1_rating = Gruppe.Aktuel_Spiller.Rating;
    Skriv_Tekst(7, 6, f.fg, f.bg, "Find forventet score for to spilleres ratingtal:");
    Skriv_Tekst(10, 8, f.fg, f.bg, "Nr 1   Nr 2");
    Skriv_Tekst(10, 12, f.fg, f.bg, "Afslut visning af forventet score - tast ESC");
    Esc_Trykket[Tabel_To_Ratings] = false;
    do {
        spiller1_rating = 0;
        Spiller2_Rating = 0;
        Skriv_Tekst(10, 9, f.fg, f.bg, std::string(12, ' '));
        Activate_Table(Tabel_To_Ratings);
        Vis_Felter();
        Koer_Formular(1);
        Skriv_Tekst(10, 9, f.fg, f.bg, I_Fire_Kolonner(spiller1_rating));
        Skriv_Tekst(17, 9, f.fg, f.bg, I_Fire_Kolonner(Spiller2_Rating));
        const int e = static_cast<int>(std::lround(Beregn_Forventet(spiller1_rating, Spiller2_Rating) * 100));
        Skriv_Tekst(10, 10, f.fg, f.bg, Med_To_Decimaler(e));
        Skriv_Tekst(17, 10, f.fg, f.bg, Med_To_Decimaler(100 - e));
        Vis_Meddelelse(27);
    } while (!Esc_Trykket[Tabel_To_Ratings]);
    Ryd_Felter();
}
