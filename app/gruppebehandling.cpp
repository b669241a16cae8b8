/*
 * Runs the menus around one group held in the shared record Gruppe. Start_Behandling creates or
 * loads the group, calculates its figures and enters Gruppe_Behandling, which loops over the group
 * menu until the group ends or is left. The menu items change Gruppe through entry forms and then
 * call Beregn_Alle, so that the status screen shows fresh figures. Gruppemenu_Valg carries the
 * highlighted item from one showing to the next, and Gemt_Indhold holds the last loaded or saved
 * content, against which ESC is checked for unsaved work.
 */
#include "app/gruppebehandling.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/gruppeinfo.h"
#include "app/gruppevalg.h"
#include "app/meddelelser.h"
#include "app/menuer.h"
#include "app/ramme.h"
#include "app/slutbehandling.h"
#include "entry/ikke_ratet.h"
#include "entry/runderesultater.h"
#include "entry/spiller.h"
#include "group/gruppe.h"
#include "group/gruppefil.h"
#include "group/gruppetype.h"
#include "group/navngivning.h"
#include "group/tekst.h"
#include "rating/beregn_alle.h"
#include "reports/skaerm/rapporter.h"

namespace {

// The print menu's items 1 to 4.
constexpr Rapportart Udskriftsmenuens_Rapporter[] = {Rapportart::Ratingliste, Rapportart::Rundetabel,
                                                      Rapportart::Monradtabel, Rapportart::Rundekort};

// The item the group menu highlights the next time it is shown.
int Gruppemenu_Valg = 6;

// What the group's file holds of the entered data, as it was loaded or last
// saved in this visit; nothing for a group created in this visit and not
// saved since.
std::optional<std::vector<std::uint8_t>> Gemt_Indhold;

// Compares the content itself, so a change that is typed back again does not count as unsaved.
// Without a stored copy the answer is yes.
bool Ugemte_Aendringer() { return !Gemt_Indhold || *Gemt_Indhold != Indtastet_Indhold(); }

// The record a player form starts from: a single player's own record, or
// the player the group menu shows next.
void Forbered_Naeste_Spiller(int& nummer)
{
    if (Er_Enkeltspiller(Gruppe)) {
        nummer = 1;
    } else {
        // Hands out the current number and moves the stored one on, wrapping at the end: with 10
        // players, 9 leaves 10 and 10 leaves 1.
        nummer = Gruppe.Naeste_Spiller;
        Gruppe.Naeste_Spiller = static_cast<std::uint8_t>(nummer >= Gruppe.Antal_Spillere ? 1 : nummer + 1);
    }
    Gruppe.Aktuel_Spiller = Gruppe.Spillertabel[nummer];
}

// A group starts from a cleared record and number 0, and the form settles which player it becomes;
// a single player starts from record 1.
void Opdater_Enkelt_Spiller()
{
    int nummer = 0;
    if (Er_Enkeltspiller(Gruppe)) {
        Gruppe.Aktuel_Spiller = Gruppe.Spillertabel[1];
        nummer = 1;
    } else {
        Ryd_Spiller(Gruppe.Aktuel_Spiller);
    }
    Inddater_Spiller(nummer);
    Beregn_Alle();
    if (Er_Enkeltspiller(Gruppe)) return;
    // Item 3 goes on after the player just entered. If the number is still 0, the next is 1.
    Gruppe.Naeste_Spiller = static_cast<std::uint8_t>(nummer + 1 > Gruppe.Antal_Spillere ? 1 : nummer + 1);
    Vis_Gruppestatus();
    Gruppemenu_Valg = 3;
}

void Vis_Naeste_Spiller()
{
    int nummer = 0;
    Forbered_Naeste_Spiller(nummer);
    Inddater_Spiller(nummer);
    Beregn_Alle();
    if (!Er_Enkeltspiller(Gruppe)) Vis_Gruppestatus();
    Gruppemenu_Valg = 3;
}

void Ikke_Ratede_Partier()
{
    Ryd_Felter();
    // Unrated games are entered here for result type T, while Enkeltresultater requires E, so at
    // most one of the two items is open to a group. A single player gets neither.
    if (Gruppe.Resultattype == "T" && !Er_Enkeltspiller(Gruppe)) {
        Registrer_Ikke_Ratet();
        Beregn_Alle();
        Gruppemenu_Valg = 6;
        Vis_Gruppestatus();
    } else {
        Vis_Meddelelse(16);
    }
}

void Enkeltresultater()
{
    Ryd_Felter();
    if (Gruppe.Resultattype == "E" && !Er_Enkeltspiller(Gruppe)) {
        Indtast_Runderesultater();
        Beregn_Alle();
        Vis_Gruppestatus();
    } else {
        Vis_Meddelelse(28);
    }
}

void Gem_Og_Fortsaet()
{
    if (Gruppe.Filnavn.tom() && !Gruppe.Fil_Aaben) return Vis_Meddelelse(11);
    Gem_Gruppe();
    // Taken after the save has returned, so that ESC no longer counts these entries as unsaved.
    Gemt_Indhold = Indtastet_Indhold();
    // the name of the file written, as the disk has it (lille.tur stays lille.tur)
    Vis_Oplysning("Gruppen er gemt som " + tegnsaet::Filnavn_Fra_Disken(Gruppefilens_Navn()));
}

// The end menu; true when the group has ended.
bool Afslut_Gruppe()
{
    // False means that the group goes on, so its names must stay untouched.
    if (!Slut_Behandling()) return false;
    Gruppe.Gruppenavn.toem();
    Gruppe.Filnavn.toem();
    Gruppe.Turneringstype.toem();
    return true;
}

Menu Udskriftsmenu()
{
    return Skalmenu("V æ l g  -  Udskrifter"_cp,
                    {"   Ratingberegning", "   Rundetabel (alle mod alle)", "   Slutrundetabel (monrad)",
                     "   Rundekort", "   Retur til behandling af gruppe"},
                    "M-Udskriv");
}

void Udskrifter()
{
    for (;;) {
        const std::optional<int> punkt = Vaelg_I_Menu(Udskriftsmenu());
        if (!punkt) {
            Vis_Meddelelse(1);
            return;
        }
        // Item 5 leaves the menu. The check also keeps the index below within the four reports.
        if (*punkt < 1 || *punkt > 4) return;
        const Rapportart art = Udskriftsmenuens_Rapporter[*punkt - 1];
        // A result other than 0 is the number of the message that says why the report is refused;
        // the first player without a rating goes along as its text.
        if (const std::uint8_t afvisning = Rapportafvisning(art)) Vis_Meddelelse(afvisning, Foerste_Uden_Rating());
        else Udskriv_Rapport(art);
    }
}

Menu Gruppemenu()
{
    return Skalmenu("V æ l g  -  Behandling af gruppe"_cp,
                    {"   Fællesoplysninger - antal o.l."_cp, "   Opdater enkelt spiller i gruppen",
                     "   Vis næste spiller for opdatering"_cp, "   Ikke ratede partier",
                     "   Modstandernumre og enkeltresultater", "   Vis gruppes deltagere", "   Udskrifter",
                     "   Gem gruppe - og fortsæt behandling"_cp, "   Afslut gruppe"},
                    "M-Gruppe");
}

// The group menu until the group ends or is left by ESC.
void Gruppe_Behandling()
{
    for (;;) {
        // Vaelg_Og_Husk stores the choice in Gruppemenu_Valg, which the switch below reads once.
        // An item may therefore set it anew to choose what is highlighted next.
        const std::optional<int> punkt = Vaelg_Og_Husk(Gruppemenu(), Gruppemenu_Valg);
        // Removes a notice, such as the one from saving, after the next choice, so that it can be
        // read while the menu is up.
        Fjern_Oplysning();
        if (!punkt) {
            Vis_Meddelelse(1);
            // unsaved work is not dropped by one key: the end menu decides
            if (!Ugemte_Aendringer() || Afslut_Gruppe()) return;
            continue;
        }
        switch (Gruppemenu_Valg) {
        case 1: Ret_Oplysninger(); break;
        case 2: Opdater_Enkelt_Spiller(); break;
        case 3: Vis_Naeste_Spiller(); break;
        case 4: Ikke_Ratede_Partier(); break;
        case 5: Enkeltresultater(); break;
        case 6:
            Vis_Ratingliste();
            Gruppemenu_Valg = 6;
            break;
        case 7:
            Udskrifter();
            Gruppemenu_Valg = 6;
            break;
        case 8: Gem_Og_Fortsaet(); break;
        case 9:
            if (Afslut_Gruppe()) return;
            break;
        }
    }
}

Menu Startmenu()
{
    return Skalmenu("V æ l g  -  Startbehandling af gruppe"_cp,
                    {"   Opret ny gruppe", "   Find gruppe for opdatering", "   Retur til hovedmenu"}, "M-Start");
}

}  // namespace

void Start_Behandling()
{
    const std::optional<int> punkt = Vaelg_I_Menu(Startmenu());
    if (!punkt) {
        Vis_Meddelelse(1);
        return;
    }
    if (*punkt == 1) {
        // Breaking off the naming skips the settings form, and breaking off either one returns
        // before any calculation.
        if (Navngiv_Gruppe() == Afslutning::Afbrudt || Opret_Gruppe() == Afslutning::Afbrudt) return;
        // The copy outlives a visit, so without this the new group would be compared with an
        // earlier one.
        Gemt_Indhold.reset();
    } else if (*punkt == 2) {
        Hent_Gruppe();
        // Hent_Gruppe returns nothing; an empty group name is its sign that no group was loaded.
        if (Gruppe.Gruppenavn.tom()) return;
        Gemt_Indhold = Indtastet_Indhold();
    } else {
        return;
    }
    Beregn_Mulige_Point();
    Beregn_Alle();
    Vis_Gruppestatus();
    Gruppemenu_Valg = 6;
    Gruppe.Naeste_Spiller = 1;
    Gruppe.Spillernummer = 1;
    Gruppe_Behandling();
}
