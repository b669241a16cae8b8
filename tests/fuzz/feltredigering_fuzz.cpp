// Field editing against arbitrary keys on arbitrary pictures: the cells and
// the cursor never leave the field, and a value that the field accepts is
// shown again as the same value.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tui/feltredigering.h"

namespace {

// The fuzzer records an abort as a crash and keeps the input. Unlike assert, this check also stays
// in builds that define NDEBUG.
void Krav(bool opfyldt)
{
    if (!opfyldt) std::abort();
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t n) : data_(data), n_(n) {}
    bool tom() const { return i_ >= n_; }
    // Past the end it gives 0 instead of reading on, so the setup needs no length checks and even
    // an empty input makes a valid field. Loops must ask tom() to stop.
    std::uint8_t naeste() { return tom() ? 0 : data_[i_++]; }

private:
    const std::uint8_t* data_;
    std::size_t n_;
    std::size_t i_ = 0;
};

void Krav_Sundt(const Feltindhold& f, const Billede& b)
{
    // There is one cell for each position that can be filled in, while the picture on screen also
    // has its fixed characters. The cursor may stand one step behind the last cell, hence <=
    // antal().
    Krav(static_cast<int>(f.celler.size()) == b.antal());
    Krav(f.markoer >= 0 && f.markoer <= b.antal());
    Krav(Feltbillede(f, b).size() == b.tegn.size());
    const int kolonne = Markoer_Kolonne(b, f.markoer);
    Krav(kolonne >= 0 && kolonne <= static_cast<int>(b.tegn.size()));
}

void Krav_Samme_Vaerdi_Tilbage(const Feltvaerdi& v, const Billede& b, Feltart art, int flag)
{
    const std::string celler = Celler_Fra_Vaerdi(v, b, art, flag);
    Krav(static_cast<int>(celler.size()) == b.antal());
    const Omsaetning igen = Vaerdi_Fra_Celler(celler, b, art, flag);
    // Stars replace a value too wide for the picture, so there is nothing to read back. In a text
    // field a star may be the user's own character.
    if (celler.find('*') != std::string::npos && art != Feltart::Tekst) return;  // too wide, shown as stars
    // a real is shown with the picture's decimals, so only its kind is kept
    if (art == Feltart::Reeltal) return Krav(igen.udfald == Udfald::Gemmes || b.antal() == 0);
    if (b.antal() == 0) return;
    Krav(igen.udfald == Udfald::Gemmes);
    // For text only acceptance is required, not that the same value returns.
    if (art != Feltart::Tekst) Krav(igen.vaerdi == v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n)
{
    constexpr char Billedtegn[] = "#@*!.-/#";
    Bytes bytes(data, n);
    const auto art = static_cast<Feltart>(bytes.naeste() % 5);
    const int flag = bytes.naeste() % 8;
    std::string tegn;
    for (int laengde = bytes.naeste() % 12; laengde > 0; --laengde) tegn += Billedtegn[bytes.naeste() % 8];
    const Billede b = Laes_Billede(tegn, art);
    // Braces evaluate their parts from left to right, so a saved input is always split into the
    // same rules.
    const Feltregler regler{flag, bytes.naeste() % 2 ? "*+-" : "", bytes.naeste() % 2 ? "x" : ""};
    Feltindhold f{std::string(static_cast<std::size_t>(b.antal()), Tom_Celle), 0, bytes.naeste() % 2 == 1};
    bool indsaet = true;
    while (!bytes.tom()) {
        switch (bytes.naeste() % 8) {
        case 0: Indtast_Tegn(f, b, regler, static_cast<char>(bytes.naeste()), indsaet); break;
        case 1: Markoer_Venstre(f); break;
        case 2: Markoer_Hoejre(f); break;
        case 3: Markoer_Hjem(f); break;
        case 4: Markoer_Slut(f); break;
        case 5: Slet_Foran_Markoer(f); break;
        case 6: Slet_Ved_Markoer(f); break;
        default: indsaet = !indsaet;
        }
        // Checked after every key, so a crash points at the key that broke the field.
        Krav_Sundt(f, b);
    }
    const Omsaetning omsat = Vaerdi_Fra_Celler(f.celler, b, art, flag);
    if (omsat.udfald == Udfald::Gemmes) Krav_Samme_Vaerdi_Tilbage(omsat.vaerdi, b, art, flag);
    return 0;
}
