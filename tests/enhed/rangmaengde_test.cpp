// The packed sets of ranks: both forms give back what was packed, the
// shorter is chosen, an intersection keeps exactly the common ranks, and
// damaged bytes give no rank that was never there in order.
#include "group/rangmaengde.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint32_t> Hver(std::uint32_t fra, std::uint32_t til, std::uint32_t skridt)
{
    std::vector<std::uint32_t> rang;
    for (std::uint32_t r = fra; r <= til; r += skridt) rang.push_back(r);
    return rang;
}

TEST(Rangmaengde, PakketUdGiverDetPakkedeIgen)
{
    const struct {
        const char* navn;
        std::vector<std::uint32_t> rang;
        char form;
    } Tilfaelde[] = {
        {"empty", {}, 'H'},
        {"one", {1}, 'H'},
        {"the first ranks", Hver(1, 64, 1), 'B'},
        {"dense, every third", Hver(1, 30000, 3), 'B'},
        {"sparse", Hver(5, 2000000, 997), 'H'},
        {"gaps of one, two and three bytes", {1, 127, 128, 255, 16511, 16512, 2100000}, 'H'},
        {"a rank at a byte's last bit", {7, 8, 15, 16}, 'B'},
        {"the largest rank", {4294967295U}, 'H'},
    };
    for (const auto& t : Tilfaelde) {
        SCOPED_TRACE(t.navn);
        const std::string pakket = Pak_Rangmaengde(t.rang);
        ASSERT_FALSE(pakket.empty());
        EXPECT_EQ(t.form, pakket[0]);
        EXPECT_EQ(t.rang, Pak_Rangmaengde_Ud(pakket));
        const std::size_t faa = std::min<std::size_t>(3, t.rang.size());
        EXPECT_EQ(std::vector<std::uint32_t>(t.rang.begin(), t.rang.begin() + static_cast<long>(faa)),
                  Pak_Rangmaengde_Ud(pakket, 3));
    }
}

TEST(Rangmaengde, BeholdDemIHolderDeFaelles)
{
    const std::vector<std::vector<std::uint32_t>> Maengder = {
        {}, {1}, Hver(1, 5000, 2), Hver(2, 5000, 3), Hver(10, 1000000, 1013), {4999, 5000, 5001},
    };
    for (const auto& a : Maengder)
        for (const auto& b : Maengder) {
            std::vector<std::uint32_t> ventet;
            std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ventet));
            std::vector<std::uint32_t> rang = a;
            Behold_Dem_I(rang, Pak_Rangmaengde(b));
            EXPECT_EQ(ventet, rang) << a.size() << " and " << b.size();
        }
}

TEST(Rangmaengde, BeskadigedeBytesGiverIntetUdenforOrden)
{
    const std::string Tilfaelde[] = {
        "",                           // no form at all
        "X\x01\x02",                  // an unknown form
        std::string("H\x05\x00\x03", 4),  // a gap of nothing
        "H\x05\x83",                  // a number cut off by the end
        "H\xFF\xFF\xFF\xFF\xFF\xFF\x01",  // a number too big for a rank
        "B",                          // a bitmap of no bytes
        "B\x01\x01",                  // the bit of rank 0, which no player has
    };
    for (const std::string& t : Tilfaelde) {
        const std::vector<std::uint32_t> rang = Pak_Rangmaengde_Ud(t);
        EXPECT_TRUE(std::adjacent_find(rang.begin(), rang.end(), std::greater_equal<>()) == rang.end());
        EXPECT_LE(rang.size(), t.size() * 8);
        std::vector<std::uint32_t> alle = Hver(1, 100, 1);
        Behold_Dem_I(alle, t);
        EXPECT_TRUE(std::includes(rang.begin(), rang.end(), alle.begin(), alle.end())) << "kept only what it holds";
    }
    EXPECT_EQ((std::vector<std::uint32_t>{5}), Pak_Rangmaengde_Ud("H\x05\x83"));
}

}  // namespace
