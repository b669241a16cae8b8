// A test bench for the reports' dialogue, driven by test_rapport_kanal.py:
// `rapport_proeve <report>` draws the frame, holds a computed group named
// HOLD1 and runs one report as the print menu or the group menu would.
// "KLAR" and "SLUT" on row 1 tell the scenario where the bench is.
#include <cstring>
#include <string>

#include "entry/farver.h"
#include "entry/ramme.h"
#include "group/gruppe.h"
#include "group/gruppetype.h"
#include "group/rundetabel.h"
#include "group/tekst.h"
#include "rating/beregn_alle.h"
#include "reports/skaerm/rapporter.h"
#include "reports/skaerm/udskrift.h"
#include "tui/skaerm.h"

namespace {

void Meld(const std::string& tekst) { Skriv_Tekst(1, 1, 15, 0, tekst + std::string(80 - tekst.size(), ' ')); }

// Twelve players of an all-vs-all group, every game played.
void Byg_Gruppe()
{
    Gruppe.Turneringstype = "A";
    Gruppe.Resultattype = "E";
    Gruppe.Korrektion = "J";
    Gruppe.Antal_Spillere = 12;
    Gruppe.Gruppenavn = "HOLD1";
    Gruppe.Turneringsnavn = "DM i skak"_cp;
    for (int nr = 1; nr <= 12; ++nr) {
        Spiller& s = Gruppe.Spillertabel[nr];
        s.Navn = "Spiller " + std::to_string(nr);
        s.Rating = static_cast<std::int16_t>(1500 + 25 * nr);
    }
    Byg_Rundetabel();
    for (int runde = 1; runde <= Gruppe.Antal_Runder; ++runde)
        for (int nr = 1; nr <= 12; ++nr) {
            Spiller& hvid = Gruppe.Spillertabel[nr];
            if (hvid.Farve[runde] != "H") continue;
            Spiller& sort = Gruppe.Spillertabel[hvid.Modstander[runde]];
            const bool remis = (runde + nr) % 3 == 0;
            hvid.Resultat[runde] = remis ? "½"_cp : "1";
            sort.Resultat[runde] = remis ? "½"_cp : "0";
        }
    Beregn_Gruppen();
}

void Koer(const char* hvad)
{
    if (std::strcmp(hvad, "liste") == 0) Ratingliste();
    else if (std::strcmp(hvad, "vis") == 0) Vis_Ratingliste();
    else if (std::strcmp(hvad, "tabel") == 0) Ratingtabel();
    else if (std::strcmp(hvad, "kort") == 0) Rundekort();
}

}  // namespace

int main(int argc, char** argv)
{
    Saet_Udviklingskoefficienter();
    Definer_Farver();
    const Terminalsession session;
    Tegn_Ramme();
    Byg_Gruppe();
    Meld("KLAR");
    Koer(argc > 1 ? argv[1] : "");
    Meld("SLUT");
    Laes_Tast();
    return 0;
}
