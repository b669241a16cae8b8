#include "entry/gruppeoplysninger.h"

#include "entry/formularhjaelp.h"
#include "group/gruppe.h"
#include "group/gruppeaendring.h"
#include "group/gruppetype.h"
#include "group/navngivning.h"
#include "group/spillernavn.h"
#include "group/tekst.h"
#include "tui/formular.h"
#include "tui/skaerm.h"

namespace {

// The settings' fields, named by what they hold; the new-group form has the
// type as field 1, the form of a loaded group starts one field later.
enum class Indstilling { Type, Spillere, Resultattype, Partier, Korrektion };

// A one-letter answer is upper-cased and stored back before it is tested.
std::string_view Store_Svar(Kort_Streng<1>& svar)
{
    svar = Store_Bogstaver(svar.tekst());
    return svar.tekst();
}

bool Er_En_Af(std::string_view svar, std::initializer_list<std::string_view> mulige)
{
    for (const std::string_view m : mulige)
        if (svar == m) return true;
    return false;
}

// The player count each type allows, and the message that refuses others.
void Kontroller_Spillerantal(int& felt, int& visning)
{
    const Gruppetype* type = Gruppetype_Af(Gruppe);
    const int n = Gruppe.Antal_Spillere;
    if (type != nullptr && type->Afvisning != 0 && (n < type->Faerrest_Spillere || n > type->Flest_Spillere))
        Afvis(type->Afvisning, felt, visning);
}

// The players and result type of the group in processing before its
// settings form: the entered points that a cut in rounds must not leave
// above the rounds are theirs.
struct Foer_Aendring {
    int spillere = 0;
    Kort_Streng<1> resultattype;
};
Foer_Aendring Aendring;

// `felt_for` maps a setting to its field number in the form being run;
// `aendring` is the group before the form when the group is in processing,
// none for a new group, whose records are not yet the group's.
template <typename Feltnummer>
void Kontroller(Indstilling indstilling, Feltnummer felt_for, const Foer_Aendring* aendring, int& felt,
                int& visning)
{
    visning = Visning_Felt;
    const bool monrad = Er_Monrad(Gruppe);
    switch (indstilling) {
    case Indstilling::Type:
        if (!Find_Gruppetype(Store_Svar(Gruppe.Turneringstype))) return Afvis(3, felt, visning);
        if (Er_Enkeltspiller(Gruppe)) {
            Gruppe.Antal_Spillere = 1;
            Gruppe.Resultattype = Totalresultat;
            Gruppe.Korrektion = "N";
            felt = felt_for(Indstilling::Partier);
            visning = Visning_Alle;
        }
        return;
    case Indstilling::Spillere:
        Kontroller_Spillerantal(felt, visning);
        return;
    case Indstilling::Resultattype:
        if (!Er_En_Af(Store_Svar(Gruppe.Resultattype), {Totalresultat, Enkeltresultat})) return Afvis(7, felt, visning);
        if (Er_Totalresultat(Gruppe) && !monrad) {
            Gruppe.Korrektion = "N";
            visning = Visning_Afslut;
            return;
        }
        // an answer the group holds already is the director's, from a loaded
        // file or an earlier pass through the form
        if (!Er_En_Af(Gruppe.Korrektion.tekst(), {"J", "N"})) Gruppe.Korrektion = "J";
        visning = Visning_Alle;
        if (!monrad) felt = felt_for(Indstilling::Korrektion);
        return;
    case Indstilling::Partier:
        if (Gruppe.Antal_Partier < Faerrest_Partier || Gruppe.Antal_Partier > Flest_Partier)
            return Afvis(Partiafvisning, felt, visning);
        if (aendring && Point_Over_Rundeantal(aendring->spillere, aendring->resultattype.tekst()))
            return Afvis(31, felt, visning);
        if (Er_Enkeltspiller(Gruppe)) visning = Visning_Afslut;
        else felt = felt_for(Indstilling::Korrektion);
        return;
    case Indstilling::Korrektion:
        if (!Er_En_Af(Store_Svar(Gruppe.Korrektion), {"J", "N"})) return Afvis(2, felt, visning);
        visning = Visning_Afslut;
        return;
    }
}

}  // namespace

void Kontrol_Ny_Gruppe(int& felt, int& visning)
{
    const auto felt_for = [](Indstilling i) { return static_cast<int>(i) + 1; };
    Kontroller(static_cast<Indstilling>(felt - 1), felt_for, nullptr, felt, visning);
}

void Begynd_Kontrol_Gruppe() { Aendring = Foer_Aendring{Gruppe.Antal_Spillere, Gruppe.Resultattype}; }

void Kontrol_Gruppe(int& felt, int& visning)
{
    const auto felt_for = [](Indstilling i) { return static_cast<int>(i); };
    Kontroller(static_cast<Indstilling>(felt), felt_for, &Aendring, felt, visning);
}

void Kontrol_Navne(int& felt, int& visning)
{
    if (felt == 1) {
        switch (Navngiv_Gruppenavn()) {
        case Navneudfald::Uden_Filnavn:
            visning = Visning_Ingen;
            return;
        case Navneudfald::Ugyldigt_Navn:
            return Afvis(29, felt, visning);
        case Navneudfald::Findes:
            return Afvis(9, felt, visning);
        case Navneudfald::Nyt_Navn:
            felt = 2;
            visning = Visning_Felt;
            return;
        }
    }
    Gruppe.Turneringsnavn = Store_Forbogstaver(Gruppe.Turneringsnavn.tekst());
    visning = Visning_Afslut;
}
