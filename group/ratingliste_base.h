// The imported rating list: one SQLite database, replaced whole by each
// import, and the look-up of players in it by a few letters of the name or
// by a number.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "group/ratingliste_laesning.h"

// RATING_LISTE when it is set; otherwise ratingliste.db in
// $XDG_DATA_HOME/ratingberegning (~/.local/share when that is unset or not
// an absolute path). Empty when no home folder is known.
std::string Ratinglistens_Sti();

// Why the list cannot be used.
enum class Listefejl { Ingen, Mangler, Optaget, Beskadiget, Gammelt_Format, Ingen_Sti };

// A Danish text (UTF-8) for each; the screens show it on the message line.
std::string_view Listefejltekst(Listefejl fejl);

struct Listeoplysninger {
    std::string fil;        // the file it was imported from, as named then
    std::string art;        // Listeartnavn
    std::string tidspunkt;  // "2027-01-02 13:45"
    long antal = 0;
};

struct Soegesvar {
    long antal = 0;                     // every player that matches
    std::vector<Listespiller> spillere; // the first of them, strongest first
    bool for_kort = false;              // nothing looked up: no word of two letters or a number
    Listefejl fejl = Listefejl::Ingen;  // the list failed while it was read: nothing is shown
};

struct Soegeord;
struct Ordfund;

class Ratingliste {
public:
    // The list at `sti`, opened for reading.
    static std::variant<std::unique_ptr<Ratingliste>, Listefejl> Aabn(const std::string& sti);
    ~Ratingliste();
    Ratingliste(const Ratingliste&) = delete;
    Ratingliste& operator=(const Ratingliste&) = delete;

    Listeoplysninger Oplysninger();

    // The players whose name has, for each word of `tekst`, a word that
    // begins with it (folded, any order); a word of digits is an ID or a
    // FIDE ID instead. Strongest first (rating, the unrated last), then by
    // name. At most `hoejst` are returned; `antal` counts them all.
    Soegesvar Soeg(std::string_view tekst, std::size_t hoejst);

    std::optional<Listespiller> Med_Fide_Id(std::int64_t id);
    std::optional<Listespiller> Med_Nr(std::int64_t nr);
    // The players whose folded name is exactly that of `navn`.
    std::vector<Listespiller> Med_Navn(std::string_view navn);

    // How a player of a tournament file is found: by his FIDE ID, else by
    // the ID as the federation's number, else by the exact folded name with
    // the birth year, when that gives one player only.
    enum class Fundet { Ikke, Fide_Id, Nr, Navn };
    struct Match {
        Fundet fundet = Fundet::Ikke;
        Listespiller spiller;
    };
    Match Find(std::int64_t id, std::string_view navn, int foedselsaar);

    struct Indre;

private:
    explicit Ratingliste(std::unique_ptr<Indre> indre);
    Soegesvar Find_Matcher(std::string_view tekst, std::size_t hoejst);
    Soegesvar Filtrer(const Soegeord& o, const std::vector<std::uint32_t>& kandidater, std::size_t hoejst);
    std::vector<Ordfund> Ordenes_Fund(const Soegeord& o, bool& efterproeves);
    std::unique_ptr<Indre> indre_;
};

struct Import {
    Listelaesning laesning;
    std::string fejl;  // empty when the list was stored; else why not (UTF-8)
    long fejllinje = 0;
};

// Reads the list from `fil` and, when it can be used, replaces the list at
// `sti` with it at once (a new database renamed over the old), so a refused
// or interrupted import leaves the old list whole. `filnavn` and
// `tidspunkt` are stored for --ratingliste.
Import Importer_Ratingliste(std::FILE* fil, std::string_view filnavn, const std::string& sti, int dette_aar,
                            std::string_view tidspunkt);

// "29.02.1964", "1964" when the list gives the year only, or empty.
std::string Foedt_Tekst(const Listespiller& s);

// One player as the look-up shows him, 73 characters (UTF-8): name, birth
// date or year, rating, club or federation, ID (the federation's, else
// FIDE's), and "i" when inactive.
std::string Soegeraekke(const Listespiller& s);

// The sort order of the look-up: strongest first, the unrated last, then
// by folded name.
bool Staerkere(const Listespiller& a, const Listespiller& b);
