#include "entry/spiller.h"

#include <cmath>
#include <cstdlib>

#include "entry/formularer.h"
#include "entry/formularhjaelp.h"
#include "entry/modstandere.h"
#include "entry/ramme.h"
#include "group/foedselsdato.h"
#include "group/gruppe.h"
#include "group/gruppetype.h"
#include "group/spillernavn.h"
#include "group/tekst.h"
#include "tui/formular.h"
#include "tui/skaerm.h"

namespace {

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

// A corrected opponent number changes the records of the old and the new
// opponent as it is left; ESC abandons the player's entry, so it takes those
// changes back too, or the two sides of a pairing would disagree.
Afslutning Koer_Modstandere()
{
    Begynd_Modstandere();
    const Spillertabel_Type foer = Gruppe.Spillertabel;
    const Afslutning udfald = Koer_Tabel(Tabel_Modstandere);
    if (udfald == Afslutning::Afbrudt) Gruppe.Spillertabel = foer;
    return udfald;
}

// The player form's labels and the note on names and birth dates.
constexpr Arbejdstekst Spillerskaerm[] = {
    {7, 6, "Inddater spiller:"_cp},
    {10, 8, "Nr .........:"_cp},
    {10, 9, "Navn .......:"_cp},
    {10, 10, "Fødselsdato :"_cp},
    {10, 11, "Rating .....:"_cp},
    {10, 12, "Resultat ...:"_cp},
    {10, 17, "Hvis det færdige resultat bliver anvendt som indberetning"_cp},
    {10, 18, "til ratingkartoteksføreren, SKAL navn og fødselsdato være"_cp},
    {10, 19, "udfyldt."_cp},
    {10, 20, "Efter navnet kan der evt. tilføjes klubnavn."_cp},
};

}  // namespace

Afslutning Inddater_Spiller(int& nummer)
{
    Skriv_Arbejdstekster(Spillerskaerm);
    const bool valgt = nummer != 0;
    if (valgt) Gruppe.Spillernummer = static_cast<std::int16_t>(nummer);
    Afslutning udfald = Koer_Tabel(Tabel_Spiller, valgt ? 2 : 1);
    if (!valgt) nummer = Gruppe.Spillernummer;
    // the opponent forms follow only a completed player form
    const bool videre = udfald == Afslutning::Gennemfoert;
    if (videre && Er_Monrad(Gruppe) && Er_Totalresultat(Gruppe)) udfald = Koer_Modstandere();
    if (videre && Er_Enkeltspiller(Gruppe)) udfald = Koer_Tabel(Tabel_Modstanderratings);
    if (udfald == Afslutning::Gennemfoert) Gruppe.Spillertabel[nummer] = Gruppe.Aktuel_Spiller;
    Ryd_Felter();
    return udfald;
}

void Kontrol_Spiller(int& felt, int& visning)
{
    Spiller& s = Gruppe.Aktuel_Spiller;
    visning = Visning_Felt;
    switch (felt) {
    case 1:
        if (!Er_Gruppens_Spiller(Gruppe.Spillernummer)) return Afvis(17, felt, visning);
        s = Gruppe.Spillertabel[Gruppe.Spillernummer];
        visning = Visning_Alle;
        return;
    case 2:
        s.Navn = Spillernavn(s.Navn.tekst());
        if (s.Navn.tom()) felt = 4;
        return;
    case 3:
        if (!Gyldig_Foedselsdato(s.Foedselsdato)) return Afvis(18, felt, visning);
        if (s.Foedselsdato == 0) visning = Visning_Ingen;
        return;
    case 4:
        if (!Gyldig_Rating(s.Rating)) return Afvis(19, felt, visning);
        if (Er_Enkeltresultat(Gruppe)) visning = Visning_Afslut;
        else felt = 5;
        return;
    case 5:
        Kontroller_Turneringsresultat(felt, visning);
        return;
    }
}
