// The life of one group: the start menu, the group menu and the print menu.
#pragma once

// Main menu item 1: creates or finds a group and processes it until it ends.
void Start_Behandling();
