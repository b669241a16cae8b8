/*
 * Holds the global group and the rating coefficients, which are 0 until
 * Saet_Udviklingskoefficienter runs.
 */
#include "group/gruppe.h"

Gruppe_Type Gruppe;

std::array<int, 5> Udviklingskoefficient{};

void Saet_Udviklingskoefficienter() { Udviklingskoefficient = {0, 45, 30, 20, 10}; }
