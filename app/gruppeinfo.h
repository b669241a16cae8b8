// The screens that show or set the group as a whole.
#pragma once

#include <string>

#include "entry/formularhjaelp.h"
#include "group/gruppe.h"

// The settings of a new group and the first entry of every player; Afbrudt
// when the settings form ended by ESC (no group then).
Afslutning Opret_Gruppe();

// Changes the settings of the group in processing and adjusts the player table.
void Ret_Oplysninger();

// The group's settings and totals, until a key is pressed.
void Vis_Gruppestatus();

// Who still lacks a rating, for the status screen: players by number in
// runs ("spiller 2, 6-8"), a single player's opponents by their rounds
// ("modstanderen i runde 4-5"); empty when nobody does.
std::string Uden_Rating_Tekst(const Gruppe_Type& g = Gruppe);
// The first of them, to begin a message with ("Spiller 6"); empty when
// nobody lacks a rating.
std::string Foerste_Uden_Rating(const Gruppe_Type& g = Gruppe);
