#include "group/gruppe.h"

Gruppe_Type Gruppe;

std::array<int, 5> Udviklingskoefficient{};

void Saet_Udviklingskoefficienter() { Udviklingskoefficient = {0, 45, 30, 20, 10}; }

void Beregn_Mulige_Point(Gruppe_Type& g)
{
    const int n = g.Antal_Spillere;
    const std::string_view type = g.Turneringstype.tekst();
    if (type == "E") g.Mulige_Point = static_cast<std::int16_t>(g.Antal_Partier);
    else if (type == "A") g.Mulige_Point = static_cast<std::int16_t>(n * (n - 1) / 2);
    else if (type == "D") g.Mulige_Point = static_cast<std::int16_t>(n * (n - 1));
    else if (type == "M")
        g.Mulige_Point = static_cast<std::int16_t>(g.Antal_Runder * (n % 2 == 0 ? n : n + 1) / 2);
}
