// The form service: numbered form tables of fields bound to program
// variables, run with pictures, links between the fields and three hooks.
//
// A table is defined once (Create_Tables, then per table Activate_Table and
// the Saet_/Add_ operations and the field kinds) and run as often as needed:
// Activate_Table, Vis_Felter, Koer_Formular. Field and table numbers count
// from 1. Texts are code page 865.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "group/heltal.h"
#include "group/kort_streng.h"
#include "group/real48.h"
#include "tui/feltredigering.h"
#include "tui/skaerm.h"
#include "tui/taster.h"

// What a hook asks to be shown again once it returns.
inline constexpr int Visning_Ingen = 0;   // nothing
inline constexpr int Visning_Felt = 1;    // the current field from its variable
inline constexpr int Visning_Alle = 2;    // every field from its variable
inline constexpr int Visning_Afslut = 99; // every field, and input ends

// Called when the cursor is about to leave a field along a link, after the
// field's value has been stored. `felt` comes in as the current field; 0
// keeps the cursor there, another number sends it there instead of along
// the link, unchanged lets it follow the link.
using Forlad_Krog = void (*)(int& felt, int& visning);
// Called first for every key read; may change the key (Ingen_Tast = none),
// name another field and ask for a redisplay.
using Tastekrog = void (*)(Tast& tast, int& felt, int& visning);
// Called when input starts and whenever Ins toggles insert and overwrite.
using Indsaet_Krog = void (*)(bool indsaet);

// A character set holding only code 0: no restriction.
inline constexpr std::string_view Ingen_Begraensning{"\0", 1};

void Create_Tables(int antal);
void Activate_Table(int tabel);
void Saet_Tabelfarver(int aktiv_fg, int aktiv_bg, int andre_fg, int andre_bg, int besked_fg, int besked_bg);
void Create_Fields(int antal);
void Saet_Forlad_Krog(Forlad_Krog krog);
void Saet_Tastekrog(Tastekrog krog);
void Saet_Indsaet_Krog(Indsaet_Krog krog);
// True: ESC alone ends input (the key hooks see it first either way).
void Saet_Esc_Afslutter(bool afslutter);

void Add_Field(int felt, int op, int ned, int venstre, int hoejre, int x, int y);

// Binds a field to a variable through two accessors.
struct Feltbinding {
    std::function<Feltvaerdi()> hent;
    std::function<void(const Feltvaerdi&)> gem;
};
void Bind_Felt(int felt, Feltart art, Feltbinding binding, std::string_view billede, Talinterval interval = {});

template <unsigned N>
void Tekstfelt(int felt, Kort_Streng<N>& tekst, std::string_view billede)
{
    Bind_Felt(felt, Feltart::Tekst,
              {[&tekst] { return Feltvaerdi{std::string(tekst.tekst())}; },
               [&tekst](const Feltvaerdi& v) { tekst = std::get<std::string>(v); }},
              billede);
}
void Bytefelt(int felt, std::uint8_t& vaerdi, std::string_view billede, int min = 0, int max = 0);
void Heltalsfelt(int felt, std::int16_t& vaerdi, std::string_view billede, int min = 0, int max = 0);
void Heltalsfelt(int felt, Heltal& vaerdi, std::string_view billede, int min = 0, int max = 0);
void Langtalsfelt(int felt, std::int32_t& vaerdi, std::string_view billede, std::int32_t min = 0, std::int32_t max = 0);
void Langtalsfelt(int felt, Langtal& vaerdi, std::string_view billede, std::int32_t min = 0, std::int32_t max = 0);
void Reeltalsfelt(int felt, Real48& vaerdi, std::string_view billede, double min = 0, double max = 0);

void Add_Message(int felt, int x, int y, std::string_view tekst);
void Saet_Feltregler(int felt, int flag, std::string_view tilladte, std::string_view afviste);

void Vis_Felter();
void Koer_Formular(int foerste_felt);

// What running a form needs of the terminal. The service's own goes through
// the screen services; a test passes one that replays keys.
class Formularterminal {
public:
    virtual ~Formularterminal() = default;
    virtual Tast Laes_Tast() = 0;
    virtual void Bip() = 0;
    virtual void Skriv(int x, int y, Farvepar farve, std::string_view tekst) = 0;
    // The active field, which must stand out even without colours.
    virtual void Skriv_Fremhaevet(int x, int y, Farvepar farve, std::string_view tekst) { Skriv(x, y, farve, tekst); }
    virtual void Saet_Markoer(int x, int y) = 0;
    // The message line of a field: the cells beneath are saved first and
    // restored by Luk_Beskedlinje.
    virtual void Aabn_Beskedlinje(int x, int y, Farvepar farve, std::string_view tekst) = 0;
    virtual void Luk_Beskedlinje() = 0;
    // The service's own refusal: shown until a key is pressed.
    virtual void Vis_Fejl(int x, int y, Farvepar farve, std::string_view tekst) = 0;
};

void Vis_Felter(Formularterminal& terminal);
void Koer_Formular(int foerste_felt, Formularterminal& terminal);
