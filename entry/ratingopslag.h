// The look-up window of the player form: the director types a few letters
// of a name, or a number, and picks the player from the rating list.
#pragma once

#include <optional>

#include "group/ratingliste_base.h"

// Opens the window over the player form and runs it until Enter picks a
// player or ESC gives up (nothing). The window restores the screen beneath.
std::optional<Listespiller> Slaa_Op_I_Ratingliste(Ratingliste& liste);
