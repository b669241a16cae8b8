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

// What a change of settings did: the players to enter, and what it took
// away of what the director had entered for the players who stay.
struct Tilpasning {
    Spillerinterval nye_spillere;
    bool point_ryddet = false;   // entered tournament points set to 0
    bool runder_ryddet = false;  // round results or unrated marks cleared
};

// Adjusts the player table after the settings changed from m players, q
// games and result type t to those the group holds now. An all-vs-all
// group registered by total points loses its totals when its number of
// players changes: they were counted against the old opponents.
Tilpasning Tilpas_Spillertabel(int m, int q, std::string_view t, Gruppe_Type& g = Gruppe);

// Whether the number of rounds the group now holds is below the entered
// tournament points of a player that a change from m players and result
// type t keeps (those of players 1..m still in the group, while the result
// type stays "T" and an all-vs-all group keeps its players).
bool Point_Over_Rundeantal(int m, std::string_view t, const Gruppe_Type& g = Gruppe);

// Stores opponent number `ny` in round k of player `nummer` (the record s,
// edited apart from the table), where `gammel` was stored before: the
// special numbers set their result (" " for 0, "-" for 98, "+" for 99), and
// any other changed number blanks it, as a "+" or "-" marked against the
// old opponent does not hold against the new one; the old opponent's
// reverse entry that names this player is cleared and the new opponent's
// names him, blanked in the same way when it named somebody else; the
// player the new opponent was paired with loses that round, so both sides
// of every pairing agree.
void Ret_Modstander(Spiller& s, int nummer, int k, int gammel, int ny, Gruppe_Type& g = Gruppe);
