// The shell's menus: how every menu of the program looks and how it is run.
// Each screen builds its own menu with Skalmenu where it runs it.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "tui/menu.h"

// The settings every menu of the program shares: no second title, one
// column, numbered items, centred at row 5, frame style 5, margin 5, the
// menu colours, ESC ends it; its hook opens the help topic on F1 and leaves
// every key as it is.
Menu Skalmenu(std::string_view titel, std::initializer_list<std::string_view> punkter, std::string_view hjaelpeemne);

// Runs the menu with `punkt` highlighted: the item chosen, or nothing when
// ESC left the menu.
std::optional<int> Vaelg_I_Menu(Menu menu, int punkt = 1);
// The same for a menu that keeps its place: `markeret` comes in as the item
// to highlight and holds the one highlighted when the menu ended, ESC too.
std::optional<int> Vaelg_Og_Husk(Menu menu, int& markeret);
