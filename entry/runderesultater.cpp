#include "entry/runderesultater.h"

#include "tui/tegnsaet.h"

namespace {

void Fjern_Tidligere_Modstander(int spiller, int k, Gruppe_Type& g)
{
    const int o = g.Spillertabel[spiller].Modstander[k];
    if (o == 0) return;
    Spiller& tidligere = g.Spillertabel[o];
    tidligere.Modstander[k] = 0;
    tidligere.Resultat[k] = " ";
    tidligere.Farve[k] = " ";
}

void Saet_Runde(Spiller& s, int k, int modstander, std::string_view resultat, std::string_view farve)
{
    s.Modstander[k] = static_cast<std::int16_t>(modstander);
    s.Resultat[k] = resultat;
    s.Farve[k] = farve;
}

}  // namespace

std::string_view Modresultat(std::string_view resultat, std::string_view modstanders_resultat)
{
    if (resultat == "1") return "0";
    if (resultat == "0") return "1";
    if (resultat == "½"_cp) return "½"_cp;
    if (resultat == "+") return "-";
    if (resultat == "-") return modstanders_resultat == "-" ? "-" : "+";
    return " ";
}

void Gem_Parti(int k, int hvid, int sort, std::string_view hvid_resultat, std::string_view sort_resultat,
               Gruppe_Type& g)
{
    Fjern_Tidligere_Modstander(hvid, k, g);
    Fjern_Tidligere_Modstander(sort, k, g);
    Saet_Runde(g.Spillertabel[hvid], k, sort, hvid_resultat, "H");
    Saet_Runde(g.Spillertabel[sort], k, hvid, sort_resultat, "S");
}
