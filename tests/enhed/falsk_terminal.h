// A terminal for the form service that replays scripted keys and keeps the
// screen as text, so a form runs in a test without curses.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "group/tekst.h"
#include "tui/formular.h"

// Keys typed as UTF-8 text and named keys, in order.
struct Taster {
    std::vector<Tast> taster;

    Taster& operator<<(std::string_view utf8)
    {
        for (char c : tegnsaet::Utf8_Til_Cp865(utf8)) taster.push_back(Tegn_Tast(static_cast<std::uint8_t>(c)));
        return *this;
    }
    Taster& operator<<(Tast tast)
    {
        taster.push_back(tast);
        return *this;
    }
};

class Falsk_Terminal final : public Formularterminal {
public:
    struct Tasterne_Slap_Op {};

    explicit Falsk_Terminal(const Taster& t = {}) : taster(t.taster.begin(), t.taster.end())
    {
        for (auto& l : linje) l.assign(81, ' ');
    }

    std::deque<Tast> taster;
    int bip = 0;
    std::vector<std::string> fejl;  // the service's refusals, UTF-8
    std::vector<std::string> beskedlinjer;  // message lines opened, UTF-8
    int aabne_beskedlinjer = 0;
    int markoer_x = 0, markoer_y = 0;
    std::array<std::string, 26> linje;  // rows 1..25, columns 1..80, code page 865

    Tast Laes_Tast() override
    {
        if (taster.empty()) throw Tasterne_Slap_Op{};
        const Tast t = taster.front();
        taster.pop_front();
        return t;
    }
    void Bip() override { ++bip; }
    void Skriv(int x, int y, Farvepar, std::string_view tekst) override
    {
        linje[static_cast<std::size_t>(y)].replace(static_cast<std::size_t>(x), tekst.size(), tekst);
    }
    void Saet_Markoer(int x, int y) override { markoer_x = x, markoer_y = y; }
    void Aabn_Beskedlinje(int, int, Farvepar, std::string_view tekst) override
    {
        beskedlinjer.push_back(tegnsaet::Cp865_Til_Utf8(tekst));
        ++aabne_beskedlinjer;
    }
    void Luk_Beskedlinje() override { --aabne_beskedlinjer; }
    void Vis_Fejl(int, int, Farvepar, std::string_view tekst) override
    {
        fejl.push_back(tegnsaet::Cp865_Til_Utf8(tekst));
    }

    // n cells from column x of row y, as UTF-8.
    std::string Tekst(int x, int y, int n) const
    {
        return tegnsaet::Cp865_Til_Utf8(linje[static_cast<std::size_t>(y)].substr(static_cast<std::size_t>(x),
                                                                                 static_cast<std::size_t>(n)));
    }

    // Runs the active table; true when input ended, false when the keys ran out.
    bool Koer(int foerste_felt)
    {
        try {
            Koer_Formular(foerste_felt, *this);
            return true;
        } catch (const Tasterne_Slap_Op&) {
            return false;
        }
    }
};
