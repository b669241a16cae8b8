#include "tui/formular.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "group/tekst.h"

namespace {

struct Felt {
    // Numbers of the fields to go to. The default 0 is no field, so a key along such a link stores
    // the value and enters the same field again.
    int op = 0, ned = 0, venstre = 0, hoejre = 0;
    int x = 1, y = 1;
    Feltart art = Feltart::Tekst;
    Billede billede;
    Feltbinding binding;
    Talinterval interval;
    int besked_x = 0, besked_y = 0;
    std::string besked;
    Feltregler regler;
    Feltindhold indhold;
};

struct Tabel {
    std::vector<Felt> felter;
    Farvepar aktiv{0, 7};
    Farvepar andre{0, 3};
    Farvepar besked{0, 2};
    Forlad_Krog forlad = nullptr;
    Tastekrog taste = nullptr;
    Indsaet_Krog indsaet_krog = nullptr;
    bool esc_afslutter = false;
    // Kept in the table and not in the run: a mode switched with Ins still holds at the next
    // Koer_Formular.
    bool indsaet = true;
};

// A run holds references into this vector and its fields, so a hook must not call Create_Tables,
// nor Create_Fields on the running table.
std::vector<Tabel> Tabeller;
int Aktiv_Tabel = 1;

Tabel& Aktiv() { return Tabeller.at(static_cast<std::size_t>(Aktiv_Tabel - 1)); }
Felt& Felt_Nr(Tabel& t, int felt) { return t.felter.at(static_cast<std::size_t>(felt - 1)); }
Felt& Felt_Nr(int felt) { return Felt_Nr(Aktiv(), felt); }

// What was typed but not stored is lost here. The cursor is held to antal(), and a field without
// hent keeps its cells.
void Opdater_Fra_Variabel(Felt& f)
{
    if (!f.binding.hent) return;
    f.indhold.celler = Celler_Fra_Vaerdi(f.binding.hent(), f.billede, f.art, f.regler.flag);
    f.indhold.markoer = std::min(f.indhold.markoer, f.billede.antal());
}

void Tegn_Felt(Formularterminal& terminal, const Felt& f, Farvepar farve, bool aktiv = false)
{
    const auto billede = Feltbillede(f.indhold, f.billede);
    if (aktiv)
        terminal.Skriv_Fremhaevet(f.x, f.y, farve, billede);
    else
        terminal.Skriv(f.x, f.y, farve, billede);
}

std::string Taltekst(double v)
{
    char buf[32];
    const auto [slut, fejl] = std::to_chars(buf, buf + sizeof buf, v);
    return {buf, slut};
}

std::string Fejltekst(Udfald udfald, Talinterval interval)
{
    switch (udfald) {
    case Udfald::Tom_Afvist: return std::string("Feltet skal udfyldes"_cp);
    case Udfald::Udenfor_Interval:
        return "Tallet skal ligge mellem " + Taltekst(interval.min) + " og " + Taltekst(interval.max);
    default: return std::string("Ikke et gyldigt tal"_cp);
    }
}

// Runs the active table from a first field until a hook ends input.
class Koersel {
public:
    Koersel(Tabel& tabel, Formularterminal& terminal) : tabel_(tabel), terminal_(terminal) {}

    void Koer(int foerste)
    {
        if (tabel_.felter.empty()) return;
        Gaa_Ind(Gyldigt(foerste) ? foerste : 1);
        if (tabel_.indsaet_krog) tabel_.indsaet_krog(tabel_.indsaet);
        Placer_Markoer();
        while (!slut_) {
            Tast tast = terminal_.Laes_Tast();
            // The hook gets a copy of the field number, so that a move goes through Forlad and the
            // value is checked. A redisplay is done first, then the move, and the key last, in
            // whichever field is then current; a hook that wants the move alone sets Ingen_Tast.
            int nr = felt_;
            int visning = Visning_Ingen;
            if (tabel_.taste) tabel_.taste(tast, nr, visning);
            Anvend(visning);
            if (!slut_ && nr != felt_ && Gyldigt(nr)) Forlad(nr);
            if (!slut_) Haandter(tast);
            if (!slut_) Placer_Markoer();
        }
        Luk_Besked();
    }

private:
    Tabel& tabel_;
    Formularterminal& terminal_;
    int felt_ = 1;
    bool aktiv_ = false;   // the current field is highlighted
    bool besked_ = false;  // its message line is open
    bool slut_ = false;

