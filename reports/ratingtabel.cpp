/*
 * Prints the players, the pairings round by round, and one or two score blocks that show each
 * player's new rating at every total. Skriv_Ratingtabel passes one line count through the parts
 * and uses it, with an estimate of the score block's length, to decide on page breaks before a
 * block is written. Scoretabel lets Beregn_Hvis overwrite the group for each row and reads the
 * ratings back, so the group does not hold its real figures again until the closing Beregn_Alle.
 */
#include "reports/ratingtabel.h"

#include <vector>

#include "group/gruppetype.h"
#include "rating/beregn_alle.h"
#include "rating/hvis.h"

namespace {

// The estimated length of a score block in lines, 1.3 per half round, plus
// the count so far, rounded; the tenths never come to a half.
int Med_Blokoverslag(int linjer, int antal_runder) { return (10 * (linjer + 3) + 26 * antal_runder + 5) / 10; }

// One row per half point from zero to the highest total. Six players meeting once can reach 5
// points, which gives 11 rows; meeting twice they can reach 10, which gives 21.
int Antal_Scorerader(const Gruppe_Type& g)
{
    const int n = g.Antal_Spillere;
    return Er_Dobbelt(g) ? 4 * n - 3 : 2 * n - 1;
}

void Skriv_Spillere(Rapport& r, int& linjer, const Gruppe_Type& g)
{
    for (int s = 1; s <= Spillere_I_Brug(g); ++s) {
        const Spiller& spiller = g.Spillertabel[s];
        if (Foer_Tregruppe(s)) {
            r.Linje();
            ++linjer;
        }
        r.Linje(Heltal_Tekst(s, 2) + "  " + Fyld(spiller.Navn.tekst(), 40) + "   " + Heltal_Tekst(spiller.Rating, 4) +
                "     " + Real_Tekst(spiller.Forventet, 5, 2));
        ++linjer;
    }
}

void Skriv_Runder(Rapport& r, int& linjer, const Gruppe_Type& g)
{
    r.Linje();
    r.Linje("Rundetabel");
    linjer += 2;
    for (int runde = 1; runde <= Runder_I_Brug(g); ++runde) {
        const bool gruppestart = Foer_Tregruppe(runde);
        if (gruppestart) {
            r.Linje();
            ++linjer;
        }
        // Both words are five characters, so the prefix is ten wide in either case. The column
        // count and the indent of a continued line rely on that.
        r.Skriv(Heltal_Tekst(runde, 2) + ". " + (gruppestart ? "runde" : "  -  ") + ":");
        int kolonne = 10;
        for (int s = 1; s <= Spillere_I_Brug(g); ++s) {
            const Spiller& hvid = g.Spillertabel[s];
            // A pairing is written from the record that holds "H", so the opponent's record does
            // not list it a second time.
            if (hvid.Farve[runde] != "H") continue;
            // Tested before writing: an entry starts at column 73 at the latest, and with
            // two-digit numbers on both sides its seven characters end at 80.
            if (kolonne > 73) {
                r.Linje();
                ++linjer;
                r.Skriv(std::string(10, ' '));
                kolonne = 10;
            }
            const int sort = hvid.Modstander[runde];
            r.Skriv(" " + Heltal_Tekst(s) + "-" + Heltal_Tekst(sort) + " ");
            // The first term covers the leading blank, the number and the dash, the second the
            // other number and the blank behind: " 3-12 " counts 3 + 3 = 6.
            kolonne += (s < 10 ? 3 : 4) + (sort < 10 ? 2 : 3);
        }
        r.Linje();
        ++linjer;
    }
}

}  // namespace

