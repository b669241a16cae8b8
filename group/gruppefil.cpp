/*
 * Turns the group in memory into a file of fixed-size player records and back again. Loading goes
 * from the path through the name check, the bytes and the record checks to the group, which is
 * written to only after the last check has passed, so a refusal leaves it as it was. Saving copies
 * the group's settings into each record it writes and ends with one extra record whose name field
 * carries the tournament name, where loading finds it again. Gruppefil remembers the path last
 * loaded or saved, and deletion relies on it.
 */
#include "group/gruppefil.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "group/fil.h"
#include "group/fillaesning.h"
#include "group/gruppetype.h"
#include "group/navngivning.h"
#include "group/tekst.h"

namespace {

constexpr auto Max_Poster = static_cast<std::size_t>(Max_Poster_I_Gruppefil);

constexpr const char* Rapportendelser[] = {"RAT", "TAB", "RND"};

// A file holds the players and the name record; a single player's file
// always the same number of records.
bool Postantal_Passer(const Gruppetype& type, int poster)
{
    if (type.Enkeltspiller()) return poster == Poster_Til_Enkeltspiller + 1;
    // The name record is taken off first: a file of 11 records is tested as 10 players.
    return poster - 1 >= type.Faerrest_Spillere && poster - 1 <= type.Flest_Spillere;
}

// A length byte above the field's maximum (only in a damaged file) becomes
// the maximum, so that nothing behind the load ever reads past a field.
void Normaliser_Strenge(Spiller& s)
{
    For_Hver_Streng(s, [](auto& streng) { streng.Laengde = static_cast<std::uint8_t>(streng.laengde()); });
}

std::optional<Indlaesning> Afvist_Postantal(std::size_t poster)
{
    if (poster == 0) return Indlaesning::Ingen_Poster;
    if (poster > Max_Poster) return Indlaesning::For_Mange_Poster;
    return std::nullopt;
}

// The upper bound is the special number 99, not the number of players, so 98 and 99 pass in a
// group of 10. The caller must already have held runder to Max_Runder, as it indexes the round
// table.
bool Modstandere_Gyldige(const Spiller& s, int runder)
{
    for (int k = 1; k <= runder; ++k)
        if (s.Modstander[k] < 0 || s.Modstander[k] > Oversidder) return false;
    return true;
}

// Checks the records of a file and only then rebuilds the group from them,
// so that a refused file changes nothing.
Indlaesning Indlaes_Poster(std::vector<Spiller>& poster, Gruppe_Type& g)
{
    // Must come first, as front() and back() below need at least one record.
    if (auto afvist = Afvist_Postantal(poster.size())) return *afvist;
    for (auto& s : poster) Normaliser_Strenge(s);

    // The first record speaks for the whole file: the settings are read from it alone, which works
    // because saving puts the same values into all the records.
    const Spiller& foerste = poster.front();
    const Gruppetype* type = Find_Gruppetype(foerste.Turneringstype.tekst());
    if (!type) return Indlaesning::Ukendt_Turneringstype;
    const int antal = static_cast<int>(poster.size());
    if (!Postantal_Passer(*type, antal)) return Indlaesning::Umuligt_Spillerantal;
    // Has to stand before the opponent check, which walks the rounds up to this number.
    if (foerste.Antal_Runder > Max_Runder || foerste.Antal_Partier > Max_Runder)
        return Indlaesning::Umuligt_Rundeantal;
    // In a single player's file only record 1 is the player and the records after it are
    // opponents, so only its pairings are checked. In other types 11 records give 10 players.
    const int spillere = type->Enkeltspiller() ? 1 : antal - 1;
    for (int i = 1; i <= spillere; ++i)
        if (!Modstandere_Gyldige(poster[static_cast<std::size_t>(i - 1)], foerste.Antal_Runder))
            return Indlaesning::Ugyldig_Modstander;

    // From here on nothing can be refused; a new check belongs above this line.
    g.Fil_Aaben = true;
    for (int c = 1; c <= antal; ++c) g.Spillertabel[c] = poster[static_cast<std::size_t>(c - 1)];
    g.Aktuel_Spiller = poster.back();
    g.Turneringsnavn = poster.back().Navn.tekst();
    g.Antal_Spillere = static_cast<std::int16_t>(spillere);
    g.Antal_Partier = foerste.Antal_Partier;
    g.Turneringstype = foerste.Turneringstype.tekst();
    g.Resultattype = foerste.Resultattype.tekst();
    g.Korrektion = foerste.Korrektion.tekst();
    g.Antal_Runder = foerste.Antal_Runder;
    return Indlaesning::Indlaest;
}

constexpr std::size_t Stoerste_Gruppefil = Max_Poster * Spillerstoerrelse;

Hentning Afvist(Indlaesning udfald) { return {udfald, Aarsag(udfald)}; }

// The group name of a file named GRUPPENAVN.TUR in any folder.
std::optional<std::string> Gruppenavn_Af_Sti(std::string_view sti)
{
    const auto skraastreg = sti.rfind('/');
    return Gruppenavn_Af_Filnavn(skraastreg == std::string_view::npos ? sti : sti.substr(skraastreg + 1));
}

// A group the screens load is corrected and saved again: a file the
// director may not write is the run-time error, decided before anything is read.
void Kraev_Rettelse_Mulig(const std::string& navn)
{
    Fil fil;
    fil.Aabn(navn);
    fil.Luk();
}

// The records to write, without the name record. A loaded single player's group has Antal_Spillere
// 1 although its opponents fill further records, so its count comes from the constant.
int Spillerposter(const Gruppe_Type& g)
{
    return Er_Enkeltspiller(g) ? Poster_Til_Enkeltspiller : Spillere_I_Brug(g);
}

}  // namespace

