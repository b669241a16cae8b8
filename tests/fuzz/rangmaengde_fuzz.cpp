// The packed sets of ranks against arbitrary bytes (a damaged list): what
// comes out is in order without repeats, never more ranks than the bytes
// can hold, and keeping a set's own ranks keeps them all.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "group/rangmaengde.h"

namespace {

void Krav(bool opfyldt)
{
    if (!opfyldt) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t stoerrelse)
{
    const std::string_view pakket(reinterpret_cast<const char*>(data), stoerrelse);
    const std::vector<std::uint32_t> rang = Pak_Rangmaengde_Ud(pakket);
    Krav(rang.size() <= stoerrelse * 8);
    for (std::size_t i = 1; i < rang.size(); ++i) Krav(rang[i - 1] < rang[i]);
    std::vector<std::uint32_t> kopi = rang;
    Behold_Dem_I(kopi, pakket);
    Krav(kopi == rang);
    Krav(Pak_Rangmaengde_Ud(Pak_Rangmaengde(rang)) == rang);
    return 0;
}
