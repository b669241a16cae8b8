#include "entry/modstandere.h"

#include "entry/formularhjaelp.h"
#include "group/gruppe.h"
#include "tui/formular.h"

namespace {

// Input goes on to the next round and ends after the group's last round.
int Naeste_Runde_Eller_Slut(int runde)
{
    return runde < Gruppe.Antal_Runder ? Visning_Felt : Visning_Afslut;
}

}  // namespace

void Kontrol_Modstandere(int& felt, int& visning)
{
    const int k = felt;
    Spiller& s = Gruppe.Aktuel_Spiller;
    const int m = s.Modstander[k];
    if (m == 0) s.Resultat[k] = " ";
    else if (m == Udgaaet) s.Resultat[k] = "-";
    else if (m == Oversidder) s.Resultat[k] = "+";
    else if (m < 1 || m > Gruppe.Antal_Spillere) return Afvis(17, felt, visning);
    // a player cannot meet himself; the number would make him his own opponent
    else if (m == Gruppe.Spillernummer) return Afvis(24, felt, visning);
    else Gruppe.Spillertabel[m].Modstander[k] = Gruppe.Spillernummer;
    visning = Naeste_Runde_Eller_Slut(k);
}

void Kontrol_Modstanderratings(int& felt, int& visning)
{
    const int k = felt;
    const int rating = Gruppe.Spillertabel[k + 1].Rating;
    if (!Gyldig_Rating(rating)) {
        Afvis(19, felt, visning);
        visning = Visning_Ingen;
        return;
    }
    visning = Naeste_Runde_Eller_Slut(k);
}
