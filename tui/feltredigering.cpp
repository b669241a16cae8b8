/*
 * Turns a bound value into a row of cells, lets typed characters change those cells, and turns
 * them back into a value or a reason for refusal. Laes_Billede comes first: it finds the input
 * positions and the decimal point that the other functions index by. No state is kept here; it
 * lives in the caller's Feltindhold, whose cells keep their number through every edit, so that
 * cell i always belongs to input position i.
 */
#include "tui/feltredigering.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "group/tekst.h"
#include "tui/skaerm.h"

namespace {

constexpr std::string_view Taltegn = "-.0123456789Ee";
constexpr std::string_view Bogstaver = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ,.:;";
constexpr std::string_view Danske_Bogstaver = "üäåÄÅæÆöÖÜøØ"_cp;

// The largest magnitude a Real48 holds.
constexpr double Real48_Max = 1.7e38;

bool Er_Inputtegn(char c) { return c == '#' || c == '@' || c == '*' || c == '!'; }

bool Saet_Begraenser(std::string_view saet) { return !saet.empty() && saet != std::string_view("\0", 1); }

int Antal(const Feltindhold& felt) { return static_cast<int>(felt.celler.size()); }

// Whether every character from `fra` on still fits its picture position.
bool Passer(const std::string& celler, const Billede& billede, int fra)
{
    for (int i = fra; i < static_cast<int>(celler.size()); ++i) {
        char c = celler[static_cast<std::size_t>(i)];
        if (c == Tom_Celle) continue;
        const char foer = c;
        // The comparison with foer matters for '!', which changes its argument: an 'a' pushed onto
        // such a position would have to become 'A', so it counts as not fitting.
        if (!Billedtegn_Tager(billede.billedtegn(i), c) || c != foer) return false;
    }
    return true;
}

// Closes up the whole part against the decimal point. With four whole cells holding 1, 2, empty,
// empty, cifre is "12" and the cells become empty, empty, 1, 2, with the cursor at 4. Needs a
// picture with a decimal point, since heltalsceller is used as a length.
void Hop_Til_Decimaler(Feltindhold& felt, const Billede& billede)
{
    const auto hel = static_cast<std::size_t>(billede.heltalsceller);
    std::string cifre;
    for (std::size_t i = 0; i < hel; ++i)
        if (felt.celler[i] != Tom_Celle) cifre += felt.celler[i];
    felt.celler.replace(0, hel, std::string(hel - cifre.size(), Tom_Celle) + cifre);
    felt.markoer = billede.heltalsceller;
}

// The characters from the first to the last one typed; an empty cell
// between them counts as a blank.
std::string Trim(std::string_view celler)
{
    const auto foerste = celler.find_first_not_of(Tom_Celle);
    if (foerste == std::string_view::npos) return {};
    const auto sidste = celler.find_last_not_of(Tom_Celle);
    std::string tekst(celler.substr(foerste, sidste - foerste + 1));
    std::replace(tekst.begin(), tekst.end(), Tom_Celle, ' ');
    return tekst;
}

// The text placed in n cells, left or right; a text too long for them is
// shown as n stars, so that it is never taken for a shorter value.
std::string Placer(std::string_view tekst, std::size_t n, bool hoejre)
{
    if (tekst.size() > n) return std::string(n, '*');
    const std::string fyld(n - tekst.size(), Tom_Celle);
    return hoejre ? fyld + std::string(tekst) : std::string(tekst) + fyld;
}

std::string Heltalstekst(std::int64_t v)
{
    char buf[24];
    const auto [slut, fejl] = std::to_chars(buf, buf + sizeof buf, v);
    return {buf, slut};
}

std::string Reeltekst(double v, int decimaler)
{
    char buf[64];
    const auto [slut, fejl] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimaler);
    if (fejl != std::errc{}) return std::string(sizeof buf, '*');
    return {buf, slut};
}

// Splits the number at the decimal point, which has no cell of its own. With ###.## n is 5 and hel
// 3, so 12.5 is written as 12.50 and gives the cells empty, 1, 2, 5, 0. Without a point in the
// picture 12.7 is rounded to 13.
std::string Reelceller(double v, const Billede& billede, int flag)
{
    const auto n = static_cast<std::size_t>(billede.antal());
    if (billede.heltalsceller < 0) return Placer(Reeltekst(v, 0), n, flag & Hoejrestillet);
    const auto hel = static_cast<std::size_t>(billede.heltalsceller);
    const std::string tekst = Reeltekst(v, static_cast<int>(n - hel));
    const auto punkt = tekst.find('.');
    const std::string heldel = tekst.substr(0, punkt);
    const std::string decimaler = punkt == std::string::npos ? "" : tekst.substr(punkt + 1);
    if (heldel.size() > hel) return std::string(n, '*');
    // the whole part always stands against the decimal point
    return Placer(heldel, hel, true) + decimaler;
}

