// The rules of one round's result as the records keep it: "1", "½", "0",
// the games without play "+" and "-", and the colours "H" and "S". The
// result screens, the calculation, the TRF export and the import all read
// a result through these.
#pragma once

#include <optional>
#include <string_view>

#include "group/tekst.h"

// What a result counts, in half points; nothing for a result not entered.
constexpr std::optional<int> Halve_Point(std::string_view resultat)
{
    if (resultat == "1" || resultat == "+") return 2;
    if (resultat == "½"_cp) return 1;
    if (resultat == "0" || resultat == "-") return 0;
    return std::nullopt;
}

// The result the opponent gets for a result; a forfeit loss against a player
// who also forfeited stays a loss for both.
std::string_view Modresultat(std::string_view resultat, std::string_view modstanders_resultat);

// White's colour for black and black's for white; a blank for no colour.
std::string_view Modsat_Farve(std::string_view farve);
