/*
 * Turns an open file into a stream of players, one line at a time, for each of the four kinds of
 * list. Laes_Ratingliste takes lines from Linjer, lets Find_Layout choose the kind and its columns
 * from the first line that isn't blank, and sends the lines after it through Laes_Linje to the
 * reader for that kind. A reader answers with a player, a reason or nothing: players go straight
 * to the caller, while reasons are counted in Optaelling or, on an unfinished last line, refuse
 * the file. Lines are views into Linjer's buffer, so what must outlive one is copied out.
 */
#include "group/ratingliste_laesning.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <variant>

#include "group/foedselsdato.h"
#include "group/ratingliste_fold.h"
#include "group/tekst.h"

namespace {

// ---------------------------------------------------------------------------
// The lines of the file, read in large blocks: the full FIDE list is some
// hundred megabytes.

class Linjer {
public:
    explicit Linjer(std::FILE* fil) : fil_(fil) {}

    // The next line without its line end (LF or CR LF); false at the end.
    bool Naeste(std::string_view& linje)
    {
        // After a refill the search starts over from pos_, so a line split between two blocks is
        // found whole; a line longer than a block just makes the buffer grow.
        for (;;) {
            const std::size_t slut = data_.find('\n', pos_);
            if (slut != std::string::npos) return Giv(linje, slut, slut + 1, true);
            if (!Fyld()) break;
        }
        // Nothing left after the last line end means the end of the file, so a file ending in LF
        // gives no extra empty line.
        if (pos_ >= data_.size()) return false;
        return Giv(linje, data_.size(), data_.size(), false);
    }

    long Nummer() const { return nummer_; }
    // The last line given had no line end: the file ends inside it.
    bool Uden_Linjeskift() const { return !linjeskift_; }

private:
    bool Giv(std::string_view& linje, std::size_t slut, std::size_t naeste, bool linjeskift)
    {
        // The view is taken on the buffer itself, as data_.substr would give a temporary copy. It
        // holds only until the next call of Naeste, which may move or overwrite the buffer.
        linje = std::string_view(data_).substr(pos_, slut - pos_);
        if (!linje.empty() && linje.back() == '\r') linje.remove_suffix(1);
        pos_ = naeste;
        ++nummer_;
        linjeskift_ = linjeskift;
        return true;
    }

    bool Fyld()
    {
        data_.erase(0, pos_);
        pos_ = 0;
        const std::size_t foer = data_.size();
        data_.resize(foer + Blok);
        const std::size_t laest = std::fread(data_.data() + foer, 1, Blok, fil_);
        data_.resize(foer + laest);
        // A short read still counts as progress; only zero bytes stop the reading. fread gives
        // that for an error as well as for the end, so Laes_Ratingliste has to ask ferror
        // afterwards.
        return laest > 0;
    }

