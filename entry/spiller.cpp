#include "entry/spiller.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "app/ramme.h"
#include "entry/formularer.h"
#include "entry/formularhjaelp.h"
#include "entry/modstandere.h"
#include "group/gruppe.h"
#include "tui/formular.h"
#include "tui/skaerm.h"
#include "tui/tegnsaet.h"

namespace {

// A text at a word start and the change it gets: character `plads`
// (counted from 1) becomes `nyt`. Compared exactly, after lower-casing.
struct Undtagelse {
    std::string_view tekst;
    int plads;
    char nyt;
};

constexpr std::array<Undtagelse, 16> Undtagelser{{
    {"Der ", 1, 'd'},
    {"Von ", 1, 'v'},
    {"Van ", 1, 'v'},
    {"De ", 1, 'd'},
    {"A/s ", 3, 'S'},
    {"Hk ", 2, 'K'},
    {"Aps. ", 3, 'S'},
    {"Th.", 1, 't'},
    {"Tv.", 1, 't'},
    {"Mf.", 1, 'm'},
    {"Kld.", 1, 'k'},
    {"Vær."_cp, 1, 'v'},
    {"Fr-.", 2, 'R'},
    {"Sf-.", 2, 'F'},
    {"Is-.", 2, 'S'},
    {"Ch-.", 2, 'H'},
}};

void Anvend_Undtagelser(std::string& s, std::size_t i)
{
    for (const auto& u : Undtagelser)
        if (s.compare(i, u.tekst.size(), u.tekst) == 0) s[i + u.plads - 1] = u.nyt;
}

bool Gyldig_Dag(int dag, int maaned, int aar)
{
    static constexpr std::array<int, 13> Dage{0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (maaned < 1 || maaned > 12 || dag < 1 || dag > Dage[maaned]) return false;
    return !(maaned == 2 && dag == 29 && aar % 4 != 0);
}

void Skriv_Spillerskaerm()
{
    Skriv_Arbejdstekst(7, 6, "Inddater spiller:");
    Skriv_Arbejdstekst(10, 8, "Nr .........:");
    Skriv_Arbejdstekst(10, 9, "Navn .......:");
    Skriv_Arbejdstekst(10, 10, "Fødselsdato :"_cp);
    Skriv_Arbejdstekst(10, 11, "Rating .....:");
    Skriv_Arbejdstekst(10, 12, "Resultat ...:");
    Skriv_Arbejdstekst(10, 17, "Hvis det færdige resultat bliver anvendt som indberetning"_cp);
    Skriv_Arbejdstekst(10, 18, "til ratingkartoteksføreren, SKAL navn og fødselsdato være"_cp);
    Skriv_Arbejdstekst(10, 19, "udfyldt.");
    Skriv_Arbejdstekst(10, 20, "Efter navnet kan der evt. tilføjes klubnavn."_cp);
}

std::string_view Uden_Blanke_I_Enderne(std::string_view tekst)
{
    const auto start = tekst.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return tekst.substr(start, tekst.find_last_not_of(' ') - start + 1);
}

// The tournament points: at most the games of the group, and whole or half.
void Kontroller_Turneringsresultat(int& felt, int& visning)
{
    const double point = Gruppe.Aktuel_Spiller.Turn_Resultat;
    const long tiendedele = std::lround(point * 10.0);
    if (point > Gruppe.Antal_Partier) return Afvis(20, felt, visning);
    if (point < 0) return Afvis(30, felt, visning);
    if (std::labs(tiendedele) % 10 != 0 && std::labs(tiendedele) % 10 != 5) return Afvis(21, felt, visning);
    visning = Visning_Afslut;
}

bool Koer_Modstandere()
{
    Begynd_Modstandere();
    return Koer_Tabel(Tabel_Modstandere);
}

}  // namespace

bool Inddater_Spiller(int& nummer)
{
    Skriv_Spillerskaerm();
    const bool valgt = nummer != 0;
    if (valgt) Gruppe.Spillernummer = static_cast<std::int16_t>(nummer);
    const bool gennemfoert = Koer_Tabel(Tabel_Spiller, valgt ? 2 : 1);
    if (!valgt) nummer = Gruppe.Spillernummer;
    const std::string_view type = Gruppe.Turneringstype.tekst();
    const bool alle_trin = gennemfoert && (type != "M" || Gruppe.Resultattype != "T" || Koer_Modstandere()) &&
                           (type != "E" || Koer_Tabel(Tabel_Modstanderratings));
    if (alle_trin) Gruppe.Spillertabel[nummer] = Gruppe.Aktuel_Spiller;
    Ryd_Felter();
    return !alle_trin;
}

void Kontrol_Spiller(int& felt, int& visning)
{
    Spiller& s = Gruppe.Aktuel_Spiller;
    visning = Visning_Felt;
    switch (felt) {
    case 1:
        if (Gruppe.Spillernummer < 1 || Gruppe.Spillernummer > Gruppe.Antal_Spillere) return Afvis(17, felt, visning);
        s = Gruppe.Spillertabel[Gruppe.Spillernummer];
        visning = Visning_Alle;
        return;
    case 2:
        s.Navn = Store_Forbogstaver(Uden_Blanke_I_Enderne(s.Navn.tekst()));
        if (s.Navn.tom()) felt = 4;
        return;
    case 3:
        if (!Gyldig_Foedselsdato(s.Foedselsdato)) return Afvis(18, felt, visning);
        if (s.Foedselsdato == 0) visning = Visning_Ingen;
        return;
    case 4:
        if (s.Rating < 1000 || s.Rating > 3000) return Afvis(19, felt, visning);
        if (Gruppe.Resultattype == "E") visning = Visning_Afslut;
        else felt = 5;
        return;
    case 5:
        Kontroller_Turneringsresultat(felt, visning);
        return;
    }
}

std::string Store_Forbogstaver(std::string_view tekst)
{
    std::string s(tekst);
    for (char& c : s) c = tegnsaet::Lille_Bogstav(c);
    bool ordstart = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (ordstart) {
            s[i] = tegnsaet::Stort_Bogstav(s[i]);
            Anvend_Undtagelser(s, i);
        }
        ordstart = s[i] == ' ' || s[i] == '-';
    }
    return s;
}

bool Gyldig_Foedselsdato(std::int32_t dato)
{
    if (dato == 0) return true;
    if (dato < 0 || dato > 999999) return false;
    const int dag = dato / 10000;
    const int maaned = dato / 100 % 100;
    const int to_cifre = dato % 100;
    const int aar = to_cifre <= 77 ? 2000 + to_cifre : 1900 + to_cifre;
    return Gyldig_Dag(dag, maaned, aar);
}
