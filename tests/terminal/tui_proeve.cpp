// A test bench for the terminal services, driven by the tmux scenarios
// test_tui_*.py: `tui_proeve <what>` draws a known screen and runs one
// service on it, so a scenario can compare the screen before, during and
// after. Every line it reports goes to row 1.
#include <clocale>
#include <cstring>
#include <string>
#include <string_view>

#include "group/tekst.h"
#include "tests/uden_utf8.h"
#include "tui/menu.h"
#include "tui/skaerm.h"
#include "tui/vindue.h"
#include "tui/lokalitet.h"
#include "tui/vaelg_fil.h"

namespace {

void Rapport(const std::string& tekst) { Skriv_Tekst(1, 1, 15, 0, tekst + std::string(80 - std::min<std::size_t>(80, tekst.size()), ' ')); }

// A background of every colour pair on rows 2..25, so a cell restored in the
// wrong colour shows.
void Tegn_Baggrund()
{
    for (int y = 2; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            Skriv_Tekst(x, y, (x + y) % 16, (x / 5 + y) % 8, std::string(1, static_cast<char>('A' + (x * 7 + y) % 26)));
    Skriv_Tekst(3, 24, 14, 1, "Linje 24 med æøå ½ og ·"_cp);
}

void Vinduer()
{
    Tegn_Baggrund();
    Saet_Markoer(7, 20);
    Rapport("KLAR");
    Laes_Tast();
    Aabn_Vindue(10, 5, 40, 12, 15, 1, 7);  // double line with a shadow
    Skriv_Tekst(12, 6, 15, 1, "Vindue 1");
    Skjul_Markoer();
    Rapport("VINDUE 1");
    Laes_Tast();
    Aabn_Vindue(30, 10, 60, 20, 0, 7, 1);  // single line, no shadow, over the first
    Skriv_Tekst(32, 11, 0, 7, "Vindue 2");
    Rapport("VINDUE 2");
    Laes_Tast();
    Luk_Vindue();
    Rapport("VINDUE 1");
    Laes_Tast();
    Luk_Vindue();
    Rapport("KLAR");
    Laes_Tast();
}

void Besked()
{
    Tegn_Baggrund();
    Rapport("KLAR");
    Laes_Tast();
    Rapport("BESKED");
    Vis_Besked(4, 24, 0, 2, "Resultat skal være 1, ½, 0"_cp);
    Rapport("EFTER");
    Laes_Tast();
}

void Filliste()
{
    Tegn_Baggrund();
    Rapport("VAELG");
    const std::string navn = Vaelg_Fil("*.TUR");
    Rapport("VALGT:" + navn + "|");
    Laes_Tast();
}

std::string Tastnavn(const Tast& t)
{
    return (t.udvidet ? "U" : "T") + std::to_string(t.kode);
}

std::string Krogens_Taster;

void Krog(Tast& tast, int punkt)
{
    Krogens_Taster += Tastnavn(tast) + "@" + std::to_string(punkt) + " ";
    if (tast == Tast_F1) tast = Ingen_Tast;  // a hook may swallow the key
}

void Menu_Proeve()
{
    Tegn_Baggrund();
    Menu menu;
    Nulstil_Menu(menu);
    menu.Titel = "V æ l g "_cp;
    menu.Punkt[0] = "   Første"_cp;
    menu.Punkt[1] = "   Anden";
    menu.Punkt[2] = "   Tredje";
    menu.Antal = 3;
    menu.X = 50;
    menu.Y = 14;
    menu.Rammestil = 6;
    menu.Krog = Krog;
    for (int runde = 0; runde < 3; ++runde) {
        int punkt = 2, kode = -1;
        Vis_Menu(menu, true, punkt, kode);
        Rapport("KODE:" + std::to_string(kode) + " PUNKT:" + std::to_string(punkt) + " KROG:" + Krogens_Taster);
        Krogens_Taster.clear();
    }
    Laes_Tast();
}

void Taster()
{
    Rapport("TAST");
    std::string alle;
    for (;;) {
        const Tast t = Laes_Tast();
        if (t == Tast_Esc) return;
        alle += Tastnavn(t) + " ";
        Rapport(alle);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string hvad = argc > 1 ? argv[1] : "";
    if (hvad == "uden_utf8") terminal::Saet_Lokalitetsopslag(Uden_Utf8_Lokaliteter);
    const Terminalsession session;
    if (hvad == "vinduer") Vinduer();
    else if (hvad == "besked") Besked();
    else if (hvad == "vaelg_fil") Filliste();
    else if (hvad == "menu") Menu_Proeve();
    else if (hvad == "taster" || hvad == "uden_utf8") Taster();
    else return 2;
    return 0;
}
