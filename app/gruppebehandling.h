// The life of one group: the start menu, the group menu and the print menu.
#pragma once

#include "tui/menu.h"

extern Menu Startmenu;
extern Menu Gruppemenu;
extern Menu Udskriftsmenu;
extern Menu Slutmenu;

// Fills in the four menus of a group's life; called with the main menu's
// definition at start-up.
void Definer_Gruppemenuer();

// Main menu item 1: creates or finds a group and processes it until it ends.
void Start_Behandling();
