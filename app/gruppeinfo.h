// The screens that show or set the group as a whole.
#pragma once

#include "entry/formularhjaelp.h"

// The settings of a new group and the first entry of every player; Afbrudt
// when the settings form ended by ESC (no group then).
Afslutning Opret_Gruppe();

// Changes the settings of the group in processing and adjusts the player table.
void Ret_Oplysninger();

// The group's settings and totals, until a key is pressed.
void Vis_Gruppestatus();
