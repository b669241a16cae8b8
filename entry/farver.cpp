/*
 * Holds the shared screen colours, which are all zero until Definer_Farver has run, so drawing
 * must wait.
 */
#include "entry/farver.h"

Farveopsaetning_Type Farveopsaetning{};

void Definer_Farver()
{
    Farveopsaetning = {
        .Farve_Ramme = {14, 1},
        .Farve_Arbejdsfelt = {3, 3},
        .Farve_Tekst = {1, 3},
        .Farve_Besked = {0, 2},
        .Farve_Felt_Aktiv = {0, 7},
        .Farve_Felt = {0, 3},
        .Farve_Menu = {15, 1, 5, 2, 3},
    };
}
