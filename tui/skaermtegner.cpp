/*
 * Compares the wanted screen with a record of what the terminal shows and returns the bytes that
 * make up the difference. Tegn walks the cells row by row and hands each changed one to Skriv_Fra,
 * which moves the cursor, sets the colours and writes a run. The cells, cursor and colours on
 * record are updated as bytes are added, so the returned bytes must be sent complete and in order;
 * after other output to the terminal, Glem must be called.
 */
#include "tui/skaermtegner.h"

#include <algorithm>
#include <utility>

#include "group/tekst.h"

namespace terminal {

namespace {

// "ESC [ parameters m": a sequence that sets colours or attributes.
bool Er_Sgr(const std::string& s)
{
    if (s.size() < 3 || s[0] != '\x1b' || s[1] != '[' || s.back() != 'm') return false;
    return std::all_of(s.begin() + 2, s.end() - 1, [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

// Attribute sequences that follow each other are sent as one.
std::string Flet(const std::vector<std::string>& stykker)
{
    // Parameters gather here until another kind of sequence or the end: "ESC[1m" and "ESC[31m"
    // become "ESC[1;31m".
    std::string ud, parametre;
    const auto luk = [&] {
        if (!parametre.empty()) ud += "\x1b[" + parametre + "m";
        parametre.clear();
    };
    for (const std::string& s : stykker) {
        if (!Er_Sgr(s)) {
            // What has gathered goes out first, so the sequences keep their order.
            luk();
            ud += s;
            continue;
        }
        const std::string p = s.substr(2, s.size() - 3);
        // "ESC[m" means a reset, so its empty parameter is written as 0 to survive the joining.
        parametre += (parametre.empty() ? "" : ";") + (p.empty() ? std::string("0") : p);
    }
    luk();
    return ud;
}

// Plain ASCII only, so the narrowing to char for rep loses nothing.
bool Kan_Gentages(char32_t tegn) { return tegn >= 0x20 && tegn < 0x7F; }

}  // namespace

Skaermtegner::Skaermtegner(Terminalevner evner, int bredde, int hoejde)
    : evner_(std::move(evner)), bredde_(bredde), hoejde_(hoejde)
{
}

// Only marks the state as unknown; the clearing happens in the next Tegn. With synlig_ at -1 the
// cursor's visibility is sent again too.
void Skaermtegner::Glem()
{
    glemt_ = true;
    farver_kendt_ = false;
    markoer_ = {};
    synlig_ = -1;
}

// The absolute move is the starting bid and must exist; a shorter candidate replaces it, and on
// equal length the earlier one stays.
void Skaermtegner::Flyt(std::string& ud, int x, int y)
{
    if (markoer_ == Position{x, y}) return;
    std::string bedst = evner_.cup(y, x);
    const auto proev = [&](std::string s) {
        if (s.size() < bedst.size()) bedst = std::move(s);
    };
    // The relative moves need a known position, and all the candidates here stay on the row.
    if (markoer_.y == y && markoer_.x >= 0) {
        if (x > markoer_.x) {
            if (evner_.cuf) proev(evner_.cuf(x - markoer_.x));
            // the cells passed over written again, when they are in the colours set now
            if (farver_kendt_ && x - markoer_.x < static_cast<int>(bedst.size())) {
                // Each cell costs at least one byte, so longer distances were ruled out above. Two
                // ASCII cells in the current colours cost two bytes, less than "ESC[2C" with four.
                std::string igen;
                bool kan = true;
                for (int i = markoer_.x; i < x && kan; ++i) {
                    const Tegncelle& c = vist_[static_cast<std::size_t>(y * bredde_ + i)];
                    kan = c.samme_farver(farver_);
                    tegnsaet::Tilfoej_Utf8(igen, c.tegn);
                }
                if (kan) proev(igen);
            }
        } else {
            if (evner_.cub) proev(evner_.cub(markoer_.x - x));
            if (x == 0) proev("\r");
            else if (evner_.cuf) proev("\r" + evner_.cuf(x));
        }
        if (evner_.hpa) proev(evner_.hpa(x));
    }
    ud += bedst;
    markoer_ = {x, y};
}

void Skaermtegner::Saet_Farver(std::string& ud, const Tegncelle& celle)
{
    // The character in farver_ has no meaning; only its colours and attributes are compared.
    if (farver_kendt_ && farver_.samme_farver(celle)) return;
    std::vector<std::string> stykker;
    Tegncelle nu = farver_;
    // bold, reverse video and the terminal's own colours come back only by a reset
    if (!farver_kendt_ || (nu.fed && !celle.fed) || (nu.omvendt && !celle.omvendt) || (celle.fg < 0 && nu.fg >= 0) ||
        (celle.bg < 0 && nu.bg >= 0)) {
        stykker.push_back(evner_.sgr0);
        // After the reset everything is at its default, so the lines below add again what the cell
        // needs: from bold red to plain red gives a reset and then red.
        nu = Tegncelle{};
    }
    if (celle.fed && !nu.fed) stykker.push_back(evner_.fed);
    if (celle.omvendt && !nu.omvendt) stykker.push_back(evner_.omvendt);
    // A default colour never gets here as -1: either nu already had it or the reset has just
    // brought it back.
    if (celle.fg != nu.fg && evner_.setaf) stykker.push_back(evner_.setaf(celle.fg));
    if (celle.bg != nu.bg && evner_.setab) stykker.push_back(evner_.setab(celle.bg));
    ud += Flet(stykker);
    farver_ = celle;
    farver_kendt_ = true;
}

// Expects a cell that differs from the one shown. The run may pass over unchanged cells in its
// middle, which are simply written again.
int Skaermtegner::Skriv_Fra(std::string& ud, const std::vector<Tegncelle>& skaerm, int x, int y)
{
    const auto i = [&](int kolonne) { return static_cast<std::size_t>(y * bredde_ + kolonne); };
    const bool nederst = y == hoejde_ - 1;
    // Where the last cell scrolls, the bottom row of an 80 column screen ends at column 78 here,
    // and column 79 is handled apart.
    const int sidste = nederst && evner_.sidste_celle_ruller ? bredde_ - 2 : bredde_ - 1;
    if (x > sidste) return Skriv_Sidste_Celle(ud, skaerm);
    const Tegncelle& celle = skaerm[i(x)];
    Flyt(ud, x, y);
    Saet_Farver(ud, celle);
    // a run of the same cell, up to its last cell that changes
    int n = 1;
    while (x + n <= sidste && skaerm[i(x + n)] == celle) ++n;
    while (n > 1 && vist_[i(x + n - 1)] == celle) --n;
    std::string enkelt;
    tegnsaet::Tilfoej_Utf8(enkelt, celle.tegn);
    std::string gentaget;
    if (n > 1 && evner_.rep && Kan_Gentages(celle.tegn)) gentaget = evner_.rep(static_cast<char>(celle.tegn), n);
    // Repeating must pay for itself: if the sequence takes 5 bytes, a run of 5 blanks is written
    // out and a run of 6 is repeated.
    if (!gentaget.empty() && gentaget.size() < enkelt.size() * static_cast<std::size_t>(n)) {
        ud += gentaget;
    } else {
        for (int k = 0; k < n; ++k) ud += enkelt;
    }
    std::fill_n(vist_.begin() + static_cast<std::ptrdiff_t>(i(x)), n, celle);
    markoer_.x = x + n;
    // behind the last column the terminals disagree on where the cursor is
    if (markoer_.x >= bredde_) markoer_ = {};
    return x + n;
}

int Skaermtegner::Skriv_Sidste_Celle(std::string& ud, const std::vector<Tegncelle>& skaerm)
{
    const int x = bredde_ - 1, y = hoejde_ - 1;
    const auto i = [&](int kolonne) { return static_cast<std::size_t>(y * bredde_ + kolonne); };
    const Tegncelle& sidste = skaerm[i(x)];
    // With automatic margins off, the character does not wrap the cursor and so does not scroll.
    if (!evner_.margen_fra.empty() && !evner_.margen_til.empty()) {
        Flyt(ud, x, y);
        Saet_Farver(ud, sidste);
        ud += evner_.margen_fra;
        tegnsaet::Tilfoej_Utf8(ud, sidste.tegn);
        ud += evner_.margen_til;
    } else if (!evner_.indsaet_foer.empty() && x > 0) {
        // written in the cell before, then that cell's own character
        // inserted in front of it, which moves it into the last cell
        const Tegncelle& foer = skaerm[i(x - 1)];
        // On 80 columns the last character is written in column 78, the cursor goes back from 79
        // to 78, and the insertion pushes the character into 79.
        Flyt(ud, x - 1, y);
        Saet_Farver(ud, sidste);
        tegnsaet::Tilfoej_Utf8(ud, sidste.tegn);
        // Still inside the row, so the position is known and the way back may use a short move.
        markoer_.x = x;
        Flyt(ud, x - 1, y);
        Saet_Farver(ud, foer);
        ud += evner_.indsaet_foer;
        tegnsaet::Tilfoej_Utf8(ud, foer.tegn);
        ud += evner_.indsaet_efter;
        vist_[i(x - 1)] = foer;
    } else {
        // The record is not updated either, so the cell still counts as changed the next time.
        return bredde_;  // left as it is rather than scroll the screen
    }
    vist_[i(x)] = sidste;
    markoer_ = {};  // behind the last column the terminals disagree on where the cursor is
    return bredde_;
}

// The wanted screen must hold bredde_ times hoejde_ cells. The result is empty when nothing has
// changed.
std::string Skaermtegner::Tegn(const std::vector<Tegncelle>& skaerm, int x, int y, bool synlig)
{
    std::string ud;
    if (glemt_) {
        // The reset comes first, as some terminals clear with the current background colour.
        ud += evner_.sgr0 + evner_.ryd;
        // A cleared screen is all default blanks, so only cells that differ from that are written
        // below.
        vist_.assign(static_cast<std::size_t>(bredde_ * hoejde_), Tegncelle{});
        farver_ = Tegncelle{};
        farver_kendt_ = true;
        markoer_ = {0, 0};
        glemt_ = false;
    }
    // Hidden before the painting, so the cursor is not seen jumping about.
    if (!synlig && synlig_ != 0) {
        ud += evner_.civis;
        synlig_ = 0;
    }
    for (int r = 0; r < hoejde_; ++r) {
        for (int k = 0; k < bredde_;) {
            const auto i = static_cast<std::size_t>(r * bredde_ + k);
            // Skriv_Fra returns a column beyond k, so the loop moves on even when a cell could not
            // be written.
            k = skaerm[i] == vist_[i] ? k + 1 : Skriv_Fra(ud, skaerm, k, r);
        }
    }
    if (synlig) {
        // Painting has left the cursor elsewhere, so it is placed last and shown only once it is
        // there; a hidden cursor is not moved back.
        Flyt(ud, std::clamp(x, 0, bredde_ - 1), std::clamp(y, 0, hoejde_ - 1));
        if (synlig_ != 1) ud += evner_.cnorm;
        synlig_ = 1;
    }
    return ud;
}

}  // namespace terminal
