#include "app/gruppevalg.h"

#include <string>

#include "entry/farver.h"
#include "entry/formularer.h"
#include "entry/formularhjaelp.h"
#include "entry/meddelelser.h"
#include "entry/ramme.h"
#include "group/gruppe.h"
#include "group/gruppefil.h"
#include "group/tekst.h"
#include "rating/beregn_alle.h"
#include "tui/skaerm.h"
#include "tui/vaelg_fil.h"

namespace {

// The naming screen: labels and the rules of a group name.
constexpr Arbejdstekst Navneskaerm[] = {
    {7, 5, "Indtast gruppe/turnering:"},
    {10, 7, "Gruppenavn ......:"},
    {10, 8, "Turneringsnavn ..:"},
    {5, 10, "Gruppenavn vises på skærmbilleder og udskrifter.                       "_cp},
    {5, 11, "Når gruppen gemmes for senere brug er det også under dette navn den skal"_cp},
    {5, 12, "findes. HUSK - gruppen skal navngives, hvis den skal findes frem igen.  "},
    // the Danish letters are allowed and anything else is refused as it is typed
    {5, 13, "Ved navngivning kan bogstaver A - Z, Æ, Ø, Å, tal 0 - 9, - (minus) og   "_cp},
    {5, 14, "_ (understreg) anvendes. Andre tegn afvises, når navnet indtastes.      "_cp},
    {5, 15, " "},
    {5, 16, "Eksempler: Basis-1"},
    {5, 17, " "},
    {5, 18, "Turneringsnavn anvendes også på skærmbilleder og udskrifter. Det indtas-"_cp},
    {5, 19, "tede navn overføres automatisk fra gruppe til gruppe, så alle grupper i "_cp},
    {5, 20, "een turnering kan få samme turneringsnavn."_cp},
    {5, 21, "Eksempel: Himmerlandsturneringen 93"},
};

// The pick-list screen's guide.
constexpr Arbejdstekst Valgskaerm[] = {
    {5, 8, "Udsøg af ønsket gruppe"_cp},
    {5, 10, "Vælg den ønskede gruppe med piletaster"_cp},
    {5, 11, "og PgUp/PgDn"},
    {5, 13, "Når gruppen er fundet tastes på send-tasten"_cp},
};

// The frame's " F1=Hjælp ", hidden while the pick list (which has no help)
// is shown.
void Vis_F1_Tekst(bool vis)
{
    const auto [fg, bg] = Farveopsaetning.Farve_Ramme;
    Skriv_Tekst(5, 25, fg, bg, vis ? std::string(" F1=Hjælp "_cp) : std::string(10, '\xCD'));
}

// Only names that fit the group name and the file name of a group are
// offered; such a name never leaves the current directory.
std::string Vaelg_Gruppefil()
{
    Filvalg valg;
    valg.X = 50;
    valg.Y = 6;
    valg.Linjer = 12;
    valg.Rammestil = 1;
    valg.Ramme = Farveopsaetning.Farve_Ramme;
    valg.Titelfarve = 14;
    valg.Navne = Farveopsaetning.Farve_Felt;
    valg.Valgt = Farveopsaetning.Farve_Felt_Aktiv;
    return Vaelg_Fil("*.TUR", valg);
}

}  // namespace

Afslutning Navngiv_Gruppe()
{
    Skriv_Arbejdstekster(Navneskaerm);
    Gruppe.Gruppenavn.toem();
    Gruppe.Gruppefil.clear();
    Gruppe.Fil_Aaben = false;
    const Afslutning udfald = Koer_Tabel(Tabel_Navne);
    Ryd_Felter();
    return udfald;
}

void Hent_Gruppe()
{
    Skriv_Arbejdstekster(Valgskaerm);
    Hentning hentet;
    for (;;) {
        Vis_F1_Tekst(false);
        const std::string valgt = Vaelg_Gruppefil();
        Vis_F1_Tekst(true);
        // the file keeps its own name on the disk
        hentet = Hent_Og_Beregn(valgt, Hentes_Til::Rettelse);
        if (hentet.udfald != Indlaesning::Ufuldstaendig_Post) break;
        // a file cut short is said on the spot, and the director chooses again
        Vis_Meddelelse_Med_Tekst("Gruppefilen " + tegnsaet::Filnavn_Fra_Disken(valgt) +
                             std::string(" er beskadiget - tryk på en vilkårlig tast"_cp));
    }
    Ryd_Felter();
    if (hentet.udfald != Indlaesning::Indlaest) {
        // a damaged file loads nothing and changes nothing on disk
        Gruppe.Gruppenavn.toem();
        Vis_Meddelelse(10);
    }
}