    static constexpr std::size_t Blok = 1 << 20;
    std::FILE* fil_;
    std::string data_;
    std::size_t pos_ = 0;
    long nummer_ = 0;
    bool linjeskift_ = true;
};

// ---------------------------------------------------------------------------
// Texts.

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// The 32 characters Windows-1252 puts at 0x80-0x9F (0: none).
constexpr std::array<char32_t, 32> Windows_1252{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// A code point the rest of the program can hold (the Basic Multilingual
// Plane; not the replacement character), else '?'.
void Tilfoej(std::string& ud, char32_t kode)
{
    tegnsaet::Tilfoej_Utf8(ud, kode > 0xFFFF || kode == 0xFFFD ? U'?' : kode);
}

// UTF-8 as it stands; anything else read as Windows-1252 (Latin-1 with the
// printable characters at 0x80-0x9F).
std::string Som_Utf8(std::string_view tekst)
{
    // Validity is judged for the whole text, so one stray byte makes all of it read as
    // Windows-1252. The callers pass a single line at a time, so lines in either encoding can
    // stand in the same file.
    if (tegnsaet::Gyldig_Utf8(tekst)) return std::string(tekst);
    std::string ud;
    for (const char c : tekst) {
        // A plain char may be signed, which would make bytes from 0x80 up negative. From 0xA0 up
        // the byte is its own code point: 0xE6 is æ.
        const auto b = static_cast<unsigned char>(c);
        const char32_t kode = b >= 0x80 && b < 0xA0 ? Windows_1252[b - 0x80] : b;
        Tilfoej(ud, kode ? kode : U'?');
    }
    return ud;
}

bool Er_Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmet(std::string_view t)
{
    while (!t.empty() && Er_Blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && Er_Blank(t.back())) t.remove_suffix(1);
    return t;
}

// Control characters (C0, DEL, C1) out, runs of blanks as one.
std::string Renset(std::string_view utf8)
{
    std::string ud;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t kode = tegnsaet::Laes_Utf8(utf8, pos);
        if (kode < 0x20 || (kode >= 0x7F && kode < 0xA0)) continue;
        // Dropping a blank while the output is empty or ends in one trims the front and joins runs
        // in one pass; at most one blank remains at the end for the last step.
        if (kode == ' ' && (ud.empty() || ud.back() == ' ')) continue;
        Tilfoej(ud, kode);
    }
    if (!ud.empty() && ud.back() == ' ') ud.pop_back();
    return ud;
}

// A number of digits only; nothing for another character or an empty text.
std::optional<std::int64_t> Tal(std::string_view t)
{
    std::int64_t v = 0;
    // The limit is 18 digits because 999999999999999999 still fits in 64 bits, so the conversion
    // can't overflow.
    if (t.empty() || t.size() > 18) return std::nullopt;
    // from_chars stops at the first character it can't use without reporting an error, so the end
    // is compared too: "12a" gives 12 but stops short and is refused.
    const auto [slut, fejl] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (fejl != std::errc{} || slut != t.data() + t.size() || v < 0) return std::nullopt;
    return v;
}

// A field of a number: empty or 0 is none (0); false when it is no number.
bool Laes_Tal(std::string_view felt, std::int64_t& tal)
{
    felt = Trimmet(felt);
    if (felt.empty()) return tal = 0, true;
    const auto v = Tal(felt);
    if (!v) return false;
    tal = *v;
    return true;
}

// The cap at 99999 keeps the conversion to int exact; a larger number counts as unreadable and
// leaves tal as it was.
bool Laes_Tal(std::string_view felt, int& tal)
{
    std::int64_t v = 0;
    if (!Laes_Tal(felt, v) || v > 99999) return false;
    tal = static_cast<int>(v);
    return true;
}

// A year of birth only when it can be one: 1000 < year < this year.
int Foedselsaar(std::int64_t aar, int dette_aar) { return aar > 1000 && aar < dette_aar ? static_cast<int>(aar) : 0; }

// ---------------------------------------------------------------------------
// The skipped lines, by reason.

class Optaelling {
public:
    // Reasons keep the order in which they first appeared. Only the first three line numbers of
    // each are stored, so a list with thousands of bad lines still gives a short summary.
    void Spring_Over(std::string_view aarsag, long linje)
    {
        auto it = std::find_if(liste_.begin(), liste_.end(), [&](const Overspringelse& o) { return o.aarsag == aarsag; });
        if (it == liste_.end()) it = liste_.insert(liste_.end(), Overspringelse{std::string(aarsag), 0, {}});
        ++it->antal;
        if (it->linjer.size() < 3) it->linjer.push_back(linje);
    }
    std::vector<Overspringelse> liste_;
};

// What reading a line gave: a player, a reason to skip it, or nothing (a
// line that holds no player, such as a blank one).
struct Linjeudfald {
    std::optional<Listespiller> spiller;
    // A view that owns nothing: it must point at text that lives as long as the program, like the
    // literals given to Spring.
    std::string_view aarsag;
};

Linjeudfald Spring(std::string_view aarsag) { return {std::nullopt, aarsag}; }

constexpr std::string_view Intet_Navn = "intet navn";
constexpr std::string_view Ulaeselig_Rating = "ulæselig rating";
constexpr std::string_view Ulaeseligt_Fide_Nummer = "ulæseligt FIDE-nummer";
constexpr std::string_view Ulaeseligt_Nummer = "ulæseligt medlemsnummer";
constexpr std::string_view Ulaeselig_Foedselsdato = "ulæselig fødselsdato";
constexpr std::string_view For_Kort = "for kort linje";

// ---------------------------------------------------------------------------
// FIDE's TXT lists: fixed columns, taken from the header.

struct Fidekolonner {
    // Character positions from 0, those named _slut just past their column. foed is where Fed, the
    // federation, begins, while foedt is the B-day column; bredde is the length of the whole
    // header.
    std::size_t navn, foed, foed_slut, otit_slut, rating, rating_slut, foedt, flag, bredde;
};

// Finds navn only as a whole word, with a blank or the edge of the text on both sides: "Tit" is
// not found inside "OTit".
std::optional<std::size_t> Kolonne(std::string_view hoved, std::string_view navn, std::size_t fra = 0)
{
    for (std::size_t p = hoved.find(navn, fra); p != std::string_view::npos; p = hoved.find(navn, p + 1)) {
        const bool start = p == 0 || hoved[p - 1] == ' ';
        const bool slut = p + navn.size() == hoved.size() || hoved[p + navn.size()] == ' ';
        if (start && slut) return p;
    }
    return std::nullopt;
}

std::size_t Naeste_Kolonne(std::string_view hoved, std::size_t fra)
{
    std::size_t p = hoved.find(' ', fra);
    if (p == std::string_view::npos) return hoved.size();
    p = hoved.find_first_not_of(' ', p);
    return p == std::string_view::npos ? hoved.size() : p;
}

std::optional<Fidekolonner> Fides_Kolonner(std::string_view hoved)
{
    const auto navn = Kolonne(hoved, "Name"), fed = Kolonne(hoved, "Fed"), otit = Kolonne(hoved, "OTit");
    const auto foedt = Kolonne(hoved, "B-day"), flag = Kolonne(hoved, "Flag");
    if (!navn || !fed || !otit || !foedt || !flag) return std::nullopt;
    const std::size_t efter_otit = Naeste_Kolonne(hoved, *otit);
    const auto foa = Kolonne(hoved, "FOA");
    // the standard rating: SRtng in the combined list, the month (OCT26)
    // after the titles in a single list
    std::size_t rating = Kolonne(hoved, "SRtng").value_or(foa ? Naeste_Kolonne(hoved, *foa) : efter_otit);
    if (rating >= hoved.size()) return std::nullopt;
    return Fidekolonner{*navn, *fed, Naeste_Kolonne(hoved, *fed), efter_otit, rating, Naeste_Kolonne(hoved, rating),
                        *foedt, *flag, hoved.size()};
}

// A line's characters: UTF-8 when it is valid, else Latin-1, so a copy
// with æ ø å still lines up by characters.
std::u32string Tegn(std::string_view linje)
{
    std::u32string ud;
    ud.reserve(linje.size());
    // The columns count characters, not bytes, so UTF-8 has to be decoded first: æ is two bytes
    // but takes one place.
    if (tegnsaet::Gyldig_Utf8(linje)) {
        for (std::size_t pos = 0; pos < linje.size();) ud += tegnsaet::Laes_Utf8(linje, pos);
    } else {
        for (const char c : linje) ud += static_cast<unsigned char>(c);
    }
    return ud;
}

std::string Felt(const std::u32string& tegn, std::size_t fra, std::size_t til)
{
    std::string ud;
    for (std::size_t i = fra; i < std::min(til, tegn.size()); ++i) Tilfoej(ud, tegn[i]);
    return std::string(Trimmet(ud));
}

Linjeudfald Laes_Fidelinje(std::string_view linje, const Fidekolonner& k, int dette_aar)
{
    if (Trimmet(linje).empty()) return {};
    const std::u32string tegn = Tegn(linje);
    // Without this test the fields beyond the end would come out empty, and Laes_Tal would take
    // them for "none" instead of a fault.
    if (tegn.size() <= k.foedt) return Spring(For_Kort);
    // a long title field pushes what follows it to the right
    const std::size_t skift = tegn.size() > k.bredde ? tegn.size() - k.bredde : 0;
    // With a header of 100 characters and a line of 103, skift is 3: columns from the end of OTit
    // on are read 3 places further right, while those before it stay put.
    const auto efter = [&](std::size_t kolonne) { return kolonne >= k.otit_slut ? kolonne + skift : kolonne; };
    Listespiller s;
    s.navn = Fornavn_Foerst(Renset(Felt(tegn, k.navn, k.foed)));
    if (s.navn.empty()) return Spring(Intet_Navn);
    // A player in a FIDE list must have a number, so the 0 that Laes_Tal gives for an empty field
    // is refused as well; the CSV reader lets it through.
    if (!Laes_Tal(Felt(tegn, 0, k.navn), s.fide_id) || s.fide_id == 0) return Spring(Ulaeseligt_Fide_Nummer);
    if (!Laes_Tal(Felt(tegn, efter(k.rating), efter(k.rating_slut)), s.rating)) return Spring(Ulaeselig_Rating);
    std::int64_t aar = 0;
    if (!Laes_Tal(Felt(tegn, efter(k.foedt), efter(k.flag)), aar)) return Spring(Ulaeselig_Foedselsdato);
    // A number that can't be a birth year becomes 0 and the player is kept; only a field that is
    // no number skips the line.
    s.aar = Foedselsaar(aar, dette_aar);
    s.klub = Felt(tegn, k.foed, k.foed_slut);
    s.inaktiv = Felt(tegn, efter(k.flag), tegn.size()).find('i') != std::string::npos;
    return {std::move(s), {}};
}

// ---------------------------------------------------------------------------
// FIDE's XML list: one <player> per line.

std::string Uden_Entiteter(std::string_view t)
{
    static constexpr std::pair<std::string_view, char> Entiteter[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string ud;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '&') {
            ud += t[i];
            continue;
        }
        const std::size_t slut = t.find(';', i);
        if (slut == std::string_view::npos) return ud + std::string(t.substr(i));
        const std::string_view entitet = t.substr(i, slut - i + 1);
        auto kendt = std::find_if(std::begin(Entiteter), std::end(Entiteter), [&](auto& e) { return e.first == entitet; });
        if (kendt != std::end(Entiteter)) {
            ud += kendt->second;
        } else if (entitet.size() > 3 && entitet[1] == '#') {
            // In &#xE6; the digits are E6 and in &#230; they are 230; both give æ. Digits that
            // can't be read leave kode at 0, which comes out as a question mark.
            const bool hex = entitet[2] == 'x';
            std::uint32_t kode = 0;
            const std::string_view cifre = entitet.substr(hex ? 3 : 2, entitet.size() - (hex ? 4 : 3));
            std::from_chars(cifre.data(), cifre.data() + cifre.size(), kode, hex ? 16 : 10);
            Tilfoej(ud, kode ? kode : U'?');
        } else {
            ud += entitet;
        }
        // Goes on after the semicolon, so decoded text is not decoded again: &amp;lt; gives &lt;
        // and not a bare <.
        i = slut;
    }
    return ud;
}

