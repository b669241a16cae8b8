/*
 * Builds the nine form tables, one after the other. For each, Start_Tabel activates the table and
 * sets colours, field count and hooks; then the fields get position, links, message and rules, and
 * finally a variable and a picture. The calls after Activate_Table name no table, so they concern
 * the active one, and a table must be finished before the next is started. While a form runs, its
 * key hook handles F1 and ESC, and its leave-field hook checks what was typed.
 */
#include "entry/formulartabeller.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/farver.h"
#include "app/meddelelser.h"
#include "entry/formularer.h"
#include "entry/gruppeoplysninger.h"
#include "entry/ikke_ratet.h"
#include "entry/modstandere.h"
#include "entry/runderesultater.h"
#include "entry/spiller.h"
#include "entry/to_ratings.h"
#include "group/gruppe.h"
#include "group/tekst.h"
#include "help/hjaelp.h"
#include "tui/formular.h"

namespace {

// The insert hook of every table: the mode on the bottom edge of the frame.
void Vis_Indsaet_Tilstand(bool indsaet)
{
    const Farvepar f = Farveopsaetning.Farve_Ramme;
    // Both texts are eleven characters wide, so the new one covers the old completely.
    Skriv_Tekst(35, 25, f.fg, f.bg, indsaet ? " Indsættes "_cp : " Overskriv "_cp);
}

// What a table's key hook does: the help topic on F1 (some tables then let
// the service beep for the key), and on ESC the abort with or without
// message 1.
struct Tastevalg {
    std::string_view emne;
    // True replaces F1 by Ingen_Tast after the help has been shown; false leaves the key as it
    // was.
    bool f1_slugt;
    bool esc_meddelelse;
};

// Indexed by table number, so the rows must stay in the order of the Tabel_ constants. Numbers
// start at 1, which is why row 0 is blank. Table 7 is the one form that ESC leaves without message
// 1.
constexpr std::array<Tastevalg, 10> Tabellernes_Taster{{
    {},
    {"Tur-Ny", true, true},
    {"Indlaes-Sp", false, true},
    {"Indlaes-Mo", false, true},
    {"Indlaes-Ra", false, true},
    {"Ikke-Spil", false, true},
    {"Navn-Gr", true, true},
    {"Ind-To-Rat", false, false},
    {"Tur-Gl", true, true},
    {"Enkelt-Re", false, true},
}};

// The hook's parameters do not tell which table is running, so the number is a template argument:
// each table gets its own function, with its own row of Tabellernes_Taster and its own flag.
template <int T>
void Tabellens_Tastekrog(Tast& tast, int&, int& visning)
{
    const Tastevalg& valg = Tabellernes_Taster[T];
    if (tast == Tast_F1) {
        Vis_Hjaelp(valg.emne);
        if (valg.f1_slugt) tast = Ingen_Tast;
    } else if (tast == Tast_Esc) {
        if (valg.esc_meddelelse) Vis_Meddelelse(1);
        // Koer_Tabel reads this flag once the form has ended; without it an abort would count as a
        // completed form.
        Esc_Trykket[T] = true;
        visning = Visning_Afslut;
    }
}

// The player form has F2 too: the look-up in the rating list.
void Spillerformens_Tastekrog(Tast& tast, int& felt, int& visning)
{
    if (tast != Funktionstast(2)) return Tabellens_Tastekrog<Tabel_Spiller>(tast, felt, visning);
    // F2 is used up here, before the look-up, so the form service does not also act on it. The
    // look-up gets `felt` and `visning` and can thereby steer where the form goes on.
    tast = Ingen_Tast;
    Soeg_Spiller_I_Ratingliste(felt, visning);
}

template <int T>
void Start_Tabel(int antal_felter, Forlad_Krog krog)
{
    // The colours are read now, at definition, so Definer_Farver must have run before
    // Definer_Formularer.
    const Farveopsaetning_Type& f = Farveopsaetning;
    Activate_Table(T);
    Saet_Tabelfarver(f.Farve_Felt_Aktiv.fg, f.Farve_Felt_Aktiv.bg, f.Farve_Felt.fg, f.Farve_Felt.bg,
                     f.Farve_Besked.fg, f.Farve_Besked.bg);
    Create_Fields(antal_felter);
    Saet_Forlad_Krog(krog);
    Saet_Tastekrog(Tabellens_Tastekrog<T>);
    Saet_Indsaet_Krog(Vis_Indsaet_Tilstand);
    // ESC is left to the key hook, the place where Esc_Trykket is set.
    Saet_Esc_Afslutter(false);
}

// One row of a table: links Up, Down, Left, Right, position, message-line
// text (always at column 4 of row 23) and rules.
struct Feltlinje {
    int op, ned, venstre, hoejre;
    int x, y;
    std::string_view besked;
    // Rows that omit the last two values get the standard rules and no limit on the characters.
    int regler = Standardregler;
    std::string_view tilladte = Ingen_Begraensning;
};

// The rules are bits, so more can be added with |, as the birth date does with Tom_Tilladt.
constexpr int Tal_Regler = Nul_Blank | Hoejrestillet;

void Definer_Felter(std::initializer_list<Feltlinje> linjer)
{
    // A row's place in the list is its field number, counted from 1. The links, the variable
    // bindings and the leave-field hooks use these numbers, so a row put in the middle shifts them
    // all, and the number of rows must match the count given to Start_Tabel.
    int felt = 1;
    for (const Feltlinje& l : linjer) {
        Add_Field(felt, l.op, l.ned, l.venstre, l.hoejre, l.x, l.y);
        Add_Message(felt, 4, 23, l.besked);
        Saet_Feltregler(felt, l.regler, l.tilladte, Ingen_Begraensning);
        ++felt;
    }
}

// These four texts are shared by tables 1 and 8, so a setting is explained alike for a new and a
// loaded group.
constexpr std::string_view Tekst_Antal_Spillere = "Antal spillere i gruppen";
constexpr std::string_view Tekst_Resultattype = "Resultatregistrering - Enkeltresultater = E - Totalpoints = T";
constexpr std::string_view Tekst_Antal_Runder = "Antal runder";
constexpr std::string_view Tekst_Korrektion = "Korrektionsberegning i slutstillingen - Svar: Ja eller Nej";

// The four settings after the type, from field `f` on (tables 1 and 8).
void Bind_Indstillinger(int f)
{
    // Table 1 passes 2, because its field 1 is the type, and fills fields 2 to 5; table 8 passes 1
    // and fills 1 to 4.
    Heltalsfelt(f, Gruppe.Antal_Spillere, "##");
    Tekstfelt(f + 1, Gruppe.Resultattype, "@");
    Bytefelt(f + 2, Gruppe.Antal_Partier, "##");
    Tekstfelt(f + 3, Gruppe.Korrektion, "@");
}

void Definer_Ny_Gruppe()
{
    Start_Tabel<Tabel_Ny_Gruppe>(5, Kontrol_Ny_Gruppe);
    // Field 2 links up and left to itself, so the links do not lead from the settings back to the
    // type.
    Definer_Felter({
        {1, 2, 1, 2, 25, 8, "Alle mod Alle=A - Monrad=M - Enkelt spiller=E - Dobbelt alle mod alle=D"},
        {2, 3, 2, 3, 25, 10, Tekst_Antal_Spillere, Tal_Regler},
        {2, 4, 2, 4, 25, 12, Tekst_Resultattype},
        {3, 5, 3, 5, 25, 14, Tekst_Antal_Runder, Tal_Regler},
        {4, 5, 4, 5, 25, 16, Tekst_Korrektion},
    });
    Tekstfelt(1, Gruppe.Turneringstype, "@");
    Bind_Indstillinger(2);
}

void Definer_Gruppe()
{
    Start_Tabel<Tabel_Gruppe>(4, Kontrol_Gruppe);
    // Without the type each setting stands one field earlier than in table 1, but on the same
    // screen row.
    Definer_Felter({
        {1, 2, 1, 2, 25, 10, Tekst_Antal_Spillere, Tal_Regler},
        {1, 3, 1, 3, 25, 12, Tekst_Resultattype},
        {2, 4, 2, 4, 25, 14, Tekst_Antal_Runder, Tal_Regler},
        {3, 4, 3, 4, 25, 16, Tekst_Korrektion},
    });
    Bind_Indstillinger(1);
}

void Definer_Navne()
{
    Start_Tabel<Tabel_Navne>(2, Kontrol_Navne);
    Definer_Felter({
        {1, 2, 1, 2, 30, 7, "Gruppenavn"},
        {1, 2, 1, 2, 30, 8, "Turneringsnavn"},
    });
    // The picture has one '*' per character: 8 for the group name, 40 for the tournament name.
    Tekstfelt(1, Gruppe.Gruppenavn, std::string(8, '*'));
    Tekstfelt(2, Gruppe.Turneringsnavn, std::string(40, '*'));
}

void Definer_Spiller()
{
    // Typing changes the edit buffer, not the player's record in Spillertabel.
    Spiller& s = Gruppe.Aktuel_Spiller;
    Start_Tabel<Tabel_Spiller>(5, Kontrol_Spiller);
    // Must follow Start_Tabel, which has just set the ordinary key hook that this one replaces.
    Saet_Tastekrog(Spillerformens_Tastekrog);
    Definer_Felter({
        {1, 2, 1, 2, 24, 8, "Spillernummer", Tal_Regler},
        {2, 3, 2, 3, 24, 9, "Navn - valgfri"},
        {2, 4, 2, 4, 24, 10, "Fødselsdato - valgfri"_cp, Tom_Tilladt | Tal_Regler},
        {3, 5, 3, 5, 24, 11, "Startrating", Tal_Regler},
        {4, 5, 4, 5, 24, 12, "Turneringsresultat", Tal_Regler},
    });
    Heltalsfelt(1, Gruppe.Spillernummer, "##");
    Tekstfelt(2, s.Navn, std::string(40, '*'));
    Langtalsfelt(3, s.Foedselsdato, "##.##.##");
    Heltalsfelt(4, s.Rating, "####");
    Reeltalsfelt(5, s.Turn_Resultat, "##.#");
}

// Field 19 uses Modstander[19] in table 3 and Spillertabel[20] in table 4, so a higher count needs
// larger arrays.
constexpr int Antal_Rundefelter = 19;

// Tables 3 and 4: one field per round k, linked to k - 1 and k + 1, the ends
// to field 1; table 3 in one row, table 4 alternating between two.
template <int T>
void Definer_Rundefelter(Forlad_Krog krog, std::string_view besked)
{
    constexpr bool modstandere = T == Tabel_Modstandere;
    Start_Tabel<T>(Antal_Rundefelter, krog);
    for (int k = 1; k <= Antal_Rundefelter; ++k) {
        const int forrige = k == 1 ? 1 : k - 1;
        const int naeste = k == Antal_Rundefelter ? 1 : k + 1;
        // Table 3 places its two-digit fields at columns 3, 6, up to 57. Table 4 uses 3, 7, up to
        // 75; its four-digit fields would touch there, so even rounds go one row down.
        Add_Field(k, forrige, naeste, forrige, naeste, modstandere ? 3 * k : 4 * k - 1,
                  modstandere || k % 2 == 1 ? 14 : 15);
        // In table 4 the opponent of round k is record k + 1: round 1 edits the rating of record
        // 2.
        if (modstandere)
            Heltalsfelt(k, Gruppe.Aktuel_Spiller.Modstander[k], "##");
        else
            Heltalsfelt(k, Gruppe.Spillertabel[k + 1].Rating, "####");
        Add_Message(k, 4, 23, besked);
        Saet_Feltregler(k, Tal_Regler, Ingen_Begraensning, Ingen_Begraensning);
    }
}

void Definer_Ikke_Ratet()
{
    constexpr std::string_view resultat = "Resultat, vundet \"+\" og tabt \"-\" og parti afviklet normalt \"*\"";
    Start_Tabel<Tabel_Ikke_Ratet>(4, Kontrol_Ikke_Ratet);
    // The links run through the four fields and from the last back to the first. The two results
    // accept just "*", "+" and "-".
    Definer_Felter({
        {1, 2, 1, 2, 24, 7, "Modstandernummer", Tal_Regler},
        {1, 3, 1, 3, 27, 7, "Modstandernummer", Tal_Regler},
        {2, 4, 2, 4, 25, 8, resultat, Hoejrestillet, "*+-"},
        {3, 1, 3, 1, 28, 8, resultat, Hoejrestillet, "*+-"},
    });
    Heltalsfelt(1, Parti_Spiller1, "##");
    Heltalsfelt(2, Parti_Spiller2, "##");
    Tekstfelt(3, Parti_Resultat1, "*");
    Tekstfelt(4, Parti_Resultat2, "*");
}

void Definer_To_Ratings()
{
    Start_Tabel<Tabel_To_Ratings>(2, Kontrol_To_Ratings);
    // Each field links to the other in all four directions, so any arrow switches between the two.
    Definer_Felter({
        {2, 2, 2, 2, 10, 9, "1. spillers rating", Tal_Regler},
        {1, 1, 1, 1, 17, 9, "2. spillers rating", Tal_Regler},
    });
    // This is the same variable as the rating in the player form, so a value typed here replaces
    // the one in the edit buffer.
    Heltalsfelt(1, Gruppe.Aktuel_Spiller.Rating, "####");
    Heltalsfelt(2, Spiller2_Rating, "####");
}

// The cursor goes round, white, black, white's result, black's result,
// while each result stands under its player.
void Definer_Runderesultat()
{
    Start_Tabel<Tabel_Runderesultat>(5, Kontrol_Runderesultat);
    Definer_Felter({
        {1, 2, 1, 2, 32, 6, "Rundenr for resultatregistrering", Tal_Regler},
        {1, 3, 1, 3, 20, 8, "Lodtrækningsnummer for hvid"_cp, Tal_Regler},
        {2, 4, 2, 4, 20, 11, "Lodtrækningsnummer for sort"_cp, Tal_Regler},
        {3, 5, 3, 5, 20, 9, "Result hvid - 1, ½, 0, + eller - Remis (½) kan inddateres som 5"_cp},
        {4, 5, 4, 5, 20, 12, "Result sort - 1, ½, 0, + eller - Remis (½) kan inddateres som 5"_cp},
    });
    // Rundenummer is a single byte and needs Bytefelt; the player numbers are 16 bits wide and
    // take Heltalsfelt.
    Bytefelt(1, Rundenummer, "##");
    Heltalsfelt(2, Hvid_Nummer, "##");
    Heltalsfelt(3, Sort_Nummer, "##");
    Tekstfelt(4, Hvid_Resultat, "*");
    Tekstfelt(5, Sort_Resultat, "*");
}

}  // namespace

void Definer_Formularer()
{
    // Must come first, since the definitions below activate their tables by number.
    Create_Tables(20);
    Definer_Ny_Gruppe();
    Definer_Gruppe();
    Definer_Navne();
    Definer_Spiller();
    Definer_Rundefelter<Tabel_Modstandere>(Kontrol_Modstandere, "Modstandernr (udgår = 98 / oversidder = 99)"_cp);
    Definer_Rundefelter<Tabel_Modstanderratings>(Kontrol_Modstanderratings, "Modstanderrating");
    Definer_Ikke_Ratet();
    Definer_To_Ratings();
    Definer_Runderesultat();
}
