/*
 * Drives the round results form, where the check of each field decides which field comes next.
 * Field 1 is the round, 2 and 3 are the players' numbers, 4 and 5 their results. In an all-vs-all
 * group the next pairing is looked up and input goes straight to field 4; in a Monrad group the
 * numbers are typed. Once field 5 is accepted the game is stored, and the continue menu picks the
 * next step. The checks share the form's variables, such as Rundenummer and Hvid_Nummer, so these
 * must be reset when a round or game is left.
 */
#include "entry/runderesultater.h"

#include <string>

#include "app/farver.h"
#include "app/menuer.h"
#include "app/ramme.h"
#include "entry/formularer.h"
#include "entry/formularhjaelp.h"
#include "entry/gem_parti.h"
#include "group/gruppe.h"
#include "group/gruppetype.h"
#include "group/tekst.h"
#include "tui/formular.h"
#include "tui/skaerm.h"

namespace {

// The continue menu beside the round's results.
Menu Resultatmenu()
{
    Menu menu = Skalmenu("V æ l g "_cp,
                         {"   Fortsæt med næste resultat"_cp, "   Vælg nyt rundenummer"_cp, "   Afslut enkeltresultater"},
                         "M-Enkelt");
    // it stands beside the round's list rather than over the work area
    menu.X = 50;
    menu.Y = 14;
    return menu;
}

// A player's name beside the number field, the rating beside the result.
void Vis_Spiller(int nummer, int raekke)
{
    const Spiller& s = Gruppe.Spillertabel[nummer];
    Skriv_Arbejdstekst(23, raekke, Fyld(s.Navn.tekst(), 40));
    Skriv_Arbejdstekst(23, raekke + 1, Heltal_Tekst(s.Rating, 4));
}

void Vis_Hvid() { Vis_Spiller(Hvid_Nummer, 8); }

// Black's lines: the player, or in a Monrad round the bye or withdrawal
// that stands in his place, which has no name and no rating.
void Vis_Sort()
{
    if (Sort_Nummer != Oversidder && Sort_Nummer != Udgaar) return Vis_Spiller(Sort_Nummer, 11);
    Skriv_Arbejdstekst(23, 11, Fyld(Sort_Nummer == Oversidder ? "Oversidder" : "Udgået"_cp, 40));
    Skriv_Arbejdstekst(23, 12, std::string(4, ' '));
}

// Covers name and rating for both players, so that nothing of the last game remains beside empty
// number fields.
void Blank_Spillerlinjer()
{
    for (const int raekke : {8, 9, 11, 12}) Skriv_Arbejdstekst(23, raekke, std::string(40, ' '));
}

void Ryd_Resultatlisten()
{
    const auto [fg, bg] = Farveopsaetning.Farve_Arbejdsfelt;
    Tegn_Boks(6, 15, 78, 20, fg, bg, 0);
}

void Vis_Rundens_Resultater()
{
    const int k = Rundenummer;
    int x = 6;
    int y = 15;
    for (int j = 1; j <= Gruppe.Antal_Spillere; ++j) {
        const Spiller& s = Gruppe.Spillertabel[j];
        // Listing only the player with \"H\" shows a pairing once, though both players' records
        // hold it.
        if (s.Farve[k] != "H") continue;
        const int o = s.Modstander[k];
        Skriv_Arbejdstekst(x, y, Heltal_Tekst(j, 2) + "-" + Fyld(std::to_string(o), 2) + " " + std::string(s.Resultat[k].tekst()));
        // Only a real opponent has a table entry to read a result from. The first part is 2 + 1 +
        // 2 + 1 + 1 = 7 characters wide, hence x + 7.
        if (o >= 1 && o < Udgaar) Skriv_Arbejdstekst(x + 7, y, "-" + std::string(Gruppe.Spillertabel[o].Resultat[k].tekst()));
        // Six games fill rows 15 to 20; the seventh starts a new column at x = 17, row 15.
        if (++y > 20) {
            y = 15;
            x += 11;
        }
    }
}

// The next game of the round, after the current white player and round the
// group: its players and their stored results.
void Naeste_Parti()
{
    const int k = Rundenummer;
    const int n = Gruppe.Antal_Spillere;
    for (int trin = 1; trin <= n; ++trin) {
        // Steps round the group from the player after Hvid_Nummer. With n = 6 and white 5 the
        // order is 6, 1, 2, 3, 4 and last 5 again; with Hvid_Nummer 0 it starts at player 1.
        const int j = (Hvid_Nummer + trin - 1) % n + 1;
        const Spiller& s = Gruppe.Spillertabel[j];
        if (s.Farve[k] != "H" || s.Modstander[k] < 1) continue;
        Hvid_Nummer = static_cast<std::int16_t>(j);
        Sort_Nummer = s.Modstander[k];
        Hvid_Resultat = s.Resultat[k].tekst();
        Sort_Resultat = Gruppe.Spillertabel[Sort_Nummer].Resultat[k].tekst();
        Vis_Hvid();
        if (Sort_Nummer < Kandidatgraense) Vis_Sort();
        return;
    }
}

// After a stored game: next game, another round, or the end of the screen.
void Fortsaet_Valg(int& felt, int& visning)
{
    Esc_Trykket[Tabel_Runderesultat] = false;
    const int punkt = Vaelg_I_Menu(Resultatmenu()).value_or(3);  // ESC ends the screen as item 3 does
    if (punkt == 3) {
        visning = Visning_Afslut;
        return;
    }
    Hvid_Resultat = " ";
    Sort_Resultat = " ";
    // Item 1 keeps the round: all-vs-all moves to the next pairing, while Monrad clears the
    // players and returns to field 2. Item 2 also clears the round and returns to field 1.
    if (punkt == 1 && !Er_Monrad(Gruppe)) {
        Naeste_Parti();
        felt = 4;
    } else {
        Blank_Spillerlinjer();
        // Zero also makes Naeste_Parti begin at player 1 when the next round is chosen.
        Hvid_Nummer = 0;
        Sort_Nummer = 0;
        felt = 2;
        if (punkt == 2) {
            Rundenummer = 0;
            felt = 1;
        }
    }
    // The list is cleared first, because the new one may be shorter; with no round chosen it stays
    // empty.
    Ryd_Resultatlisten();
    if (Rundenummer != 0) Vis_Rundens_Resultater();
    visning = Visning_Alle;
}

// Also rewrites its argument to the stored form: a typed 5 becomes ½ and an empty field a blank,
// which counts as valid.
bool Gyldigt_Resultat(Kort_Streng<1>& resultat)
{
    if (resultat == "5") resultat = "½"_cp;
    if (resultat.tom()) resultat = " ";
    const std::string_view r = resultat.tekst();
    return r == "1" || r == "½"_cp || r == "0" || r == "+" || r == "-" || r == " ";
}

void Kontroller_Runde(int& felt, int& visning)
{
    if (Rundenummer < 1 || Rundenummer > Gruppe.Antal_Runder) return Afvis(22, felt, visning);
    if (Er_Monrad(Gruppe)) {
        felt = 2;
    } else {
        Naeste_Parti();
        felt = 4;
    }
    Vis_Rundens_Resultater();
    visning = Visning_Alle;
}

void Kontroller_Hvid(int& felt, int& visning)
{
    if (!Er_Gruppens_Spiller(Hvid_Nummer)) return Afvis(17, felt, visning);
    Vis_Hvid();
    const int o = Gruppe.Spillertabel[Hvid_Nummer].Modstander[Rundenummer];
    // A pairing already recorded for this round fills in Black's number, which field 3 still
    // checks.
    if (o > 0) {
        Sort_Nummer = static_cast<std::int16_t>(o);
        Vis_Sort();
    }
    visning = Visning_Alle;
}

void Kontroller_Sort(int& felt, int& visning)
{
    // A bye or withdrawal has no result to type, so it is stored here and fields 4 and 5 are
    // skipped.
    if (Er_Monrad(Gruppe) && (Sort_Nummer == Udgaar || Sort_Nummer == Oversidder)) {
        Gem_Udgaaet_Eller_Oversidder(Rundenummer, Hvid_Nummer, Sort_Nummer);
        Vis_Sort();
        return Fortsaet_Valg(felt, visning);
    }
    if (!Er_Gruppens_Spiller(Sort_Nummer) || Sort_Nummer == Hvid_Nummer)
        return Afvis(24, felt, visning);
    Vis_Sort();
    const Spiller& hvid = Gruppe.Spillertabel[Hvid_Nummer];
    // Stored results belong to this pairing only; with another opponent the result fields are left
    // as they are.
    if (hvid.Modstander[Rundenummer] == Sort_Nummer) {
        Hvid_Resultat = hvid.Resultat[Rundenummer].tekst();
        Sort_Resultat = Gruppe.Spillertabel[Sort_Nummer].Resultat[Rundenummer].tekst();
    }
    visning = Visning_Alle;
}

// Serves both result fields, with the arguments swapped for Black. The other side's result is
// worked out from the accepted one and its own present value.
void Kontroller_Resultat(Kort_Streng<1>& resultat, Kort_Streng<1>& modstanders, int& felt, int& visning)
{
    if (!Gyldigt_Resultat(resultat)) {
        Afvis(23, felt, visning);
        visning = Visning_Ingen;
        return;
    }
    modstanders = Modresultat(resultat.tekst(), modstanders.tekst());
    visning = Visning_Alle;
}

// The labels of the round results screen.
constexpr Arbejdstekst Runderesultatskaerm[] = {
    {6, 6, "Enkeltresultater - runde:"},
    {8, 8, "Hvid .....:"},
    {8, 9, "Resultat .:"},
    {8, 11, "Sort .....:"},
    {8, 12, "Resultat .:"},
    {6, 14, "Rundens resultater"},
};

}  // namespace

