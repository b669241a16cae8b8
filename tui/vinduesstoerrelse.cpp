/*
 * Measures the terminal window and builds the notice for one that is too small.
 */
#include "tui/vinduesstoerrelse.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <array>

#include "group/tekst.h"
#include "tui/skaermstoerrelse.h"
#include "tui/terminalbeskrivelse.h"

namespace terminal {

Vinduesstoerrelse Terminalens_Stoerrelse()
{
    struct winsize ws{};
    // A size of 0 counts as unknown, like a failed call.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) return {ws.ws_row, ws.ws_col};
    return {Hoejde, Bredde};
}

bool Stor_Nok(Vinduesstoerrelse s) { return s.linjer >= Hoejde && s.kolonner >= Bredde; }

std::string For_Lille_Bytes(Vinduesstoerrelse s, std::string_view ryd)
{
    const std::array<std::string_view, 2> tekst{"Vinduet er for lille."_cp, "Gør det mindst 80 x 25 tegn stort."_cp};
    std::string ud(ryd);
    for (int r = 0; r < 2 && r < s.linjer; ++r) {
        if (r > 0) ud += Markoer_Til(r, 0);
        // Cut before the conversion, while a character is one byte and one column; cutting the
        // UTF-8 text could split the ø.
        ud += tegnsaet::Cp865_Til_Utf8(tekst[static_cast<std::size_t>(r)].substr(0, static_cast<std::size_t>(s.kolonner)));
    }
    return ud;
}

}  // namespace terminal
