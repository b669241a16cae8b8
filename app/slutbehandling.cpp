#include "app/slutbehandling.h"

#include "app/gruppebehandling.h"
#include "app/meddelelser.h"
#include "group/gruppe.h"
#include "group/gruppefil.h"

Menu Slutmenu;

bool Slut_Behandling()
{
    int punkt = 1;
    int kode = 0;
    Vis_Menu(Slutmenu, true, punkt, kode);
    if (kode == 1) {
        Vis_Meddelelse(1);
        return false;
    }
    switch (punkt) {
    case 1:
        if (Gruppe.Filnavn.tom() && !Gruppe.Fil_Aaben) {
            Vis_Meddelelse(11);
            return false;
        }
        Gem_Gruppe();
        return true;
    case 2:
        // the file holds what the last save wrote
        return true;
    case 3:
        // also a group saved in this visit: the director asked for it gone
        if (Har_Gruppefil()) Slet_Gruppe();
        return true;
    default:
        return false;
    }
}