void Opdater_Partiantal_I_Posterne(Gruppe_Type& g)
{
    for (int i = 1; i <= Spillerposter(g); ++i) g.Spillertabel[i].Antal_Partier = g.Antal_Partier;
}

// Lays the settings and the entered part of the player records end to end as bytes. It changes
// nothing in the group, and the group's file name and edit buffer have no influence on the result.
std::vector<std::uint8_t> Indtastet_Indhold(const Gruppe_Type& g)
{
    std::vector<std::uint8_t> indhold;
    const auto tilfoej = [&indhold](const void* data, std::size_t antal) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        indhold.insert(indhold.end(), bytes, bytes + antal);
    };
    for (const std::string_view tekst : {g.Turneringstype.tekst(), g.Resultattype.tekst(), g.Korrektion.tekst(),
                                         g.Turneringsnavn.tekst()}) {
        // The length byte keeps neighbouring texts apart: an empty text before "T" gives 0, 1, T,
        // while "T" before an empty one gives 1, T, 0. Without it both would be just T.
        indhold.push_back(static_cast<std::uint8_t>(tekst.size()));
        tilfoej(tekst.data(), tekst.size());
    }
    tilfoej(&g.Antal_Spillere, sizeof g.Antal_Spillere);
    tilfoej(&g.Antal_Partier, sizeof g.Antal_Partier);
    tilfoej(&g.Antal_Runder, sizeof g.Antal_Runder);
    // The range runs from Navn up to, but not including, Ratet_Resultat, so it depends on the
    // order of the fields in Spiller: moving a field across either end changes what is covered.
    constexpr std::size_t fra = offsetof(Spiller, Navn), til = offsetof(Spiller, Ratet_Resultat);
    for (int i = 1; i <= Spillerposter(g); ++i)
        tilfoej(reinterpret_cast<const std::uint8_t*>(&g.Spillertabel[i]) + fra, til - fra);
    return indhold;
}

bool Har_Gruppefil(const Gruppe_Type& g) { return !g.Gruppefil.empty(); }

void Gem_Gruppe(Gruppe_Type& g) { Gem_Gruppe_Som(Gruppefilens_Navn(g), g); }

void Gem_Gruppe_Som(const std::string& navn, Gruppe_Type& g)
{
    Erstatningsfil ny(navn);
    const int n = Spillerposter(g);
    for (int i = 1; i <= n; ++i) {
        // A reference, so the settings are brought up to date in the table as well as in the file.
        Spiller& s = g.Spillertabel[i];
        s.Turneringstype = g.Turneringstype.tekst();
        s.Resultattype = g.Resultattype.tekst();
        s.Antal_Partier = g.Antal_Partier;
        s.Antal_Runder = g.Antal_Runder;
        s.Korrektion = g.Korrektion.tekst();
        // Overwrites whatever the edit buffer held.
        g.Aktuel_Spiller = s;
        ny.fil().Skriv_Post(g.Aktuel_Spiller);
    }
    // The buffer still holds the last record written and only its name is replaced, so the name
    // record otherwise repeats that record.
    g.Aktuel_Spiller.Navn = g.Turneringsnavn.tekst();
    ny.fil().Skriv_Post(g.Aktuel_Spiller);
    ny.Fuldfoer();
    // Set only once Fuldfoer has returned, so it never names a file whose save was cut short.
    g.Gruppefil = navn;
}

