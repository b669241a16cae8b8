// Builds the help files KORNMOD.DAT and KORNMOD.IDX from a folder of topics.
//
//   hjaelpeskriver <source folder> <output folder>
//
// Every <topic>.txt in the source folder is one topic, in UTF-8: its pages
// are separated by a line holding exactly %%, each page has at most 17 lines
// of at most 74 characters, and every character is one that code page 865
// has (the files store code page 865). Every fault is reported with its file
// and line, and then nothing is written and the exit status is 1; a file
// that cannot be written is the program's run-time error.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "group/fil.h"
#include "group/tekst.h"
#include "help/hjaelpefil.h"
#include "help/noeglefil.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Sideskift = "%%";

struct Hjaelpeside {
    std::string Noegle;
    std::string Kilde;  // file and line, for the message about a key used twice
    Hjaelpepost_Type Post{};
};

std::vector<std::string> Fejl;

void Meld(const fs::path& fil, int linje, const std::string& tekst)
{
    std::ostringstream s;
    s << fil.string();
    if (linje > 0) s << ':' << linje;
    s << ": " << tekst;
    Fejl.push_back(s.str());
}

std::string Unicode_Navn(char32_t kode)
{
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "U+%04X", static_cast<unsigned>(kode));
    return tekst;
}

struct Kildelinje {
    int Nummer;
    std::string Tekst;
};

// A source text in code page 865; a character the code page lacks is reported.
std::string Til_Cp865(std::string_view utf8, const fs::path& fil, int linje)
{
    std::string ud;
    int tegn = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t kode = tegnsaet::Laes_Utf8(utf8, pos);
        ++tegn;
        const auto byte = tegnsaet::Fra_Unicode(kode);
        if (kode == 0xFFFD || !byte) {
            Meld(fil, linje, "tegn " + std::to_string(tegn) + " (" + Unicode_Navn(kode) +
                                 ") findes ikke i tegnsæt 865 eller er ikke gyldig UTF-8");
        } else if (kode < 0x20 || kode == 0x7F) {
            Meld(fil, linje, "tegn " + std::to_string(tegn) + " er et styretegn (" + Unicode_Navn(kode) +
                                 "); brug mellemrum");
        } else {
            ud += static_cast<char>(*byte);
        }
    }
    return ud;
}

std::string Hjaelpelinje(const Kildelinje& linje, const fs::path& fil)
{
    std::string tekst = Til_Cp865(linje.Tekst, fil, linje.Nummer);
    if (tekst.size() > static_cast<std::size_t>(Tegn_Pr_Hjaelpelinje))
        Meld(fil, linje.Nummer, "linjen har " + std::to_string(tekst.size()) + " tegn, højst " +
                                    std::to_string(Tegn_Pr_Hjaelpelinje) + " er tilladt");
    return tekst;
}

std::vector<std::string> Linjer(const fs::path& fil)
{
    std::ifstream ind(fil, std::ios::binary);
    std::vector<std::string> linjer;
    for (std::string linje; std::getline(ind, linje);) {
        if (!linje.empty() && linje.back() == '\r') linje.pop_back();
        linjer.push_back(linje);
    }
    if (ind.bad()) Meld(fil, 0, "filen kan ikke læses");
    return linjer;
}

struct Kildeside {
    int Begynder;  // the separator that opens the page (line 1 for the first page)
    std::vector<Kildelinje> Linjer;
};

std::vector<Kildeside> Opdel_Sider(const std::vector<std::string>& linjer)
{
    std::vector<Kildeside> sider{{1, {}}};
    for (std::size_t i = 0; i < linjer.size(); ++i) {
        const int nummer = static_cast<int>(i) + 1;
        if (linjer[i] == Sideskift) sider.push_back({nummer, {}});
        else sider.back().Linjer.push_back({nummer, linjer[i]});
    }
    return sider;
}