    Felt& F(int nr) { return Felt_Nr(tabel_, nr); }
    Felt& F() { return F(felt_); }
    bool Gyldigt(int nr) const { return nr >= 1 && nr <= static_cast<int>(tabel_.felter.size()); }

    void Tegn(int nr)
    {
        const bool aktiv = aktiv_ && nr == felt_;
        Tegn_Felt(terminal_, F(nr), aktiv ? tabel_.aktiv : tabel_.andre, aktiv);
    }

    void Placer_Markoer()
    {
        Felt& f = F();
        terminal_.Saet_Markoer(f.x + Markoer_Kolonne(f.billede, f.indhold.markoer), f.y);
    }

    // Cursor 0 and frisk go together: the first typed character clears the cells and lands in the
    // first of them.
    void Gaa_Ind(int nr)
    {
        felt_ = nr;
        Felt& f = F();
        f.indhold.markoer = 0;
        f.indhold.frisk = true;
        aktiv_ = true;
        Tegn(nr);
        if (!f.besked.empty()) {
            terminal_.Aabn_Beskedlinje(f.besked_x, f.besked_y, tabel_.besked, f.besked);
            besked_ = true;
        }
        Placer_Markoer();
    }

    void Luk_Besked()
    {
        if (besked_) terminal_.Luk_Beskedlinje();
        besked_ = false;
    }

    void Anvend(int visning)
    {
        if (visning == Visning_Felt) {
            Opdater_Fra_Variabel(F());
            Tegn(felt_);
        } else if (visning == Visning_Alle || visning == Visning_Afslut) {
            for (int nr = 1; Gyldigt(nr); ++nr) {
                Opdater_Fra_Variabel(F(nr));
                Tegn(nr);
            }
            slut_ = visning == Visning_Afslut;
        }
    }

    // The refusal stands in the row under the field's message line, where
    // the program's own messages appear.
    void Vis_Fejl(const std::string& tekst)
    {
        const Felt& f = F();
        int x = f.besked_x, y = f.besked_y;
        // Without a message line the field's own position is used.
        if (f.besked.empty()) x = f.x, y = f.y;
        // One row below, except from row 25 on, where the text goes one row above: y 24 gives 25,
        // y 25 gives 24.
        terminal_.Vis_Fejl(x, y < 25 ? y + 1 : y - 1, tabel_.besked, tekst);
    }

    void Forlad(int maal)
    {
        Felt& f = F();
        const Omsaetning omsat =
            Vaerdi_Fra_Celler(f.indhold.celler, f.billede, f.art, f.regler.flag, f.interval);
        // A refused value ends the leaving: nothing is stored, the leave hook is not called, and
        // field, cursor and message line stay as they are.
        if (omsat.udfald != Udfald::Gemmes) {
            Vis_Fejl(Fejltekst(omsat.udfald, f.interval));
            return;
        }
        // Stored first, so the hook finds the new value in the variable. The message line closes
        // before the hook too, so that restoring the cells beneath cannot wipe out what the hook
        // draws.
        if (f.binding.gem) f.binding.gem(omsat.vaerdi);
        Luk_Besked();
        aktiv_ = false;
        Tegn(felt_);
        int nr = felt_;
        int visning = Visning_Ingen;
        if (tabel_.forlad) tabel_.forlad(nr, visning);
        // felt_ is still the field being left, so Visning_Felt reloads that one and not the
        // target.
        Anvend(visning);
        if (slut_) return;
        // In field 2 with a link to 3: nr left at 2 goes to 3, nr 0 stays in 2, nr 5 goes to 5. A
        // number outside the table also stays in 2.
        int ny = nr == 0 ? felt_ : nr == felt_ ? maal : nr;
        if (!Gyldigt(ny)) ny = felt_;
        Gaa_Ind(ny);
    }

