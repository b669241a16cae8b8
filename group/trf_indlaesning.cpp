#include "group/trf_indlaesning.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "group/gruppetype.h"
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

// A line as code page 865, one byte per character, so that columns are
// byte positions. Each line is UTF-8 when it is valid UTF-8, else Latin-1:
// a file written as UTF-8 may hold one name typed elsewhere, and reading the
// whole file as Latin-1 would shift every column behind a Danish letter. A
// character the code page lacks becomes '?'.
std::string Som_Cp865(std::string_view linje)
{
    if (tegnsaet::Gyldig_Utf8(linje)) return tegnsaet::Utf8_Til_Cp865(linje);
    std::string ud;
    for (unsigned char c : linje) ud += static_cast<char>(tegnsaet::Fra_Unicode(c).value_or('?'));
    return ud;
}

// The lines of the file. A line ends in CR (the format's own convention),
// CR LF or LF, and writers mix them within one file.
std::vector<std::string> Linjer(std::string_view tekst)
{
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (tekst.starts_with(Bom)) tekst.remove_prefix(Bom.size());
    std::vector<std::string> ud;
    while (!tekst.empty()) {
        const std::size_t slut = std::min(tekst.find_first_of("\r\n"), tekst.size());
        ud.push_back(Som_Cp865(tekst.substr(0, slut)));
        const bool cr_lf = tekst.substr(slut).starts_with("\r\n");
        tekst.remove_prefix(std::min(tekst.size(), slut + (cr_lf ? 2 : 1)));
    }
    return ud;
}

// A control character (ESC, BEL, ...) in a text that the group keeps would
// reach the terminal or the printer as it is whenever the text is shown or
// printed: each becomes a blank. Whether there were any.
bool Erstat_Styretegn(std::string& tekst)
{
    bool fundet = false;
    for (char& c : tekst)
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7F') {
            c = ' ';
            fundet = true;
        }
    return fundet;
}

// ------------------------------------------------------- the records

enum class Sideart { Intet, Parti, Fri, Udgaaet };

// One player's side of one round, as the group holds it.
struct Side {
    Sideart art = Sideart::Intet;
    int modstander = 0;
    std::string farve = " ";
    std::string resultat = " ";
    bool halvpoint_fri = false;  // the file's half-point bye (H)
};

struct Trf_Spiller {
    std::optional<int> nummer;
    std::string navn;
    bool styretegn = false;  // in the name
    std::int64_t fide_nummer = 0;
    std::int32_t foedselsdato = 0;
    int rating = 0;
    std::optional<int> point_tiendedele;
    std::vector<Side> runder;  // round r is runder[r - 1]
};