void Laes_Emne(const fs::path& fil, std::vector<Hjaelpeside>& hjaelpesider)
{
    const std::string emne = Til_Cp865(fil.stem().string(), fil, 0);
    const auto sider = Opdel_Sider(Linjer(fil));
    if (sider.size() > static_cast<std::size_t>(Hoejeste_Hjaelpeside))
        Meld(fil, sider[Hoejeste_Hjaelpeside].Begynder,
             "emnet har " + std::to_string(sider.size()) + " sider, højst " +
                 std::to_string(Hoejeste_Hjaelpeside) + " er tilladt");
    for (std::size_t s = 0; s < sider.size() && s < static_cast<std::size_t>(Hoejeste_Hjaelpeside); ++s) {
        const auto& side = sider[s].Linjer;
        if (std::all_of(side.begin(), side.end(),
                        [](const Kildelinje& l) { return l.Tekst.find_first_not_of(' ') == std::string::npos; })) {
            Meld(fil, sider[s].Begynder, "side " + std::to_string(s + 1) + " er tom");
            continue;
        }
        if (side.size() > static_cast<std::size_t>(Linjer_Pr_Hjaelpeside))
            Meld(fil, side[Linjer_Pr_Hjaelpeside].Nummer,
                 "siden har " + std::to_string(side.size()) + " linjer, højst " +
                     std::to_string(Linjer_Pr_Hjaelpeside) + " er tilladt");
        Hjaelpeside ny;
        ny.Noegle = Hjaelpenoegle(emne, static_cast<int>(s) + 1);
        ny.Kilde = fil.string() + ":" + std::to_string(side.front().Nummer);
        for (std::size_t l = 0; l < side.size() && l < static_cast<std::size_t>(Linjer_Pr_Hjaelpeside); ++l)
            ny.Post.Linje[l] = Hjaelpelinje(side[l], fil);
        hjaelpesider.push_back(ny);
    }
}

// An item of an index page, and a page as the writer lays it out.
struct Indekspost {
    std::string Noegle;
    std::int32_t Datapost = 0;
    std::int32_t Henvisning = 0;
};

struct Indeksside {
    std::int32_t Foerste = 0;
    std::vector<Indekspost> Poster;
};

// The keys a full tree of `hoejde` levels holds: 77^hoejde - 1.
std::int64_t Kapacitet(int hoejde)
{
    std::int64_t k = 1;
    for (int h = 0; h < hoejde; ++h) k *= Poster_Pr_Side + 1;
    return k - 1;
}

// Builds a subtree of exactly `hoejde` levels over items in key order and
// returns its page number. The items are spread evenly over the fewest
// children that can hold them, so every page below the root is at least
// about half full and every leaf lies at the same depth.
std::int32_t Byg_Undertrae(std::span<const Indekspost> poster, int hoejde, std::vector<Indeksside>& sider)
{
    Indeksside side;
    if (hoejde == 1) {
        side.Poster.assign(poster.begin(), poster.end());
    } else {
        const std::int64_t under = Kapacitet(hoejde - 1);
        const auto n = static_cast<std::int64_t>(poster.size());
        const std::int64_t boern = std::max<std::int64_t>(2, (n + 1 + under) / (under + 1));
        const std::int64_t i_boernene = n - (boern - 1);
        std::size_t pos = 0;
        for (std::int64_t b = 0; b < boern; ++b) {
            const auto antal = static_cast<std::size_t>(i_boernene / boern + (b < i_boernene % boern ? 1 : 0));
            const std::int32_t barn = Byg_Undertrae(poster.subspan(pos, antal), hoejde - 1, sider);
            pos += antal;
            if (b == 0) side.Foerste = barn;
            else side.Poster.back().Henvisning = barn;
            if (b + 1 < boern) side.Poster.push_back(poster[pos++]);
        }
    }
    sider.push_back(side);
    return static_cast<std::int32_t>(sider.size());
}

// The pages of the B-tree over items in key order (page n is record n) and its root.
std::int32_t Byg_Trae(const std::vector<Indekspost>& poster, std::vector<Indeksside>& sider)
{
    if (poster.empty()) return 0;
    int hoejde = 1;
    while (Kapacitet(hoejde) < static_cast<std::int64_t>(poster.size())) ++hoejde;
    return Byg_Undertrae(poster, hoejde, sider);
}

void Tilfoej_Hoved(std::vector<std::uint8_t>& fil, int postlaengde, std::int32_t vaerdi)
{
    std::vector<std::uint8_t> hoved(static_cast<std::size_t>(postlaengde));
    Skriv_Filhoved(hoved.data(), postlaengde, vaerdi);
    fil.insert(fil.end(), hoved.begin(), hoved.end());
}

