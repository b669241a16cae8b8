#include "entry/modstandere.h"

#include "entry/formularhjaelp.h"
#include "group/gruppe.h"
#include "group/gruppeaendring.h"
#include "tui/formular.h"

namespace {

// The opponent each round held when it was last left, so that a corrected
// number knows whose reverse entry it takes back.
Rundefelt<Heltal> Forrige_Modstandere{};

// Input goes on to the next round and ends after the group's last round.
int Naeste_Runde_Eller_Slut(int runde)
{
    return runde < Gruppe.Antal_Runder ? Visning_Felt : Visning_Afslut;
}

}  // namespace

void Begynd_Modstandere() { Forrige_Modstandere = Gruppe.Aktuel_Spiller.Modstander; }

void Kontrol_Modstandere(int& felt, int& visning)
{
    const int k = felt;
    Spiller& s = Gruppe.Aktuel_Spiller;
    const int m = s.Modstander[k];
    const bool saerligt = m == 0 || m == Udgaar || m == Oversidder;
    if (!saerligt && !Er_Gruppens_Spiller(m)) return Afvis(17, felt, visning);
    // a player cannot meet himself; the number would make him his own opponent
    if (m == Gruppe.Spillernummer) return Afvis(24, felt, visning);
    Ret_Modstander(s, Gruppe.Spillernummer, k, Forrige_Modstandere[k], m);
    Forrige_Modstandere[k] = static_cast<std::int16_t>(m);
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