// These limits keep a value from being cut off when a binding casts it to its narrower type. Text
// and Real48 fields do not come here, so the default serves Langtal.
std::pair<std::int64_t, std::int64_t> Artens_Graenser(Feltart art)
{
    switch (art) {
    case Feltart::Byte: return {0, 255};
    case Feltart::Heltal: return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    default: return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    }
}

template <typename T>
bool Laes_Tal(std::string_view tekst, T& v)
{
    const auto [slut, fejl] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
    // The whole text must be used up: in "1 2" reading stops at the blank, and that is refused
    // rather than stored as 1.
    return fejl == std::errc{} && slut == tekst.data() + tekst.size();
}

bool Indenfor(double v, Talinterval interval)
{
    return interval.min == interval.max || (v >= interval.min && v <= interval.max);
}

Omsaetning Reel_Fra_Celler(std::string_view celler, const Billede& billede, Talinterval interval)
{
    std::string tekst;
    if (billede.heltalsceller < 0) {
        tekst = Trim(celler);
    } else {
        const auto hel = static_cast<std::size_t>(billede.heltalsceller);
        const std::string heldel = Trim(celler.substr(0, hel));
        const std::string decimaler = Trim(celler.substr(hel));
        tekst = heldel.empty() || heldel == "-" ? heldel + "0" : heldel;
        if (!decimaler.empty()) tekst += "." + decimaler;
    }
    double v = 0;
    // Positions marked '*' or '@' let letters through, and from_chars reads "inf" and "nan" as
    // numbers. NaN would pass the comparison with Real48_Max, so isfinite must be asked.
    if (!Laes_Tal(tekst, v) || !std::isfinite(v) || std::fabs(v) > Real48_Max) return {Udfald::Ikke_Et_Tal};
    if (!Indenfor(v, interval)) return {Udfald::Udenfor_Interval};
    return {Udfald::Gemmes, v};
}

}  // namespace

Billede Laes_Billede(std::string_view billede, Feltart art)
{
    Billede b{std::string(billede), {}, -1, art == Feltart::Reeltal};
    for (std::size_t i = 0; i < billede.size(); ++i) {
        // In a Real48 picture ###.## the offsets 0, 1, 2, 4 and 5 go into input, and three
        // positions have been counted at the full stop, so heltalsceller is 3. A second full stop
        // stays a literal.
        if (Er_Inputtegn(billede[i]))
            b.input.push_back(static_cast<int>(i));
        else if (art == Feltart::Reeltal && billede[i] == '.' && b.heltalsceller < 0)
            b.heltalsceller = b.antal();
    }
    return b;
}

bool Feltregler::tillader(char tegn) const
{
    if (Saet_Begraenser(tilladte) && tilladte.find(tegn) == std::string::npos) return false;
    return !(Saet_Begraenser(afviste) && afviste.find(tegn) != std::string::npos);
}

bool Billedtegn_Tager(char billedtegn, char& tegn)
{
    switch (billedtegn) {
    case '#': return Taltegn.find(tegn) != std::string_view::npos;
    case '@':
        return Bogstaver.find(tegn) != std::string_view::npos || Danske_Bogstaver.find(tegn) != std::string_view::npos;
    case '*': return true;
    // The capital is written back to the caller, so tillader in Indtast_Tegn sees the converted
    // letter: a set of allowed letters for such a position must hold capitals.
    case '!': tegn = Store_Bogstaver(std::string_view(&tegn, 1))[0]; return true;
    default: return false;
    }
}

bool Indtast_Tegn(Feltindhold& felt, const Billede& billede, const Feltregler& regler, char tegn, bool indsaet)
{
    // a Danish director writes the decimal point as a comma
    if (billede.decimaltal && tegn == ',') tegn = '.';
    // The stop also jumps when the whole part is full and the cursor stands at heltalsceller. The
    // jump fills no cell and so skips the picture and the rules.
    const bool decimalpunkt = billede.heltalsceller >= 0 && tegn == '.' && felt.markoer <= billede.heltalsceller;
    if (!decimalpunkt) {
        if (felt.markoer >= Antal(felt) || tegn == Tom_Celle) return false;
        if (!Billedtegn_Tager(billede.billedtegn(felt.markoer), tegn) || !regler.tillader(tegn)) return false;
    }
    // Cleared only after the checks above, so a character they refuse leaves the old value
    // standing.
    if (felt.frisk) felt.celler.assign(felt.celler.size(), Tom_Celle);
    felt.frisk = false;
    if (decimalpunkt) {
        Hop_Til_Decimaler(felt, billede);
        return true;
    }
    const auto m = static_cast<std::size_t>(felt.markoer);
    if (indsaet && felt.celler[m] != Tom_Celle) {
        // Inserting uses up the nearest empty cell and leaves what is behind it in place: with a,
        // b, c, empty, d and the cursor at 1, typing x gives a, x, b, c, d.
        const auto hul = felt.celler.find(Tom_Celle, m);
        if (hul == std::string::npos) return false;
        std::string ny = felt.celler;
        ny.erase(hul, 1);
        ny.insert(m, 1, tegn);
        // Tested on a copy, so when a moved character does not fit its new position the cells stay
        // as they were.
        if (!Passer(ny, billede, felt.markoer + 1)) return false;
        felt.celler = ny;
    } else {
        felt.celler[m] = tegn;
    }
    ++felt.markoer;
    return true;
}

