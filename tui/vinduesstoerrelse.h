// The terminal window's size and the notice a window smaller than the
// program's 80 x 25 screen shows instead of it.
#pragma once

#include <string>
#include <string_view>

namespace terminal {

struct Vinduesstoerrelse {
    int linjer = 0;
    int kolonner = 0;
    bool operator==(const Vinduesstoerrelse&) const = default;
};

// The size the terminal reports; 80 x 25 when it reports none.
Vinduesstoerrelse Terminalens_Stoerrelse();
bool Stor_Nok(Vinduesstoerrelse s);

// The notice on a cleared terminal (`ryd` clears it and hides the cursor),
// cut to what the small window holds, as UTF-8 bytes.
std::string For_Lille_Bytes(Vinduesstoerrelse s, std::string_view ryd);

}  // namespace terminal
