/*
 * Carries a report from the choice of destination to its delivery. Start_Udskrift must come first:
 * it sets Udskriftsvalg, names the job and, for disk, creates the file that stays open while the
 * report is written. Luk_Udskrift reads this shared state again, so there is room for one report
 * at a time.
 */
#include "reports/skaerm/udskrift.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/farver.h"
#include "app/meddelelser.h"
#include "app/menuer.h"
#include "app/ramme.h"
#include "group/fil.h"
#include "group/tekst.h"
#include "reports/printer.h"
#include "tui/skaerm.h"

std::int16_t Udskriftsvalg = 0;

namespace {

constexpr std::int16_t Til_Printer = 1;
constexpr std::int16_t Til_Disk = 2;

Fil Rapportfil;
std::string Jobnavn;  // the report file's name, which the printer job carries as its title

void Vis_Diskbesked(std::string_view filnavn)
{
    Skriv_Arbejdstekst(4, 6, "Der udfærdiges nu en liste for den indtastede gruppe."_cp);
    Skriv_Arbejdstekst(4, 8, "Listen placeres på disk/diskette, hvorfra den kan overføres til et tekst-"_cp);
    Skriv_Arbejdstekst(4, 9, "behandlingsprogram eller f. eks. udskrives med DOS-kommandoen PRINT      ");
    Skriv_Arbejdstekst(4, 12, std::string("Listen har fået navnet: "_cp) + std::string(filnavn));
    Vis_Meddelelse(27);
    Ryd_Felter();
}

// Message 26 like any message, with what keeps the printer from being ready
// in the row above it; the key is kept: ESC ends the wait.
bool Klargoer_Printer_Eller_Esc(std::string_view aarsag)
{
    constexpr std::size_t Linjebredde = 74;
    const std::string tekst = Meddelelsestekst(26);
    // Only the reason is cut; message 26 goes in whole. The window starts in column 4 and its
    // right edge is 3 plus the longer text, so a reason of 74 characters ends in column 77.
    aarsag = aarsag.substr(0, Linjebredde);
    const Farvepar f = Farveopsaetning.Farve_Besked;
    Skjul_Markoer();
    Aabn_Vindue(4, 23, 3 + static_cast<int>(std::max(tekst.size(), aarsag.size())), 24, f.fg, f.bg, 0);
    Skriv_Tekst(4, 23, f.fg, f.bg, aarsag);
    Skriv_Tekst(4, 24, f.fg, f.bg, tekst);
    const Tast tast = Laes_Tast();
    Luk_Vindue();
    Vis_Markoer();
    return tast == Tast_Esc;
}

void Afbryd()
{
    Vis_Meddelelse(1);
    Udskriftsvalg = 0;
    Ryd_Felter();
}

Menu Printvalgmenu()
{
    Menu menu = Skalmenu("V æ l g - direkte på printer"_cp,
                         {"   Udskriv direkte på printer"_cp, "   Placer resultat på disk/diskette"_cp}, "Print-Valg");
    menu.Titel2 = "          eller til disk/diskette";
    return menu;
}

}  // namespace

void Aabn_Udskrift(std::string_view endelse)
{
    Udskriftsvalg = Til_Printer;
    const std::optional<int> punkt = Vaelg_I_Menu(Printvalgmenu(), Udskriftsvalg);
    if (!punkt) {
        Afbryd();
        return;
    }
    // The number of the menu point becomes the destination itself, so the entries of Printvalgmenu
    // must keep the order of Til_Printer (1) and Til_Disk (2).
    Udskriftsvalg = static_cast<std::int16_t>(*punkt);
    Ryd_Felter();
    Jobnavn = Rapportfilnavn(endelse);
    if (Udskriftsvalg == Til_Disk) {
        Rapportfil.Opret(tegnsaet::Filnavn_Paa_Disken(Jobnavn));
        Vis_Diskbesked(Jobnavn);
    }
}

void Vent_Paa_Printer()
{
    // The printer is asked again after each key, so any key but ESC is a new try.
    for (Printerstatus s = Printer_Status(); !s.Klar; s = Printer_Status())
        if (Klargoer_Printer_Eller_Esc(s.Aarsag)) {
            Afbryd();
            return;
        }
}

bool Start_Udskrift(std::string_view endelse)
{
    Aabn_Udskrift(endelse);
    if (Udskriftsvalg == Til_Printer) Vent_Paa_Printer();
    // Read after the wait, because an ESC there has set the choice back to 0.
    return Udskriftsvalg != 0;
}

Rapport Ny_Rapport()
{
    // The date and the time go in as functions, so the clock is read when they are called and not
    // here.
    return Rapport{[] { return Dato_Tekst(); }, [] { return Klokke_Tekst(); }, {}};
}

void Luk_Udskrift(const Rapport& r)
{
    if (Udskriftsvalg == Til_Disk) {
        Rapportfil.Skriv(r.Bytes);
        Rapportfil.Luk();
    } else if (const std::optional<std::string> fejl = Send_Til_Printer(r.Bytes, Jobnavn)) {
        Vis_Meddelelse_Med_Tekst(*fejl);
    }
}