// The text of <navn>…</navn> in the line; nothing when it is not there.
std::optional<std::string> Element(std::string_view linje, std::string_view navn)
{
    const std::string start = "<" + std::string(navn) + ">", slut = "</" + std::string(navn) + ">";
    const std::size_t a = linje.find(start);
    if (a == std::string_view::npos) {
        // An empty element is not the same as a missing one: Laes_Xmllinje reports an empty name
        // as Intet_Navn, but a line with no name element as Ulaeselig_Linje.
        if (linje.find("<" + std::string(navn) + "/>") != std::string_view::npos) return std::string();
        return std::nullopt;
    }
    const std::size_t b = linje.find(slut, a + start.size());
    if (b == std::string_view::npos) return std::nullopt;
    return Uden_Entiteter(linje.substr(a + start.size(), b - a - start.size()));
}

constexpr std::string_view Ulaeselig_Linje = "ulæselig linje";

Linjeudfald Laes_Xmllinje(std::string_view linje, int dette_aar)
{
    const std::string_view t = Trimmet(linje);
    if (t.empty() || t.starts_with("<?xml") || t.starts_with("<playerslist") || t == "</playerslist>") return {};
    if (!t.starts_with("<player>") || !t.ends_with("</player>")) return Spring(Ulaeselig_Linje);
    const std::string utf8 = Som_Utf8(t);
    const auto navn = Element(utf8, "name"), id = Element(utf8, "fideid");
    if (!navn || !id) return Spring(Ulaeselig_Linje);
    Listespiller s;
    s.navn = Fornavn_Foerst(Renset(*navn));
    if (s.navn.empty()) return Spring(Intet_Navn);
    if (!Laes_Tal(*id, s.fide_id) || s.fide_id == 0) return Spring(Ulaeseligt_Fide_Nummer);
    // A missing element is read as an empty one, so rating, birthday, country and flag may be left
    // out; name and fideid may not.
    if (!Laes_Tal(Element(utf8, "rating").value_or(""), s.rating)) return Spring(Ulaeselig_Rating);
    std::int64_t aar = 0;
    if (!Laes_Tal(Element(utf8, "birthday").value_or(""), aar)) return Spring(Ulaeselig_Foedselsdato);
    s.aar = Foedselsaar(aar, dette_aar);
    s.klub = Element(utf8, "country").value_or("");
    s.inaktiv = Element(utf8, "flag").value_or("").find('i') != std::string::npos;
    return {std::move(s), {}};
}

