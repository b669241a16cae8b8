// The program's entry.
#include "app/opstart.h"

int main() { return Koer_Programmet(); }
