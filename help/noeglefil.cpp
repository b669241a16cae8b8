#include "help/noeglefil.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "group/tekst.h"

namespace {

Noeglefil_Fejlkrog Fejlkrog = nullptr;

void Fatal(int nummer, const Datafil& fil, std::int64_t post)
{
    if (Fejlkrog) Fejlkrog({nummer, fil.Navn, static_cast<std::int32_t>(post), fil.Postlaengde});
}

// Reads `laengde` bytes of record `nummer`; a short read or a read error is fatal.
bool Laes_Record(Datafil& fil, std::int64_t nummer, std::uint8_t* buffer, int laengde)
{
    const auto n = static_cast<std::size_t>(laengde);
    if (std::fseek(fil.Fil, static_cast<long>(nummer * fil.Postlaengde), SEEK_SET) == 0 &&
        std::fread(buffer, 1, n, fil.Fil) == n)
        return true;
    Fatal(Fejl_Laesning, fil, nummer);
    return false;
}

std::int64_t Filstoerrelse(std::FILE* f)
{
    if (std::fseek(f, 0, SEEK_END) != 0) return 0;
    const long stoerrelse = std::ftell(f);
    return stoerrelse < 0 ? 0 : stoerrelse;
}

// Opens a record file and checks the record size in its header; gives the
// header's bytes 8-11, or nothing when the file cannot be used.
std::optional<std::int32_t> Aabn_Recordfil(Datafil& fil, const std::string& navn, int postlaengde)
{
    Luk_Datafil(fil);
    fil.Fil = std::fopen(navn.c_str(), "rb");
    if (!fil.Fil) return std::nullopt;
    fil.Navn = navn;
    fil.Postlaengde = postlaengde;
    fil.Antal_Poster = Filstoerrelse(fil.Fil) / postlaengde;
    std::uint8_t hoved[Hoved_Laengde];
    if (!Laes_Record(fil, 0, hoved, Hoved_Laengde)) {
        Luk_Datafil(fil);
        return std::nullopt;
    }
    Heltal laengde;
    std::memcpy(&laengde, hoved + Hoved_Postlaengde, sizeof laengde);
    if (laengde != postlaengde) {
        Fatal(Fejl_Postlaengde, fil, 0);
        Luk_Datafil(fil);
        return std::nullopt;
    }
    return Laes_Langtal(hoved + Hoved_Vaerdi);
}

// The deepest B-tree that `sider` pages can form: every leaf lies at the same
// depth and every inner page has at least two children, so a tree of depth d
// needs at least 2^d - 1 pages.
int Stoerste_Dybde(std::int64_t sider)
{
    return sider < 1 ? 0 : static_cast<int>(std::bit_width(static_cast<std::uint64_t>(sider) + 1)) - 1;
}

std::string_view Noegle(const std::vector<std::uint8_t>& side, const Indekslayout& layout, int i)
{
    const std::uint8_t* p = side.data() + layout.Post(i) + Indekslayout::Noegle;
    return {reinterpret_cast<const char*>(p + 1), p[0]};
}

// A page can be searched by halving when its item count and key lengths are
// possible and its keys stand in strictly ascending order.
bool Side_Er_Hel(const std::vector<std::uint8_t>& side, const Indekslayout& layout)
{
    const int antal = side[0];
    if (antal < 1 || antal > Poster_Pr_Side) return false;
    for (int i = 1; i <= antal; ++i)
        if (side[static_cast<std::size_t>(layout.Post(i) + Indekslayout::Noegle)] > layout.Noeglelaengde)
            return false;
    for (int i = 2; i <= antal; ++i)
        if (!(Noegle(side, layout, i - 1) < Noegle(side, layout, i))) return false;
    return true;
}

std::int32_t Felt(const std::vector<std::uint8_t>& side, int position)
{
    return Laes_Langtal(side.data() + position);
}

}  // namespace

void Saet_Noeglefil_Fejlkrog(Noeglefil_Fejlkrog krog) { Fejlkrog = krog; }

bool Skriv_Fejlrapport(const Noeglefilfejl& fejl, const std::string& rapportfil)
{
    std::ofstream ud(rapportfil, std::ios::binary | std::ios::trunc);
    const auto linje = [&](std::string_view a, const std::string& b = {}) { ud << a << b << "\r\n"; };
    linje("Fejl i hjælpefil"_cp);
    linje("Fejlnummer: "_cp, std::to_string(fejl.Nummer));
    linje("Fil: "_cp, fejl.Filnavn);
    linje("Post: "_cp, std::to_string(fejl.Post));
    if (fejl.Nummer == Fejl_Postlaengde)
        linje("Filhovedet angiver en anden postlængde end "_cp, std::to_string(fejl.Ventet_Postlaengde));
    else
        linje("Posten kan ikke læses"_cp);
    ud.close();
    return static_cast<bool>(ud);
}

bool Aabn_Datafil(Datafil& fil, const std::string& navn, int postlaengde)
{
    return Aabn_Recordfil(fil, navn, postlaengde).has_value();
}

bool Aabn_Indeks(Indeks& indeks, const std::string& navn, int noeglelaengde)
{
    indeks.Noeglelaengde = noeglelaengde;
    const auto rod = Aabn_Recordfil(indeks.Sider, navn, Indekslayout{noeglelaengde}.Sidelaengde());
    indeks.Rod = rod.value_or(0);
    return rod.has_value();
}

bool Find_Noegle(Indeks& indeks, std::int32_t& postnummer, std::string_view noegle)
{
    if (!indeks.Sider.Fil) return false;
    const Indekslayout layout{indeks.Noeglelaengde};
    const std::int64_t sider = indeks.Sider.Antal_Poster - 1;
    const int stoerste_dybde = Stoerste_Dybde(sider);
    std::vector<std::uint8_t> side(static_cast<std::size_t>(layout.Sidelaengde()));
    std::int32_t sidenummer = indeks.Rod;
    // the depth bound also ends a path that runs in a circle
    for (int dybde = 1; sidenummer != 0; ++dybde) {
        if (dybde > stoerste_dybde || sidenummer < 1 || sidenummer > sider) return false;
        if (!Laes_Record(indeks.Sider, sidenummer, side.data(), layout.Sidelaengde())) return false;
        if (!Side_Er_Hel(side, layout)) return false;
        // halving: items below `lav` are below the key, items above `hoej` above it
        int lav = 1;
        int hoej = side[0];
        while (lav <= hoej) {
            const int midt = (lav + hoej) / 2;
            const std::string_view her = Noegle(side, layout, midt);
            if (her == noegle) {
                postnummer = Felt(side, layout.Post(midt) + Indekslayout::Datapost);
                return true;
            }
            if (her < noegle) lav = midt + 1;
            else hoej = midt - 1;
        }
        sidenummer = hoej == 0 ? Felt(side, 1) : Felt(side, layout.Post(hoej) + Indekslayout::Henvisning);
    }
    return false;
}

bool Laes_Post(Datafil& fil, std::int32_t nummer, void* buffer)
{
    if (!fil.Fil || nummer < 1 || nummer >= fil.Antal_Poster) return false;
    std::vector<std::uint8_t> post(static_cast<std::size_t>(fil.Postlaengde));
    if (!Laes_Record(fil, nummer, post.data(), fil.Postlaengde)) return false;
    std::memcpy(buffer, post.data(), post.size());
    return true;
}

void Luk_Indeks(Indeks& indeks)
{
    Luk_Datafil(indeks.Sider);
    indeks.Rod = 0;
}

void Luk_Datafil(Datafil& fil)
{
    if (fil.Fil) std::fclose(fil.Fil);
    fil = {};
}
