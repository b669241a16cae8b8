#include "entry/spiller.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <variant>

#include "app/farver.h"
#include "app/meddelelser.h"
#include "app/ramme.h"
#include "entry/formularer.h"
#include "entry/formularhjaelp.h"
#include "entry/modstandere.h"
#include "entry/ratingopslag.h"
#include "group/foedselsdato.h"
#include "group/gruppe.h"
#include "group/gruppetype.h"
#include "group/ratingliste_base.h"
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

// The rating list while the player form is open, or why there is none.
struct Aaben_Liste {
    std::unique_ptr<Ratingliste> liste;
    Listefejl fejl = Listefejl::Mangler;
};
Aaben_Liste Listen;

// " F2=Søg " in the frame above the message line while a list can be
// searched; the frame's line again when the form ends.
constexpr int F2_Kolonne = 5, F2_Raekke = 22;
constexpr std::string_view F2_Tekst = " F2=Søg "_cp;

class Ratinglistens_Vagt {
public:
    Ratinglistens_Vagt()
    {
        auto aabnet = Ratingliste::Aabn(Ratinglistens_Sti());
        if (auto* l = std::get_if<std::unique_ptr<Ratingliste>>(&aabnet)) Listen = {std::move(*l), Listefejl::Ingen};
        else Listen = {nullptr, std::get<Listefejl>(aabnet)};
        Rammetekst(Listen.liste ? std::string(F2_Tekst) : std::string());
    }
    ~Ratinglistens_Vagt()
    {
        Rammetekst({});
        Listen = {};
    }
    Ratinglistens_Vagt(const Ratinglistens_Vagt&) = delete;
    Ratinglistens_Vagt& operator=(const Ratinglistens_Vagt&) = delete;

private:
    static void Rammetekst(const std::string& tekst)
    {
        const Farvepar f = Farveopsaetning.Farve_Ramme;
        Skriv_Tekst(F2_Kolonne, F2_Raekke, f.fg, f.bg, tekst.empty() ? std::string(F2_Tekst.size(), '\xCD') : tekst);
    }
};

// Where the list knows only the year, it stands beside the birth date field.
constexpr int Aarstal_Kolonne = 34, Aarstal_Raekke = 10;

void Vis_Foedselsaar(int aar)
{
    const std::string tekst = aar ? std::string("født "_cp) + std::to_string(aar) + std::string(" ifølge ratinglisten"_cp) : std::string();
    Skriv_Arbejdstekst(Aarstal_Kolonne, Aarstal_Raekke, Fyld(tekst, 40));
}

// The picked player in the buffer, each field as the director would have
// typed it: the name as "Given Surname", the date as DDMMYY, a rating only
// within the form's limits; what the list lacks is left empty for him.
void Udfyld_Fra_Listen(const Listespiller& l, int& felt)
{
    Spiller& s = Gruppe.Aktuel_Spiller;
    s.Navn = tegnsaet::Utf8_Til_Cp865(l.navn).substr(0, decltype(s.Navn)::Max);
    s.Foedselsdato = l.dag ? l.dag * 10000 + l.maaned * 100 + l.aar % 100 : 0;
    s.Rating = static_cast<std::int16_t>(Gyldig_Rating(l.rating) ? l.rating : 0);
    Vis_Foedselsaar(l.dag ? 0 : l.aar);
    felt = s.Foedselsdato == 0 ? 3 : 4;
}

}  // namespace

void Soeg_Spiller_I_Ratingliste(int& felt, int& visning)
{
    if (felt != 2) return Bip();
    if (!Listen.liste) return Vis_Meddelelse_Med_Tekst(tegnsaet::Utf8_Til_Cp865(Listefejltekst(Listen.fejl)));
    const std::optional<Listespiller> valgt = Slaa_Op_I_Ratingliste(*Listen.liste);
    if (!valgt) return;
    Udfyld_Fra_Listen(*valgt, felt);
    visning = Visning_Alle;
}

Afslutning Inddater_Spiller(int& nummer)
{
    const Ratinglistens_Vagt liste;
    Skriv_Arbejdstekster(Spillerskaerm);
    const bool valgt = nummer != 0;
    if (valgt) Gruppe.Spillernummer = static_cast<std::int16_t>(nummer);
    Afslutning udfald = Koer_Tabel(Tabel_Spiller, valgt ? 2 : 1);
    if (!valgt) nummer = Gruppe.Spillernummer;
    // the opponent forms follow only a completed player form
    const bool videre = udfald == Afslutning::Gennemfoert;
    if (videre && Er_Monrad(Gruppe) && Gruppe.Resultattype == "T") udfald = Koer_Modstandere();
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
        if (Gruppe.Resultattype == "E") visning = Visning_Afslut;
        else felt = 5;
        return;
    case 5:
        Kontroller_Turneringsresultat(felt, visning);
        return;
    }
}
