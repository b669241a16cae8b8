// Every report of any group file the loader accepts: whatever the records
// hold, the text stays inside the tables and the what-if rows end with the
// real values restored.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "group/gruppefil.h"
#include "group/gruppetype.h"
#include "rating/beregn_alle.h"
#include "rating/placering.h"
#include "reports/ratingliste.h"
#include "reports/ratingtabel.h"
#include "reports/rundekort.h"
#include "reports/sidsterundetabel.h"

namespace {

Rapport Tom_Rapport()
{
    return Rapport{[] { return std::string(" 5.07.1993"); }, [] { return std::string("9:05:00"); }, {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto g = std::make_unique<Gruppe_Type>();
    *g = Gruppe_Type{};
    if (Indlaes_Gruppe_Fra_Bytes(std::span(data, size), *g) != Indlaesning::Indlaest) return 0;
    Saet_Udviklingskoefficienter();
    Beregn_Mulige_Point(*g);
    Beregn_Alle(*g);
    Beregn_Placering(*g);

    Rapport liste = Tom_Rapport();
    Skriv_Ratingliste(liste, *g);
    Ratingliste_Skaermsider(*g);
    const std::string type(g->Turneringstype.tekst());
    if (type == "A" || type == "D") {
        Rapport tabel = Tom_Rapport();
        Skriv_Ratingtabel(tabel, *g);
    }
    if (type == "M") {
        Rapport tabel = Tom_Rapport();
        Skriv_Sidsterundetabel(tabel, *g);
    }
    if (type != "E") {
        Rapport kort = Tom_Rapport();
        Skriv_Rundekort(kort, *g);
    }
    // the tables restore the real values: the list reads as before
    Rapport igen = Tom_Rapport();
    Skriv_Ratingliste(igen, *g);
    if (igen.Bytes != liste.Bytes) __builtin_trap();
    return 0;
}