// The form's variables outlive the call, so they are reset before the form runs; otherwise the
// previous visit's game would still be in them.
void Indtast_Runderesultater()
{
    Skriv_Arbejdstekster(Runderesultatskaerm);
    Rundenummer = 0;
    Hvid_Nummer = 0;
    Sort_Nummer = 0;
    Hvid_Resultat = " ";
    Sort_Resultat = " ";
    Koer_Tabel(Tabel_Runderesultat);
    Ryd_Felter();
}

void Kontrol_Runderesultat(int& felt, int& visning)
{
    switch (felt) {
    case 1: return Kontroller_Runde(felt, visning);
    case 2: return Kontroller_Hvid(felt, visning);
    case 3: return Kontroller_Sort(felt, visning);
    case 4: return Kontroller_Resultat(Hvid_Resultat, Sort_Resultat, felt, visning);
    case 5:
        Kontroller_Resultat(Sort_Resultat, Hvid_Resultat, felt, visning);
        // A rejected result has set felt to 0, and leaving here keeps the game from being stored.
        if (felt == 0) return;
        Gem_Parti(Rundenummer, Hvid_Nummer, Sort_Nummer, Hvid_Resultat.tekst(), Sort_Resultat.tekst());
        return Fortsaet_Valg(felt, visning);
    }
}
