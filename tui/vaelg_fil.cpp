/*
 * Finds the matching files, sorts them and lets the user pick one in a framed list. Vaelg_Fil
 * reads the directory once, before the window opens, then loops: draw the rows, read a key, move
 * the highlight. The list holds the names as the disk's bytes; they are converted to code page 865
 * only to compare, measure and draw, so the conversion never reaches the name returned.
 */
#include "tui/vaelg_fil.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "group/tekst.h"

namespace {

constexpr int Navnebredde = 12;  // a name and its extension

// The list's state: the names, the highlighted one, the first one shown.
struct Liste {
    std::vector<std::string> navne;
    int valgt = 0;
    int foerste = 0;
    int linjer = 1;

    int Antal() const { return static_cast<int>(navne.size()); }
    // Keeps valgt inside the list and inside the rows shown, scrolling no more than needed. With
    // 20 names, 12 rows, foerste 0 and valgt 11, one step down gives valgt 12 and foerste 1.
    void Flyt(int skridt)
    {
        if (navne.empty()) return;
        valgt = std::clamp(valgt + skridt, 0, Antal() - 1);
        if (valgt < foerste) foerste = valgt;
        if (valgt >= foerste + linjer) foerste = valgt - linjer + 1;
    }
};

int Skridt(const Tast& tast, int side)
{
    if (tast == Tast_Op) return -1;
    if (tast == Tast_Ned) return 1;
    if (tast == Tast_PgUp) return -side;
    if (tast == Tast_PgDn) return side;
    // Home and End are just very long steps, which Flyt clamps to the ends of the list.
    if (tast == Tast_Home) return -100000;
    if (tast == Tast_End) return 100000;
    return 0;
}

void Tegn_Navne(const Liste& liste, const Filvalg& valg, int bredde)
{
    for (int i = 0; i < liste.linjer; ++i) {
        const int n = liste.foerste + i;
        std::string tekst =
            n < liste.Antal() ? tegnsaet::Filnavn_Fra_Disken(liste.navne[static_cast<std::size_t>(n)]) : std::string();
        tekst.resize(static_cast<std::size_t>(bredde), ' ');
        // An empty list has valgt 0 too; the second test keeps its blank first row from being
        // highlighted.
        if (n == liste.valgt && n < liste.Antal())
            Skriv_Fremhaevet(valg.X + 1, valg.Y + 1 + i, valg.Valgt.fg, valg.Valgt.bg, tekst);
        else
            Skriv_Tekst(valg.X + 1, valg.Y + 1 + i, valg.Navne.fg, valg.Navne.bg, tekst);
    }
}

}  // namespace

std::vector<std::string> Filer_Der_Passer(const std::string& mappe, std::string_view moenster)
{
    const std::string m(moenster);
    std::vector<std::string> navne;
    std::error_code fejl;
    for (const auto& post : std::filesystem::directory_iterator(mappe, fejl)) {
        std::error_code f;
        if (!post.is_regular_file(f)) continue;
        std::string navn = post.path().filename().string();
        // FNM_PERIOD makes a leading dot count: "*" leaves out hidden files, ".*" finds them.
        if (fnmatch(m.c_str(), navn.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0) navne.push_back(std::move(navn));
    }
    // by name as the director reads it: letter case does not count
    std::sort(navne.begin(), navne.end(), [](const std::string& a, const std::string& b) {
        const std::string sa = Store_Bogstaver(tegnsaet::Filnavn_Fra_Disken(a));
        const std::string sb = Store_Bogstaver(tegnsaet::Filnavn_Fra_Disken(b));
        // Names equal but for case fall back to their bytes, so their order does not depend on the
        // directory's.
        return sa != sb ? sa < sb : a < b;
    });
    return navne;
}

std::string Vaelg_Fil(std::string_view moenster, const Filvalg& valg)
{
    Liste liste{Filer_Der_Passer(".", moenster), 0, 0, std::max(valg.Linjer, 1)};
    std::size_t laengst = Navnebredde;
    for (const auto& navn : liste.navne) laengst = std::max(laengst, tegnsaet::Filnavn_Fra_Disken(navn).size());
    // Keeps the frame's right edge on the screen: at X 50 the names get at most 29 columns, which
    // puts the edge in column 80.
    const int bredde = std::min(static_cast<int>(laengst), 80 - valg.X - 1);
    const Vindue_Vagt vindue(valg.X, valg.Y, valg.X + bredde + 1, valg.Y + liste.linjer + 1, valg.Ramme.fg,
                             valg.Ramme.bg, valg.Rammestil);
    if (!valg.Titel.empty()) Skriv_Tekst(valg.X + 1, valg.Y, valg.Titelfarve, valg.Ramme.bg, valg.Titel);
    Skjul_Markoer();
    for (;;) {
        Tegn_Navne(liste, valg, bredde);
        const Tast tast = Laes_Tast();
        if (tast == Tast_Esc) return {};
        if (tast == Tast_Enter) return liste.navne.empty() ? std::string() : liste.navne[static_cast<std::size_t>(liste.valgt)];
        liste.Flyt(Skridt(tast, liste.linjer));
    }
}