// ---------------------------------------------------------------------------
// A federation's CSV list: columns by their header names.

enum class Csvfelt { Navn, Fornavn, Efternavn, Foedselsdato, Foedselsaar, Rating, Fide_Id, Nr, Klub };

struct Overskrift {
    std::string_view navn;
    Csvfelt felt;
};

// Compared folded and without blanks, so "Fødselsdato", "foedsels-dato"
// and "FOEDSELSDATO" are one name.
constexpr Overskrift Overskrifter[] = {
    {"navn", Csvfelt::Navn}, {"name", Csvfelt::Navn}, {"spiller", Csvfelt::Navn}, {"full name", Csvfelt::Navn},
    {"spillernavn", Csvfelt::Navn},
    {"fornavn", Csvfelt::Fornavn}, {"first name", Csvfelt::Fornavn}, {"given name", Csvfelt::Fornavn},
    {"vorname", Csvfelt::Fornavn},
    {"efternavn", Csvfelt::Efternavn}, {"surname", Csvfelt::Efternavn}, {"last name", Csvfelt::Efternavn},
    {"nachname", Csvfelt::Efternavn},
    {"fødselsdato", Csvfelt::Foedselsdato}, {"født", Csvfelt::Foedselsdato}, {"birth date", Csvfelt::Foedselsdato},
    {"date of birth", Csvfelt::Foedselsdato}, {"geburtsdatum", Csvfelt::Foedselsdato},
    {"fødselsår", Csvfelt::Foedselsaar}, {"birth year", Csvfelt::Foedselsaar}, {"geburtsjahr", Csvfelt::Foedselsaar},
    {"rating", Csvfelt::Rating}, {"ratingtal", Csvfelt::Rating}, {"national rating", Csvfelt::Rating},
    {"dwz", Csvfelt::Rating}, {"revised standard", Csvfelt::Rating},
    {"fide-id", Csvfelt::Fide_Id}, {"fide nr", Csvfelt::Fide_Id}, {"fide no", Csvfelt::Fide_Id},
    {"fide-nummer", Csvfelt::Fide_Id},
    {"id", Csvfelt::Nr}, {"nr", Csvfelt::Nr}, {"medlemsnummer", Csvfelt::Nr}, {"medlemsnr", Csvfelt::Nr},
    {"member no", Csvfelt::Nr}, {"mitgliedsnummer", Csvfelt::Nr},
    {"klub", Csvfelt::Klub}, {"club", Csvfelt::Klub}, {"club name", Csvfelt::Klub}, {"verein", Csvfelt::Klub},
};

