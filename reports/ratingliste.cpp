/*
 * Lays out the rating calculation list in two forms from the same player records: lines for the
 * printer and positioned texts for the screen. Both walk the players in number order and give each
 * one an optional name line, a data line and the wrapped round entries. The small text functions
 * and Rundelinjer serve both, so a change there shows on paper and on screen. Nothing here
 * computes ratings or places; the group is only read, and must have been computed beforehand.
 */
#include "reports/ratingliste.h"

#include <cmath>
#include <string_view>

#include "group/gruppetype.h"
#include "group/tekst.h"
#include "rating/placering.h"

namespace {

// A count left-aligned in two characters: the leading blank moves behind.
std::string Venstrestillet_Antal(int antal)
{
    // With width 2 a count of 7 comes as " 7" and is turned into "7 ", while 12 stays as it is.
    // The width is kept, so the columns after it do not move.
    std::string tekst = Heltal_Tekst(antal, 2);
    if (tekst.front() == ' ') tekst = tekst.substr(1) + ' ';
    return tekst;
}

// Whole points and "½" for an odd half.
std::string Halvpointtekst(double point)
{
    std::string tekst = Heltalsdel_Tekst(point);
    if (point != std::trunc(point)) tekst += "½"_cp;
    return tekst;
}

std::string Tilfoejet_Halvpointtekst(double point)
{
    // The zero before a half is dropped and the text held to three characters: 0.5 gives "½", 10.5
    // gives "10½", and a plain 0 stays "0".
    std::string tekst = Halvpointtekst(point);
    if (tekst == "0½"_cp) tekst = "½"_cp;
    return tekst.substr(0, 3);
}

std::string Kandidattekst(const Spiller& s) { return s.Kandidat == "K" ? "Ja" : "  "; }

// The mark stands between the opponent's number and the result, so opponent 12 with colour H and
// result 1 reads "12)1". A colour that is neither H nor S, an empty one included, gives the slash.
char Farvemaerke(const Kort_Streng<1>& farve)
{
    if (farve == "H") return ')';
    if (farve == "S") return '(';
    return '/';
}

// A birth date of 0 counts as not entered. With no name either, the line is left out and takes up
// no room in the line or row count.
bool Har_Navnelinje(const Spiller& s) { return !s.Navn.tom() || s.Foedselsdato != 0; }

std::string Datalinje(int nummer, const Spiller& s, const Gruppe_Type& g)
{
    std::string linje = Heltal_Tekst(nummer, 3) + ' ';
    linje += Real_Tekst(s.Turn_Resultat, 4, 1) + '/' + Venstrestillet_Antal(s.Antal_Partier);
    linje += std::string(6, ' ') + Heltal_Tekst(s.Rating, 4) + std::string(3, ' ');
    linje += Real_Tekst(s.Ratet_Resultat, 4, 1) + '/' + Venstrestillet_Antal(s.Ratede_Partier) + ' ';
    linje += Real_Tekst(s.Forventet, 5, 2) + ' ' + Real_Tekst(s.Bonus, 5, 2) + "  ";
    linje += Heltal_Tekst(s.Tilvaekst, 4) + "  " + Heltal_Tekst(s.Ny_Rating, 4) + "    ";
    linje += Kandidattekst(s) + "   " + Fyld(Korrektionstekst(s, g), 9) + "  ";
    linje += Fyld(Placeringstekst(s, g), 7);
    return linje;
}

void Skriv_Listehoved(Rapport& r, const Gruppe_Type& g)
{
    Skriv_Sidehoved(r, "Kvadratforbundet - Ratingberegning", g);
    r.Linje("    Turnering  Rating  Resultat Forv. Bonus  Til- Rating  Kan-  Korrektion Place");
    r.Linje(" Nr Points af    før   t/rating score       vækst  efter  didat            ring"_cp);
}

// The round entries in lines as they wrap: a line ends after the entry that
// takes its column beyond 70.
std::vector<std::vector<std::string>> Rundelinjer(const Spiller& s, const Gruppe_Type& g, std::size_t start)
{
    // The entry is added before the column is tested, so a line may pass column 70 by part of one
    // entry. With entries of six characters and start 6, ten entries reach 66 and the eleventh
    // reaches 72, which closes the line.
    std::vector<std::vector<std::string>> linjer(1);
    std::size_t kolonne = start;
    for (int runde = 1; runde <= Runder_I_Brug(g); ++runde) {
        const auto felt = Rundefelt_Tekst(s, runde, g);
        if (!felt) continue;
        linjer.back().push_back(*felt);
        kolonne += felt->size();
        if (kolonne > 70) {
            linjer.emplace_back();
            kolonne = start;
        }
    }
    // The last line is empty when no round gave an entry, or when the final entry had just closed
    // a line. Left in, it would be printed and counted as a blank line.
    if (linjer.back().empty()) linjer.pop_back();
    return linjer;
}

}  // namespace

