#include "app/opstart.h"

#include "app/gruppebehandling.h"
#include "entry/farver.h"
#include "entry/formulartabeller.h"
#include "entry/meddelelser.h"
#include "entry/menuer.h"
#include "entry/ramme.h"
#include "group/fil.h"
#include "group/gruppe.h"
#include "group/koerselsfejl.h"
#include "group/tekst.h"
#include "help/hjaelp.h"
#include "rating/skaerm/to_spillere.h"
#include "tui/skaerm.h"

namespace {

enum Hovedpunkt { Start_Gruppe = 1, Forventet_Score = 2, Beskrivelse = 3, Afslut = 4 };

Menu Hovedmenu()
{
    return Skalmenu("U d v æ l g "_cp,
                    {"   Start/hent/slet gruppe", "   Find forventet score for 2 spillere",
                     "   Vis beskrivelse af systemet", "   Afslut ratingberegning"},
                    "M-Hoved");
}

void Start_Op()
{
    Fjern_Efterladte_Midlertidige_Filer();  // what a save killed half-way left beside its group file
    Saet_Udviklingskoefficienter();
    Definer_Farver();
    Definer_Formularer();
    Gruppe.Gruppefil.clear();
    Gruppe.Turneringstype.toem();
    Gruppe.Gruppenavn.toem();
    Gruppe.Turneringsnavn.toem();
    Tegn_Ramme();
    Aabn_Hjaelpefil("KORNMOD", Farveopsaetning.Farve_Besked.fg, Farveopsaetning.Farve_Besked.bg);
    Vis_Hjaelp("Forord");
    Gruppe.Fil_Aaben = false;
}

// No group exists while the main menu is shown. The tournament name stays
// from group to group, as the naming screen promises the director.
void Glem_Gruppen()
{
    Gruppe.Fil_Aaben = false;
    Gruppe.Gruppefil.clear();
    Gruppe.Turneringstype.toem();
    Gruppe.Gruppenavn.toem();
}

void Hovedloekke()
{
    int husket = Start_Gruppe;
    for (;;) {
        Glem_Gruppen();
        const std::optional<int> valgt = Vaelg_I_Menu(Hovedmenu(), husket);
        if (!valgt) Vis_Meddelelse(1);
        switch (valgt.value_or(Afslut)) {
        case Start_Gruppe:
            Start_Behandling();
            husket = Start_Gruppe;
            break;
        case Forventet_Score:
            Vis_Forventet_Score();
            husket = Forventet_Score;
            break;
        case Beskrivelse: Vis_Hjaelp("Forord"); break;
        default: return;
        }
    }
}

}  // namespace

int Koer_Programmet()
{
    const Terminalsession session;
    Saet_Gendannelse(Slut_Skaerm);  // a run-time error restores the screen before its text
    Start_Op();
    Hovedloekke();
    Luk_Hjaelpefil();
    Ryd_Skaerm();
    return 0;
}
