// The fold that makes the Danish letters and their spellings one name.
#include "group/ratingliste_fold.h"

#include <gtest/gtest.h>

namespace {

// Checks the folding of names and the matching of search words against tables of expected results.
// Foldet brings the spellings of a name to one plain lower-case form, so Jørgensen, Joergensen and
// JORGENSEN all give jorgensen. The second test splits both the search and the name with
// Foldede_Ord and hands the two word lists to Ordene_Passer, so both sides are compared in folded
// form.
TEST(Navnefold, DanskeBogstaverOgDeresStavemaader)
{
    const std::pair<const char*, const char*> Tilfaelde[] = {
        {"Jørgensen", "jorgensen"}, {"Joergensen", "jorgensen"}, {"JORGENSEN", "jorgensen"},
        {"Bækgaard", "bakgard"},     {"Baekgaard", "bakgard"},     {"Åse", "ase"},
        {"Aase", "ase"},             {"Müller", "muller"},         {"Mueller", "muller"},
        {"Öberg", "oberg"},          {"Ärlig", "arlig"},           {"Łukasz Nowák", "lukasz nowak"},
        {"François Ñandú", "francois nandu"}, {"Straße", "strasse"}, {"O'Neill-Ærbøl", "o neill arbol"},
        {"Ib 2", "ib 2"},
    };
    for (const auto& [navn, foldet] : Tilfaelde) EXPECT_EQ(foldet, Foldet(navn)) << navn;
}

// Order is free, but a search word uses up the name word it begins. In Bo Hansen both hans and
// hansen begin just Hansen, so the search fails; in Hans Hansen, hansen needs Hansen and hans must
// settle for Hans.
TEST(Navnefold, HvertSoegeordErBegyndelsenAfEtOrdINavnet)
{
    const struct {
        const char* soeg;
        const char* navn;
        bool passer;
    } Tilfaelde[] = {
        {"jør", "Peter Jørgensen", true},   {"joer", "Peter Jørgensen", true}, {"jor", "Peter Jørgensen", true},
        {"jør", "Peter Jorgensen", true},   {"lykke", "Åse Lykkegård", true},  {"åse lyk", "Åse Lykkegård", true},
        {"lyk åse", "Åse Lykkegård", true}, {"LYKKEGAARD", "Åse Lykkegård", true},
        {"gård", "Åse Lykkegård", false},   // inside a word is no match
        {"lykke bo", "Åse Lykkegård", false}, {"neill", "Niels O'Neill-Ærbøl", true},
        {"aerb", "Niels O'Neill-Ærbøl", true},
        // each typed word a name word of its own
        {"hans hansen", "Hans Hansen", true}, {"hansen hans", "Hans Hansen", true},
        {"hans hansen", "Bo Hansen", false}, {"han hans", "Hans Hansen", true}, {"lykke lyk", "Åse Lykkegård", false},
        {"ib ib", "Ib Ib Ek", true}, {"ib ib ib", "Ib Ib Ek", false},
    };
    for (const auto& t : Tilfaelde)
        EXPECT_EQ(t.passer, Ordene_Passer(Foldede_Ord(t.soeg), Foldede_Ord(t.navn))) << t.soeg << " / " << t.navn;
}

}  // namespace
