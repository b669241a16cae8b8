// The shell's menus, filled in once at start-up.
#pragma once

#include <initializer_list>
#include <string_view>

#include "tui/menu.h"

extern Menu Hovedmenu;

// Every menu of the program: the main menu, the menus of a group's life,
// the continue menu of the round results and the print destination menu.
void Definer_Menuer();

// The settings every menu of the program shares: no second title, one
// column, numbered items, centred at row 5, frame style 5, margin 5, the
// menu colours, ESC ends it; its hook opens the help topic on F1 and leaves
// every key as it is.
void Definer_Skalmenu(Menu& menu, std::string_view titel, std::initializer_list<std::string_view> punkter,
                      std::string_view hjaelpeemne);