struct Trf_Fil {
    std::string turneringsnavn;
    bool styretegn = false;  // in the tournament name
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
// group's bye (99, "+"), one without is a withdrawal (98, "-"). A group
// holds no half point without a game, and a bye is no rated game, so the
// ratings do not depend on it: a half-point bye is a withdrawal too.
Side Fri_Side(const Trf_Resultatkode& kode)
{
    if (kode.Kode == Halvpoint_Fri_Kode) return {Sideart::Udgaaet, Udgaar, "H", "-", true};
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
    // A round counts as soon as its first column is reached. With that column at 92 for round 1, a
    // length of 91 gives 0, 99 gives 7 / 10 + 1 = 1 and 102 gives 10 / 10 + 1 = 2.
    return laengde < foerste ? 0 : (laengde - foerste) / Trf_Rundeforskydning(2) + 1;
}

// The record's fields, and every round it holds that the group cannot.
std::vector<Fejl> Laes_Spiller(std::string_view linje, Trf_Spiller& s)
{
    s.nummer = Tal(Trf_Felttekst(linje, Trf_Startnummer));
    std::string navn(Trf_Felttekst(linje, Trf_Navn));
    s.styretegn = Erstat_Styretegn(navn);
    s.navn = Navn_I_Gruppen(navn);
    s.rating = Tal(Trf_Felttekst(linje, Trf_Rating)).value_or(0);
    s.fide_nummer = Tal_Af_Cifre(Trf_Felttekst(linje, Trf_Fide_Nummer)).value_or(0);
    s.foedselsdato = Foedselsdato_Fra_Trf(Trf_Felttekst(linje, Trf_Foedselsdato)).value_or(0);
    s.point_tiendedele = Point_Fra_Trf(Trf_Felttekst(linje, Trf_Point));
    s.runder.resize(static_cast<std::size_t>(Runder_I_Linje(linje)));
    std::vector<Fejl> fejl;
    for (int r = 1; r <= static_cast<int>(s.runder.size()); ++r)
        if (auto f = Laes_Runde(linje, r, s.runder[static_cast<std::size_t>(r - 1)])) fejl.push_back({*f, r});
    while (!s.runder.empty() && s.runder.back().art == Sideart::Intet) s.runder.pop_back();
    return fejl;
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

    // A case of refusal `a`. The refusal is of the first kind found, and
    // names every case of that kind, so that one reading shows the director
    // all that must be mended.
    void Afvis(Trf_Importafvisning a, int spiller = 0, int runde = 0, int modstander = 0)
    {
        if (udfald.afvisning == Trf_Importafvisning::Ingen) udfald.afvisning = a;
        if (udfald.afvisning == a) udfald.tilfaelde.push_back({spiller, modstander, runde});
    }
    bool Afvist() const { return udfald.afvisning != Trf_Importafvisning::Ingen; }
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

    bool Laes(std::string_view tekst);
    void Navne();
    bool Startnumre();
    bool Graenser();
    bool Modstandere();
    bool Sider_Enige();
};

bool Import::Laes(std::string_view tekst)
{
    for (const std::string& linje : Linjer(tekst)) {
        const std::string_view kode = std::string_view(linje).substr(0, Trf_Spillerpost.size());
        if (kode == Trf_Turneringsnavn) {
            std::string navn = Vaerdi(linje);
            fil.styretegn = Erstat_Styretegn(navn);
            fil.turneringsnavn = Uden_Blanke_I_Enderne(navn);
        } else if (kode == Trf_Turneringstype) fil.typebeskrivelse = Vaerdi(linje);
        else if (kode == Trf_Antal_Runder || kode == Trf_Antal_Runder_2026) fil.runder = Tal(Vaerdi(linje));
        else if (kode == Trf_Spillerpost) {
            Trf_Spiller& s = fil.spillere.emplace_back();
            const auto fejl = Laes_Spiller(linje, s);
            if (s.nummer == 0) s.nummer.reset();  // numbers start at 1
            if (!s.nummer) Afvis(Trf_Importafvisning::Ulaeseligt_Startnummer, Antal());
            else
                for (const Fejl& f : fejl) Afvis(f.afvisning, *s.nummer, f.runde);
        }
    }
    Navne();
    return !Afvist();
}

// The names by start number for the texts; of a number given twice, the first.
void Import::Navne()
{
    udfald.navne.assign(1, {});
    for (const auto& s : fil.spillere) {
        if (!s.nummer) continue;
        const auto nr = static_cast<std::size_t>(*s.nummer);
        if (udfald.navne.size() <= nr) udfald.navne.resize(nr + 1);
        if (udfald.navne[nr].empty()) udfald.navne[nr] = s.navn;
    }
}

// The start numbers run 1..n, each once; the records then stand in that order.
bool Import::Startnumre()
{
    if (fil.spillere.empty()) Afvis(Trf_Importafvisning::Ingen_Spillere);
    std::stable_sort(fil.spillere.begin(), fil.spillere.end(),
                     [](const Trf_Spiller& a, const Trf_Spiller& b) { return *a.nummer < *b.nummer; });
    for (std::size_t i = 1; i < fil.spillere.size(); ++i) {
        const int nr = *fil.spillere[i].nummer;
        const bool naevnt = i >= 2 && *fil.spillere[i - 2].nummer == nr;
        if (nr == *fil.spillere[i - 1].nummer && !naevnt) Afvis(Trf_Importafvisning::Gentaget_Startnummer, nr);
    }
    if (Afvist()) return false;
    int naeste = 1;
    for (const auto& s : fil.spillere) {
        for (; naeste < *s.nummer; ++naeste) Afvis(Trf_Importafvisning::Hul_I_Startnumre, naeste);
        naeste = *s.nummer + 1;
    }
    return !Afvist();
}

bool Import::Graenser()
{
    const Gruppetype& graense = Typen();
    if (Antal() < graense.Faerrest_Spillere || Antal() > graense.Flest_Spillere) {
        udfald.meddelelse = graense.Afvisning;
        Afvis(Trf_Importafvisning::Graense);
        return false;
    }
    if (fil.runder) {
        for (int nr = 1; nr <= Antal(); ++nr)
            if (static_cast<int>(Spiller_Nr(nr).runder.size()) > *fil.runder)
                Afvis(Trf_Importafvisning::Runde_Efter_Rundeantal, nr, static_cast<int>(Spiller_Nr(nr).runder.size()));
    }
    if (Afvist() || !Typen().Monrad()) return !Afvist();
    const int runder = fil.runder.value_or(Runder_Med_Data());
    if (runder < Faerrest_Partier || runder > Flest_Partier) {
        udfald.meddelelse = Partiafvisning;
        Afvis(Trf_Importafvisning::Graense, 0, runder);
    }
    return !Afvist();
}

bool Import::Modstandere()
{
    for (int nr = 1; nr <= Antal(); ++nr)
        for (int r = 1; r <= static_cast<int>(Spiller_Nr(nr).runder.size()); ++r) {
            const Side& s = Runde(nr, r);
            if (s.art == Sideart::Parti && (s.modstander > Antal() || s.modstander == nr))
                Afvis(Trf_Importafvisning::Ugyldig_Modstander, nr, r);
        }
    return !Afvist();
}

// A missing colour is its own opposite, so a forfeit without colours on both sides still agrees.
std::string_view Modsat_Farve(std::string_view farve)
{
    if (farve == "H") return "S";
    if (farve == "S") return "H";
    return " ";
}

// The other side's result of a game; both may have lost by forfeit.
bool Modresultat(std::string_view a, std::string_view b)
{
    if (a == "1") return b == "0";
    if (a == "0") return b == "1";
    if (a == "+") return b == "-";
    if (a == "-") return b == "+" || b == "-";
    return a == b;  // "½" against "½", not played against not played
}

bool Import::Sider_Enige()
{
    for (int nr = 1; nr <= Antal(); ++nr)
        for (int r = 1; r <= static_cast<int>(Spiller_Nr(nr).runder.size()); ++r) {
            const Side& s = Runde(nr, r);
            if (s.art != Sideart::Parti) continue;
            const Side& m = Runde(s.modstander, r);
            const bool naevner_tilbage = m.art == Sideart::Parti && m.modstander == nr;
            // the agreement of two sides is the same seen from either: a pair is named once
            if (naevner_tilbage && s.modstander < nr) continue;
            const bool enige = naevner_tilbage && m.farve == Modsat_Farve(s.farve) && Modresultat(s.resultat, m.resultat);
            if (!enige) Afvis(Trf_Importafvisning::Uenige_Sider, nr, r, s.modstander);
        }
    return !Afvist();
}

// ------------------------------------------------------------ the group

void Saet_Side(Spiller& s, int r, const Side& side)
{
    s.Modstander[r] = static_cast<std::int16_t>(side.modstander);
    s.Resultat[r] = side.resultat;
    s.Farve[r] = side.farve;
}

// Graenser has held the rounds to 2 to 19 with no record running past them, so the casts lose
// nothing. A round without an entry stays as Ryd_Runde leaves it.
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
    // A blank result marks the place as free. That works because only games with a result are
    // placed, so Placer always closes the place.
    return s.Modstander[r] == p.modstander && s.Resultat[r] == " ";
}