// Applied to the headings in the table as well as to the file's, so the table can keep ordinary
// spelling: "fide-id" and "FIDE ID" both become "fideid".
std::string Overskriftsnoegle(std::string_view utf8)
{
    std::string noegle = Foldet(utf8);
    std::erase(noegle, ' ');
    return noegle;
}

std::optional<Csvfelt> Kend_Overskrift(std::string_view utf8)
{
    const std::string noegle = Overskriftsnoegle(utf8);
    for (const Overskrift& o : Overskrifter)
        if (Overskriftsnoegle(o.navn) == noegle) return o.felt;
    return std::nullopt;
}

// The fields of a line; nothing when a quote is left open.
std::optional<std::vector<std::string>> Csvfelter(std::string_view linje, char skilletegn)
{
    std::vector<std::string> felter(1);
    bool citat = false;
    for (std::size_t i = 0; i < linje.size(); ++i) {
        const char c = linje[i];
        // Inside quotes the separator is plain text, a doubled quote stands for one, and a single
        // quote ends the quoted part: "Bo ""B"" Hansen" gives Bo "B" Hansen.
        if (citat) {
            if (c != '"') felter.back() += c;
            else if (i + 1 < linje.size() && linje[i + 1] == '"') felter.back() += '"', ++i;
            else citat = false;
        } else if (c == '"' && Trimmet(felter.back()).empty()) {
            // A quote opens only where the field holds nothing but blanks so far, and those are
            // thrown away; later in the field it is an ordinary character.
            felter.back().clear();
            citat = true;
        } else if (c == skilletegn) {
            felter.emplace_back();
        } else {
            felter.back() += c;
        }
    }
    // Each line is taken alone, so a quoted field can't continue on the next one; a quote still
    // open makes the line unreadable.
    if (citat) return std::nullopt;
    return felter;
}

