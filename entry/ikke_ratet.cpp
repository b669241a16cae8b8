/*
 * Lists the games marked as unrated and lets one more be marked, or a mark be removed.
 * Registrer_Ikke_Ratet empties the work variables and runs the form; Kontrol_Ikke_Ratet checks the
 * fields as they are left, fetches the stored results once both players are known, and stores the
 * answer. Storing happens in the hook just as it ends the form, which is why the outcome of
 * Koer_Tabel is not used.
 */
#include "entry/ikke_ratet.h"

#include <string>

#include "entry/farver.h"
#include "entry/formularer.h"
#include "entry/formularhjaelp.h"
#include "entry/gem_parti.h"
#include "entry/meddelelser.h"
#include "entry/ramme.h"
#include "group/tekst.h"
#include "tui/formular.h"
#include "tui/skaerm.h"

namespace {

// The labels of the unrated-game screen.
constexpr Arbejdstekst Ikke_Ratet_Skaerm[] = {
    {7, 6, "Ikke ratingberettiget parti:"},
    {10, 7, "Spillernumre:"},
    {10, 8, "Resultat ...:"},
    {7, 11, "Registrerede - ikke ratingberettigede partier"},
};

// Both an empty result and a single space count as unmarked.
bool Markeret(const Kort_Streng<1>& resultat) { return !resultat.tom() && resultat != " "; }

// Every marked game once: from the lower player number, and always for a
// withdrawal or a bye.
void Vis_Registrerede_Partier()
{
    int x = 10;
    int y = 12;
    for (int j = 1; j <= Gruppe.Antal_Spillere; ++j) {
        const Spiller& s = Gruppe.Spillertabel[j];
        for (int k = 1; k <= Gruppe.Antal_Runder; ++k) {
            const int m = s.Modstander[k];
            // Also skips rounds without an opponent, where m is 0. A game 3-7 is listed at j = 3
            // and skipped at j = 7.
            if (!Markeret(s.Resultat[k]) || m <= j) continue;
            Skriv_Arbejdstekst(x, y, Heltal_Tekst(j, 2) + "/" + std::string(s.Resultat[k].tekst()) + " " + Heltal_Tekst(m, 2));
            // The first part is seven characters, such as " 3/+  7", so the second result follows
            // at x + 7. A withdrawal or bye has no opponent record to read it from.
            if (m < Kandidatgraense) Skriv_Arbejdstekst(x + 7, y, "/" + std::string(Gruppe.Spillertabel[m].Resultat[k].tekst()));
            // A column holds nine games, rows 12 to 20; the tenth goes to column 22, row 12.
            if (++y > 20) {
                y = 12;
                x += 12;
            }
        }
    }
}

// The marks of the game between the two players typed.
void Gem_Markering(std::string_view resultat1, std::string_view resultat2)
{
    Marker_Ikke_Ratet(Parti_Spiller1, Parti_Spiller2, resultat1, resultat2);
}

}  // namespace

void Registrer_Ikke_Ratet()
{
    Skriv_Arbejdstekster(Ikke_Ratet_Skaerm);
    Vis_Registrerede_Partier();
    Parti_Spiller1 = 0;
    Parti_Spiller2 = 0;
    Parti_Resultat1.toem();
    Parti_Resultat2.toem();
    Koer_Tabel(Tabel_Ikke_Ratet);
    Ryd_Felter();
}

void Kontrol_Ikke_Ratet(int& felt, int& visning)
{
    const int n = Gruppe.Antal_Spillere;
    visning = Visning_Felt;
    switch (felt) {
    case 1:
        // Leaving the first number at 0 ends the form without touching a game.
        if (Parti_Spiller1 == 0) {
            Parti_Spiller2 = 0;
            visning = Visning_Afslut;
        } else if (Parti_Spiller1 < 1 || Parti_Spiller1 > n) {
            Afvis(17, felt, visning);
        }
        return;
    case 2: {
        if (Parti_Spiller2 < 1 || Parti_Spiller2 > n || Parti_Spiller2 == Parti_Spiller1) return Afvis(24, felt, visning);
        const int k = Partiets_Runde(Parti_Spiller1, Parti_Spiller2);
        // The whole form is shown again, because the results below are filled in by code and not
        // typed.
        visning = Visning_Alle;
        if (k == 0) {
            // The two never met: after the message the cursor goes back to the first number.
            Vis_Meddelelse(25);
            felt = 1;
            return;
        }
        Parti_Resultat1 = Gruppe.Spillertabel[Parti_Spiller1].Resultat[k].tekst();
        Parti_Resultat2 = Gruppe.Spillertabel[Parti_Spiller2].Resultat[k].tekst();
        felt = 3;
        return;
    }
    case 3:
        // "*" stores empty results and so removes both marks. "+" settles the opponent's "-" as
        // well; otherwise field 4 asks for the second result.
        if (Parti_Resultat1 == "*") Gem_Markering("", "");
        else if (Parti_Resultat1 == "+") Gem_Markering("+", "-");
        else {
            felt = 4;
            return;
        }
        visning = Visning_Afslut;
        return;
    case 4:
        // "*" here clears both marks, whatever field 3 holds.
        if (Parti_Resultat2 == "*") Gem_Markering("", "");
        else Gem_Markering(Parti_Resultat1.tekst(), Parti_Resultat2.tekst());
        visning = Visning_Afslut;
        return;
    }
}
