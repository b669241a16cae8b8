#include "group/rundetabel.h"

#include "group/gruppetype.h"
#include "group/resultat.h"

namespace {

void Par_I_Runde(Spiller& s, int runde, int modstander)
{
    s.Modstander[runde] = static_cast<std::int16_t>(modstander);
    s.Resultat[runde] = " ";
    s.Farve[runde] = " ";
}

void Giv_Farver(Spiller& hvid, Spiller& sort, int runde)
{
    hvid.Farve[runde] = "H";
    sort.Farve[runde] = "S";
}

}  // namespace

void Byg_Rundetabel(Gruppe_Type& g)
{
    const int n = g.Antal_Spillere;
    const bool dobbelt = Er_Dobbelt(g);
    // an odd group gives each player a free round (opponent 0); in an even
    // group player n takes the fixed place
    const int runder = n % 2 == 1 ? n : n - 1;
    const int fast = n % 2 == 1 ? 0 : n;
    if (n < 1 || (dobbelt ? 2 * runder : runder) > Max_Runder) return;  // no schedule fits the rounds
    auto& t = g.Spillertabel;
    g.Antal_Partier = static_cast<std::uint8_t>(n - 1);
    g.Antal_Runder = static_cast<std::uint8_t>(runder);

    // in round k the players i and o with i + o = k + 1 (mod runder) meet
    for (int i = 1; i <= runder; ++i)
        for (int k = 1; k <= runder; ++k) {
            int o = runder + k - i + 1;
            if (o > runder) o -= runder;
            if (o == i) o = fast;
            Par_I_Runde(t[i], k, o);
            if (o == n && o != 0) Par_I_Runde(t[n], k, i);
        }

    // each game is coloured from the side of its lower-numbered player among 1..runder
    for (int j = 1; j <= runder; ++j)
        for (int l = 1; l <= runder; ++l) {
            Spiller& s = t[l];
            const int o = s.Modstander[j];
            if (s.Farve[j] != " " || o == 0) continue;
            if (j == 1 || s.Modstander[j - 1] == fast) Giv_Farver(s, t[o], j);
            else if (o == fast && l > (n + 1) / 2) Giv_Farver(t[o], s, j);
            else if (s.Farve[j - 1] == "S") Giv_Farver(s, t[o], j);
            else Giv_Farver(t[o], s, j);
        }

    if (!dobbelt) return;
    for (int k = 1; k <= n; ++k)
        for (int d = 1; d <= runder; ++d) {
            Spiller& s = t[k];
            s.Modstander[d + runder] = static_cast<std::int16_t>(s.Modstander[d]);
            s.Resultat[d + runder] = s.Resultat[d].tekst();
            s.Farve[d + runder] = Modsat_Farve(s.Farve[d].tekst());
        }
    g.Antal_Partier = static_cast<std::uint8_t>(2 * g.Antal_Partier);
    g.Antal_Runder = static_cast<std::uint8_t>(2 * runder);
}
