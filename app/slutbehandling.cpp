#include "app/slutbehandling.h"

#include "entry/meddelelser.h"
#include "entry/menuer.h"
#include "group/gruppe.h"
#include "group/gruppefil.h"
#include "group/navngivning.h"
#include "group/tekst.h"

namespace {

Menu Slutmenu()
{
    return Skalmenu("V æ l g  -  Slutbehandling af gruppe"_cp,
                    {"   Gem gruppe med opdateringer", "   Afbrud gruppe uden opdateringer", "   Slet gruppe",
                     "   Retur til behandling af gruppe"},
                    "M-Afslut");
}

}  // namespace

bool Slut_Behandling()
{
    const std::optional<int> punkt = Vaelg_I_Menu(Slutmenu());
    if (!punkt) {
        Vis_Meddelelse(1);
        return false;
    }
    switch (*punkt) {
    case 1:
        if (Gruppefilens_Navn().empty()) {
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
