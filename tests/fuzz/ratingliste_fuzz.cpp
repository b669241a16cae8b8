// The rating list readers against arbitrary bytes: every player handed on
// has a name without control characters, a rating and a birth date that
// can be, and a refused file is refused with a line; the counts add up.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "group/foedselsdato.h"
#include "group/ratingliste_laesning.h"
#include "group/tekst.h"

namespace {

void Krav(bool opfyldt)
{
    if (!opfyldt) std::abort();
}

void Krav_Sund_Spiller(const Listespiller& s)
{
    Krav(!s.navn.empty() && tegnsaet::Gyldig_Utf8(s.navn));
    for (const char c : s.navn) Krav(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    Krav(s.rating >= 0 && s.rating <= 99999);
    Krav(s.aar == 0 || (s.aar > 1000 && s.aar <= 2027));
    if (s.dag) Krav(Gyldig_Dato(Dato{s.dag, s.maaned, s.aar}));
    Krav(s.nr >= 0 && s.fide_id >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::FILE* f = size ? ::fmemopen(bytes.data(), size, "rb") : std::tmpfile();
    long antal = 0;
    const Listelaesning l = Laes_Ratingliste(f, 2027, [&](Listespiller&& s) {
        Krav_Sund_Spiller(s);
        ++antal;
    });
    std::fclose(f);
    Krav(antal == l.antal);
    if (!l.afvisning.empty()) Krav(l.afvist_linje >= 1);
    for (const Overspringelse& o : l.sprunget) Krav(o.antal >= 1 && !o.linjer.empty() && o.linjer.size() <= 3);
    return 0;
}
