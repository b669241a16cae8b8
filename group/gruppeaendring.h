// What a new group's settings and a change of settings do to the player table.
#pragma once

#include <string_view>

#include "group/gruppe.h"

// Prepares the player table of a new group by its type, right after its
// settings were entered: cleared records, the schedule of an all-vs-all
// group, the opponent records of a single player.
void Forbered_Ny_Gruppe(Gruppe_Type& g = Gruppe);

// The players whose data must be entered after a change, fra..til (none
// when fra > til).
struct Spillerinterval {
    int fra = 1;
    int til = 0;
    bool tomt() const { return fra > til; }
};

// Adjusts the player table after the settings changed from m players, q
// games and result type t to those the group holds now.
Spillerinterval Tilpas_Spillertabel(int m, int q, std::string_view t, Gruppe_Type& g = Gruppe);