// The separator: the commonest of ; , and tab in the header, outside quotes.
char Skilletegn(std::string_view hoved)
{
    std::map<char, int> antal{{';', 0}, {',', 0}, {'\t', 0}};
    bool citat = false;
    for (const char c : hoved) {
        if (c == '"') citat = !citat;
        else if (!citat && antal.contains(c)) ++antal[c];
    }
    // A count must be higher to win, so the semicolon stands on a tie and when there is no
    // separator at all: "navn,rating;klub" has one of each and gives the semicolon.
    char bedst = ';';
    for (const auto& [tegn, n] : antal)
        if (n > antal[bedst]) bedst = tegn;
    return bedst;
}

struct Csvlayout {
    char skilletegn;
    std::map<Csvfelt, std::size_t> kolonner;
    bool Har(Csvfelt f) const { return kolonner.contains(f); }
};

// A date: DD.MM.YYYY (or with - or /), YYYY-MM-DD, DDMMYY, or four digits
// for the year only. False when it is none of them, or no real date.
bool Laes_Dato(std::string_view t, Listespiller& s, int dette_aar)
{
    t = Trimmet(t);
    if (t.empty() || t == "0") return true;
    int d = 0, m = 0, y = 0;
    // Stricter than the column for the birth year alone: an impossible year here makes the date
    // unreadable instead of being dropped.
    if (t.size() == 4 && Tal(t)) {
        s.aar = Foedselsaar(*Tal(t), dette_aar);
        return s.aar != 0;
    }
    if (t.size() == 6 && Tal(t)) {
        // 311205 gives 31, 12 and 5. The leading zero lost in the number does no harm: 010190
        // becomes 10190 and gives 1, 1 and 90.
        const int v = static_cast<int>(*Tal(t));
        d = v / 10000, m = v / 100 % 100, y = v % 100;
        // A two-digit year below the last two digits of dette_aar belongs to the 2000s: with
        // dette_aar 2026, 25 becomes 2025 and 26 becomes 1926.
        y += y < dette_aar % 100 ? 2000 : 1900;
    } else {
        std::vector<std::string_view> dele;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= t.size(); ++i)
            if (i == t.size() || t[i] == '.' || t[i] == '-' || t[i] == '/') dele.push_back(t.substr(start, i - start)), start = i + 1;
        if (dele.size() != 3 || !Tal(dele[0]) || !Tal(dele[1]) || !Tal(dele[2])) return false;
        // Four digits in the first part mean that the year comes first; otherwise the day does, so
        // 03/04/1990 is 3 April.
        const bool aar_foerst = dele[0].size() == 4;
        if (dele[aar_foerst ? 0 : 2].size() != 4) return false;
        y = static_cast<int>(*Tal(dele[aar_foerst ? 0 : 2]));
        m = static_cast<int>(*Tal(dele[1]));
        d = static_cast<int>(*Tal(dele[aar_foerst ? 2 : 0]));
    }
    // The extra year lets a full date fall in dette_aar itself, which Foedselsaar would otherwise
    // shut out. Day, month and year reach s only together, after this test.
    if (!Gyldig_Dato(Dato{d, m, y}) || Foedselsaar(y, dette_aar + 1) == 0) return false;
    s.dag = d, s.maaned = m, s.aar = y;
    return true;
}

