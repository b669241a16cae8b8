/*
 * Sets the process locale from the environment first and then from fixed UTF-8 candidates, testing
 * the resulting character set after each attempt.
 */
#include "tui/lokalitet.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace terminal {

namespace {

Lokalitetsopslag Opslag = std::setlocale;

bool Bruger_Utf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

}  // namespace

void Saet_Lokalitetsopslag(Lokalitetsopslag opslag) { Opslag = opslag != nullptr ? opslag : std::setlocale; }

bool Vaelg_Lokalitet()
{
    Opslag(LC_ALL, "");
    // Must follow LC_ALL, which sets the numeric category as well.
    Opslag(LC_NUMERIC, "C");
    if (Bruger_Utf8()) return true;
    for (const char* navn : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "da_DK.UTF-8"})
        if (Opslag(LC_CTYPE, navn) != nullptr && Bruger_Utf8()) return true;
    // The attempts may have changed LC_CTYPE, so the environment's choice is put back.
    Opslag(LC_CTYPE, "");
    return false;
}

std::string Miljoeets_Lokalitet()
{
    for (const char* navn : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* v = std::getenv(navn); v != nullptr && *v != '\0') return v;
    return "C";
}

}  // namespace terminal
