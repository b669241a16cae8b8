#include "group/trf_indlaesning.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "group/gruppetype.h"
#include "group/resultat.h"
#include "group/rundetabel.h"
#include "group/spillernavn.h"
#include "group/tekst.h"
#include "group/trf_format.h"

namespace {

// A number field of at most six digits, blanks around it.
std::optional<int> Tal(std::string_view t)
{
    t = Uden_Blanke_I_Enderne(t);
    if (t.size() > 6) return std::nullopt;
    return Tal_Af_Cifre(t);
}

// ------------------------------------------------------------ the text

// The file as code page 865, one byte per character, so that columns are
// byte positions; a character the code page lacks becomes '?'.
std::string Som_Cp865(std::string_view tekst)
{
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (tekst.starts_with(Bom)) tekst.remove_prefix(Bom.size());
    if (tegnsaet::Gyldig_Utf8(tekst)) return tegnsaet::Utf8_Til_Cp865(tekst);
    std::string ud;
    for (unsigned char c : tekst) ud += static_cast<char>(tegnsaet::Fra_Unicode(c).value_or('?'));
    return ud;
}

std::vector<std::string> Linjer(const std::string& tekst)
{
    std::vector<std::string> ud;
    std::size_t start = 0;
    while (start < tekst.size()) {
        std::size_t slut = tekst.find('\n', start);
        if (slut == std::string::npos) slut = tekst.size();
        std::string linje = tekst.substr(start, slut - start);
        if (!linje.empty() && linje.back() == '\r') linje.pop_back();
        ud.push_back(std::move(linje));
        start = slut + 1;
    }
    return ud;
}

// ------------------------------------------------------- the records

enum class Sideart { Intet, Parti, Fri, Udgaaet };

// One player's side of one round, as the group holds it.
struct Side {
    Sideart art = Sideart::Intet;
    int modstander = 0;
    std::string farve = " ";
    std::string resultat = " ";
};

struct Trf_Spiller {
    std::optional<int> nummer;
    std::string navn;
    std::int32_t foedselsdato = 0;
    int rating = 0;
    std::optional<int> point_tiendedele;
    std::vector<Side> runder;  // round r is runder[r - 1]
};

struct Trf_Fil {
    std::string turneringsnavn;
    std::string typebeskrivelse;
    std::optional<int> runder;  // XXR or 142
    std::vector<Trf_Spiller> spillere;
};

// The name as the group holds it: given names first, cased as the player
// form cases names.
std::string Navn_I_Gruppen(std::string_view felt) { return Spillernavn(Navn_Fra_Trf(felt)); }

// "10.5", " 3.0", "3" or "3,5" in tenths.
std::optional<int> Point_Fra_Trf(std::string_view felt)
{
    const std::string_view t = Uden_Blanke_I_Enderne(felt);
    const auto komma = t.find_first_of(".,");
    const auto hele = Tal(t.substr(0, komma));
    if (!hele) return std::nullopt;
    if (komma == std::string_view::npos) return *hele * 10;
    const std::string_view decimal = t.substr(komma + 1);
    if (decimal.size() != 1 || decimal[0] < '0' || decimal[0] > '9') return std::nullopt;
    return *hele * 10 + (decimal[0] - '0');
}

struct Fejl {
    Trf_Importafvisning afvisning;
    int runde;
};

constexpr char Halvpoint_Fri_Kode = 'H';
constexpr char Uratet_Remis_Kode = 'D';

// A round without an opponent in the file: a bye that gives a point is the
// group's bye (99, "+"), one without is a withdrawal (98, "-").
Side Fri_Side(const Trf_Resultatkode& kode)
{
    if (kode.Halve_Point > 0) return {Sideart::Fri, Oversidder, "H", "+"};
    return {Sideart::Udgaaet, Udgaar, "H", "-"};
}

// Reads round r of a player record into s; a code the group cannot hold
// is the refusal.
std::optional<Trf_Importafvisning> Laes_Runde(std::string_view linje, int r, Side& s)
{
    const std::string_view modstander_tekst = Trf_Felttekst(linje, Trf_Rundemodstander(r));
    const std::string_view farve = Trf_Felttekst(linje, Trf_Rundefarve(r));
    const std::string_view kode_tekst = Trf_Felttekst(linje, Trf_Runderesultat(r));
    if (modstander_tekst.empty() && farve.empty() && kode_tekst.empty()) return std::nullopt;
    const char kode_tegn = kode_tekst.empty() ? ' ' : kode_tekst[0];
    if (kode_tegn == Halvpoint_Fri_Kode) return Trf_Importafvisning::Halvpoint_Fri;
    if (kode_tegn == Uratet_Remis_Kode) return Trf_Importafvisning::Uratet_Remis;
    const auto modstander = modstander_tekst.empty() ? std::optional<int>(0) : Tal(modstander_tekst);
    const Trf_Resultatkode* kode = Trf_Find_Resultatkode(kode_tegn);
    const bool farve_kendt = farve.empty() || farve == "w" || farve == "b" || farve[0] == Trf_Ingen_Farve;
    if (!modstander || !farve_kendt || (!kode && kode_tegn != ' ')) return Trf_Importafvisning::Ulaeselig_Runde;
    if (*modstander == 0) {
        if (!kode) return std::nullopt;  // nothing but the opponent field: no game
        if (kode->Art != Trf_Rundeart::Fri_Runde && kode->Art != Trf_Rundeart::Afbud)
            return Trf_Importafvisning::Ulaeselig_Runde;
        s = Fri_Side(*kode);
        return std::nullopt;
    }
    if (kode && kode->Art == Trf_Rundeart::Fri_Runde) return Trf_Importafvisning::Ulaeselig_Runde;
    // a game paired and not yet played has no code
    s = {Sideart::Parti, *modstander, std::string(Farve_Fra_Trf(farve.empty() ? ' ' : farve[0])),
         kode ? std::string(kode->Resultat) : " "};
    return std::nullopt;
}

// The rounds a record holds: as many as its length reaches.
int Runder_I_Linje(std::string_view linje)
{
    const int foerste = Trf_Rundemodstander(1).Kolonne;
    const int laengde = static_cast<int>(linje.size());
    return laengde < foerste ? 0 : (laengde - foerste) / Trf_Rundeforskydning(2) + 1;
}

std::optional<Fejl> Laes_Spiller(std::string_view linje, Trf_Spiller& s)
{
    s.nummer = Tal(Trf_Felttekst(linje, Trf_Startnummer));
    s.navn = Navn_I_Gruppen(Trf_Felttekst(linje, Trf_Navn));
    s.rating = Tal(Trf_Felttekst(linje, Trf_Rating)).value_or(0);
    s.foedselsdato = Foedselsdato_Fra_Trf(Trf_Felttekst(linje, Trf_Foedselsdato)).value_or(0);
    s.point_tiendedele = Point_Fra_Trf(Trf_Felttekst(linje, Trf_Point));
    s.runder.resize(static_cast<std::size_t>(Runder_I_Linje(linje)));
    for (int r = 1; r <= static_cast<int>(s.runder.size()); ++r)
        if (auto fejl = Laes_Runde(linje, r, s.runder[static_cast<std::size_t>(r - 1)])) return Fejl{*fejl, r};
    while (!s.runder.empty() && s.runder.back().art == Sideart::Intet) s.runder.pop_back();
    return std::nullopt;
}

std::string Vaerdi(std::string_view linje)
{
    const auto fra = static_cast<std::size_t>(Trf_Vaerdikolonne - 1);
    return std::string(Uden_Blanke_I_Enderne(linje.size() > fra ? linje.substr(fra) : ""));
}

// ------------------------------------------------------------ checks

struct Import {
    Trf_Fil fil;
    Trf_Udfald udfald;
    std::string type;

