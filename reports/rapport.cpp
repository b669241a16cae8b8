/*
 * Puts together the group line and the header built on it, which reports append to their bytes;
 * date and time are read on each call.
 */
#include "reports/rapport.h"

#include "group/navngivning.h"

std::string Gruppelinje(const Gruppe_Type& g)
{
    std::string linje(g.Turneringsnavn.tekst());
    if (!g.Turneringsnavn.tom() && !g.Gruppenavn.tom()) linje += " / ";
    linje += g.Gruppenavn.tekst();
    return linje;
}

void Skriv_Sidehoved(Rapport& r, std::string_view titel, const Gruppe_Type& g)
{
    r.Linje(Fyld(titel, 68) + "d." + r.Dato());
    r.Linje(std::string(67, ' ') + "kl." + r.Klokke());
    r.Linje("Gruppe: " + Gruppelinje(g));
    r.Linje();
}
