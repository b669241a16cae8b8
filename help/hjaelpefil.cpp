/*
 * Builds the fixed-length key by which a help page is found.
 */
#include "help/hjaelpefil.h"

#include "group/tekst.h"

std::string Hjaelpenoegle(std::string_view emne, int side)
{
    std::string noegle = Store_Bogstaver(emne);
    noegle.resize(Hjaelpeemne_Laengde, ' ');
    // Page 7 ends the key in "07".
    noegle += static_cast<char>('0' + side / 10 % 10);
    noegle += static_cast<char>('0' + side % 10);
    return noegle;
}
