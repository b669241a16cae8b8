#include "reports/skaerm/rapporter.h"

#include "app/meddelelser.h"
#include "app/ramme.h"
#include "rating/placering.h"
#include "reports/ratingliste.h"
#include "reports/ratingtabel.h"
#include "reports/rundekort.h"
#include "reports/sidsterundetabel.h"
#include "reports/skaerm/udskrift.h"

namespace {

template <typename Skriv>
void Udskriv(std::string_view endelse, Skriv skriv)
{
    if (!Start_Udskrift(endelse)) return;
    Rapport r = Ny_Rapport();
    skriv(r);
    Luk_Udskrift(r);
}

}  // namespace

void Ratingliste()
{
    Beregn_Placering();  // also when the destination is then cancelled
    Udskriv("RAT", [](Rapport& r) { Skriv_Ratingliste(r); });
}

void Vis_Ratingliste()
{
    Ryd_Felter();
    Beregn_Placering();
    for (const Skaermside& side : Ratingliste_Skaermsider()) {
        for (const Skaermtekst& t : side) Skriv_Arbejdstekst(t.x, t.y, t.tekst);
        Vis_Meddelelse(27);
        Ryd_Felter();
    }
}

void Ratingtabel()
{
    Udskriv("TAB", [](Rapport& r) { Skriv_Ratingtabel(r); });
}

void Sidsterundetabel()
{
    Udskriv("TAB", [](Rapport& r) { Skriv_Sidsterundetabel(r); });
}

void Rundekort()
{
    Udskriv("RND", [](Rapport& r) { Skriv_Rundekort(r); });
}
