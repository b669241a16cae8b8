#include "reports/rapport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "group/navngivning.h"

namespace {

std::string Hoejrestillet(std::string tekst, int bredde)
{
    if (static_cast<int>(tekst.size()) < bredde) tekst.insert(0, bredde - tekst.size(), ' ');
    return tekst;
}

long long Potens_Af_Ti(int eksponent)
{
    long long p = 1;
    while (eksponent-- > 0) p *= 10;
    return p;
}

std::string Fast_Komma(double tal, int decimaler)
{
    const int laengde = std::snprintf(nullptr, 0, "%.*f", decimaler, tal);
    std::string tekst(static_cast<std::size_t>(laengde) + 1, '\0');
    std::snprintf(tekst.data(), tekst.size(), "%.*f", decimaler, tal);
    tekst.pop_back();
    return tekst;
}

}  // namespace

std::string Heltalsdel_Tekst(double tal)
{
    const double hel = std::trunc(tal);
    return Fast_Komma(hel == 0.0 ? 0.0 : hel, 0);
}

std::string Heltal_Tekst(long long tal, int bredde) { return Hoejrestillet(std::to_string(tal), bredde); }

std::string Real_Tekst(double tal, int bredde, int decimaler)
{
    const long long enhed = Potens_Af_Ti(decimaler);
    // a value read from a damaged file may be far beyond any score
    if (std::fabs(tal) * static_cast<double>(enhed) >= 1e15) return Hoejrestillet(Fast_Komma(tal, decimaler), bredde);
    // every score is a whole number of hundredths at most, so rounding to
    // integer units first is exact and never prints "-0.00"
    const long long enheder = std::llround(tal * static_cast<double>(enhed));
    const long long absolut = enheder < 0 ? -enheder : enheder;
    std::string tekst = enheder < 0 ? "-" : "";
    tekst += std::to_string(absolut / enhed);
    if (decimaler > 0) {
        const std::string broek = std::to_string(absolut % enhed);
        tekst += '.';
        tekst.append(static_cast<std::size_t>(decimaler) - broek.size(), '0');
        tekst += broek;
    }
    return Hoejrestillet(std::move(tekst), bredde);
}

std::string Fyld(std::string_view tekst, std::size_t bredde)
{
    std::string ud(tekst.substr(0, bredde));
    ud.append(bredde - ud.size(), ' ');
    return ud;
}

std::string Gruppelinje(const Gruppe_Type& g)
{
    std::string linje(g.Turneringsnavn.tekst());
    if (!g.Turneringsnavn.tom() && !g.Gruppenavn.tom()) linje += " / ";
    linje += g.Gruppenavn.tekst();
    return linje;
}

void Skriv_Sidehoved(Rapport& r, std::string_view titel, const Gruppe_Type& g)
{
    r.Linje(Fyld(titel, 68) + "d." + r.Dato());
    r.Linje(std::string(67, ' ') + "kl." + r.Klokke());
    r.Linje("Gruppe: " + Gruppelinje(g));
    r.Linje();
}

int Antal_Spillere_I_Brug(const Gruppe_Type& g)
{
    return std::clamp<int>(g.Antal_Spillere, 0, Spillertabel_Stoerrelse);
}

int Antal_Runder_I_Brug(const Gruppe_Type& g) { return std::clamp<int>(g.Antal_Runder, 0, Max_Runder); }

std::string Rapportfilnavn(std::string_view endelse, const Gruppe_Type& g)
{
    const std::string_view navn = g.Gruppenavn.tekst();
    return (Sikkert_Gruppenavn(navn) ? std::string(navn) : std::string()) + "." + std::string(endelse);
}
