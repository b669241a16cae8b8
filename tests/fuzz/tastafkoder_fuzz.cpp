// The key decoder against arbitrary bytes in arbitrary reads at arbitrary
// times: it never waits longer than its delays, never gives more keys than
// bytes came, and once the delays have passed nothing is left pending.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tui/tastafkoder.h"

namespace {

void Krav(bool opfyldt)
{
    if (!opfyldt) std::abort();
}

}  // namespace

// Each read: a head byte, then its bytes. Of the head, the low four bits + 1
// bytes follow, bit 4 has the keys taken after the read, and the high three
// bits times 20 ms are the pause before it. The first byte of all gives the
// escape delay in 4 ms steps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n)
{
    if (n == 0) return 0;
    const long long esc_frist = data[0] * 4LL;
    terminal::Tastafkoder afkoder(esc_frist);
    const long long laengste_frist = std::max(esc_frist, terminal::Sekvens_Frist_Ms);
    long long nu = 0;
    std::size_t bytes = 0, taster = 0;
    const auto hent = [&] {
        while (afkoder.Naeste(nu)) ++taster;
        const long long frist = afkoder.Frist(nu);
        Krav(frist >= -1 && frist <= laengste_frist);
    };
    for (std::size_t i = 1; i < n;) {
        const std::uint8_t hoved = data[i++];
        const std::size_t laengde = std::min<std::size_t>((hoved & 0x0F) + 1, n - i);
        nu += (hoved >> 5) * 20;
        afkoder.Modtag(std::string_view(reinterpret_cast<const char*>(data + i), laengde), nu);
        bytes += laengde;
        i += laengde;
        if (hoved & 0x10) hent();
    }
    hent();
    nu += laengste_frist;
    hent();
    Krav(afkoder.Frist(nu) == -1);
    Krav(taster <= bytes);
    return 0;
}
