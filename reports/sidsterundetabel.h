// The Monrad last-round table: for every player the new rating after a
// loss, a draw or a win in the last round.
#pragma once

#include "group/gruppe.h"
#include "reports/rapport.h"

// Recomputes the group first and again at the end; in between the what-if
// columns overwrite the computed fields.
void Skriv_Sidsterundetabel(Rapport& r, Gruppe_Type& g = Gruppe);
