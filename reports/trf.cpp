#include "reports/trf.h"

#include <optional>
#include <string_view>

#include "group/gruppetype.h"
#include "group/resultat.h"
#include "group/tekst.h"
#include "group/trf_format.h"
#include "rating/placering.h"
#include "reports/rapport.h"

namespace {

// One round of a player record: the opponent (0 for none), colour and code.
struct Trf_Runde {
    int Modstander;
    char Farve;
    char Kode;
};

// The codes of a game against a player of the group, by the program's result.
std::optional<char> Partikode(std::string_view resultat)
{
    for (const auto& k : Trf_Resultatkoder)
        if ((k.Art == Trf_Rundeart::Parti || k.Art == Trf_Rundeart::Afbud) && k.Resultat == resultat) return k.Kode;
    return std::nullopt;
}

// A round without an opponent of the group: a bye (99), a withdrawal (98),
// a free round (0). It keeps the points the program counts for it.
std::optional<Trf_Runde> Runde_Uden_Modstander(int modstander, std::string_view resultat)
{
    const auto point = Halve_Point(resultat);
    if (!point) {
        if (modstander == Udgaar) return Trf_Runde{0, Trf_Ingen_Farve, 'Z'};
        return std::nullopt;  // a free round or a bye not yet given
    }
    const char kode = *point == 2 ? (modstander == Oversidder ? 'U' : 'F') : *point == 1 ? 'H' : 'Z';
    return Trf_Runde{0, Trf_Ingen_Farve, kode};
}

// The result code of a game paired and not yet played.
constexpr char Ikke_Spillet = ' ';

// A Monrad round is paired before it is played, and the pairing is the
// group's own: it goes out with a blank result when both sides name each
// other. An all-vs-all group's schedule is its type's, made anew on import.
bool Parret_Ikke_Spillet(const Gruppe_Type& g, int nummer, int k)
{
    const Spiller& s = g.Spillertabel[nummer];
    return Er_Monrad(g) && !Halve_Point(s.Resultat[k].tekst()) && g.Spillertabel[s.Modstander[k]].Modstander[k] == nummer;
}

// Round k of a player; nothing for an empty round (no game, or a game
// without a result that is no pairing to keep).
std::optional<Trf_Runde> Runde(const Gruppe_Type& g, int nummer, int k)
{
    const Spiller& s = g.Spillertabel[nummer];
    const int modstander = s.Modstander[k];
    const std::string_view resultat = s.Resultat[k].tekst();
    if (modstander < 1 || modstander > g.Antal_Spillere) return Runde_Uden_Modstander(modstander, resultat);
    const char farve = Trf_Farvekode(s.Farve[k].tekst());
    if (const auto kode = Partikode(resultat)) return Trf_Runde{modstander, farve, *kode};
    if (Parret_Ikke_Spillet(g, nummer, k)) return Trf_Runde{modstander, farve, Ikke_Spillet};
    return std::nullopt;
}

void Saet(std::string& linje, Trf_Felt felt, std::string_view tekst)
{
    const auto fra = static_cast<std::size_t>(felt.Kolonne - 1);
    const std::string_view del = tekst.substr(0, static_cast<std::size_t>(felt.Bredde));
    if (linje.size() < fra + del.size()) linje.resize(fra + del.size(), ' ');
    linje.replace(fra, del.size(), del);
}

void Saet_Tal(std::string& linje, Trf_Felt felt, long long tal)
{
    Saet(linje, felt, Heltal_Tekst(tal, felt.Bredde));
}

std::string Spillerpost(const Gruppe_Type& g, int nummer, int aar_nu)
{
    const Spiller& s = g.Spillertabel[nummer];
    std::string linje(Trf_Spillerpost);
    Saet_Tal(linje, Trf_Startnummer, nummer);
    Saet(linje, Trf_Navn, Navn_Til_Trf(s.Navn.tekst()));
    if (s.Rating != 0) Saet_Tal(linje, Trf_Rating, s.Rating);
    Saet(linje, Trf_Foedselsdato, Trf_Dato(s.Foedselsdato, aar_nu));
    Saet(linje, Trf_Point, Real_Tekst(s.Turn_Resultat, Trf_Point.Bredde, 1));
    Saet_Tal(linje, Trf_Placering, s.Placering_Fra);
    for (int k = 1; k <= Runder_I_Brug(g); ++k) {
        const auto runde = Runde(g, nummer, k);
        if (!runde) continue;
        if (runde->Modstander == 0) Saet(linje, Trf_Rundemodstander(k), Trf_Ingen_Modstander);
        else Saet_Tal(linje, Trf_Rundemodstander(k), runde->Modstander);
        Saet(linje, Trf_Rundefarve(k), std::string(1, runde->Farve));
        Saet(linje, Trf_Runderesultat(k), std::string(1, runde->Kode));
    }
    return std::string(Uden_Blanke_Til_Sidst(linje));
}

std::string Post(std::string_view kode, std::string_view vaerdi)
{
    std::string linje(kode);
    linje.resize(Trf_Vaerdikolonne - 1, ' ');
    linje += vaerdi;
    return std::string(Uden_Blanke_Til_Sidst(linje));
}

}  // namespace

Trf_Afvisning Trf_Afvisning_For(const Gruppe_Type& g)
{
    if (Trf_Typetekst(g.Turneringstype.tekst()).empty()) return Trf_Afvisning::Ikke_Turneringstype;
    if (!Er_Enkeltresultat(g)) return Trf_Afvisning::Ikke_Enkeltresultater;
    return Trf_Afvisning::Ingen;
}

std::string Trf_Fil(int aar_nu, Gruppe_Type& g)
{
    Beregn_Placering(g);
    std::string ud;
    const auto linje = [&](const std::string& cp865) { ud += tegnsaet::Cp865_Til_Utf8(cp865) + '\n'; };
    linje(Post(Trf_Turneringsnavn, g.Turneringsnavn.tekst()));
    linje(Post(Trf_Antal_Spillere, Heltal_Tekst(g.Antal_Spillere)));
    linje(Post(Trf_Turneringstype, Trf_Typetekst(g.Turneringstype.tekst())));
    linje(Post(Trf_Antal_Runder, Heltal_Tekst(g.Antal_Runder)));
    for (int nummer = 1; nummer <= Spillere_I_Brug(g); ++nummer) linje(Spillerpost(g, nummer, aar_nu));
    return ud;
}