Linjeudfald Laes_Csvlinje(std::string_view linje, const Csvlayout& l, int dette_aar)
{
    if (Trimmet(linje).empty()) return {};
    const auto felter = Csvfelter(Som_Utf8(linje), l.skilletegn);
    if (!felter) return Spring("uafsluttet anførselstegn");
    const auto felt = [&](Csvfelt f) -> std::string {
        const auto k = l.kolonner.find(f);
        // A column the header lacks and a line too short to reach it both give an empty text,
        // which the number and date readers take for "none".
        return k != l.kolonner.end() && k->second < felter->size() ? Renset((*felter)[k->second]) : std::string();
    };
    Listespiller s;
    if (l.Har(Csvfelt::Navn)) {
        s.navn = Fornavn_Foerst(felt(Csvfelt::Navn));
    } else {
        s.navn = Renset(felt(Csvfelt::Fornavn) + " " + felt(Csvfelt::Efternavn));
    }
    if (s.navn.empty()) return Spring(Intet_Navn);
    if (!Laes_Tal(felt(Csvfelt::Rating), s.rating)) return Spring(Ulaeselig_Rating);
    if (!Laes_Tal(felt(Csvfelt::Fide_Id), s.fide_id)) return Spring(Ulaeseligt_Fide_Nummer);
    if (!Laes_Tal(felt(Csvfelt::Nr), s.nr)) return Spring(Ulaeseligt_Nummer);
    if (!Laes_Dato(felt(Csvfelt::Foedselsdato), s, dette_aar)) return Spring(Ulaeselig_Foedselsdato);
    // The column for the birth year is consulted only when the date gave no year, so a full date
    // takes precedence over it.
    if (s.aar == 0) {
        std::int64_t aar = 0;
        if (!Laes_Tal(felt(Csvfelt::Foedselsaar), aar)) return Spring(Ulaeselig_Foedselsdato);
        s.aar = Foedselsaar(aar, dette_aar);
    }
    s.klub = felt(Csvfelt::Klub);
    return {std::move(s), {}};
}

// ---------------------------------------------------------------------------
// Telling the kinds apart, by the first line.

bool Binaer(std::string_view linje)
{
    // The cast matters: with a signed char, the bytes of æ ø å would be negative and count as
    // control characters.
    return std::any_of(linje.begin(), linje.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && b != '\t') || b == 0x7F;
    });
}

struct Layout {
    Listeart art = Listeart::Forbund_Csv;
    Fidekolonner fide{};
    Csvlayout csv{};
};

// The layout the header names, or the reason none is known.
std::variant<Layout, std::string> Find_Layout(std::string_view hoved)
{
    Layout l;
    const std::string_view t = Trimmet(hoved);
    if (t.starts_with("<?xml") || t.starts_with("<playerslist")) {
        l.art = Listeart::Fide_Xml;
        return l;
    }
    if (t.starts_with("ID Number")) {
        // The untrimmed header is measured, not t: the positions must match the player lines,
        // which are not trimmed before they are cut into columns either.
        const auto k = Fides_Kolonner(hoved);
        if (!k) return std::string("FIDE-listens overskrift mangler en kolonne (Name, Fed, OTit, B-day, Flag)");
        l.art = Kolonne(hoved, "SRtng") ? Listeart::Fide_Txt : Listeart::Fide_Standard_Txt;
        l.fide = *k;
        return l;
    }
    l.csv.skilletegn = Skilletegn(hoved);
    const auto felter = Csvfelter(Som_Utf8(hoved), l.csv.skilletegn);
    if (!felter) return std::string("ukendt format (uafsluttet anførselstegn i overskriften)");
    // try_emplace keeps the first column of each meaning: with both "id" and "nr" in the header,
    // the leftmost gives the number. Unknown headings are passed over.
    for (std::size_t i = 0; i < felter->size(); ++i)
        if (const auto f = Kend_Overskrift((*felter)[i])) l.csv.kolonner.try_emplace(*f, i);
    if (l.csv.kolonner.empty())
        return std::string("ukendt format (hverken FIDE-liste eller en CSV-overskrift med kendte kolonnenavne)");
    if (!l.csv.Har(Csvfelt::Navn) && !l.csv.Har(Csvfelt::Fornavn) && !l.csv.Har(Csvfelt::Efternavn))
        return std::string("overskriften har ingen kolonne med navn (navn, name, fornavn/efternavn)");
    return l;
}

Linjeudfald Laes_Linje(std::string_view linje, const Layout& l, int dette_aar)
{
    switch (l.art) {
    case Listeart::Fide_Txt:
    case Listeart::Fide_Standard_Txt: return Laes_Fidelinje(linje, l.fide, dette_aar);
    case Listeart::Fide_Xml: return Laes_Xmllinje(linje, dette_aar);
    case Listeart::Forbund_Csv: break;
    }
    return Laes_Csvlinje(linje, l.csv, dette_aar);
}

// Works on its own copy of the result so far, so a refusal after the header still tells the kind
// of list and how many players were handed on.
Listelaesning Afvist(Listelaesning l, std::string aarsag, long linje)
{
    l.afvisning = std::move(aarsag);
    l.afvist_linje = linje;
    return l;
}

}  // namespace