std::string Foedselsdatotekst(const Spiller& s)
{
    if (s.Foedselsdato == 0) return {};
    // The width of six keeps the digit pairs in place when the day has one digit: 50793 becomes "
    // 50793" and then " 5.07.93".
    const std::string tal = Heltal_Tekst(s.Foedselsdato, 6);
    return tal.substr(0, 2) + '.' + tal.substr(2, 2) + '.' + tal.substr(4, 2) + "  ";
}

std::string Korrektionstekst(const Spiller& s, const Gruppe_Type& g)
{
    if (g.Korrektion != "J") return " ";
    if (!Er_Monrad(g)) return Real_Tekst(s.Korrektion_Point, 5, 2);
    // A Monrad group shows the player's correction followed by the second lowest and the lowest
    // opponent's, leaving out those marked Ubrugt_Korrektion. Values 2.5, 0.5 and 1 give "2½/½/1".
    // The cut at nine matches the width Datalinje gives the column.
    std::string tekst = Halvpointtekst(s.Korrektion_Point);
    for (const double naeste : {s.Naestlaveste_Modstander.Vaerdi(), s.Laveste_Modstander.Vaerdi()})
        if (naeste != Ubrugt_Korrektion) tekst += '/' + Tilfoejet_Halvpointtekst(naeste);
    return tekst.substr(0, 9);
}

std::string Placeringstekst(const Spiller& s, const Gruppe_Type& g)
{
    if (Er_Enkeltspiller(g)) return {};
    // A shared place is shown as a range: from 3 to 5 gives "3/5", while a place held alone gives
    // just "3".
    std::string tekst = Heltal_Tekst(s.Placering_Fra);
    if (s.Placering_Til != s.Placering_Fra) tekst += '/' + Heltal_Tekst(s.Placering_Til);
    return tekst;
}

std::optional<std::string> Rundefelt_Tekst(const Spiller& s, int runde, const Gruppe_Type& g)
{
    const int modstander = s.Modstander[runde];
    const Kort_Streng<1>& resultat = s.Resultat[runde];
    if (Er_Enkeltspiller(g)) {
        // an opponent number that names no record gives no entry
        if (modstander < 1 || modstander > Spillertabel_Stoerrelse) return std::nullopt;
        // Here the entry is the opponent's rating, not the number. The number is used as an index
        // into the table, which is why its range is checked first.
        return Heltal_Tekst(g.Spillertabel[modstander].Rating, 4) + "  ";
    }
    if (Er_Monrad(g)) {
        // A Monrad pairing shows as soon as there is an opponent: "12" before the result is
        // entered, "12)1" afterwards. In the all-vs-all groups below, a round stays out until it
        // has a result.
        if (modstander == 0) return std::nullopt;
        std::string felt = Heltal_Tekst(modstander);
        if (!resultat.tom()) felt += Farvemaerke(s.Farve[runde]) + std::string(resultat.tekst());
        return felt + "  ";
    }
    // all-vs-all, single and double: the rounds with a result
    if (resultat.tom()) return std::nullopt;
    return Heltal_Tekst(modstander) + Farvemaerke(s.Farve[runde]) + std::string(resultat.tekst()) + "  ";
}

