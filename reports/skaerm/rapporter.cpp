/*
 * Runs a report from menu choice to delivery: the destination is settled first, the report is then
 * written into a Rapport, and closing the channel hands over its bytes; the screen list bypasses
 * that channel and draws page by page.
 */
#include "reports/skaerm/rapporter.h"

#include "entry/meddelelser.h"
#include "entry/ramme.h"
#include "rating/placering.h"
#include "reports/ratingliste.h"
#include "reports/skaerm/udskrift.h"

void Udskriv_Rapport(Rapportart art)
{
    // the list's places are computed also when the destination is then cancelled
    if (art == Rapportart::Ratingliste) Beregn_Placering();
    // A cancelled choice must not reach Luk_Udskrift, which sends to the printer for every value
    // but disk.
    if (!Start_Udskrift(Rapportendelse(art))) return;
    Rapport r = Ny_Rapport();
    Skriv_Rapport(art, r);
    Luk_Udskrift(r);
}

void Ratingliste() { Udskriv_Rapport(Rapportart::Ratingliste); }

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

void Ratingtabel() { Udskriv_Rapport(Rapportart::Rundetabel); }

void Sidsterundetabel() { Udskriv_Rapport(Rapportart::Monradtabel); }

void Rundekort() { Udskriv_Rapport(Rapportart::Rundekort); }