void Markoer_Venstre(Feltindhold& felt)
{
    felt.frisk = false;
    felt.markoer = std::max(0, felt.markoer - 1);
}

void Markoer_Hoejre(Feltindhold& felt)
{
    felt.frisk = false;
    felt.markoer = std::min(Antal(felt), felt.markoer + 1);
}

void Markoer_Hjem(Feltindhold& felt)
{
    felt.frisk = false;
    felt.markoer = 0;
}

void Markoer_Slut(Feltindhold& felt)
{
    felt.frisk = false;
    const auto sidste = felt.celler.find_last_not_of(Tom_Celle);
    felt.markoer = sidste == std::string::npos ? 0 : static_cast<int>(sidste) + 1;
}

bool Slet_Ved_Markoer(Feltindhold& felt)
{
    felt.frisk = false;
    if (felt.markoer >= Antal(felt)) return false;
    felt.celler.erase(static_cast<std::size_t>(felt.markoer), 1);
    felt.celler += Tom_Celle;
    return true;
}

bool Slet_Foran_Markoer(Feltindhold& felt)
{
    felt.frisk = false;
    if (felt.markoer == 0) return false;
    --felt.markoer;
    return Slet_Ved_Markoer(felt);
}

std::string Feltbillede(const Feltindhold& felt, const Billede& billede)
{
    std::string tekst = billede.tegn;
    for (int i = 0; i < billede.antal() && i < Antal(felt); ++i) {
        const char c = felt.celler[static_cast<std::size_t>(i)];
        tekst[static_cast<std::size_t>(billede.input[static_cast<std::size_t>(i)])] = c == Tom_Celle ? Tomt_Felttegn : c;
    }
    return tekst;
}

int Markoer_Kolonne(const Billede& billede, int markoer)
{
    // With (##) the input offsets are 1 and 2, so cursor 0 gives 1, while cursor 2, behind the
    // last position, gives 4, past the closing bracket.
    if (markoer < billede.antal()) return billede.input[static_cast<std::size_t>(markoer)];
    return static_cast<int>(billede.tegn.size());
}

// Text is cut to the picture's cells, but a number too wide becomes stars. vaerdi must hold the
// alternative that goes with art, as std::get throws otherwise.
std::string Celler_Fra_Vaerdi(const Feltvaerdi& vaerdi, const Billede& billede, Feltart art, int flag)
{
    const auto n = static_cast<std::size_t>(billede.antal());
    const bool hoejre = flag & Hoejrestillet;
    if (art == Feltart::Tekst) {
        const std::string& tekst = std::get<std::string>(vaerdi);
        return Placer(std::string_view(tekst).substr(0, n), n, hoejre);
    }
    const bool nul = art == Feltart::Reeltal ? std::get<double>(vaerdi) == 0 : std::get<std::int64_t>(vaerdi) == 0;
    if (nul && (flag & Nul_Blank)) return std::string(n, Tom_Celle);
    if (art == Feltart::Reeltal) return Reelceller(std::get<double>(vaerdi), billede, flag);
    return Placer(Heltalstekst(std::get<std::int64_t>(vaerdi)), n, hoejre);
}

Omsaetning Vaerdi_Fra_Celler(std::string_view celler, const Billede& billede, Feltart art, int flag,
                             Talinterval interval)
{
    const std::string tekst = Trim(celler);
    if (art == Feltart::Tekst) {
        if (tekst.empty() && !(flag & Tom_Tilladt)) return {Udfald::Tom_Afvist};
        return {Udfald::Gemmes, tekst};
    }
    // An accepted empty number returns before the interval is looked at, so a field with the range
    // 1 to 12 can still store 0.
    if (tekst.empty()) {
        if (!(flag & (Tom_Tilladt | Nul_Blank))) return {Udfald::Tom_Afvist};
        if (art == Feltart::Reeltal) return {Udfald::Gemmes, 0.0};
        return {Udfald::Gemmes, std::int64_t{0}};
    }
    if (art == Feltart::Reeltal) return Reel_Fra_Celler(celler, billede, interval);
    std::int64_t v = 0;
    const auto [min, max] = Artens_Graenser(art);
    // The limits of the kind come before the interval: 300 in a Byte field gives Ikke_Et_Tal. The
    // stars of a value too wide fail here as well and are not stored.
    if (!Laes_Tal(tekst, v) || v < min || v > max) return {Udfald::Ikke_Et_Tal};
    if (!Indenfor(static_cast<double>(v), interval)) return {Udfald::Udenfor_Interval};
    return {Udfald::Gemmes, v};
}