void Tilfoej_Side(std::vector<std::uint8_t>& fil, const Indeksside& side)
{
    const Indekslayout layout{Hjaelpenoegle_Laengde};
    std::vector<std::uint8_t> b(static_cast<std::size_t>(layout.Sidelaengde()));
    b[0] = static_cast<std::uint8_t>(side.Poster.size());
    Skriv_Langtal(&b[1], side.Foerste);
    for (std::size_t i = 0; i < side.Poster.size(); ++i) {
        const Indekspost& post = side.Poster[i];
        Skriv_Indekspost(b.data(), layout, static_cast<int>(i) + 1, post.Datapost, post.Henvisning, post.Noegle);
    }
    fil.insert(fil.end(), b.begin(), b.end());
}

std::vector<fs::path> Emnefiler(const fs::path& mappe)
{
    std::vector<fs::path> filer;
    std::error_code fejl;
    for (const auto& post : fs::directory_iterator(mappe, fejl))
        if (post.is_regular_file() && post.path().extension() == ".txt") filer.push_back(post.path());
    if (fejl) Meld(mappe, 0, "mappen kan ikke læses: " + fejl.message());
    else if (filer.empty()) Meld(mappe, 0, "mappen har ingen emner (<emne>.txt)");
    std::sort(filer.begin(), filer.end());
    return filer;
}

// Two topics whose keys coincide once upper-cased and cut to 10 characters.
void Kontroller_Noegler(const std::vector<Hjaelpeside>& sider)
{
    for (std::size_t i = 1; i < sider.size(); ++i)
        if (sider[i].Noegle == sider[i - 1].Noegle)
            Fejl.push_back(sider[i].Kilde + ": siden får nøglen \"" + tegnsaet::Cp865_Til_Utf8(sider[i].Noegle) +
                           "\" ligesom " + sider[i - 1].Kilde +
                           " (emnet skrives med store bogstaver og skæres til " +
                           std::to_string(Hjaelpeemne_Laengde) + " tegn)");
}

// A file that cannot be written ends the run with the run-time error; the
// old file stays as it was.
void Skriv_Fil(const fs::path& navn, const std::vector<std::uint8_t>& bytes)
{
    Erstatningsfil fil(navn.string());
    fil.fil().Skriv(bytes.data(), bytes.size());
    fil.Fuldfoer();
}

void Skriv_Hjaelpefiler(const std::vector<Hjaelpeside>& sider, const fs::path& udmappe)
{
    std::vector<std::uint8_t> data;
    Tilfoej_Hoved(data, Hjaelpepost_Laengde, static_cast<std::int32_t>(sider.size()));
    std::vector<Indekspost> poster;
    for (const Hjaelpeside& side : sider) {
        poster.push_back({side.Noegle, static_cast<std::int32_t>(poster.size()) + 1});
        const auto* p = reinterpret_cast<const std::uint8_t*>(&side.Post);
        data.insert(data.end(), p, p + sizeof side.Post);
    }
    std::vector<Indeksside> trae;
    const std::int32_t rod = Byg_Trae(poster, trae);
    std::vector<std::uint8_t> indeks;
    Tilfoej_Hoved(indeks, Indekslayout{Hjaelpenoegle_Laengde}.Sidelaengde(), rod);
    for (const Indeksside& side : trae) Tilfoej_Side(indeks, side);
    Skriv_Fil(udmappe / "KORNMOD.DAT", data);
    Skriv_Fil(udmappe / "KORNMOD.IDX", indeks);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "brug: hjaelpeskriver <kildemappe> <udmappe>\n";
        return 2;
    }
    std::vector<Hjaelpeside> sider;
    for (const fs::path& fil : Emnefiler(argv[1])) Laes_Emne(fil, sider);
    std::stable_sort(sider.begin(), sider.end(),
              [](const Hjaelpeside& a, const Hjaelpeside& b) { return a.Noegle < b.Noegle; });
    Kontroller_Noegler(sider);
    if (!Fejl.empty()) {
        for (const std::string& fejl : Fejl) std::cerr << fejl << '\n';
        std::cerr << "hjælpefilerne er ikke skrevet\n";
        return 1;
    }
    Skriv_Hjaelpefiler(sider, argv[2]);
    return 0;
}
