// Fixtures and the golden-file comparison of the report tests.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "group/gruppe.h"
#include "group/tekst.h"
#include "reports/rapport.h"
#include "tests/enhed/testgruppe.h"

namespace rapporttest {

// A group named HOLD1 of the tournament "Påsketurnering Århus".
inline std::unique_ptr<Gruppe_Type> Ny_Gruppe(std::string_view type, std::string_view resultattype,
                                              std::string_view korrektion, int spillere, int partier, int runder)
{
    auto g = testgruppe::Ny(type, resultattype, spillere, partier, runder, korrektion);
    g->Gruppenavn = "HOLD1";
    g->Turneringsnavn = tegnsaet::Utf8_Til_Cp865("Påsketurnering Århus");
    return g;
}

// A player; the name is written as UTF-8 and stored in code page 865.
inline Spiller& Ny_Spiller(Gruppe_Type& g, int nr, std::string_view navn, int rating, int foedselsdato = 0)
{
    Spiller& s = g.Spillertabel[nr];
    s.Navn = tegnsaet::Utf8_Til_Cp865(navn);
    s.Rating = static_cast<std::int16_t>(rating);
    s.Foedselsdato = foedselsdato;
    s.Antal_Partier = g.Antal_Partier;  // as after a save
    return s;
}

using testgruppe::Parti;
using testgruppe::Runde;

inline Rapport Fast_Rapport()
{
    return Rapport{[] { return std::string(" 5.07.1993"); }, [] { return std::string("9:05:00"); }, {}};
}

inline std::string Laes_Fil(const std::string& sti)
{
    std::ifstream ind(sti, std::ios::binary);
    std::ostringstream ud;
    ud << ind.rdbuf();
    return ud.str();
}

// A line of a report for a failure message: UTF-8, control bytes shown.
inline std::string Vis_Linje(std::string_view linje)
{
    std::string ud;
    for (const char c : tegnsaet::Cp865_Til_Utf8(linje)) {
        if (c == '\r') ud += "\\r";
        else if (c == '\f') ud += "\\f";
        else ud += c;
    }
    return ud;
}

// Compares the report with tests/data/golden/<navn> byte for byte and names
// the first line and column that differ. RAPPORT_GOLDEN_SKRIV=1 writes the
// file instead (to be read against the layout before it is accepted).
inline void Sammenlign_Med_Golden(const std::string& faktisk, const std::string& navn)
{
    const std::string sti = std::string(TESTDATA) + "/golden/" + navn;
    if (std::getenv("RAPPORT_GOLDEN_SKRIV") != nullptr) {
        std::ofstream(sti, std::ios::binary) << faktisk;
        GTEST_SKIP() << "wrote " << sti;
    }
    const std::string forventet = Laes_Fil(sti);
    ASSERT_FALSE(forventet.empty() && !faktisk.empty()) << "missing golden file " << sti;
    if (faktisk == forventet) return;
    std::size_t linjestart = 0;
    int linje = 1;
    std::size_t i = 0;
    while (i < faktisk.size() && i < forventet.size() && faktisk[i] == forventet[i]) {
        if (faktisk[i] == '\n') {
            ++linje;
            linjestart = i + 1;
        }
        ++i;
    }
    const auto linje_af = [&](const std::string& tekst) {
        const auto slut = tekst.find('\n', linjestart);
        return Vis_Linje(std::string_view(tekst).substr(linjestart, slut == std::string::npos ? slut : slut - linjestart));
    };
    ADD_FAILURE() << navn << ": first difference in line " << linje << ", column " << (i - linjestart + 1)
                  << "\n  expected: [" << linje_af(forventet) << "]\n  actual:   [" << linje_af(faktisk) << "]";
}

}  // namespace rapporttest
