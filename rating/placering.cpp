/*
 * Ranks the players of a group by up to four levels, compared in order until one differs.
 * Korrektion_For turns a player's points and opponents into whole quarters, so a tie is an exact
 * equality. Beregn_Placering needs these for all players before it compares each with the others,
 * and writes places and tie-breaks back last.
 */
#include "rating/placering.h"

#include <array>

#include "group/gruppetype.h"
#include "rating/afrunding.h"
#include "rating/partier.h"

namespace {

// 999 points as 3996 quarters; the search for the weakest opponents starts from it, so it must
// exceed every real score.
constexpr int Ingen_Score = static_cast<int>(Ubrugt_Korrektion) * Kvarte;

// The four levels of the standing, a higher value better, in quarters: a
// draw's share of an opponent's half points is a quarter.
struct Staende {
    std::array<int, 4> niveau{};  // points, correction, second-lowest and lowest opponent
    bool tredje_brugt = false;
    bool fjerde_brugt = false;
};

enum Niveau { Point, Korrektion, Naestlaveste, Laveste };

Staende Korrektion_For(const Gruppe_Type& g, const Spiller& s, bool monrad)
{
    Staende st;
    st.niveau = {Dele_Af(s.Turn_Resultat, Kvarte), 0, Ingen_Score, Ingen_Score};
    // Without correction the lower levels are equal for everyone, so players with equal points
    // share their places.
    if (!(g.Korrektion == "J")) return st;
    int& korrektion = st.niveau[Korrektion];
    int& naestlaveste = st.niveau[Naestlaveste];
    int& laveste = st.niveau[Laveste];
    for (int k = 1; k <= Runder_I_Brug(g); ++k) {
        const int m = s.Modstander[k];
        if (!Er_Ratet_Modstander(m)) continue;
        const int score = Dele_Af(g.Spillertabel[m].Turn_Resultat, Kvarte);
        // Monrad counts the opponent whatever the result, forfeits too. Opponents on 3, 2.5, 1 and
        // 2 points sum to 34 quarters; less the lowest, 4 and 8, that leaves 22, or 5.5 points.
        if (monrad) {
            korrektion += score;
            if (score < laveste) {
                naestlaveste = laveste;
                laveste = score;
            } else if (score < naestlaveste) {
                naestlaveste = score;
            }
            continue;
        }
        // half an opponent's score, in quarters, is the number of his halves
        const Partiudfald u = Udfald_Af(s.Resultat[k]);
        // A forfeit win adds nothing. A draw against 2.5 points adds 5 quarters, 1.25 points.
        if (u == Partiudfald::Gevinst) korrektion += score;
        if (u == Partiudfald::Remis) korrektion += Dele_Af(g.Spillertabel[m].Turn_Resultat, Halve);
    }
    // a missing opponent leaves the marker, which comes off like a score
    if (monrad) korrektion -= naestlaveste + laveste;
    return st;
}

}  // namespace

void Beregn_Placering(Gruppe_Type& g)
{
    const int n = Spillere_I_Brug(g);
    const bool monrad = Er_Monrad(g);
    std::array<Staende, Spillertabel_Stoerrelse + 1> staende;
    for (int i = 1; i <= n; ++i) staende[static_cast<std::size_t>(i)] = Korrektion_For(g, g.Spillertabel[i], monrad);

    for (int i = 1; i <= n; ++i) {
        Staende& egen = staende[static_cast<std::size_t>(i)];
        // Better players raise fra, worse ones lower til: of four players on 3, 2, 2 and 1 points,
        // the middle two, if equal throughout, both get 2 to 3.
        int fra = 1;
        int til = n;
        for (int j = 1; j <= n; ++j) {
            if (j == i) continue;
            const Staende& anden = staende[static_cast<std::size_t>(j)];
            for (int niveau = Point; niveau <= Laveste; ++niveau) {
                const int a = anden.niveau[static_cast<std::size_t>(niveau)];
                const int e = egen.niveau[static_cast<std::size_t>(niveau)];
                if (a > e) ++fra;
                if (a < e) --til;
                if (a != e) break;
                // Reached only on equality, so the next level is needed; the other player gets the
                // same flag on his own turn as i.
                if (niveau == Korrektion) egen.tredje_brugt = true;
                if (niveau == Naestlaveste) egen.fjerde_brugt = true;
            }
        }
        Spiller& s = g.Spillertabel[i];
        s.Placering_Fra = static_cast<std::uint8_t>(fra);
        s.Placering_Til = static_cast<std::uint8_t>(til);
    }

    for (int i = 1; i <= n; ++i) {
        const Staende& st = staende[static_cast<std::size_t>(i)];
        Spiller& s = g.Spillertabel[i];
        s.Korrektion_Point = Real48_Af_Dele(st.niveau[Korrektion], Kvarte);
        s.Naestlaveste_Modstander = Real48_Af_Dele(st.tredje_brugt ? st.niveau[Naestlaveste] : Ingen_Score, Kvarte);
        s.Laveste_Modstander = Real48_Af_Dele(st.fjerde_brugt ? st.niveau[Laveste] : Ingen_Score, Kvarte);
    }
}