// The first round where the schedule has the pair and no game is placed
// yet, one where the player has the file's colour first; 0 when none is left.
int Ledig_Plads(const Parti& p, const Gruppe_Type& g)
{
    // If the schedule has 1 against 2 in round 3 with "H" and in round 8 with "S", a game where 1
    // had "S" gets round 8 although 3 is free; once 8 is taken, it gets 3.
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

// Whether the refusal names the pair already.
bool Naevnt(const Trf_Udfald& u, int spiller, int modstander)
{
    return std::ranges::any_of(u.tilfaelde, [&](const Trf_Tilfaelde& t) {
        return t.spiller == spiller && t.modstander == modstander;
    });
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
        if (const int plads = Ledig_Plads(*p, g)) Placer(*p, plads, g);
        else if (!Naevnt(imp.udfald, p->spiller, p->modstander))
            imp.Afvis(Trf_Importafvisning::Moedes_For_Ofte, p->spiller, 0, p->modstander);
    }
    if (imp.Afvist()) return false;
    if (!flyttes.empty()) imp.udfald.advarsler.push_back({Trf_Advarselsart::Omplaceret});
    return true;
}

// Counts in tenths to match Point_Fra_Trf: "1", "+" and "½" together give 25.
int Talte_Tiendedele(const Spiller& s, int runder)
{
    int tiendedele = 0;
    for (int r = 1; r <= runder; ++r) {
        if (s.Resultat[r] == "1" || s.Resultat[r] == "+") tiendedele += 10;
        if (s.Resultat[r] == "½"_cp) tiendedele += 5;
    }
    return tiendedele;
}

