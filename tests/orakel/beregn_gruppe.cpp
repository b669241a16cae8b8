// Loads a group file, recalculates the group as the program does, and saves
// it again, so that the calculation can be compared byte for byte from the
// outside.
//
//   beregn_gruppe IND UD [ANTAGET]
//
// IND is read with the program's own loader; then possible points,
// Beregn_Alle, with ANTAGET a what-if pass on that assumed score (the top-score
// guard switched off, as the what-if tables do), and the places. The group is
// saved with Gem_Gruppe as UD (a file name of at most 12 characters, in the
// directory UD names) and the group totals go to standard output, one
// "name value" line each, reals as the hexadecimal of their six bytes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "group/gruppe.h"
#include "group/gruppefil.h"
#include "group/gruppetype.h"
#include "rating/beregn_alle.h"
#include "rating/kandidat.h"
#include "rating/ny_rating.h"
#include "rating/placering.h"

namespace {

void Skriv_Real(const char* navn, const Real48& r)
{
    std::printf("%s ", navn);
    for (std::uint8_t b : r.byte) std::printf("%02x", b);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "brug: beregn_gruppe IND UD [ANTAGET]\n");
        return 2;
    }
    std::ifstream ind(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> indhold{std::istreambuf_iterator<char>(ind), {}};
    if (!ind || Indlaes_Gruppe_Fra_Bytes(indhold) != Indlaesning::Indlaest) {
        std::fprintf(stderr, "%s: kan ikke indlaeses\n", argv[1]);
        return 1;
    }
    Saet_Udviklingskoefficienter();
    Beregn_Gruppen();
    if (argc == 4) {
        Gruppe.Hoejeste_Score = 999.0;
        const Real48 antaget = Real48::Fra(std::strtod(argv[3], nullptr));
        Beregn_Ny_Rating(false, antaget);
        Beregn_Kandidat(false, antaget);
    }
    Beregn_Placering();

    const std::filesystem::path ud = std::filesystem::absolute(argv[2]);
    std::filesystem::current_path(ud.parent_path());
    Gem_Gruppe_Som(ud.filename().string());

    std::printf("Mulige_Point %d\n", Gruppe.Mulige_Point);
    Skriv_Real("Registrerede_Points", Gruppe.Registrerede_Points);
    std::printf("Ikke_Ratede_Partier %d\n", Gruppe.Ikke_Ratede_Partier);
    Skriv_Real("Ratede_Points", Gruppe.Ratede_Points);
    Skriv_Real("Hoejeste_Score", Gruppe.Hoejeste_Score);
    std::printf("Max_Rating %d\n", Gruppe.Max_Rating);
    std::printf("Min_Rating %d\n", Gruppe.Min_Rating);
    return 0;
}
