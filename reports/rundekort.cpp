/*
 * Writes a card for each player, with the rounds as columns and six labelled lines as rows.
 * Skriv_Kort goes through the rounds once and adds one cell to every line, so the lines grow
 * together and are written only when all rounds are done. The running score lives in a
 * Pointtaeller made anew for each card, and its rounds must be passed in playing order.
 */
#include "reports/rundekort.h"

#include <array>
#include <string>

#include "group/tekst.h"
#include "rating/forventning.h"

namespace {

constexpr int Kort_Pr_Side = 5;

// The running score of a card: whole points and a pending half, shown up to
// the first round without a result.
class Pointtaeller {
public:
    std::string Efter(std::string_view resultat)
    {
        // Once a round lacks its result the counter stays stopped, so later rounds show no total
        // even if their results are entered.
        if (resultat.empty() || resultat == " " || stoppet_) {
            stoppet_ = true;
            return {};
        }
        if (resultat == "1" || resultat == "+") {
            ++hele_;
        } else if (resultat == "½"_cp) {
            // Two halves make a whole: the results ½, 1, ½ show "  ½", "1½" and "2". Results that
            // match neither branch add nothing, but the total is still shown.
            if (halv_) ++hele_;
            halv_ = !halv_;
        }
        if (hele_ == 0 && halv_) return "  " + std::string("½"_cp);
        return Heltal_Tekst(hele_) + (halv_ ? std::string("½"_cp) : "");
    }

private:
    int hele_ = 0;
    bool halv_ = false;
    bool stoppet_ = false;
};

std::string Forventet_Procent(const Spiller& s, int modstander, std::string_view resultat, const Gruppe_Type& g)
{
    // no expected score against a withdrawal or a bye, nor for a forfeit
    if (modstander < 1 || modstander > Hoejeste_Spillernummer || resultat == "+" || resultat == "-") return {};
    // nor from a rating never entered, on either side
    const int modstanders = g.Spillertabel[modstander].Rating;
    if (!Har_Rating(s.Rating) || !Har_Rating(modstanders)) return {};
    return Heltal_Tekst(Forventet_Hundrededele(s.Rating, modstanders), 3);
}

void Skriv_Kort(Rapport& r, int nummer, const Gruppe_Type& g)
{
    const Spiller& s = g.Spillertabel[nummer];
    r.Linje("   Gruppe: " + Gruppelinje(g));
    r.Linje();
    r.Linje("   Nr ...: " + Heltal_Tekst(nummer, 2) + " " + std::string(s.Navn.tekst()));
    r.Linje("   Rating: " + Heltal_Tekst(s.Rating, 4));

    std::array<std::string, 6> kortlinje = {"Runde .....:", "Modstander :", "Farve .....:",
                                            "Resultat ..:", "Points ialt:", "Forv.score :"};
    Pointtaeller point;
    for (int runde = 1; runde <= Runder_I_Brug(g); ++runde) {
        std::array<std::string, 6> tekst{Heltal_Tekst(runde)};
        // A round with opponent 0 shows only its number. It does not reach the counter, so it does
        // not stop the running score either.
        if (const int modstander = s.Modstander[runde]; modstander != 0) {
            const std::string_view resultat = s.Resultat[runde].tekst();
            tekst[1] = Heltal_Tekst(modstander);
            tekst[2] = s.Farve[runde].tekst();
            tekst[3] = resultat;
            tekst[4] = point.Efter(resultat);
            tekst[5] = Forventet_Procent(s, modstander, resultat, g);
        }
        // Empty cells are padded to four characters as well; without that, the later rounds would
        // slide out from under their numbers.
        for (std::size_t i = 0; i < kortlinje.size(); ++i) kortlinje[i] += Hoejrestillet_Tekst(tekst[i], 4);
    }
    if (s.Forventet != 0.0) kortlinje[5] += Real_Tekst(s.Forventet, 6, 2);
    for (const auto& linje : kortlinje) r.Linje(linje);
}

}  // namespace

void Skriv_Rundekort(Rapport& r, const Gruppe_Type& g)
{
    int kort_paa_side = 0;
    for (int j = 1; j <= Spillere_I_Brug(g); ++j) {
        Skriv_Kort(r, j, g);
        if (++kort_paa_side == Kort_Pr_Side) {
            r.Sideskift();
            kort_paa_side = 0;
        } else {
            // Blank lines separate cards on the same page; after the fifth card the form feed
            // takes their place.
            for (int i = 0; i < 3; ++i) r.Linje();
        }
    }
    r.Sideskift();
}