// The half-point byes of a player, by round.
std::vector<int> Halvpoint_Fri_Runder(const Trf_Spiller& s)
{
    std::vector<int> runder;
    for (std::size_t r = 1; r <= s.runder.size(); ++r)
        if (s.runder[r - 1].halvpoint_fri) runder.push_back(static_cast<int>(r));
    return runder;
}

void Advarsler(Import& imp, const Gruppe_Type& g)
{
    auto& advarsler = imp.udfald.advarsler;
    if (imp.fil.styretegn) advarsler.push_back({Trf_Advarselsart::Styretegn, 0});
    for (int nr = 1; nr <= imp.Antal(); ++nr)
        if (imp.Spiller_Nr(nr).styretegn) advarsler.push_back({Trf_Advarselsart::Styretegn, nr});
    for (int nr = 1; nr <= imp.Antal(); ++nr) {
        const Trf_Spiller& s = imp.Spiller_Nr(nr);
        if (!Gyldig_Rating(s.rating))
            advarsler.push_back({Trf_Advarselsart::Rating, nr});
    }
    for (int nr = 1; nr <= imp.Antal(); ++nr)
        for (const int r : Halvpoint_Fri_Runder(imp.Spiller_Nr(nr)))
            advarsler.push_back({.art = Trf_Advarselsart::Halvpoint_Fri, .spiller = nr, .runde = r});
    for (int nr = 1; nr <= imp.Antal(); ++nr) {
        const auto filens = imp.Spiller_Nr(nr).point_tiendedele;
        // the half points of the byes are the file's, told of above
        const int halvpoint_fri = 5 * static_cast<int>(Halvpoint_Fri_Runder(imp.Spiller_Nr(nr)).size());
        const int talte = Talte_Tiendedele(g.Spillertabel[nr], g.Antal_Runder) + halvpoint_fri;
        if (filens && *filens != talte) advarsler.push_back({Trf_Advarselsart::Point, nr, *filens, talte});
    }
}

bool Byg_Gruppe(Import& imp, Gruppe_Type& g)
{
    g.Turneringstype = imp.type;
    g.Resultattype = "E";
    g.Korrektion = "N";
    g.Antal_Spillere = static_cast<std::int16_t>(imp.Antal());
    g.Turneringsnavn = imp.fil.turneringsnavn;
    imp.udfald.fide_numre.assign(1, 0);
    for (int nr = 1; nr <= imp.Antal(); ++nr) {
        const Trf_Spiller& s = imp.Spiller_Nr(nr);
        imp.udfald.fide_numre.push_back(s.fide_nummer);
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

// Reads, checks and builds; a refusal leaves the group as it was.
void Importer(Import& imp, std::string_view tekst, std::string_view type, Gruppe_Type& g)
{
    if (!imp.Laes(tekst) || !imp.Startnumre()) return;
    imp.type = type.empty() ? Type_Fra_Trf(imp.fil.typebeskrivelse) : type;
    if (!imp.Graenser() || !imp.Modstandere() || !imp.Sider_Enige()) return;
    // built apart, so that a refusal while placing the games leaves the group as it was
    auto ny = std::make_unique<Gruppe_Type>(g);
    if (!Byg_Gruppe(imp, *ny)) return;
    g = *ny;
}

}  // namespace

Trf_Udfald Indlaes_Trf(std::string_view tekst, std::string_view type, Gruppe_Type& g)
{
    Import imp;
    Importer(imp, tekst, type, g);
    std::ranges::stable_sort(imp.udfald.tilfaelde, {},
                             [](const Trf_Tilfaelde& t) { return std::pair(t.spiller, t.runde); });
    return imp.udfald;
}
