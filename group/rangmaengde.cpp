/*
 * Packs a sorted set of ranks into bytes and reads or intersects it again without needing the
 * original vector. The first byte tells the form, gaps or bitmap, and the packer takes whichever
 * is shorter. Reading goes through `Hulleser` or `Har_Bit`, both of which stop at the end of the
 * bytes they are given.
 */
#include "group/rangmaengde.h"

#include <algorithm>
#include <bit>

namespace {

constexpr char Huller = 'H';
constexpr char Bitmap = 'B';

std::size_t Varintlaengde(std::uint32_t v)
{
    // Seven bits to a byte, the lowest first, the top bit set while more follow: 300 takes two
    // bytes, 0xAC 0x02.
    std::size_t n = 1;
    for (; v >= 0x80; v >>= 7) ++n;
    return n;
}

void Skriv_Varint(std::string& ud, std::uint32_t v)
{
    for (; v >= 0x80; v >>= 7) ud += static_cast<char>((v & 0x7F) | 0x80);
    ud += static_cast<char>(v);
}

// The gaps read one by one; a number cut off by the end of the bytes ends it.
class Hulleser {
public:
    explicit Hulleser(std::string_view huller) : huller_(huller) {}

    bool Naeste(std::uint32_t& rang)
    {
        std::uint64_t hul = 0;
        // Five groups of seven bits cover a 32-bit number; a longer one ends the reading.
        for (int skift = 0; pos_ < huller_.size() && skift < 35; skift += 7) {
            const auto b = static_cast<unsigned char>(huller_[pos_++]);
            hul |= static_cast<std::uint64_t>(b & 0x7F) << skift;
            if (!(b & 0x80)) {
                // A gap of 0 would repeat a rank, and a sum above 32 bits would wrap and break the
                // ascending order.
                if (hul == 0 || forrige_ + hul > UINT32_MAX) break;
                forrige_ += hul;
                rang = static_cast<std::uint32_t>(forrige_);
                return true;
            }
        }
        // Moved to the end so that each later call fails too.
        pos_ = huller_.size();
        return false;
    }

private:
    std::string_view huller_;
    std::size_t pos_ = 0;
    std::uint64_t forrige_ = 0;
};

bool Har_Bit(std::string_view bitmap, std::uint32_t rang)
{
    const std::size_t byte = rang / 8;
    return rang > 0 && byte < bitmap.size() && (static_cast<unsigned char>(bitmap[byte]) >> (rang % 8) & 1);
}

}  // namespace

std::string Pak_Rangmaengde(const std::vector<std::uint32_t>& rang)
{
    std::size_t hulbytes = 0;
    // Ranks 3, 5, 300 have the gaps 3, 2, 295, four bytes against 38 for a bitmap; ranks 1..100
    // take 100 bytes as gaps but 13 as a bitmap.
    for (std::size_t i = 0; i < rang.size(); ++i) hulbytes += Varintlaengde(rang[i] - (i ? rang[i - 1] : 0));
    const std::size_t bitbytes = rang.empty() ? 0 : rang.back() / 8 + 1;
    std::string ud;
    if (bitbytes < hulbytes) {
        ud.assign(1 + bitbytes, '\0');
        ud[0] = Bitmap;
        for (const std::uint32_t r : rang) ud[1 + r / 8] = static_cast<char>(ud[1 + r / 8] | (1 << (r % 8)));
        return ud;
    }
    ud.reserve(1 + hulbytes);
    // The form byte is written even for an empty set, so a packed set is never an empty string.
    ud += Huller;
    for (std::size_t i = 0; i < rang.size(); ++i) Skriv_Varint(ud, rang[i] - (i ? rang[i - 1] : 0));
    return ud;
}

std::vector<std::uint32_t> Pak_Rangmaengde_Ud(std::string_view pakket, std::size_t hoejst)
{
    std::vector<std::uint32_t> rang;
    if (pakket.empty()) return rang;
    const std::string_view data = pakket.substr(1);
    if (pakket[0] == Huller) {
        Hulleser l(data);
        for (std::uint32_t r = 0; rang.size() < hoejst && l.Naeste(r);) rang.push_back(r);
    } else if (pakket[0] == Bitmap) {
        // no player has rank 0: its bit means nothing
        for (std::size_t byte = 0; byte < data.size() && rang.size() < hoejst; ++byte)
            for (auto bits = static_cast<unsigned>(static_cast<unsigned char>(data[byte])) & (byte ? 0xFFU : 0xFEU);
                 bits && rang.size() < hoejst; bits &= bits - 1)
                rang.push_back(static_cast<std::uint32_t>(byte * 8 + static_cast<std::size_t>(std::countr_zero(bits))));
    }
    return rang;
}

void Behold_Dem_I(std::vector<std::uint32_t>& rang, std::string_view pakket)
{
    const std::string_view data = pakket.empty() ? pakket : pakket.substr(1);
    if (pakket.empty() || (pakket[0] != Huller && pakket[0] != Bitmap)) {
        rang.clear();
        return;
    }
    if (pakket[0] == Bitmap) {
        std::erase_if(rang, [&](std::uint32_t r) { return !Har_Bit(data, r); });
        return;
    }
    // both in order: one walk over the gaps
    Hulleser l(data);
    std::uint32_t naeste = 0;
    bool mere = l.Naeste(naeste);
    // The walk's state is captured by reference, so it survives any copying of the predicate. It
    // moves only forward, which is why `rang` must be sorted.
    std::erase_if(rang, [&](std::uint32_t r) {
        while (mere && naeste < r) mere = l.Naeste(naeste);
        return !mere || naeste != r;
    });
}