    // The field is drawn again only where its cells changed; showing a moved cursor is left to
    // Placer_Markoer in Koer.
    void Haandter(Tast tast)
    {
        Felt& f = F();
        Feltindhold& ind = f.indhold;
        if (tast == Ingen_Tast) return;
        if (tast == Tast_Op) Forlad(f.op);
        else if (tast == Tast_Ned) Forlad(f.ned);
        else if (tast == Tast_Shift_Tab) Forlad(f.venstre);
        else if (tast == Tast_Enter || tast == Tast_Tab) Forlad(f.hoejre);
        else if (tast == Tast_Venstre) Markoer_Venstre(ind);
        else if (tast == Tast_Hoejre) Markoer_Hoejre(ind);
        else if (tast == Tast_Home) Markoer_Hjem(ind);
        else if (tast == Tast_End) Markoer_Slut(ind);
        else if (tast == Tast_Backspace || tast == Tast_Del) {
            if ((tast == Tast_Del ? Slet_Ved_Markoer(ind) : Slet_Foran_Markoer(ind))) Tegn(felt_);
            else terminal_.Bip();
        } else if (tast == Tast_Ins) {
            tabel_.indsaet = !tabel_.indsaet;
            if (tabel_.indsaet_krog) tabel_.indsaet_krog(tabel_.indsaet);
        } else if (tast == Tast_Esc && tabel_.esc_afslutter) {
            // What was typed in the current field is not stored.
            slut_ = true;
        } else if (tast.tegn() && tast.kode >= 32 && tast.kode != 127 &&
                   Indtast_Tegn(ind, f.billede, f.regler, static_cast<char>(tast.kode), tabel_.indsaet)) {
            Tegn(felt_);
        } else {
            terminal_.Bip();
        }
    }
};

// The form service's own terminal: the screen services.
class Skaermterminal final : public Formularterminal {
public:
    Tast Laes_Tast() override { return ::Laes_Tast(); }
    void Bip() override { ::Bip(); }
    void Skriv(int x, int y, Farvepar farve, std::string_view tekst) override
    {
        Skriv_Tekst(x, y, farve.fg, farve.bg, tekst);
    }
    void Skriv_Fremhaevet(int x, int y, Farvepar farve, std::string_view tekst) override
    {
        ::Skriv_Fremhaevet(x, y, farve.fg, farve.bg, tekst);
    }
    void Saet_Markoer(int x, int y) override
    {
        ::Saet_Markoer(x, y);
        Vis_Markoer();
    }
    void Aabn_Beskedlinje(int x, int y, Farvepar farve, std::string_view tekst) override
    {
        Aabn_Vindue(x, y, x + static_cast<int>(tekst.size()) - 1, y, farve.fg, farve.bg, 0);
        Skriv_Tekst(x, y, farve.fg, farve.bg, tekst);
    }
    void Luk_Beskedlinje() override { Luk_Vindue(); }
    void Vis_Fejl(int x, int y, Farvepar farve, std::string_view tekst) override
    {
        Skjul_Markoer();
        Vis_Besked(x, y, farve.fg, farve.bg, tekst);
    }
};

// Both accessors hold a reference, so the variable must outlive the table's use of it. The cast to
// T loses nothing as long as the field's kind matches T, since Vaerdi_Fra_Celler refuses values
// outside the kind.
template <typename T, typename V>
Feltbinding Heltalsbinding(V& vaerdi)
{
    return {[&vaerdi] { return Feltvaerdi{static_cast<std::int64_t>(static_cast<T>(vaerdi))}; },
            [&vaerdi](const Feltvaerdi& v) { vaerdi = static_cast<T>(std::get<std::int64_t>(v)); }};
}

// The parameters are double because int variables inside the braces would be a narrowing
// conversion, which C++ rejects there.
Talinterval Interval(double min, double max) { return {min, max}; }

}  // namespace

void Create_Tables(int antal) { Tabeller.assign(static_cast<std::size_t>(antal), Tabel{}); }
void Activate_Table(int tabel)
{
    Aktiv_Tabel = tabel;
    Aktiv();  // a table that was never created fails here, not at first use
}

void Saet_Tabelfarver(int aktiv_fg, int aktiv_bg, int andre_fg, int andre_bg, int besked_fg, int besked_bg)
{
    Tabel& t = Aktiv();
    t.aktiv = {aktiv_fg, aktiv_bg};
    t.andre = {andre_fg, andre_bg};
    t.besked = {besked_fg, besked_bg};
}

