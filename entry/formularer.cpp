#include "entry/formularer.h"

#include <string_view>

#include "app/farver.h"
#include "app/meddelelser.h"
#include "entry/gruppeoplysninger.h"
#include "entry/ikke_ratet.h"
#include "entry/modstandere.h"
#include "entry/runderesultater.h"
#include "entry/spiller.h"
#include "entry/to_ratings.h"
#include "group/gruppe.h"
#include "help/hjaelp.h"
#include "tui/formular.h"
#include "tui/tegnsaet.h"

std::array<bool, 10> Esc_Trykket{};

void Vis_Indsaet_Tilstand(bool indsaet)
{
    const Farvepar f = Farveopsaetning.Farve_Ramme;
    Skriv_Tekst(35, 25, f.fg, f.bg, indsaet ? " Indsættes "_cp : " Overskriv "_cp);
}

namespace {

// What a table's key hook does: the help topic on F1 (some tables then let
// the service beep for the key), and on ESC the abort with or without
// message 1.
struct Tastevalg {
    std::string_view emne;
    bool f1_slugt;
    bool esc_meddelelse;
};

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

template <int T>
void Tabellens_Tastekrog(Tast& tast, int&, int& visning)
{
    const Tastevalg& valg = Tabellernes_Taster[T];
    if (tast == Tast_F1) {
        Vis_Hjaelp(valg.emne);
        if (valg.f1_slugt) tast = Ingen_Tast;
    } else if (tast == Tast_Esc) {
        if (valg.esc_meddelelse) Vis_Meddelelse(1);
        Esc_Trykket[T] = true;
        visning = Visning_Afslut;
    }
}

template <int T>
void Start_Tabel(int antal_felter, Forlad_Krog krog)
{
    const Farveopsaetning_Type& f = Farveopsaetning;
    Activate_Table(T);
    Saet_Tabelfarver(f.Farve_Felt_Aktiv.fg, f.Farve_Felt_Aktiv.bg, f.Farve_Felt.fg, f.Farve_Felt.bg,
                     f.Farve_Besked.fg, f.Farve_Besked.bg);
    Create_Fields(antal_felter);
    Saet_Forlad_Krog(krog);
    Saet_Tastekrog(Tabellens_Tastekrog<T>);
    Saet_Indsaet_Krog(Vis_Indsaet_Tilstand);
    Saet_Esc_Afslutter(false);
}

// Every field's message line stands at column 4 of row 23.
void Besked(int felt, std::string_view tekst) { Add_Message(felt, 4, 23, tekst); }

constexpr int Tal_Regler = Nul_Blank | Hoejrestillet;
void Talregler(int felt) { Saet_Feltregler(felt, Tal_Regler, Ingen_Begraensning, Ingen_Begraensning); }

constexpr std::string_view Tekst_Antal_Spillere = "Antal spillere i gruppen";
constexpr std::string_view Tekst_Resultattype = "Resultatregistrering - Enkeltresultater = E - Totalpoints = T";
constexpr std::string_view Tekst_Antal_Runder = "Antal runder";
constexpr std::string_view Tekst_Korrektion = "Korrektionsberegning i slutstillingen - Svar: Ja eller Nej";

// The four settings after the type, as tables 1 and 8 share them from field `f`.
void Indstillingsfelter(int f)
{
    Heltalsfelt(f, Gruppe.Antal_Spillere, "##");
    Tekstfelt(f + 1, Gruppe.Resultattype, "@");
    Bytefelt(f + 2, Gruppe.Antal_Partier, "##");
    Tekstfelt(f + 3, Gruppe.Korrektion, "@");
    Besked(f, Tekst_Antal_Spillere);
    Besked(f + 1, Tekst_Resultattype);
    Besked(f + 2, Tekst_Antal_Runder);
    Besked(f + 3, Tekst_Korrektion);
    Talregler(f);
    Talregler(f + 2);
}

void Definer_Ny_Gruppe()
{
    Start_Tabel<Tabel_Ny_Gruppe>(5, Kontrol_Ny_Gruppe);
    Add_Field(1, 1, 2, 1, 2, 25, 8);
    Add_Field(2, 2, 3, 2, 3, 25, 10);
    Add_Field(3, 2, 4, 2, 4, 25, 12);
    Add_Field(4, 3, 5, 3, 5, 25, 14);
    Add_Field(5, 4, 5, 4, 5, 25, 16);
    Tekstfelt(1, Gruppe.Turneringstype, "@");
    Besked(1, "Alle mod Alle=A - Monrad=M - Enkelt spiller=E - Dobbelt alle mod alle=D");
    Indstillingsfelter(2);
}

void Definer_Gruppe()
{
    Start_Tabel<Tabel_Gruppe>(4, Kontrol_Gruppe);
    Add_Field(1, 1, 2, 1, 2, 25, 10);
    Add_Field(2, 1, 3, 1, 3, 25, 12);
    Add_Field(3, 2, 4, 2, 4, 25, 14);
    Add_Field(4, 3, 4, 3, 4, 25, 16);
    Indstillingsfelter(1);
}

void Definer_Navne()
{
    Start_Tabel<Tabel_Navne>(2, Kontrol_Navne);
    Add_Field(1, 1, 2, 1, 2, 30, 7);
    Add_Field(2, 1, 2, 1, 2, 30, 8);
    Tekstfelt(1, Gruppe.Gruppenavn, std::string(8, '*'));
    Tekstfelt(2, Gruppe.Turneringsnavn, std::string(40, '*'));
    Besked(1, "Gruppenavn");
    Besked(2, "Turneringsnavn");
}

void Definer_Spiller()
{
    Spiller& s = Gruppe.Aktuel_Spiller;
    Start_Tabel<Tabel_Spiller>(5, Kontrol_Spiller);
    Add_Field(1, 1, 2, 1, 2, 24, 8);
    Add_Field(2, 2, 3, 2, 3, 24, 9);
    Add_Field(3, 2, 4, 2, 4, 24, 10);
    Add_Field(4, 3, 5, 3, 5, 24, 11);
    Add_Field(5, 4, 5, 4, 5, 24, 12);
    Heltalsfelt(1, Gruppe.Spillernummer, "##");
    Tekstfelt(2, s.Navn, std::string(40, '*'));
    Langtalsfelt(3, s.Foedselsdato, "##.##.##");
    Heltalsfelt(4, s.Rating, "####");
    Reeltalsfelt(5, s.Turn_Resultat, "##.#");
    Besked(1, "Spillernummer");
    Besked(2, "Navn - valgfri");
    Besked(3, "Fødselsdato - valgfri"_cp);
    Besked(4, "Startrating");
    Besked(5, "Turneringsresultat");
    Talregler(1);
    Saet_Feltregler(3, Tom_Tilladt | Tal_Regler, Ingen_Begraensning, Ingen_Begraensning);
    Talregler(4);
    Talregler(5);
}

constexpr int Antal_Rundefelter = 19;

// Tables 3 and 4: one field per round k, linked k - 1 and k + 1, the ends to field 1.
template <int T>
void Definer_Rundefelter(Forlad_Krog krog, std::string_view besked)
{
    Start_Tabel<T>(Antal_Rundefelter, krog);
    for (int k = 1; k <= Antal_Rundefelter; ++k) {
        const int forrige = k == 1 ? 1 : k - 1;
        const int naeste = k == Antal_Rundefelter ? 1 : k + 1;
        const bool modstandere = T == Tabel_Modstandere;
        Add_Field(k, forrige, naeste, forrige, naeste, modstandere ? 3 * k : 4 * k - 1,
                  modstandere || k % 2 == 1 ? 14 : 15);
        if (modstandere)
            Heltalsfelt(k, Gruppe.Aktuel_Spiller.Modstander[k], "##");
        else
            Heltalsfelt(k, Gruppe.Spillertabel[k + 1].Rating, "####");
        Besked(k, besked);
        Talregler(k);
    }
}

void Definer_Ikke_Ratet()
{
    constexpr std::string_view resultater = "*+-";
    constexpr std::string_view besked =
        "Resultat, vundet \"+\" og tabt \"-\" og parti afviklet normalt \"*\"";
    Start_Tabel<Tabel_Ikke_Ratet>(4, Kontrol_Ikke_Ratet);
    Add_Field(1, 1, 2, 1, 2, 24, 7);
    Add_Field(2, 1, 3, 1, 3, 27, 7);
    Add_Field(3, 2, 4, 2, 4, 25, 8);
    Add_Field(4, 3, 1, 3, 1, 28, 8);
    Heltalsfelt(1, Parti_Spiller1, "##");
    Heltalsfelt(2, Parti_Spiller2, "##");
    Tekstfelt(3, Parti_Resultat1, "*");
    Tekstfelt(4, Parti_Resultat2, "*");
    Besked(1, "Modstandernummer");
    Besked(2, "Modstandernummer");
    Besked(3, besked);
    Besked(4, besked);
    Talregler(1);
    Talregler(2);
    Saet_Feltregler(3, Hoejrestillet, resultater, Ingen_Begraensning);
    Saet_Feltregler(4, Hoejrestillet, resultater, Ingen_Begraensning);
}

void Definer_To_Ratings()
{
    Start_Tabel<Tabel_To_Ratings>(2, Kontrol_To_Ratings);
    Add_Field(1, 2, 2, 2, 2, 10, 9);
    Add_Field(2, 1, 1, 1, 1, 17, 9);
    Heltalsfelt(1, Gruppe.Aktuel_Spiller.Rating, "####");
    Heltalsfelt(2, Spiller2_Rating, "####");
    Besked(1, "1. spillers rating");
    Besked(2, "2. spillers rating");
    Talregler(1);
    Talregler(2);
}

void Definer_Runderesultat()
{
    Start_Tabel<Tabel_Runderesultat>(5, Kontrol_Runderesultat);
    Add_Field(1, 1, 2, 1, 2, 32, 6);
    Add_Field(2, 1, 3, 1, 3, 20, 8);
    Add_Field(3, 2, 4, 2, 4, 20, 11);
    Add_Field(4, 3, 5, 3, 5, 20, 9);
    Add_Field(5, 4, 5, 4, 5, 20, 12);
    Bytefelt(1, Rundenummer, "##");
    Heltalsfelt(2, Hvid_Nummer, "##");
    Heltalsfelt(3, Sort_Nummer, "##");
    Tekstfelt(4, Hvid_Resultat, "*");
    Tekstfelt(5, Sort_Resultat, "*");
    Besked(1, "Rundenr for resultatregistrering");
    Besked(2, "Lodtrækningsnummer for hvid"_cp);
    Besked(3, "Lodtrækningsnummer for sort"_cp);
    Besked(4, "Result hvid - 1, ½, 0, + eller - Remis (½) kan inddateres som 5"_cp);
    Besked(5, "Result sort - 1, ½, 0, + eller - Remis (½) kan inddateres som 5"_cp);
    Talregler(1);
    Talregler(2);
    Talregler(3);
}

}  // namespace

void Definer_Formularer()
{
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
