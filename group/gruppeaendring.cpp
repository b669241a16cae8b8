#include "group/gruppeaendring.h"

#include <algorithm>

#include "group/gruppefil.h"
#include "group/gruppetype.h"
#include "group/rundetabel.h"

namespace {

void Ryd_Spillere(int fra, int til, Gruppe_Type& g)
{
    for (int i = fra; i <= til; ++i) Ryd_Spiller(g.Spillertabel[i]);
}

// The opponents of a single player are the records after it: round k is
// played against record k + 1.
void Saet_Enkeltspillers_Modstandere(Gruppe_Type& g)
{
    g.Antal_Runder = g.Antal_Partier;
    for (int k = 1; k <= g.Antal_Partier; ++k) g.Spillertabel[1].Modstander[k] = static_cast<std::int16_t>(k + 1);
}

// Fewer Monrad players: pairings with the players who left, and every bye
// and withdrawal, are removed.
void Fjern_Parringer_Over(int n, Gruppe_Type& g)
{
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= g.Antal_Runder; ++k)
            if (g.Spillertabel[i].Modstander[k] > n) Ryd_Runde(g.Spillertabel[i], k);
}

// What the director entered for players 1..n in rounds 1..runder that a
// change of settings can take away: tournament points and round results
// (in a group with total points these are the unrated marks).
struct Indtastet {
    int point = 0;
    int resultater = 0;
};

Indtastet Tael_Indtastet(int n, int runder, const Gruppe_Type& g)
{
    Indtastet tal;
    for (int i = 1; i <= n; ++i) {
        const Spiller& s = g.Spillertabel[i];
        if (s.Turn_Resultat.Vaerdi() != 0.0) ++tal.point;
        for (int k = 1; k <= runder; ++k)
            if (!s.Resultat[k].tom() && s.Resultat[k] != " ") ++tal.resultater;
    }
    return tal;
}

// A round's "+" or "-" marks a game without play against the opponent the
// round names; another opponent has no such game, so the mark goes with the
// number.
void Saet_Modstander(Spiller& s, int k, int modstander)
{
    if (s.Modstander[k] == modstander) return;
    s.Modstander[k] = static_cast<std::int16_t>(modstander);
    s.Resultat[k] = " ";
}

void Nulstil_Resultater(int n, bool ogsaa_runder, Gruppe_Type& g)
{
    for (int i = 1; i <= n; ++i) {
        Spiller& s = g.Spillertabel[i];
        s.Turn_Resultat = 0.0;
        if (!ogsaa_runder) continue;
        for (int k = 1; k <= g.Antal_Runder; ++k) {
            s.Resultat[k] = " ";
            s.Farve[k] = " ";
        }
    }
}

}  // namespace

void Forbered_Ny_Gruppe(Gruppe_Type& g)
{
    const int n = g.Antal_Spillere;
    if (Er_Enkeltspiller(g)) {
        Ryd_Spillere(1, 20, g);
        Saet_Enkeltspillers_Modstandere(g);
    } else if (Er_Alle_Mod_Alle(g)) {
        Ryd_Spillere(1, n, g);
        Byg_Rundetabel(g);
    } else if (Er_Monrad(g)) {
        g.Antal_Runder = g.Antal_Partier;
        Ryd_Spillere(1, n, g);
    }
    Opdater_Partiantal_I_Posterne(g);
}

Tilpasning Tilpas_Spillertabel(int m, int q, std::string_view t, Gruppe_Type& g)
{
    const int n = g.Antal_Spillere;
    const bool ny_resultattype = g.Resultattype.tekst() != t;
    // the players who stay, in the rounds the group had
    const int blivende = std::min(m, n);
    const int runder = Runder_I_Brug(g);
    const Indtastet foer = Tael_Indtastet(blivende, runder, g);
    Tilpasning tilpasning{{m + 1, n}};
    if (Er_Enkeltspiller(g)) {
        Saet_Enkeltspillers_Modstandere(g);
        tilpasning.nye_spillere = g.Antal_Partier > q ? Spillerinterval{1, 1} : Spillerinterval{};
    } else if (Er_Alle_Mod_Alle(g)) {
        if (n != m) {
            if (n > m) Ryd_Spillere(m + 1, n, g);
            Byg_Rundetabel(g);
            if (g.Resultattype == "T" && !ny_resultattype) Nulstil_Resultater(n, false, g);
        }
        if (ny_resultattype) {
            Nulstil_Resultater(n, false, g);
            Byg_Rundetabel(g);
        }
    } else if (Er_Monrad(g)) {
        g.Antal_Runder = g.Antal_Partier;
        if (n > m) Ryd_Spillere(m + 1, n, g);
        if (n < m) Fjern_Parringer_Over(n, g);
        if (ny_resultattype) Nulstil_Resultater(n, true, g);
    }
    Opdater_Partiantal_I_Posterne(g);
    const Indtastet efter = Tael_Indtastet(blivende, runder, g);
    // points are entered only with total points; otherwise they are counted
    tilpasning.point_ryddet = t == "T" && efter.point < foer.point;
    tilpasning.runder_ryddet = efter.resultater < foer.resultater;
    return tilpasning;
}

bool Point_Over_Rundeantal(int m, std::string_view t, const Gruppe_Type& g)
{
    const int n = g.Antal_Spillere;
    const bool point_bevares = g.Resultattype == "T" && g.Resultattype.tekst() == t && !(Er_Alle_Mod_Alle(g) && n != m);
    if (!point_bevares) return false;
    for (int i = 1; i <= std::min(m, n); ++i)
        if (g.Spillertabel[i].Turn_Resultat.Vaerdi() > g.Antal_Partier) return true;
    return false;
}

void Ret_Modstander(Spiller& s, int nummer, int k, int gammel, int ny, Gruppe_Type& g)
{
    if (ny == Udgaar) s.Resultat[k] = "-";
    else if (ny == Oversidder) s.Resultat[k] = "+";
    else if (ny == 0 || ny != gammel) s.Resultat[k] = " ";
    if (gammel != ny && Er_Gruppens_Spiller(gammel, g) && g.Spillertabel[gammel].Modstander[k] == nummer)
        Ryd_Runde(g.Spillertabel[gammel], k);
    if (!Er_Gruppens_Spiller(ny, g)) return;
    // the new opponent leaves the game he was paired in: its other side
    // must not go on naming him
    const int tidligere = g.Spillertabel[ny].Modstander[k];
    if (tidligere != nummer && Er_Gruppens_Spiller(tidligere, g) && g.Spillertabel[tidligere].Modstander[k] == ny)
        Ryd_Runde(g.Spillertabel[tidligere], k);
    Saet_Modstander(g.Spillertabel[ny], k, nummer);
}
