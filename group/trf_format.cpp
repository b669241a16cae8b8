/*
 * Translates single values between the program's own texts and the fields of a TRF line, in both
 * directions. Trf_Felttekst cuts a field out by its columns; the other functions take one value
 * each and look it up in the header's tables or rebuild it. A round trip is not exact: a name
 * loses its club and a date its century. Returned views point into the caller's line or at
 * constant text.
 */
#include "group/trf_format.h"

#include <cstdio>

#include "group/foedselsdato.h"
#include "group/tekst.h"

std::string_view Trf_Felttekst(std::string_view linje, Trf_Felt felt)
{
    // Columns count from 1, so column 5 starts at byte 4.
    const auto fra = static_cast<std::size_t>(felt.Kolonne - 1);
    // substr throws when the start lies beyond the end, so short lines stop here. A line that ends
    // inside the field is fine: substr gives what is there.
    if (fra >= linje.size()) return {};
    return Uden_Blanke_I_Enderne(linje.substr(fra, static_cast<std::size_t>(felt.Bredde)));
}

// The pointer is into the constant table and stays valid. Matching is case-sensitive, and a blank
// code also gives nullptr, so test the result before use.
const Trf_Resultatkode* Trf_Find_Resultatkode(char kode)
{
    for (const auto& k : Trf_Resultatkoder)
        if (k.Kode == kode) return &k;
    return nullptr;
}

char Trf_Farvekode(std::string_view farve)
{
    if (farve == "H") return 'w';
    if (farve == "S") return 'b';
    // A blank or empty colour ends here too.
    return Trf_Ingen_Farve;
}

std::string_view Farve_Fra_Trf(char kode)
{
    if (kode == 'w') return "H";
    if (kode == 'b') return "S";
    return " ";
}

std::string_view Trf_Typetekst(std::string_view turneringstype)
{
    for (const auto& t : Trf_Typenavne)
        if (t.Type == turneringstype) return t.Tekst;
    return {};
}

std::string_view Type_Fra_Trf(std::string_view tekst)
{
    std::string t;
    // With hyphens as blanks and letters in lower case, "Double Round-Robin" is found as "double
    // round robin".
    for (const char c : tekst) t += c == '-' ? ' ' : tegnsaet::Lille_Bogstav(c);
    if (t.find("round robin") == std::string::npos && t.find("roundrobin") == std::string::npos) return "M";
    // "double" counts only once round robin has been found; "Double Swiss" has already returned
    // "M".
    return t.find("double") == std::string::npos ? "A" : "D";
}

std::string Navn_Til_Trf(std::string_view navn)
{
    // the player form invites a club behind the name, after a comma
    navn = Uden_Blanke_I_Enderne(navn.substr(0, navn.find(',')));
    // The ends are trimmed before this search, or a trailing blank would be taken as the split.
    // "Given Middle Surname, Club" becomes "Surname, Given Middle".
    const auto sidste = navn.rfind(' ');
    if (sidste == std::string_view::npos) return std::string(navn);
    return std::string(navn.substr(sidste + 1)) + ", " + std::string(Uden_Blanke_I_Enderne(navn.substr(0, sidste)));
}

std::string Navn_Fra_Trf(std::string_view trf_navn)
{
    trf_navn = Uden_Blanke_I_Enderne(trf_navn);
    const auto komma = trf_navn.find(',');
    if (komma == std::string_view::npos) return std::string(trf_navn);
    const std::string_view efternavn = Uden_Blanke_I_Enderne(trf_navn.substr(0, komma));
    const std::string_view fornavne = Uden_Blanke_I_Enderne(trf_navn.substr(komma + 1));
    // "Surname," with nothing behind the comma gives the surname without a blank in front.
    if (fornavne.empty()) return std::string(efternavn);
    return std::string(fornavne) + " " + std::string(efternavn);
}

std::string Trf_Dato(std::int32_t foedselsdato, int aar_nu)
{
    auto d = Foedselsdato_Som_Dato(foedselsdato);
    if (!d) return {};
    // The shift comes after the conversion to a full year: in 2026, 150362 arrives as 2062 and is
    // written "1962/03/15", while 2026 itself stays.
    if (d->Aar > aar_nu) d->Aar -= 100;
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%04d/%02d/%02d", d->Aar, d->Maaned, d->Dag);
    return tekst;
}

std::optional<std::int32_t> Foedselsdato_Fra_Trf(std::string_view tekst)
{
    tekst = Uden_Blanke_I_Enderne(tekst);
    // 0 is a valid answer, unlike nullopt, so callers must test the optional and not the number.
    if (tekst.empty()) return 0;
    const auto foerste = tekst.find_first_of("/.");
    if (foerste == std::string_view::npos) return std::nullopt;
    const char skille = tekst[foerste];
    // The second separator must equal the first; "1962/03.15" is refused.
    const auto anden = tekst.find(skille, foerste + 1);
    if (anden == std::string_view::npos) return std::nullopt;
    const std::string_view aar_tekst = tekst.substr(0, foerste);
    const std::string_view maaned_tekst = tekst.substr(foerste + 1, anden - foerste - 1);
    const std::string_view dag_tekst = tekst.substr(anden + 1);
    // two digits for the year only with '/': DD.MM.YY is written with dots
    if (aar_tekst.size() != 4 && !(aar_tekst.size() == 2 && skille == '/')) return std::nullopt;
    // One digit is enough for month and day: 1962/3/5 passes. A third separator lands in the day
    // text and is refused here or by Tal_Af_Cifre.
    if (maaned_tekst.size() > 2 || dag_tekst.size() > 2) return std::nullopt;
    const auto aar = Tal_Af_Cifre(aar_tekst), maaned = Tal_Af_Cifre(maaned_tekst), dag = Tal_Af_Cifre(dag_tekst);
    if (!aar || !maaned || !dag) return std::nullopt;
    // a four-digit year is a year of the calendar: 1900 had no February 29
    const Dato dato{*dag, *maaned, aar_tekst.size() == 4 ? *aar : Fuldt_Aarstal(*aar)};
    if (!Gyldig_Dato(dato) || (dato.Aar % 100 == 0 && dato.Aar % 400 != 0 && *maaned == 2 && *dag == 29))
        return std::nullopt;
    // 1962/03/15 gives 150000 + 300 + 62 = 150362. A day below 10 leaves a five-digit number, such
    // as 50362.
    return dato.Dag * 10000 + dato.Maaned * 100 + dato.Aar % 100;
}