// "Alfa Beta" gives "AlBe" and "Alfa Beta Gamma" gives "AlBG". From four words on, the first four
// give one character each; a shorter result is filled up, so the column keeps its width.
std::string Navneforkortelse(std::string_view navn)
{
    std::vector<std::size_t> ord;  // where each word starts
    for (std::size_t i = 0; i < navn.size(); ++i)
        if (navn[i] != ' ' && (i == 0 || navn[i - 1] == ' ')) ord.push_back(i);
    // characters are taken from the name itself, so a one-letter word also
    // gives the blank behind it
    const auto fra = [&](std::size_t nr, std::size_t antal) { return std::string(navn.substr(ord[nr], antal)); };
    std::string forkortelse;
    switch (ord.size()) {
    case 0: break;
    case 1: forkortelse = fra(0, 4); break;
    case 2: forkortelse = fra(0, 2) + fra(1, 2); break;
    case 3: forkortelse = fra(0, 2) + fra(1, 1) + fra(2, 1); break;
    default: forkortelse = fra(0, 1) + fra(1, 1) + fra(2, 1) + fra(3, 1); break;
    }
    return Fyld(forkortelse, 4);
}

void Scoretabel(Rapport& r, int fra, int til, Gruppe_Type& g)
{
    r.Linje();
    r.Linje();
    // Each player adds six characters to all four head lines and to every row below, which keeps
    // the columns aligned.
    std::string numre(4, ' '), forkortelser(6, ' '), ratings = "Resul-", forventet = " tat  ";
    for (int s = fra; s <= til; ++s) {
        const Spiller& spiller = g.Spillertabel[s];
        numre += "    " + Heltal_Tekst(s, 2);
        forkortelser += "  " + Navneforkortelse(spiller.Navn.tekst());
        ratings += "  " + Heltal_Tekst(spiller.Rating, 4);
        forventet += " " + Real_Tekst(spiller.Forventet, 5, 2);
    }
    for (const auto& linje : {numre, forkortelser, ratings, forventet}) r.Linje(linje);

    bool kandidat_vist = false;
    for (int m = 1; m <= Antal_Scorerader(g); ++m) {
        if (Foer_Tregruppe(m)) r.Linje();
        const double score = (m - 1) * 0.5;
        // One call computes the whole group as if everybody had this score, so it has to come
        // before the loop that reads Ny_Rating and Kandidat for the row.
        Beregn_Hvis(score, score, Hvis_Forventning::Som_Gruppen, g);
        std::string raekke = Real_Tekst(score, 4, 1) + "   ";
        for (int s = fra; s <= til; ++s) {
            const Spiller& spiller = g.Spillertabel[s];
            const bool kandidat = spiller.Kandidat == "K";
            kandidat_vist = kandidat_vist || kandidat;
            raekke += " " + Heltal_Tekst(spiller.Ny_Rating, 4) + (kandidat ? "*" : " ");
        }
        r.Linje(raekke);
    }
    if (kandidat_vist) {
        r.Linje();
        r.Linje("           \"*\" => Kandidatresultat");
    }
}

void Skriv_Ratingtabel(Rapport& r, Gruppe_Type& g)
{
    Skriv_Sidehoved(r, "Kvadratforbundet - Ratingtabel", g);
    r.Linje(std::string(54, ' ') + "Forventet");
    r.Linje("Nr  Navn" + std::string(38, ' ') + "Rating    score");
    int linjer = 7;
    Skriv_Spillere(r, linjer, g);
    Skriv_Runder(r, linjer, g);
    r.Linje();
    r.Linje();
    linjer += 2;

    const int n = Spillere_I_Brug(g);
    const int runder = Runder_I_Brug(g);
    // The estimate includes the lines already used: after 40 lines, 9 rounds give 66 and stay on
    // the page, while 10 rounds give 69 and start a new one.
    linjer = Med_Blokoverslag(linjer, runder);
    if (linjer > Sidelaengde) {
        r.Sideskift();
        linjer = Med_Blokoverslag(0, runder);
    }
    // A row is 7 characters plus 6 per player, so twelve players take 79. Thirteen would take 85
    // and are split into 1 to 6 and 7 to 13.
    if (n <= 12) {
        Scoretabel(r, 1, n, g);
    } else {
        Scoretabel(r, 1, n / 2, g);
        // The count already includes the first block, and the second is added to it. On a fresh
        // page with 12 rounds the first brings it to 34 and the second to 68, so the second moves
        // to its own page.
        linjer = Med_Blokoverslag(linjer, runder);
        if (linjer > Sidelaengde) r.Sideskift();
        Scoretabel(r, n / 2 + 1, n, g);
    }
    r.Sideskift();
    Beregn_Alle(g);
}