    bool Afvis(Trf_Importafvisning a, int spiller = 0, int runde = 0, int modstander = 0)
    {
        udfald.afvisning = a;
        udfald.spiller = spiller;
        udfald.runde = runde;
        udfald.modstander = modstander;
        return false;
    }
    int Antal() const { return static_cast<int>(fil.spillere.size()); }
    // the type given or read from the file: always A, D or M
    const Gruppetype& Typen() const { return *Find_Gruppetype(type); }
    const Trf_Spiller& Spiller_Nr(int nummer) const { return fil.spillere[static_cast<std::size_t>(nummer - 1)]; }
    const Side& Runde(int spiller, int r) const
    {
        static const Side Ingen;
        const auto& runder = Spiller_Nr(spiller).runder;
        return r <= static_cast<int>(runder.size()) ? runder[static_cast<std::size_t>(r - 1)] : Ingen;
    }
    int Runder_Med_Data() const
    {
        std::size_t flest = 0;
        for (const auto& s : fil.spillere) flest = std::max(flest, s.runder.size());
        return static_cast<int>(flest);
    }

    bool Laes(const std::string& tekst);
    bool Startnumre();
    bool Graenser();
    bool Modstandere();
    bool Sider_Enige();
};

bool Import::Laes(const std::string& tekst)
{
    for (const std::string& linje : Linjer(tekst)) {
        const std::string_view kode = std::string_view(linje).substr(0, Trf_Spillerpost.size());
        if (kode == Trf_Turneringsnavn) fil.turneringsnavn = Vaerdi(linje);
        else if (kode == Trf_Turneringstype) fil.typebeskrivelse = Vaerdi(linje);
        else if (kode == Trf_Antal_Runder || kode == Trf_Antal_Runder_2026) fil.runder = Tal(Vaerdi(linje));
        else if (kode == Trf_Spillerpost) {
            Trf_Spiller& s = fil.spillere.emplace_back();
            const auto fejl = Laes_Spiller(linje, s);
            if (!s.nummer) return Afvis(Trf_Importafvisning::Ulaeseligt_Startnummer, Antal());
            if (fejl) {
                udfald.navne.assign(1, {});
                udfald.navne.resize(static_cast<std::size_t>(*s.nummer) + 1);
                udfald.navne[static_cast<std::size_t>(*s.nummer)] = s.navn;
                return Afvis(fejl->afvisning, *s.nummer, fejl->runde);
            }
        }
    }
    return true;
}

// The start numbers run 1..n, each once; the records then stand in that order.
bool Import::Startnumre()
{
    if (fil.spillere.empty()) return Afvis(Trf_Importafvisning::Ingen_Spillere);
    std::stable_sort(fil.spillere.begin(), fil.spillere.end(),
                     [](const Trf_Spiller& a, const Trf_Spiller& b) { return *a.nummer < *b.nummer; });
    for (std::size_t i = 1; i < fil.spillere.size(); ++i)
        if (*fil.spillere[i].nummer == *fil.spillere[i - 1].nummer)
            return Afvis(Trf_Importafvisning::Gentaget_Startnummer, *fil.spillere[i].nummer);
    for (int nr = 1; nr <= Antal(); ++nr)
        if (*Spiller_Nr(nr).nummer != nr) return Afvis(Trf_Importafvisning::Hul_I_Startnumre, nr);
    udfald.navne.assign(1, {});
    for (const auto& s : fil.spillere) udfald.navne.push_back(s.navn);
    return true;
}

bool Import::Graenser()
{
    const Gruppetype& graense = Typen();
    if (Antal() < graense.Faerrest_Spillere || Antal() > graense.Flest_Spillere) {
        udfald.meddelelse = graense.Afvisning;
        return Afvis(Trf_Importafvisning::Graense);
    }
    if (fil.runder) {
        for (int nr = 1; nr <= Antal(); ++nr)
            if (static_cast<int>(Spiller_Nr(nr).runder.size()) > *fil.runder)
                return Afvis(Trf_Importafvisning::Runde_Efter_Rundeantal, nr, static_cast<int>(Spiller_Nr(nr).runder.size()));
    }
    if (!Typen().Monrad()) return true;
    const int runder = fil.runder.value_or(Runder_Med_Data());
    if (runder < Faerrest_Partier || runder > Flest_Partier) {
        udfald.meddelelse = Partiafvisning;
        return Afvis(Trf_Importafvisning::Graense, 0, runder);
    }
    return true;
}

bool Import::Modstandere()
{
    for (int nr = 1; nr <= Antal(); ++nr)
        for (int r = 1; r <= static_cast<int>(Spiller_Nr(nr).runder.size()); ++r) {
            const Side& s = Runde(nr, r);
            if (s.art == Sideart::Parti && (s.modstander > Antal() || s.modstander == nr))
                return Afvis(Trf_Importafvisning::Ugyldig_Modstander, nr, r);
        }
    return true;
}

bool Import::Sider_Enige()
{
    for (int nr = 1; nr <= Antal(); ++nr)
        for (int r = 1; r <= static_cast<int>(Spiller_Nr(nr).runder.size()); ++r) {
            const Side& s = Runde(nr, r);
            if (s.art != Sideart::Parti) continue;
            const Side& m = Runde(s.modstander, r);
            const bool enige = m.art == Sideart::Parti && m.modstander == nr && m.farve == Modsat_Farve(s.farve) &&
                               m.resultat == Modresultat(s.resultat, m.resultat);
            if (!enige) return Afvis(Trf_Importafvisning::Uenige_Sider, nr, r, s.modstander);
        }
    return true;
}

// ------------------------------------------------------------ the group

void Saet_Side(Spiller& s, int r, const Side& side)
{
    s.Modstander[r] = static_cast<std::int16_t>(side.modstander);
    s.Resultat[r] = side.resultat;
    s.Farve[r] = side.farve;
}

void Byg_Monrad(const Import& imp, Gruppe_Type& g)
{
    const int runder = imp.fil.runder.value_or(imp.Runder_Med_Data());
    g.Antal_Partier = static_cast<std::uint8_t>(runder);
    g.Antal_Runder = static_cast<std::uint8_t>(runder);
    for (int nr = 1; nr <= imp.Antal(); ++nr)
        for (int r = 1; r <= runder; ++r) {
            Ryd_Runde(g.Spillertabel[nr], r);
            const Side& side = imp.Runde(nr, r);
            if (side.art != Sideart::Intet) Saet_Side(g.Spillertabel[nr], r, side);
        }
}

// A game of the file, from the side of its lower-numbered player.
struct Parti {
    int spiller, modstander, runde;
    std::string farve, resultat, modresultat;
};

bool Paa_Skemaets_Plads(const Parti& p, int r, const Gruppe_Type& g)
{
    const Spiller& s = g.Spillertabel[p.spiller];
    return s.Modstander[r] == p.modstander && s.Resultat[r] == " ";
}

// The first round where the schedule has the pair and no game is placed
// yet, one where the player has the file's colour first; 0 when none is left.
int Ledig_Plads(const Parti& p, const Gruppe_Type& g)
{
    int ledig = 0;
    for (int r = 1; r <= g.Antal_Runder; ++r) {
        if (!Paa_Skemaets_Plads(p, r, g)) continue;
        if (g.Spillertabel[p.spiller].Farve[r] == p.farve) return r;
        if (ledig == 0) ledig = r;
    }
    return ledig;
}

void Placer(const Parti& p, int r, Gruppe_Type& g)
{
    g.Spillertabel[p.spiller].Resultat[r] = p.resultat;
    g.Spillertabel[p.modstander].Resultat[r] = p.modresultat;
}

// The all-vs-all groups play their own schedule. A game the file has in
// another round or with other colours goes to a round where the schedule
// has that pair (one with the file's colours first), with the schedule's
// colours. Games not yet played carry nothing: the schedule has them.
bool Byg_Alle_Mod_Alle(Import& imp, Gruppe_Type& g)
{
    Byg_Rundetabel(g);
    std::vector<Parti> partier;
    for (int nr = 1; nr <= imp.Antal(); ++nr)
        for (int r = 1; r <= static_cast<int>(imp.Spiller_Nr(nr).runder.size()); ++r) {
            const Side& s = imp.Runde(nr, r);
            if (s.art == Sideart::Parti && s.modstander > nr && s.resultat != " ")
                partier.push_back({nr, s.modstander, r, s.farve, s.resultat, imp.Runde(s.modstander, r).resultat});
        }
    std::vector<const Parti*> flyttes;
    for (const Parti& p : partier) {
        const int r = p.runde;
        if (r <= g.Antal_Runder && Paa_Skemaets_Plads(p, r, g) && g.Spillertabel[p.spiller].Farve[r] == p.farve)
            Placer(p, r, g);
        else
            flyttes.push_back(&p);
    }
    for (const Parti* p : flyttes) {
        const int plads = Ledig_Plads(*p, g);
        if (plads == 0) return imp.Afvis(Trf_Importafvisning::Moedes_For_Ofte, p->spiller, 0, p->modstander);
        Placer(*p, plads, g);
    }
    if (!flyttes.empty()) imp.udfald.advarsler.push_back({Trf_Advarselsart::Omplaceret});
    return true;
}

int Talte_Tiendedele(const Spiller& s, int runder)
{
    int halve = 0;
    for (int r = 1; r <= runder; ++r) halve += Halve_Point(s.Resultat[r].tekst()).value_or(0);
    return halve * 5;
}

void Advarsler(Import& imp, const Gruppe_Type& g)
{
    for (int nr = 1; nr <= imp.Antal(); ++nr) {
        const Trf_Spiller& s = imp.Spiller_Nr(nr);
        if (!Gyldig_Rating(s.rating))
            imp.udfald.advarsler.push_back({Trf_Advarselsart::Rating, nr});
    }
    for (int nr = 1; nr <= imp.Antal(); ++nr) {
        const auto filens = imp.Spiller_Nr(nr).point_tiendedele;
        const int talte = Talte_Tiendedele(g.Spillertabel[nr], g.Antal_Runder);
        if (filens && *filens != talte) imp.udfald.advarsler.push_back({Trf_Advarselsart::Point, nr, *filens, talte});
    }
}

bool Byg_Gruppe(Import& imp, Gruppe_Type& g)
{
    g.Turneringstype = imp.type;
    g.Resultattype = Enkeltresultat;
    g.Korrektion = "N";
    g.Antal_Spillere = static_cast<std::int16_t>(imp.Antal());
    g.Turneringsnavn = imp.fil.turneringsnavn;
    for (int nr = 1; nr <= imp.Antal(); ++nr) {
        const Trf_Spiller& s = imp.Spiller_Nr(nr);
        Spiller& post = g.Spillertabel[nr];
        Ryd_Spiller(post);
        post.Navn = s.navn;
        post.Foedselsdato = s.foedselsdato;
        post.Rating = static_cast<std::int16_t>(s.rating);
    }
    if (imp.Typen().Monrad()) Byg_Monrad(imp, g);
    else if (!Byg_Alle_Mod_Alle(imp, g)) return false;
    Advarsler(imp, g);
    return true;
}

}  // namespace

Trf_Udfald Indlaes_Trf(std::string_view tekst, std::string_view type, Gruppe_Type& g)
{
    Import imp;
    if (!imp.Laes(Som_Cp865(tekst)) || !imp.Startnumre()) return imp.udfald;
    imp.type = type.empty() ? Type_Fra_Trf(imp.fil.typebeskrivelse) : type;
    if (!imp.Graenser() || !imp.Modstandere() || !imp.Sider_Enige()) return imp.udfald;
    // built apart, so that a refusal while placing the games leaves the group as it was
    auto ny = std::make_unique<Gruppe_Type>(g);
    if (!Byg_Gruppe(imp, *ny)) return imp.udfald;
    g = *ny;
    return imp.udfald;
}
