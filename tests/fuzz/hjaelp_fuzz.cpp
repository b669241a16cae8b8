// The help file reader on arbitrary bytes. The input is a 32-bit
// little-endian length n, then n bytes of index (KORNMOD.IDX), then the data
// file (KORNMOD.DAT). The reader must never crash, read out of bounds or loop,
// whatever the bytes; a fatal header fault goes to a hook that returns.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "help/noeglefil.h"

namespace {

// The folder the two files are written to, removed when the fuzzer ends.
struct Fuzzmappe {
    std::string sti;
    Fuzzmappe()
    {
        sti = (std::filesystem::temp_directory_path() / "hjaelp_fuzz_XXXXXX").string();
        if (!mkdtemp(sti.data())) std::abort();
    }
    ~Fuzzmappe()
    {
        std::error_code ignoreret;
        std::filesystem::remove_all(sti, ignoreret);
    }
};

const std::string& Mappe()
{
    static const Fuzzmappe mappe;
    return mappe.sti;
}

std::string Gem(const char* navn, const std::uint8_t* bytes, std::size_t antal)
{
    const std::string sti = Mappe() + "/" + navn;
    std::FILE* f = std::fopen(sti.c_str(), "wb");
    if (!f) std::abort();
    if (antal) std::fwrite(bytes, 1, antal, f);
    std::fclose(f);
    return sti;
}

void Ignorer(const Noeglefilfejl&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t antal)
{
    if (antal < 4) return 0;
    const std::size_t n = std::min<std::size_t>(static_cast<std::uint32_t>(Laes_Langtal(bytes)), antal - 4);
    const std::string indeksfil = Gem("KORNMOD.IDX", bytes + 4, n);
    const std::string datafil = Gem("KORNMOD.DAT", bytes + 4 + n, antal - 4 - n);
    Saet_Noeglefil_Fejlkrog(Ignorer);

    Datafil data;
    Indeks indeks;
    Aabn_Datafil(data, datafil, 1292);
    if (Aabn_Indeks(indeks, indeksfil, 12)) {
        // the keys of a preface, one from the input's tail, and keys around them
        std::vector<std::string> noegler = {"FORORD    01", "FORORD    02", "FORORD    03", "M-START   03",
                                            "", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"};
        if (antal >= 16) noegler.emplace_back(reinterpret_cast<const char*>(bytes + antal - 12), 12);
        std::vector<std::uint8_t> post(1292);
        for (const std::string& noegle : noegler) {
            std::int32_t nummer = 0;
            if (Find_Noegle(indeks, nummer, noegle)) Laes_Post(data, nummer, post.data());
        }
    }
    Luk_Indeks(indeks);
    Luk_Datafil(data);
    return 0;
}