void Skriv_Ratingliste(Rapport& r, const Gruppe_Type& g)
{
    // Zero means that a page header is due before the next player. It is set at the start and
    // after each page break.
    int linjetaeller = 0;
    for (int j = 1; j <= Spillere_I_Brug(g); ++j) {
        const Spiller& s = g.Spillertabel[j];
        if (linjetaeller == 0) {
            Skriv_Listehoved(r, g);
            linjetaeller = 8;
        }
        r.Linje();
        ++linjetaeller;
        if (Har_Navnelinje(s)) {
            r.Linje("    " + Foedselsdatotekst(s) + std::string(s.Navn.tekst()));
            ++linjetaeller;
        }
        r.Linje(Datalinje(j, s, g));
        ++linjetaeller;
        for (const auto& felter : Rundelinjer(s, g, 6)) {
            std::string linje(6, ' ');
            for (const auto& felt : felter) linje += felt;
            r.Linje(linje);
            ++linjetaeller;
        }
        // Tested only after a whole block, so no form feed falls between the lines of one player.
        if (linjetaeller > Sidelaengde) {
            linjetaeller = 0;
            r.Sideskift();
        }
    }
    // When the last block has just ended a page the counter is 0, and another form feed would give
    // an empty page. The same test keeps a group without players from printing anything.
    if (linjetaeller != 0) r.Sideskift();
}

std::vector<Skaermside> Ratingliste_Skaermsider(const Gruppe_Type& g)
{
    std::vector<Skaermside> sider;
    Skaermside side;
    // Row 8 is the first below the column heads in rows 6 and 7, and also the sign that a page is
    // new. A player moves the row down by at least two, so it cannot be 8 again until the page is
    // reset.
    int raekke = 8;
    const int antal = Spillere_I_Brug(g);
    for (int j = 1; j <= antal; ++j) {
        const Spiller& s = g.Spillertabel[j];
        if (raekke == 8) {
            side.push_back({3, 6, "     Turnering Rating  Resultat Forv."});
            side.push_back({40, 6, "Bonus Til- Rating  Kan Korrektion Place"});
            side.push_back({3, 7, std::string("  Nr Points af    før  t/rating score"_cp)});
            side.push_back({40, 7, std::string("     vækst  efter didat           ring"_cp)});
        }
        // The increment puts the name on the current row and the data on the next.
        if (Har_Navnelinje(s)) side.push_back({8, raekke++, Foedselsdatotekst(s) + std::string(s.Navn.tekst())});
        side.insert(side.end(), {
            {4, raekke, Heltal_Tekst(j, 3)},
            {10, raekke, Real_Tekst(s.Turn_Resultat, 4, 1)},
            {14, raekke, "/"},
            {15, raekke, Heltal_Tekst(s.Antal_Partier)},
        });
        if (Har_Rating(s.Rating)) {
            side.insert(side.end(), {
                {20, raekke, Heltal_Tekst(s.Rating, 4)},
                {27, raekke, Real_Tekst(s.Ratet_Resultat, 4, 1)},
                {31, raekke, "/"},
                {32, raekke, Heltal_Tekst(s.Ratede_Partier)},
                {35, raekke, Real_Tekst(s.Forventet, 5, 2)},
                {40, raekke, Real_Tekst(s.Bonus, 5, 2)},
                {46, raekke, Heltal_Tekst(s.Tilvaekst, 4)},
                {53, raekke, Heltal_Tekst(s.Ny_Rating, 4)},
            });
        } else {
            // nothing of the rating change is computed until the rating is entered
            side.push_back({20, raekke, "mangler rating"});
        }
        side.insert(side.end(), {
            {59, raekke, Kandidattekst(s)},
            {63, raekke, Korrektionstekst(s, g)},
            {74, raekke, Placeringstekst(s, g)},
        });
        ++raekke;
        for (const auto& felter : Rundelinjer(s, g, 8)) {
            int kolonne = 8;
            for (const auto& felt : felter) {
                side.push_back({kolonne, raekke, felt});
                kolonne += static_cast<int>(felt.size());
            }
            ++raekke;
        }
        ++raekke;  // an empty row between players
        // The page is closed after a whole player, either the last one or one that leaves the next
        // row beyond 18. Since the last player always closes it, no page is left over after the
        // loop.
        if (j == antal || raekke > 18) {
            sider.push_back(std::move(side));
            // A moved-from vector has no specified content, so it is emptied before the next page
            // is filled.
            side.clear();
            raekke = 8;
        }
    }
    return sider;
}