std::string_view Listeartnavn(Listeart art)
{
    switch (art) {
    case Listeart::Forbund_Csv: return "forbundsliste (CSV)";
    case Listeart::Fide_Txt: return "FIDE-liste (TXT)";
    case Listeart::Fide_Standard_Txt: return "FIDE-standardliste (TXT)";
    case Listeart::Fide_Xml: return "FIDE-liste (XML)";
    }
    return {};
}

std::string Fornavn_Foerst(std::string_view navn)
{
    // stray commas at the ends (",alfaifi,Wael ali qasim") and doubled
    // ones ("Amar,, Kahtan") carry nothing
    const auto uden_kommaer = [](std::string_view t) {
        while (!t.empty() && (t.front() == ',' || Er_Blank(t.front()))) t.remove_prefix(1);
        while (!t.empty() && (t.back() == ',' || Er_Blank(t.back()))) t.remove_suffix(1);
        return t;
    };
    navn = uden_kommaer(navn);
    // Only the first comma divides the name: "Amar,, Kahtan" splits into "Amar" and ", Kahtan",
    // and with the stray comma trimmed off the result is "Kahtan Amar".
    const std::size_t komma = navn.find(',');
    if (komma == std::string_view::npos) return std::string(navn);
    const std::string_view efternavn = uden_kommaer(navn.substr(0, komma));
    const std::string_view fornavn = uden_kommaer(navn.substr(komma + 1));
    if (fornavn.empty()) return std::string(efternavn);
    return std::string(fornavn) + " " + std::string(efternavn);
}

Listelaesning Laes_Ratingliste(std::FILE* fil, int dette_aar, const std::function<void(Listespiller&&)>& modtag)
{
    Listelaesning udfald;
    Linjer linjer(fil);
    std::string_view linje;
    bool hoved_fundet = false;
    while (!hoved_fundet && linjer.Naeste(linje)) {
        // The mark must go before the header is examined, or the tests in Find_Layout for how a
        // FIDE list begins would fail.
        if (linjer.Nummer() == 1 && linje.starts_with(Bom)) linje.remove_prefix(Bom.size());
        if (Binaer(linje)) return Afvist(udfald, "binær fil, ikke en ratingliste", linjer.Nummer());
        hoved_fundet = !Trimmet(linje).empty();
    }
    if (!hoved_fundet) return Afvist(udfald, "filen er tom", std::max(1L, linjer.Nummer()));
    auto layout = Find_Layout(linje);
    if (auto* fejl = std::get_if<std::string>(&layout)) return Afvist(udfald, *fejl, linjer.Nummer());
    const Layout& l = std::get<Layout>(layout);
    udfald.art = l.art;
    Optaelling sprunget;
    bool xml_slut = l.art == Listeart::Fide_Xml && Trimmet(linje).ends_with("</playerslist>");
    while (linjer.Naeste(linje)) {
        // Stricter tests apply to the header; from here on only a NUL byte marks the file as
        // binary.
        if (linje.find('\0') != std::string_view::npos)
            return Afvist(udfald, "binær fil, ikke en ratingliste", linjer.Nummer());
        Linjeudfald u = Laes_Linje(linje, l, dette_aar);
        // A fault in a last line without a line end is taken as a file cut short, not as one bad
        // line to skip. A last line that reads well is accepted, since a whole file may also lack
        // the final line end.
        if (!u.aarsag.empty() && linjer.Uden_Linjeskift())
            return Afvist(udfald, "filen slutter midt i en linje", linjer.Nummer());
        if (!u.aarsag.empty()) sprunget.Spring_Over(u.aarsag, linjer.Nummer());
        if (u.spiller) {
            modtag(std::move(*u.spiller));
            ++udfald.antal;
        }
        if (l.art == Listeart::Fide_Xml) xml_slut = Trimmet(linje) == "</playerslist>";
    }
    // A file cut exactly between two lines has no unfinished line to give it away, so an XML list
    // must also have shown its closing tag.
    if (l.art == Listeart::Fide_Xml && !xml_slut)
        return Afvist(udfald, "filen slutter før </playerslist>", linjer.Nummer());
    // Naeste ends the same way on a read error as at the end of the file; this tells them apart.
    if (std::ferror(fil)) return Afvist(udfald, "filen kan ikke læses til ende", linjer.Nummer());
    if (udfald.antal == 0) return Afvist(udfald, "ingen spillere i filen", linjer.Nummer());
    // Filled in only here, so a refused list carries no skipped lines.
    udfald.sprunget = std::move(sprunget.liste_);
    return udfald;
}
