#include "help/hjaelp.h"

#include <cstring>
#include <filesystem>

#include "group/koerselsfejl.h"
#include "group/tekst.h"
#include "help/noeglefil.h"
#include "tui/skaerm.h"

bool Hjaelp_Aaben = false;
Hjaelpepost_Type Hjaelpepost{};

namespace {

Datafil Hjaelpedata;
Indeks Hjaelpeindeks;
Farvepar Hjaelpefarver{0, 2};

constexpr const char* Fejlrapportfil = "HJAELP.FEJ";

// A help file that cannot be read ends the program: the fault in a box, the
// error report written, a key awaited, then the run-time error.
[[noreturn]] void Hjaelpefil_Fejl(const Noeglefilfejl& fejl)
{
    // Written before the box is drawn, since the box tells whether the report succeeded.
    const bool skrevet = Skriv_Fejlrapport(fejl, Fejlrapportfil);
    const auto [fg, bg] = Hjaelpefarver;
    const std::string fil = std::filesystem::path(fejl.Filnavn).filename().string();
    Aabn_Vindue(11, 10, 70, 16, fg, bg, 7);
    Skriv_Tekst(13, 10, fg, bg, " Fejl i hjælpefil "_cp);
    // The file name is cut to 24 characters to keep the line inside the box.
    Skriv_Tekst(14, 12, fg, bg,
                "Fejl nr. " + std::to_string(fejl.Nummer) + " i " + fil.substr(0, 24) + ", post " +
                    std::to_string(fejl.Post));
    Skriv_Tekst(14, 13, fg, bg,
                skrevet ? std::string("Fejlrapporten står i "_cp) + Fejlrapportfil
                        : std::string("Fejlrapporten kunne ikke skrives"_cp));
    Skriv_Tekst(14, 14, fg, bg, "Tryk på en vilkårlig tast"_cp);
    // Waiting here keeps the box readable until the screen is shut down.
    Laes_Tast();
    Slut_Skaerm();
    Koerselsfejl(fejl.Nummer);
}

// The installed program's data folder, found from where the program itself
// lies, so that an install under any prefix finds its own help files.
std::filesystem::path Installeret_Datamappe()
{
    std::error_code fejl;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", fejl);
    // With an empty folder the caller's second attempt simply repeats the plain base name.
    if (fejl) return {};
    return program.parent_path() / HJAELP_DATAMAPPE;
}

bool Aabn_Par(const std::string& basis)
{
    if (!Aabn_Datafil(Hjaelpedata, basis + ".DAT", Hjaelpepost_Laengde)) return false;
    if (Aabn_Indeks(Hjaelpeindeks, basis + ".IDX", Hjaelpenoegle_Laengde)) return true;
    // A data file without its index is closed again, so a failed attempt leaves nothing open.
    Luk_Datafil(Hjaelpedata);
    return false;
}

void Saet_Mangler_Besked()
{
    // Zeroed length bytes make the other lines empty, wiping whatever page was there before.
    std::memset(&Hjaelpepost, 0, sizeof Hjaelpepost);
    Hjaelpepost.Linje[4] = "                    *****  Hjælpetekst mangler  *****"_cp;
}

void Vis_Side(int side)
{
    const auto [fg, bg] = Hjaelpefarver;
    Aabn_Vindue(1, 5, 80, 25, fg, bg, 1);
    Skriv_Tekst(3, 5, fg, bg, " Hjælp / beskrivelse "_cp);
    Skriv_Tekst(51, 25, fg, bg, " Afslut hjælp=End "_cp);
    for (int i = 0; i < Linjer_Pr_Hjaelpeside; ++i) Skriv_Tekst(4, 7 + i, fg, bg, Hjaelpepost.Linje[i].tekst());
    if (side > 1) Skriv_Tekst(30, 25, fg, bg, " Blad tilbage=PgUp "_cp);
}

}  // namespace

void Aabn_Hjaelpefil(std::string_view basisnavn, int fg, int bg)
{
    Hjaelpefarver = {fg, bg};
    // Must precede the opening, which already reads the headers and may report a fault.
    Saet_Noeglefil_Fejlkrog(Hjaelpefil_Fejl);
    const std::string basis(basisnavn);
    Hjaelp_Aaben = Aabn_Par(basis) || Aabn_Par((Installeret_Datamappe() / basis).string());
}

void Luk_Hjaelpefil()
{
    if (!Hjaelp_Aaben) return;
    Luk_Indeks(Hjaelpeindeks);
    Luk_Datafil(Hjaelpedata);
    Hjaelp_Aaben = false;
}

bool Find_Hjaelpeside(std::string_view noegle)
{
    if (!Hjaelp_Aaben) return false;
    std::int32_t post = 0;
    return Find_Noegle(Hjaelpeindeks, post, noegle) && Laes_Post(Hjaelpedata, post, &Hjaelpepost);
}

void Vis_Hjaelp(std::string_view emne)
{
    const Markoer_Vagt markoer;  // a menu's hidden cursor stays hidden, a field's shows again
    Skjul_Markoer();
    int side = 1;
    bool fundet = Find_Hjaelpeside(Hjaelpenoegle(emne, side));
    if (!fundet) Saet_Mangler_Besked();
    Tast tast;
    do {
        Vis_Side(side);
        // looking up the next page loads it into the buffer when it exists
        const bool naeste = fundet && side < Hoejeste_Hjaelpeside && Find_Hjaelpeside(Hjaelpenoegle(emne, side + 1));
        if (naeste) Skriv_Tekst(12, 25, Hjaelpefarver.fg, Hjaelpefarver.bg, " Blad frem=PgDn "_cp);
        tast = Laes_Tast();
        Luk_Vindue();
        if (tast == Tast_PgUp && side > 1) {
            --side;
            fundet = Find_Hjaelpeside(Hjaelpenoegle(emne, side));
        } else if (tast == Tast_PgDn && naeste) {
            ++side;
            fundet = true;
        } else {
            // restores the buffer that the look-ahead overwrote
            fundet = Find_Hjaelpeside(Hjaelpenoegle(emne, side));
        }
    } while (tast != Tast_Esc && tast != Tast_End);
}