std::string Aarsag(Indlaesning udfald)
{
    const auto ikke_en_gruppefil = [](std::string_view hvorfor) { return "ikke en gruppefil: " + std::string(hvorfor); };
    switch (udfald) {
    case Indlaesning::Indlaest: break;
    case Indlaesning::Ingen_Poster: return ikke_en_gruppefil("filen er tom");
    case Indlaesning::For_Mange_Poster: return ikke_en_gruppefil("flere poster end en gruppe kan have");
    case Indlaesning::Ukendt_Turneringstype:
        return ikke_en_gruppefil("første post har ingen turneringstype A, D, M eller E");
    case Indlaesning::Umuligt_Spillerantal:
        return ikke_en_gruppefil("antallet af spillere passer ikke til turneringstypen");
    case Indlaesning::Umuligt_Rundeantal: return ikke_en_gruppefil("flere runder end en gruppe kan have");
    case Indlaesning::Ugyldig_Modstander: return ikke_en_gruppefil("et modstandernummer uden for 0-99");
    case Indlaesning::Ufuldstaendig_Post:
        return ikke_en_gruppefil("længden er ikke et helt antal spillerposter på 238 byte");
    case Indlaesning::Ikke_Gruppefilnavn:
        return "navnet er ikke en gruppes filnavn (GRUPPENAVN.TUR, højst 8 tegn: A-Z, Æ, Ø, Å, 0-9, - og _)";
    case Indlaesning::Ulaeselig: return "filen kan ikke læses";
    }
    return {};
}

Hentning Hent_Gruppefil(std::string_view sti, Hentes_Til til, Gruppe_Type& g)
{
    const auto gruppenavn = Gruppenavn_Af_Sti(sti);
    if (!gruppenavn) return Afvist(Indlaesning::Ikke_Gruppefilnavn);
    const std::string navn(sti);
    // Comes after the name check, so an unfit name is still an ordinary refusal. With Rettelse a
    // missing file ends the program here; otherwise it comes back as Ulaeselig with a reason.
    if (til == Hentes_Til::Rettelse) Kraev_Rettelse_Mulig(navn);
    std::vector<std::uint8_t> indhold;
    const std::string for_stor = Aarsag(Indlaesning::For_Mange_Poster);
    // Laes_Fil returns only a text, so the outcome is recovered by comparing it with the text
    // handed in for a file that is too large.
    if (auto fejl = Laes_Fil(navn, indhold, Stoerste_Gruppefil, for_stor))
        return {*fejl == for_stor ? Indlaesning::For_Mange_Poster : Indlaesning::Ulaeselig, *fejl};
    const Indlaesning udfald = Indlaes_Gruppe_Fra_Bytes(indhold, g);
    if (udfald != Indlaesning::Indlaest) return Afvist(udfald);
    // The bytes hold neither of these names, so a caller that uses Indlaes_Gruppe_Fra_Bytes
    // directly keeps the old ones.
    g.Gruppenavn = *gruppenavn;
    g.Gruppefil = navn;
    return {};
}

Indlaesning Indlaes_Gruppe_Fra_Bytes(std::span<const std::uint8_t> indhold, Gruppe_Type& g)
{
    // At 238 bytes a record, 2618 bytes are 11 records and 2619 are refused. An empty file passes
    // this test and is refused by the next one as Ingen_Poster.
    if (indhold.size() % Spillerstoerrelse != 0) return Indlaesning::Ufuldstaendig_Post;
    const std::size_t antal = indhold.size() / Spillerstoerrelse;
    if (auto afvist = Afvist_Postantal(antal)) return *afvist;
    std::vector<Spiller> poster(antal);
    std::memcpy(poster.data(), indhold.data(), indhold.size());
    return Indlaes_Poster(poster, g);
}

void Slet_Gruppe(Gruppe_Type& g)
{
    // only the file this visit loaded or wrote; one gone meanwhile is as
    // deleted as the director wants it
    if (!Har_Gruppefil(g)) return;
    Slet_Fil_Hvis_Den_Findes(g.Gruppefil);
    // The report names are derived from the group name, so an unfit name stops here, after the
    // group file itself has been erased by its remembered path.
    if (!Sikkert_Gruppenavn(g.Gruppenavn.tekst())) return;
    for (const char* endelse : Rapportendelser)
        Slet_Fil_Hvis_Den_Findes(tegnsaet::Filnavn_Paa_Disken(Rapportfilnavn(endelse, g)));
}
