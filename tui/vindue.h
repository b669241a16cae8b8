// Windows that save the cells and the cursor beneath them, and the one-line
// notice that waits for a key.
#pragma once

#include <string_view>

// The cursor's place and whether it shows.
struct Markoer {
    int x = 1, y = 1;
    bool synlig = true;

    static Markoer Nu();
    void Gendan() const;
};

// The cursor given back as it was when the guard goes out of scope: a
// screen shown over another leaves its cursor as it found it.
class Markoer_Vagt {
public:
    Markoer_Vagt() : gemt_(Markoer::Nu()) {}
    ~Markoer_Vagt() { gemt_.Gendan(); }
    Markoer_Vagt(const Markoer_Vagt&) = delete;
    Markoer_Vagt& operator=(const Markoer_Vagt&) = delete;

private:
    Markoer gemt_;
};

// A window saves the cells and the cursor beneath, then draws like
// Tegn_Boks; styles 5..9 are 0..4 with a shadow. At most 10 are open.
void Aabn_Vindue(int x1, int y1, int x2, int y2, int fg, int bg, int stil);
void Luk_Vindue();

// A window closed when the guard goes out of scope, on every path.
class Vindue_Vagt {
public:
    Vindue_Vagt(int x1, int y1, int x2, int y2, int fg, int bg, int stil) { Aabn_Vindue(x1, y1, x2, y2, fg, bg, stil); }
    ~Vindue_Vagt() { Luk_Vindue(); }
    Vindue_Vagt(const Vindue_Vagt&) = delete;
    Vindue_Vagt& operator=(const Vindue_Vagt&) = delete;
};

// Shows the text, waits for a key, restores the cells.
void Vis_Besked(int x, int y, int fg, int bg, std::string_view tekst);
