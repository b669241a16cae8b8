// The program's entry. Until the screen layer lands it only prepares the
// shared settings and ends with exit status 0.
#include "group/gruppe.h"

int main()
{
    Saet_Udviklingskoefficienter();
    return 0;
}
