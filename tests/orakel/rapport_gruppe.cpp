// Loads a group file, recomputes the group as the program does after a load
// and writes one report's bytes to stdout, dated and timed as the caller says:
//
//   rapport_gruppe <group file> <group name> <report> [date time]
//
// report: ratingliste, ratingtabel, sidsterundetabel, rundekort, or poster
// (the 99 player records after the calculation and the places, 238 bytes
// each, for a reading of the reports of its own).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "group/gruppe.h"
#include "group/gruppefil.h"
#include "group/gruppetype.h"
#include "rating/beregn_alle.h"
#include "rating/placering.h"
#include "reports/rapport.h"
#include "reports/ratingliste.h"
#include "reports/ratingtabel.h"
#include "reports/rundekort.h"
#include "reports/sidsterundetabel.h"

namespace {

bool Indlaes(const char* sti)
{
    std::ifstream ind(sti, std::ios::binary);
    if (!ind) return false;
    const std::vector<std::uint8_t> indhold{std::istreambuf_iterator<char>(ind), {}};
    return Indlaes_Gruppe_Fra_Bytes(indhold) == Indlaesning::Indlaest;
}

std::string Poster()
{
    Beregn_Placering();
    std::string ud;
    for (int nr = 1; nr <= Spillertabel_Stoerrelse; ++nr)
        ud.append(reinterpret_cast<const char*>(&Gruppe.Spillertabel[nr]), Spillerstoerrelse);
    return ud;
}

bool Skriv(Rapport& r, const char* hvad)
{
    if (std::strcmp(hvad, "ratingliste") == 0) {
        Beregn_Placering();
        Skriv_Ratingliste(r);
    } else if (std::strcmp(hvad, "ratingtabel") == 0) {
        Skriv_Ratingtabel(r);
    } else if (std::strcmp(hvad, "sidsterundetabel") == 0) {
        Skriv_Sidsterundetabel(r);
    } else if (std::strcmp(hvad, "rundekort") == 0) {
        Skriv_Rundekort(r);
    } else if (std::strcmp(hvad, "poster") == 0) {
        r.Bytes = Poster();
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 6) {
        std::fputs("rapport_gruppe <group file> <group name> <report> [date time]\n", stderr);
        return 2;
    }
    Saet_Udviklingskoefficienter();
    if (!Indlaes(argv[1])) {
        std::fprintf(stderr, "rapport_gruppe: %s is no group file\n", argv[1]);
        return 1;
    }
    Gruppe.Gruppenavn = argv[2];
    Beregn_Gruppen();
    const std::string dato = argc == 6 ? argv[4] : " 5.07.1993";
    const std::string klokke = argc == 6 ? argv[5] : "9:05:00";
    Rapport r{[&] { return dato; }, [&] { return klokke; }, {}};
    if (!Skriv(r, argv[3])) {
        std::fprintf(stderr, "rapport_gruppe: no report %s\n", argv[3]);
        return 2;
    }
    std::fwrite(r.Bytes.data(), 1, r.Bytes.size(), stdout);
    return 0;
}
