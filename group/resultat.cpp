/*
 * Derives the other side of a game, the opponent's result and the opposite colour, with a blank
 * for whatever is not a known value.
 */
#include "group/resultat.h"

std::string_view Modresultat(std::string_view resultat, std::string_view modstanders_resultat)
{
    if (resultat == "1") return "0";
    if (resultat == "0") return "1";
    if (resultat == "½"_cp) return "½"_cp;
    if (resultat == "+") return "-";
    if (resultat == "-") return modstanders_resultat == "-" ? "-" : "+";
    return " ";
}

std::string_view Modsat_Farve(std::string_view farve)
{
    if (farve == "H") return "S";
    if (farve == "S") return "H";
    return " ";
}
