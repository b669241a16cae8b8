// The shell's menus, filled in once at start-up.
#pragma once

#include "tui/menu.h"

extern Menu Hovedmenu;

void Definer_Menuer();
