// Editing one form field, without a terminal: the picture, the cells typed
// behind it, the cursor, and the conversions between the cells and the
// variable the field is bound to. The form service draws what these
// functions compute; tests call them directly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Rule flags of a field.
inline constexpr int Tom_Tilladt = 1;    // an empty field is accepted
inline constexpr int Nul_Blank = 2;      // a numeric 0 shows blank, an empty numeric field is 0
inline constexpr int Hoejrestillet = 4;  // the value stands at the right of the picture
inline constexpr int Standardregler = Tom_Tilladt | Nul_Blank;

// An empty input position in the cells, and the character shown for it.
inline constexpr char Tom_Celle = '\0';
inline constexpr char Tomt_Felttegn = static_cast<char>(250);

enum class Feltart { Tekst, Byte, Heltal, Langtal, Reeltal };

// A picture has one character per screen position. '#', '@', '*' and '!'
// are input positions; every other character is shown as it stands and the
// cursor passes over it. In a Real48 picture the first full stop is the
// decimal point.
struct Billede {
    std::string tegn;
    std::vector<int> input;  // screen offset of each input position
    int heltalsceller = -1;  // input positions before the decimal point; -1 without one
    bool decimaltal = false;  // the picture of a Real48: a typed comma is its decimal point

    int antal() const { return static_cast<int>(input.size()); }
    char billedtegn(int celle) const { return tegn[static_cast<std::size_t>(input[static_cast<std::size_t>(celle)])]; }
};

Billede Laes_Billede(std::string_view billede, Feltart art);

// The allowed and refused characters of a field. A set that is empty or
// holds only the character with code 0 restricts nothing.
struct Feltregler {
    int flag = Standardregler;
    std::string tilladte;
    std::string afviste;

    bool tillader(char tegn) const;
};

// The cells of a field, one per input position (Tom_Celle where nothing
// stands), and the cursor: an input position, or antal() just behind the last.
// A field just entered is `frisk`: the first character typed replaces what
// it holds, so a value is typed anew without mixing with the old one (the
// editing keys end that and edit in place).
struct Feltindhold {
    std::string celler;
    int markoer = 0;
    bool frisk = false;
};

// Whether the picture character takes the typed character; '!' turns it
// to upper case in place.
bool Billedtegn_Tager(char billedtegn, char& tegn);

// A typed character at the cursor. In insert mode the characters from the
// cursor up to the next empty cell move one to the right; a full field takes
// nothing. In a Real48 picture a comma is taken as a full stop, and a full
// stop typed before the decimal point moves the whole part to the right of
// its cells and the cursor behind the decimal point. Returns false when the
// character is refused.
bool Indtast_Tegn(Feltindhold& felt, const Billede& billede, const Feltregler& regler, char tegn,
                  bool indsaet);

void Markoer_Venstre(Feltindhold& felt);
void Markoer_Hoejre(Feltindhold& felt);
void Markoer_Hjem(Feltindhold& felt);
void Markoer_Slut(Feltindhold& felt);  // behind the last character typed
// Backspace and Del; both close the gap. False when there is nothing to delete.
bool Slet_Foran_Markoer(Feltindhold& felt);
bool Slet_Ved_Markoer(Feltindhold& felt);

// The field as shown: literal characters and cells, empty cells as code 250.
std::string Feltbillede(const Feltindhold& felt, const Billede& billede);
// The screen column of the cursor, counted from the field's first column.
int Markoer_Kolonne(const Billede& billede, int markoer);

// The value of a bound variable: text (code page 865), an integer of any of
// the integer kinds, or a Real48 as a double.
using Feltvaerdi = std::variant<std::string, std::int64_t, double>;

// A numeric field's range; min = max (0..0) means none.
struct Talinterval {
    double min = 0;
    double max = 0;
};

std::string Celler_Fra_Vaerdi(const Feltvaerdi& vaerdi, const Billede& billede, Feltart art, int flag);

enum class Udfald { Gemmes, Tom_Afvist, Ikke_Et_Tal, Udenfor_Interval };
struct Omsaetning {
    Udfald udfald;
    Feltvaerdi vaerdi{};
};

// The cells as a value of the field's kind. An empty field is "" or 0 when
// the rules accept it (Tom_Tilladt, or Nul_Blank for numbers).
Omsaetning Vaerdi_Fra_Celler(std::string_view celler, const Billede& billede, Feltart art, int flag,
                             Talinterval interval = {});