void Create_Fields(int antal) { Aktiv().felter.assign(static_cast<std::size_t>(antal), Felt{}); }
void Saet_Forlad_Krog(Forlad_Krog krog) { Aktiv().forlad = krog; }
void Saet_Tastekrog(Tastekrog krog) { Aktiv().taste = krog; }
void Saet_Indsaet_Krog(Indsaet_Krog krog) { Aktiv().indsaet_krog = krog; }
void Saet_Esc_Afslutter(bool afslutter) { Aktiv().esc_afslutter = afslutter; }

void Add_Field(int felt, int op, int ned, int venstre, int hoejre, int x, int y)
{
    Felt& f = Felt_Nr(felt);
    f.op = op, f.ned = ned, f.venstre = venstre, f.hoejre = hoejre;
    f.x = x, f.y = y;
}

void Bind_Felt(int felt, Feltart art, Feltbinding binding, std::string_view billede, Talinterval interval)
{
    Felt& f = Felt_Nr(felt);
    f.art = art;
    f.billede = Laes_Billede(billede, art);
    f.binding = std::move(binding);
    f.interval = interval;
    // The cells start empty and Koer_Formular does not load them, so Vis_Felter must run first;
    // otherwise leaving the untouched field could store "" or 0 over the variable.
    f.indhold = {std::string(static_cast<std::size_t>(f.billede.antal()), Tom_Celle), 0};
}

void Bytefelt(int felt, std::uint8_t& vaerdi, std::string_view billede, int min, int max)
{
    Bind_Felt(felt, Feltart::Byte, Heltalsbinding<std::uint8_t>(vaerdi), billede, Interval(min, max));
}
void Heltalsfelt(int felt, std::int16_t& vaerdi, std::string_view billede, int min, int max)
{
    Bind_Felt(felt, Feltart::Heltal, Heltalsbinding<std::int16_t>(vaerdi), billede, Interval(min, max));
}
void Heltalsfelt(int felt, Heltal& vaerdi, std::string_view billede, int min, int max)
{
    Bind_Felt(felt, Feltart::Heltal, Heltalsbinding<std::int16_t>(vaerdi), billede, Interval(min, max));
}
void Langtalsfelt(int felt, std::int32_t& vaerdi, std::string_view billede, std::int32_t min, std::int32_t max)
{
    Bind_Felt(felt, Feltart::Langtal, Heltalsbinding<std::int32_t>(vaerdi), billede, Interval(min, max));
}
void Langtalsfelt(int felt, Langtal& vaerdi, std::string_view billede, std::int32_t min, std::int32_t max)
{
    Bind_Felt(felt, Feltart::Langtal, Heltalsbinding<std::int32_t>(vaerdi), billede, Interval(min, max));
}
void Reeltalsfelt(int felt, Real48& vaerdi, std::string_view billede, double min, double max)
{
    Bind_Felt(felt, Feltart::Reeltal,
              {[&vaerdi] { return Feltvaerdi{vaerdi.Vaerdi()}; },
               [&vaerdi](const Feltvaerdi& v) { vaerdi = Real48::Fra(std::get<double>(v)); }},
              billede, Interval(min, max));
}

void Add_Message(int felt, int x, int y, std::string_view tekst)
{
    Felt& f = Felt_Nr(felt);
    f.besked_x = x, f.besked_y = y;
    f.besked = tekst;
}

void Saet_Feltregler(int felt, int flag, std::string_view tilladte, std::string_view afviste)
{
    // The whole rule set is replaced, flags included, so a caller that only wants a character set
    // passes Standardregler as well.
    Felt_Nr(felt).regler = {flag, std::string(tilladte), std::string(afviste)};
}

void Vis_Felter(Formularterminal& terminal)
{
    Tabel& t = Aktiv();
    for (Felt& f : t.felter) {
        // An unbound field is left out, and the others get the colours of an inactive field until
        // a run highlights its first one.
        if (!f.binding.hent) continue;
        Opdater_Fra_Variabel(f);
        Tegn_Felt(terminal, f, t.andre);
    }
}

// A fresh Koersel for each run starts with no field highlighted and no message line open.
void Koer_Formular(int foerste_felt, Formularterminal& terminal) { Koersel(Aktiv(), terminal).Koer(foerste_felt); }

void Vis_Felter()
{
    Skaermterminal terminal;
    Vis_Felter(terminal);
}

void Koer_Formular(int foerste_felt)
{
    Skaermterminal terminal;
    Koer_Formular(foerste_felt, terminal);
}
