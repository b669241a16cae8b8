/*
 * Keeps the rating list in an SQLite database: one part looks players up, the other builds a new
 * database from a list file. Players are numbered by strength from 1, and this rank is both the
 * key of `spiller` and the member of every word set, so sorted ranks are already in display order.
 * A search turns typed words into rank sets, intersects them and reads only the players it needs.
 * An import sorts players and name words in memory, writes a temporary database beside the old one
 * and renames it into place last. Both sides must agree on the folding of names, the meaning of
 * `gange` and `Layoutversion`.
 */
#include "group/ratingliste_base.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <unordered_set>

#include "group/rangmaengde.h"
#include "group/ratingliste_fold.h"
#include "group/tekst.h"

namespace {

// The layout of the database; a database of another layout is imported again.
constexpr int Layoutversion = 2;

// A beginning that more name words than this begin with has its players
// stored as a set, so no look-up reads more words than this in the index.
// The set of `gange` 2, 3, ... holds the players with that many name words
// that begin so: "hans hansen" needs two of the words beginning "hans".
constexpr std::size_t Mange_Ord = 1000;

// The primary key of `ord` serves both the exact word and the range of words with one beginning.
// In `maengde`, `antal` is the number of ranks packed in `data`, so a total can be told without
// unpacking.
constexpr const char* Skema = R"(
CREATE TABLE oplysning(noegle TEXT PRIMARY KEY, vaerdi) WITHOUT ROWID;
CREATE TABLE spiller(rang INTEGER PRIMARY KEY, navn TEXT NOT NULL, dag INTEGER, maaned INTEGER, aar INTEGER,
                     rating INTEGER, klub TEXT, nr INTEGER, fide_id INTEGER, inaktiv INTEGER);
CREATE TABLE ord(ord TEXT, rang INTEGER, PRIMARY KEY(ord, rang)) WITHOUT ROWID;
CREATE TABLE maengde(prefiks TEXT, gange INTEGER, antal INTEGER, data BLOB, PRIMARY KEY(prefiks, gange));
)";

// Created after the rows are in. Players without a number are stored as NULL and take no room in
// these indexes.
constexpr const char* Indekser = R"(
CREATE INDEX spiller_nr ON spiller(nr) WHERE nr IS NOT NULL;
CREATE INDEX spiller_fide ON spiller(fide_id) WHERE fide_id IS NOT NULL;
)";

// ---------------------------------------------------------------------------
// SQLite with ownership.

struct Luk_Db {
    // `sqlite3_close_v2` accepts a handle that still has statements and frees it when the last of
    // them is finalized.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, Luk_Db>;

struct Afslut_Saetning {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Saetning = std::unique_ptr<sqlite3_stmt, Afslut_Saetning>;

Saetning Forbered(sqlite3* db, const char* sql)
{
    // Stays null when the SQL cannot be prepared, for example because a table is missing; the
    // caller has to test for it or meet the failure at the first step.
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return Saetning(s);
}

void Bind_Tekst(sqlite3_stmt* s, int i, std::string_view t)
{
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary such as the result of
    // `Efter_Prefiks` may be bound.
    sqlite3_bind_text(s, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

// 0 stands for none and is stored as NULL.
void Bind_Tal(sqlite3_stmt* s, int i, std::int64_t v)
{
    if (v) sqlite3_bind_int64(s, i, v);
    else sqlite3_bind_null(s, i);
}

std::string Tekstkolonne(sqlite3_stmt* s, int i)
{
    // The text is fetched before its length, since fetching may convert the value and change the
    // byte count. NULL becomes an empty string.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(s, i))) : std::string();
}

Listefejl Fejl_Af(int kode)
{
    // The low byte is the primary code: 517, an extended form of busy, is reduced to 5,
    // SQLITE_BUSY.
    switch (kode & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Listefejl::Optaget;
    case SQLITE_CANTOPEN: return Listefejl::Mangler;
    default: return Listefejl::Beskadiget;
    }
}

// ---------------------------------------------------------------------------
// The order of the list.

struct Rangnoegle {
    int rating;
    std::string foldet;
};

bool Foer(const Rangnoegle& a, const Rangnoegle& b)
{
    // An unrated player, stored as 0, is placed after every rated one; equal ratings are ordered
    // by folded name.
    const int ra = a.rating ? a.rating : -1, rb = b.rating ? b.rating : -1;
    if (ra != rb) return ra > rb;
    return a.foldet < b.foldet;
}

// The next text after every text that begins with `prefiks`.
std::string Efter_Prefiks(std::string prefiks)
{
    // Used as the open end of a range: "hans" gives "hant", so the range takes "hans" and "hansen"
    // but not "hant". The text must not be empty.
    prefiks.back() = static_cast<char>(static_cast<unsigned char>(prefiks.back()) + 1);
    return prefiks;
}

std::vector<std::uint32_t> Sorteret(std::vector<std::uint32_t> rang)
{
    std::sort(rang.begin(), rang.end());
    rang.erase(std::unique(rang.begin(), rang.end()), rang.end());
    return rang;
}

bool Kun_Cifre(std::string_view t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---------------------------------------------------------------------------

std::string Ratinglistens_Sti()
{
    // RATING_LISTE names the file itself, while the other two name a folder to build upon. A
    // relative XDG_DATA_HOME is passed over, and with no usable variable the path is empty, which
    // `Aabn` and the import answer with `Ingen_Sti`.
    if (const char* liste = std::getenv("RATING_LISTE"); liste && *liste) return liste;
    std::string data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        data = xdg;
    } else if (const char* hjem = std::getenv("HOME"); hjem && *hjem) {
        data = std::string(hjem) + "/.local/share";
    } else {
        return {};
    }
    return data + "/ratingberegning/ratingliste.db";
}

std::string_view Listefejltekst(Listefejl fejl)
{
    switch (fejl) {
    case Listefejl::Ingen: break;
    case Listefejl::Mangler: return "Ingen ratingliste - indlæs en: ratingberegning --indlaes-ratingliste FIL";
    case Listefejl::Optaget: return "Ratinglisten er optaget af en anden kørsel - prøv igen";
    case Listefejl::Beskadiget: return "Ratinglisten er beskadiget - indlæs den igen (--indlaes-ratingliste)";
    case Listefejl::Gammelt_Format: return "Ratinglisten har et ældre format - indlæs den igen (--indlaes-ratingliste)";
    case Listefejl::Ingen_Sti: return "Ingen mappe til ratinglisten: hverken RATING_LISTE eller HOME er sat";
    }
    return {};
}

namespace {

// Cut to `bredde` characters and filled up with blanks to it.
std::string Kolonne(std::string_view utf8, std::size_t bredde)
{
    // Counts characters, not bytes, because `Laes_Utf8` moves `pos` past a whole character; a name
    // with "ø" therefore lines up with the others and is never cut in the middle of a letter.
    std::size_t pos = 0, tegn = 0;
    for (; pos < utf8.size() && tegn < bredde; ++tegn) tegnsaet::Laes_Utf8(utf8, pos);
    return std::string(utf8.substr(0, pos)) + std::string(bredde - tegn, ' ');
}

std::string Med_Nul(int tal) { return (tal < 10 ? "0" : "") + std::to_string(tal); }

}  // namespace

std::string Foedt_Tekst(const Listespiller& s)
{
    // A year of 0 means unknown, and a day of 0 that only the year is known: "1985" against
    // "07.03.1985".
    if (s.aar == 0) return {};
    if (s.dag == 0) return std::to_string(s.aar);
    return Med_Nul(s.dag) + "." + Med_Nul(s.maaned) + "." + std::to_string(s.aar);
}

std::string Soegeraekke(const Listespiller& s)
{
    // The player's `nr` goes before the FIDE ID; with neither, the column is blank. The widths 27,
    // 10, 4, 16 and 10, the flag and five blanks make a row of 73 characters for a four-digit
    // rating.
    const std::int64_t id = s.nr ? s.nr : s.fide_id;
    const std::string rating = s.rating ? std::to_string(s.rating) : "";
    return Kolonne(s.navn, 27) + " " + Kolonne(Foedt_Tekst(s), 10) + " " + Hoejrestillet_Tekst(rating, 4) + " " +
           Kolonne(s.klub, 16) + " " + Kolonne(id ? std::to_string(id) : "", 10) + " " + (s.inaktiv ? "i" : " ");
}

bool Staerkere(const Listespiller& a, const Listespiller& b)
{
    // The same comparison that gives the ranks, so lists put together elsewhere with it agree with
    // the order in the database.
    return Foer({a.rating, Foldet(a.navn)}, {b.rating, Foldet(b.navn)});
}

// ---------------------------------------------------------------------------
// Reading the list.

struct Ratingliste::Indre {
    // Declared first and so destroyed last, after the statements that were prepared on it.
    Db db;
    Saetning spiller, ord, maengde, nummer, navneord;
    int fejlkode = SQLITE_OK;  // the first failure of a step since the look-up began

    // One step of a statement: true for a row. A failure (a page damaged
    // past the header, the file taken) is kept, so the look-up can say so
    // instead of answering with fewer players than the list holds.
    bool Trin(sqlite3_stmt* s)
    {
        // SQLITE_DONE is no failure but the end of the rows. Only the first failure is kept, as
        // later ones may merely follow from it.
        const int kode = sqlite3_step(s);
        if (kode != SQLITE_ROW && kode != SQLITE_DONE && fejlkode == SQLITE_OK) fejlkode = kode;
        return kode == SQLITE_ROW;
    }

    std::optional<Listespiller> Spiller(std::int64_t rang)
    {
        sqlite3_stmt* s = spiller.get();
        // The statements are reused, and SQLite refuses to bind to one that has been stepped and
        // not reset. This one is left standing on its row after each call.
        sqlite3_reset(s);
        sqlite3_bind_int64(s, 1, rang);
        // No row and a failed step both give nothing here; `fejlkode` tells them apart afterwards.
        if (!Trin(s)) return std::nullopt;
        Listespiller l;
        l.navn = Tekstkolonne(s, 0);
        l.dag = sqlite3_column_int(s, 1);
        l.maaned = sqlite3_column_int(s, 2);
        l.aar = sqlite3_column_int(s, 3);
        l.rating = sqlite3_column_int(s, 4);
        l.klub = Tekstkolonne(s, 5);
        l.nr = sqlite3_column_int64(s, 6);
        l.fide_id = sqlite3_column_int64(s, 7);
        l.inaktiv = sqlite3_column_int(s, 8) != 0;
        return l;
    }

    // The ranks of the players with a word that begins with `prefiks`, in order.
    std::vector<std::uint32_t> Rang_Med_Ord(const std::string& prefiks)
    {
        sqlite3_stmt* s = ord.get();
        sqlite3_reset(s);
        Bind_Tekst(s, 1, prefiks);
        Bind_Tekst(s, 2, Efter_Prefiks(prefiks));
        std::vector<std::uint32_t> rang;
        while (Trin(s)) rang.push_back(static_cast<std::uint32_t>(sqlite3_column_int64(s, 0)));
        // "hans hansen" has two words beginning "hans" and comes twice from the index. The rows
        // also arrive in word order, while the intersections need ranks in order without repeats.
        return Sorteret(std::move(rang));
    }

    // The stored set of a beginning of many words, when there is one.
    struct Pakket {
        // The total for the beginning, as stored by the import.
        long antal;
        std::string data;
    };
    // `gange` is the least number of name words that must begin with `prefiks`. Nothing is the
    // normal answer for a beginning with few words, and the caller then reads the index.
    std::optional<Pakket> Maengde(const std::string& prefiks, int gange)
    {
        sqlite3_stmt* s = maengde.get();
        sqlite3_reset(s);
        Bind_Tekst(s, 1, prefiks);
        sqlite3_bind_int(s, 2, gange);
        if (!Trin(s)) return std::nullopt;
        const auto* data = static_cast<const char*>(sqlite3_column_blob(s, 1));
        return Pakket{static_cast<long>(sqlite3_column_int64(s, 0)),
                      data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(s, 1))) : std::string()};
    }

    std::vector<std::uint32_t> Rang_Med_Nummer(std::int64_t tal)
    {
        // The query looks in both `nr` and `fide_id`, so one number may find two different
        // players; callers that mean one of the two check the field themselves.
        sqlite3_stmt* s = nummer.get();
        sqlite3_reset(s);
        sqlite3_bind_int64(s, 1, tal);
        std::vector<std::uint32_t> rang;
        while (Trin(s)) rang.push_back(static_cast<std::uint32_t>(sqlite3_column_int64(s, 0)));
        return Sorteret(std::move(rang));
    }
};

Ratingliste::Ratingliste(std::unique_ptr<Indre> indre) : indre_(std::move(indre)) {}
Ratingliste::~Ratingliste() = default;

std::variant<std::unique_ptr<Ratingliste>, Listefejl> Ratingliste::Aabn(const std::string& sti)
{
    if (sti.empty()) return Listefejl::Ingen_Sti;
    struct stat st {};
    // Asked before SQLite opens the file, so that a file that is not there is told apart from one
    // that cannot be used.
    if (::stat(sti.c_str(), &st) != 0) return errno == ENOENT ? Listefejl::Mangler : Listefejl::Beskadiget;
    sqlite3* raa = nullptr;
    const int aabnet = sqlite3_open_v2(sti.c_str(), &raa, SQLITE_OPEN_READONLY, nullptr);
    Db db(raa);
    if (aabnet != SQLITE_OK) return Fejl_Af(aabnet);
    // Set before the first query, so that a short lock held by another process is waited out for
    // up to 300 ms instead of failing at once.
    sqlite3_busy_timeout(db.get(), 300);
    sqlite3_stmt* raa_s = nullptr;
    int kode = sqlite3_prepare_v2(db.get(), "PRAGMA user_version", -1, &raa_s, nullptr);
    Saetning version(raa_s);
    if (kode != SQLITE_OK) return Fejl_Af(kode);
    // The first read of the file itself: a file that is no database, or a locked one, shows here.
    kode = sqlite3_step(version.get());
    if (kode != SQLITE_ROW) return Fejl_Af(kode);
    // Checked before the other statements are prepared, since a different layout may lack their
    // tables and would then be reported as damaged.
    if (sqlite3_column_int(version.get(), 0) != Layoutversion) return Listefejl::Gammelt_Format;
    auto indre = std::make_unique<Indre>();
    indre->spiller = Forbered(db.get(),
                              "SELECT navn, dag, maaned, aar, rating, klub, nr, fide_id, inaktiv FROM spiller WHERE rang = ?");
    indre->ord = Forbered(db.get(), "SELECT rang FROM ord WHERE ord >= ? AND ord < ?");
    indre->maengde = Forbered(db.get(), "SELECT antal, data FROM maengde WHERE prefiks = ? AND gange = ?");
    indre->nummer = Forbered(db.get(), "SELECT rang FROM spiller WHERE nr = ?1 UNION SELECT rang FROM spiller WHERE fide_id = ?1");
    indre->navneord = Forbered(db.get(), "SELECT rang FROM ord WHERE ord = ?");
    if (!indre->spiller || !indre->ord || !indre->maengde || !indre->nummer || !indre->navneord)
        return Fejl_Af(sqlite3_errcode(db.get()));
    // Handed over only after the statements are tested, because the error code above is read from
    // `db`.
    indre->db = std::move(db);
    return std::unique_ptr<Ratingliste>(new Ratingliste(std::move(indre)));
}

Listeoplysninger Ratingliste::Oplysninger()
{
    Listeoplysninger o;
    Saetning s = Forbered(indre_->db.get(), "SELECT noegle, vaerdi FROM oplysning");
    // Keys other than these four are passed over, and a missing key leaves its field as
    // `Listeoplysninger` sets it.
    while (s && sqlite3_step(s.get()) == SQLITE_ROW) {
        const std::string noegle = Tekstkolonne(s.get(), 0);
        if (noegle == "fil") o.fil = Tekstkolonne(s.get(), 1);
        if (noegle == "art") o.art = Tekstkolonne(s.get(), 1);
        if (noegle == "tidspunkt") o.tidspunkt = Tekstkolonne(s.get(), 1);
        if (noegle == "antal") o.antal = sqlite3_column_int64(s.get(), 1);
    }
    return o;
}

// The typed words: words of letters are beginnings of name words, words of
// digits an ID or FIDE ID.
struct Soegeord {
    std::vector<std::string> bogstaver, cifre;
};

namespace {

Soegeord Del_Op(std::string_view tekst)
{
    Soegeord o;
    // A word counts as a number only when it is digits throughout; a word mixing letters and
    // digits is searched as the beginning of a name word.
    for (std::string& ord : Foldede_Ord(tekst)) (Kun_Cifre(ord) ? o.cifre : o.bogstaver).push_back(std::move(ord));
    return o;
}

bool Passer(const Soegeord& o, const Listespiller& s)
{
    // Each typed number must be one of the player's own two, compared as text, so a number typed
    // with leading zeros matches no one.
    return Ordene_Passer(o.bogstaver, Foldede_Ord(s.navn)) &&
           std::all_of(o.cifre.begin(), o.cifre.end(), [&](const std::string& c) {
               return std::to_string(s.nr) == c || std::to_string(s.fide_id) == c;
           });
}

// How many of the typed words begin with `prefiks`, itself among them: a
// name matches when, for each typed word, at least that many of its words
// begin with it (the words' beginnings nest, so that is enough to give each
// typed word a name word of its own).
int Gange(const std::vector<std::string>& ord, const std::string& prefiks)
{
    // For "han hans" this gives 2 for "han" and 1 for "hans": a matching name needs two words
    // beginning "han", one of which begins "hans".
    return static_cast<int>(std::count_if(ord.begin(), ord.end(), [&](const std::string& o) { return o.starts_with(prefiks); }));
}

bool For_Kort(const Soegeord& o)
{
    // At least one word must have two bytes or more; shorter words beside it still narrow the
    // search.
    return std::none_of(o.bogstaver.begin(), o.bogstaver.end(), [](const std::string& ord) { return ord.size() >= 2; });
}

}  // namespace

// The players one typed word finds: the stored set of a beginning of many
// words, or the ranks read in the index of words.
struct Ordfund {
    // Filled in for both forms, so that the sets can be sorted by size before any of them is
    // unpacked. Exactly one of the two members below holds the players: a packed set has at least
    // its form byte, so an empty `pakket` means that `rang` is used.
    long antal = 0;
    std::string pakket;
    std::vector<std::uint32_t> rang;
};

// The candidates in order of strength, each read and checked.
Soegesvar Ratingliste::Filtrer(const Soegeord& o, const std::vector<std::uint32_t>& kandidater, std::size_t hoejst)
{
    Soegesvar svar;
    for (const std::uint32_t rang : kandidater) {
        std::optional<Listespiller> s = indre_->Spiller(rang);
        // A rank without a player row is passed over and not counted.
        if (!s || !Passer(o, *s)) continue;
        // Counted before the limit is applied: `antal` is the number of all matches, `spillere`
        // only the first `hoejst`. The loop must therefore run through every candidate.
        ++svar.antal;
        if (svar.spillere.size() < hoejst) svar.spillere.push_back(std::move(*s));
    }
    return svar;
}

// Each typed word's players, the fewest first; nothing when a word finds
// no one. `efterproeves` tells that a set read in the index must be checked
// player by player, for it does not tell how many of a name's words begin so.
std::vector<Ordfund> Ratingliste::Ordenes_Fund(const Soegeord& o, bool& efterproeves)
{
    std::vector<Ordfund> fund;
    std::vector<std::string> set;
    for (const std::string& ord : o.bogstaver) {
        // "hans hans" needs one set only; the repetition is already in `gange`, which is 2.
        if (std::find(set.begin(), set.end(), ord) != set.end()) continue;
        set.push_back(ord);
        const int gange = Gange(o.bogstaver, ord);
        // A stored set is exact for its count and needs no later check, unlike the ranks read in
        // the index below.
        if (auto m = indre_->Maengde(ord, gange)) {
            fund.push_back({m->antal, std::move(m->data), {}});
        } else if (gange > 1 && indre_->Maengde(ord, 1)) {
            return {};  // many words begin so, but no name has that many of them
        } else {
            std::vector<std::uint32_t> rang = indre_->Rang_Med_Ord(ord);
            // One word without players settles the search, as every typed word must match.
            if (rang.empty()) return {};
            efterproeves |= gange > 1;
            fund.push_back({static_cast<long>(rang.size()), {}, std::move(rang)});
        }
    }
    // The smallest set first keeps the working vector short, since each intersection can only
    // shrink it.
    std::sort(fund.begin(), fund.end(), [](const Ordfund& a, const Ordfund& b) { return a.antal < b.antal; });
    return fund;
}

// The players every typed word finds, strongest first: the fewest word's
// players, kept where each other word's set holds them too.
Soegesvar Ratingliste::Soeg(std::string_view tekst, std::size_t hoejst)
{
    // A failure from an earlier call must not spoil this search.
    indre_->fejlkode = SQLITE_OK;
    Soegesvar svar = Find_Matcher(tekst, hoejst);
    if (indre_->fejlkode == SQLITE_OK) return svar;
    // Players found before the failure are dropped, so an incomplete answer is never shown as a
    // whole one.
    Soegesvar fejl;
    fejl.fejl = Fejl_Af(indre_->fejlkode);
    return fejl;
}

Soegesvar Ratingliste::Find_Matcher(std::string_view tekst, std::size_t hoejst)
{
    const Soegeord o = Del_Op(tekst);
    // A number decides the candidates alone, and `Filtrer` checks the name words and any further
    // numbers. Eighteen digits fit in 64 bits, so `stoll` cannot overflow; a longer number is cut
    // for the query but compared in full by `Passer`, which then refuses it.
    if (!o.cifre.empty()) return Filtrer(o, indre_->Rang_Med_Nummer(std::stoll(o.cifre.front().substr(0, 18))), hoejst);
    Soegesvar svar;
    if (For_Kort(o)) {
        svar.for_kort = true;
        return svar;
    }
    bool efterproeves = false;
    std::vector<Ordfund> fund = Ordenes_Fund(o, efterproeves);
    if (fund.empty()) return svar;
    // one word alone: its count is stored, and only the shown are unpacked
    const bool alene = fund.size() == 1 && !efterproeves;
    // With one word, `hoejst` ranks are enough, because they are packed strongest first. With
    // several, the whole set is needed: the players that survive the intersection may lie far down
    // in it.
    std::vector<std::uint32_t> rang = fund.front().pakket.empty()
                                          ? std::move(fund.front().rang)
                                          : Pak_Rangmaengde_Ud(fund.front().pakket, alene ? hoejst : SIZE_MAX);
    for (std::size_t i = 1; i < fund.size() && !rang.empty(); ++i) {
        if (!fund[i].pakket.empty()) {
            Behold_Dem_I(rang, fund[i].pakket);
            continue;
        }
        std::vector<std::uint32_t> begge;
        // Both sides are sorted and without repeats, which `set_intersection` relies on; the
        // result stays in order of strength.
        std::set_intersection(rang.begin(), rang.end(), fund[i].rang.begin(), fund[i].rang.end(), std::back_inserter(begge));
        rang = std::move(begge);
    }
    // Some ranks came from the index, which does not hold the count. For "hans hans" it also gives
    // names with a single such word, and these are removed by reading each player.
    if (efterproeves) return Filtrer(o, rang, hoejst);
    // For one word `rang` was cut at `hoejst`, so the total comes from the stored count instead of
    // its size.
    svar.antal = alene ? fund.front().antal : static_cast<long>(rang.size());
    for (std::size_t i = 0; i < rang.size() && svar.spillere.size() < hoejst; ++i)
        if (auto s = indre_->Spiller(rang[i])) svar.spillere.push_back(std::move(*s));
    return svar;
}

std::optional<Listespiller> Ratingliste::Med_Fide_Id(std::int64_t id)
{
    // The number may also be another player's `nr`, hence the comparison. Ranks come in order, so
    // the strongest wins if several share the ID.
    for (const std::int64_t rang : indre_->Rang_Med_Nummer(id))
        if (auto s = indre_->Spiller(rang); s && s->fide_id == id) return s;
    return std::nullopt;
}

std::optional<Listespiller> Ratingliste::Med_Nr(std::int64_t nr)
{
    // The mirror of `Med_Fide_Id`: a player found only through `fide_id` is passed over.
    for (const std::int64_t rang : indre_->Rang_Med_Nummer(nr))
        if (auto s = indre_->Spiller(rang); s && s->nr == nr) return s;
    return std::nullopt;
}

std::vector<Listespiller> Ratingliste::Med_Navn(std::string_view navn)
{
    const std::vector<std::string> ord = Foldede_Ord(navn);
    std::vector<Listespiller> fundne;
    // `max_element` below gives the end iterator for an empty list, which must not be
    // dereferenced.
    if (ord.empty()) return fundne;
    // One word is enough to fetch candidates, and a long one tends to be shared by fewer players
    // than a short first name.
    const std::string& laengst = *std::max_element(ord.begin(), ord.end(), [](auto& a, auto& b) { return a.size() < b.size(); });
    sqlite3_stmt* s = indre_->navneord.get();
    sqlite3_reset(s);
    Bind_Tekst(s, 1, laengst);
    std::vector<std::int64_t> rang;
    while (indre_->Trin(s)) rang.push_back(sqlite3_column_int64(s, 0));
    // The whole word lists must be equal, so a candidate with an additional middle name is no
    // match.
    for (const std::int64_t r : rang)
        if (auto l = indre_->Spiller(r); l && Foldede_Ord(l->navn) == ord) fundne.push_back(std::move(*l));
    return fundne;
}

Ratingliste::Match Ratingliste::Find(std::int64_t id, std::string_view navn, int foedselsaar)
{
    if (id > 0) {
        // A FIDE ID goes before a national number when the same figure occurs as both, and a hit
        // by number ends the search without comparing name or year.
        if (auto s = Med_Fide_Id(id)) return {Fundet::Fide_Id, std::move(*s)};
        if (auto s = Med_Nr(id)) return {Fundet::Nr, std::move(*s)};
    }
    // Without a year of birth the name alone is not enough to identify a player. Players whose
    // year the list lacks have 0 and so never match below either.
    if (foedselsaar == 0) return {};
    std::vector<Listespiller> samme;
    for (Listespiller& s : Med_Navn(navn))
        if (s.aar == foedselsaar) samme.push_back(std::move(s));
    // Two players of the same name and year cannot be told apart, so none is chosen.
    if (samme.size() != 1) return {};
    return {Fundet::Navn, std::move(samme.front())};
}

// ---------------------------------------------------------------------------
// Writing a new list.

namespace {

// Every name word of the list with the rank of its player and how many
// times the name holds it, the words in one buffer: the full FIDE list has
// some five million.
struct Navneord {
    std::string tegn;
    struct Post {
        // A position in `tegn`, not a pointer, since the buffer moves as it grows.
        std::uint32_t start;
        std::uint16_t laengde;
        std::uint16_t gange;
        // Counted from 0 here; the writers below add 1.
        std::uint32_t rang;
    };
    std::vector<Post> poster;

    std::string_view Ord(const Post& p) const { return std::string_view(tegn).substr(p.start, p.laengde); }

    void Tilfoej(std::string_view foldet_navn, std::uint32_t rang)
    {
        // Posts from here on belong to this player, so the search for a repeated word never
        // touches another's. "hans jens hans" gives "hans" with `gange` 2 and "jens" with 1.
        const std::size_t foerste = poster.size();
        std::size_t start = 0;
        while (start < foldet_navn.size()) {
            const std::size_t slut = std::min(foldet_navn.find(' ', start), foldet_navn.size());
            // A word is cut to what the 16-bit length can hold.
            const std::string_view o = foldet_navn.substr(start, std::min<std::size_t>(slut - start, 0xFFFF));
            start = slut + 1;
            // Two blanks in a row, or one at the start, give an empty word, which is not stored.
            if (o.empty()) continue;
            const auto samme = std::find_if(poster.begin() + static_cast<std::ptrdiff_t>(foerste), poster.end(),
                                            [&](const Post& p) { return Ord(p) == o; });
            if (samme != poster.end()) {
                samme->gange = static_cast<std::uint16_t>(std::min(samme->gange + 1, 0xFFFF));
                continue;
            }
            poster.push_back({static_cast<std::uint32_t>(tegn.size()), static_cast<std::uint16_t>(o.size()), 1, rang});
            tegn += o;
        }
    }

    void Sorter()
    {
        // The key order of the table `ord`, with bytes compared as SQLite compares them.
        // `Prefikser` depends on it to find all words of one beginning side by side.
        std::sort(poster.begin(), poster.end(), [&](const Post& a, const Post& b) {
            const int c = Ord(a).compare(Ord(b));
            return c != 0 ? c < 0 : a.rang < b.rang;
        });
    }
};

// Writes the database in one transaction. `kode_` carries the outcome from call to call: after a
// failure the remaining writes do nothing, so the importer need only ask `Ok` once, at the end.
// The order is players, words, information, `Afslut`.
class Ny_Base {
public:
    explicit Ny_Base(const std::string& sti) : sti_(sti)
    {
        sqlite3* raa = nullptr;
        kode_ = sqlite3_open_v2(sti.c_str(), &raa, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(raa);
        // No rollback journal and no waiting for the disk: this is a temporary file that is
        // deleted on failure, and the importer forces it to the disk before the rename. A negative
        // cache size is in KiB, here 64 MiB.
        Koer("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -65536;");
        Koer(Skema);
        Koer("BEGIN");
    }

    // A step that inserts a row ends with SQLITE_DONE, which must count as success or the next
    // write would be skipped.
    bool Ok() const { return kode_ == SQLITE_OK || kode_ == SQLITE_DONE || kode_ == SQLITE_ROW; }
    std::string Fejl() const { return db_ ? sqlite3_errmsg(db_.get()) : "databasen kan ikke åbnes"; }

    void Koer(const char* sql)
    {
        if (Ok()) kode_ = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    }

    void Spillere(const std::vector<Listespiller>& spillere, const std::vector<std::uint32_t>& orden)
    {
        Saetning s = Forbered(db_.get(), "INSERT INTO spiller VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (std::size_t rang = 0; Ok() && rang < orden.size(); ++rang) {
            // `orden` maps rank to position in `spillere`; the loop counts from 0 and the stored
            // rank from 1.
            const Listespiller& l = spillere[orden[rang]];
            sqlite3_reset(s.get());
            sqlite3_bind_int64(s.get(), 1, static_cast<std::int64_t>(rang + 1));
            Bind_Tekst(s.get(), 2, l.navn);
            Bind_Tal(s.get(), 3, l.dag);
            Bind_Tal(s.get(), 4, l.maaned);
            Bind_Tal(s.get(), 5, l.aar);
            Bind_Tal(s.get(), 6, l.rating);
            Bind_Tekst(s.get(), 7, l.klub);
            Bind_Tal(s.get(), 8, l.nr);
            Bind_Tal(s.get(), 9, l.fide_id);
            // An active player is stored as NULL, which reads back as 0 and so as not inactive.
            Bind_Tal(s.get(), 10, l.inaktiv);
            kode_ = sqlite3_step(s.get());
        }
    }

    void Ord(const Navneord& ord)
    {
        Saetning s = Forbered(db_.get(), "INSERT INTO ord VALUES (?, ?)");
        for (std::size_t i = 0; Ok() && i < ord.poster.size(); ++i) {
            sqlite3_reset(s.get());
            Bind_Tekst(s.get(), 1, ord.Ord(ord.poster[i]));
            sqlite3_bind_int64(s.get(), 2, ord.poster[i].rang + 1);
            kode_ = sqlite3_step(s.get());
        }
        // Runs inside the same transaction, over the same sorted words.
        Prefikser(ord);
    }

    void Oplysning(std::string_view noegle, std::string_view vaerdi)
    {
        Saetning s = Forbered(db_.get(), "INSERT INTO oplysning VALUES (?, ?)");
        Bind_Tekst(s.get(), 1, noegle);
        Bind_Tekst(s.get(), 2, vaerdi);
        if (Ok()) kode_ = sqlite3_step(s.get());
    }

    void Oplysning(std::string_view noegle, long vaerdi)
    {
        Saetning s = Forbered(db_.get(), "INSERT INTO oplysning VALUES (?, ?)");
        Bind_Tekst(s.get(), 1, noegle);
        sqlite3_bind_int64(s.get(), 2, vaerdi);
        if (Ok()) kode_ = sqlite3_step(s.get());
    }

    void Afslut()
    {
        // The layout number is set near the end and committed together with everything else, so a
        // database carrying it also has its tables and indexes.
        Koer(Indekser);
        Koer(("PRAGMA user_version = " + std::to_string(Layoutversion)).c_str());
        Koer("COMMIT");
        // Ownership is given up before closing, so the handle is not closed a second time by
        // `db_`. On a failure the handle is kept, since `Fejl` reads its message from it.
        if (Ok()) kode_ = sqlite3_close_v2(db_.release());
    }

private:
    // Each beginning that many words begin with: its sets of players, found
    // in one walk over the sorted words (a beginning's words lie together).
    void Prefikser(const Navneord& ord)
    {
        Saetning maengde = Forbered(db_.get(), "INSERT INTO maengde VALUES (?, ?, ?, ?)");
        Prefikser(ord, 0, ord.poster.size(), 1, maengde.get());
    }

    void Prefikser(const Navneord& ord, std::size_t fra, std::size_t til, std::size_t laengde, sqlite3_stmt* maengde)
    {
        std::size_t i = fra;
        while (Ok() && i < til) {
            const std::string_view o = ord.Ord(ord.poster[i]);
            // A word used up by the previous length, such as "hans" itself when beginnings of five
            // bytes are sought.
            if (o.size() < laengde) {
                ++i;
                continue;
            }
            const std::string_view prefiks = o.substr(0, laengde);
            std::size_t j = i + 1;
            while (j < til && ord.Ord(ord.poster[j]).starts_with(prefiks)) ++j;
            // Only a beginning above the limit is stored and lengthened. A longer beginning never
            // has more words than the shorter one it extends, so nothing is missed by stopping
            // here.
            if (j - i > Mange_Ord) {
                Gem_Prefiks(ord, i, j, prefiks, maengde);
                // The same stretch, one byte longer: after "han" come "hann", "hans" and so on,
                // each judged by its own number of words.
                Prefikser(ord, i, j, laengde + 1, maengde);
            }
            i = j;
        }
    }

    // The players with one word or more that begin with `prefiks`, those
    // with two or more, and so on.
    void Gem_Prefiks(const Navneord& ord, std::size_t fra, std::size_t til, std::string_view prefiks, sqlite3_stmt* maengde)
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> rang_gange;
        rang_gange.reserve(til - fra);
        for (std::size_t i = fra; i < til; ++i) rang_gange.emplace_back(ord.poster[i].rang + 1, ord.poster[i].gange);
        // The words lay in alphabetical order; now all entries of one player stand together and
        // the ranks ascend, as `Pak_Rangmaengde` requires.
        std::sort(rang_gange.begin(), rang_gange.end());
        std::vector<std::vector<std::uint32_t>> med_gange;
        for (std::size_t i = 0; i < rang_gange.size();) {
            const std::uint32_t rang = rang_gange[i].first;
            std::uint32_t gange = 0;
            // "hans hansen" has two entries under "hans" with `gange` 1 each, so the sum is 2 and
            // the player goes into the sets for 1 and 2, but not for 3.
            for (; i < rang_gange.size() && rang_gange[i].first == rang; ++i) gange += rang_gange[i].second;
            if (med_gange.size() < gange) med_gange.resize(gange);
            for (std::uint32_t g = 0; g < gange; ++g) med_gange[g].push_back(rang);
        }
        for (std::size_t g = 0; Ok() && g < med_gange.size(); ++g) {
            const std::string data = Pak_Rangmaengde(med_gange[g]);
            sqlite3_reset(maengde);
            Bind_Tekst(maengde, 1, prefiks);
            // Index 0 holds those with at least one word, so the stored count is one higher.
            sqlite3_bind_int64(maengde, 2, static_cast<std::int64_t>(g + 1));
            sqlite3_bind_int64(maengde, 3, static_cast<std::int64_t>(med_gange[g].size()));
            sqlite3_bind_blob(maengde, 4, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
            kode_ = sqlite3_step(maengde);
        }
    }

    std::string sti_;
    Db db_;
    int kode_ = SQLITE_OK;
};

// Makes the folders above the file, as `mkdir -p` does.
bool Lav_Mapper(const std::string& sti)
{
    // For "/a/b/liste.db" this makes "/a" and "/a/b". The search starts at 1 to pass over the
    // root, and what follows the last slash is the file and is not made. A folder that already
    // exists is no failure.
    for (std::size_t p = sti.find('/', 1); p != std::string::npos; p = sti.find('/', p + 1)) {
        const std::string mappe = sti.substr(0, p);
        if (::mkdir(mappe.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// One import at a time: a second run is told so instead of racing the first.
class Importlaas {
public:
    explicit Importlaas(const std::string& sti) : fd_(::open((sti + ".laas").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        // LOCK_NB answers at once instead of waiting for the other run. The lock belongs to the
        // open file, so it ends with the descriptor even if the program dies, and a lock file left
        // behind blocks no one.
        taget_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~Importlaas()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Importlaas(const Importlaas&) = delete;
    Importlaas& operator=(const Importlaas&) = delete;
    bool Taget() const { return taget_; }
    // Tells a lock held elsewhere from a lock file that could not be opened, for which `Taget` is
    // false as well.
    bool Optaget() const { return fd_ >= 0 && !taget_; }

private:
    int fd_;
    bool taget_ = false;
};

Import Importfejl(Import i, std::string fejl)
{
    i.fejl = std::move(fejl);
    return i;
}

std::vector<std::uint32_t> Rangorden(const std::vector<Listespiller>& spillere, std::vector<std::string>& foldet)
{
    std::vector<Rangnoegle> noegler;
    noegler.reserve(spillere.size());
    // The folded names are moved into the keys and back again below, to avoid holding every name
    // twice; `foldet` is whole again on return.
    for (std::size_t i = 0; i < spillere.size(); ++i) noegler.push_back({spillere[i].rating, std::move(foldet[i])});
    std::vector<std::uint32_t> orden(spillere.size());
    std::iota(orden.begin(), orden.end(), 0U);
    // Positions are sorted, not players: ratings 1500, 0 and 2100 give the order 2, 0, 1. Stable,
    // so players alike in rating and name keep the order of the file.
    std::stable_sort(orden.begin(), orden.end(), [&](auto a, auto b) { return Foer(noegler[a], noegler[b]); });
    for (std::size_t i = 0; i < spillere.size(); ++i) foldet[i] = std::move(noegler[i].foldet);
    return orden;
}

}  // namespace

Import Importer_Ratingliste(std::FILE* fil, std::string_view filnavn, const std::string& sti, int dette_aar,
                            std::string_view tidspunkt)
{
    Import i;
    std::vector<Listespiller> spillere;
    // The whole file is read before anything on the disk is touched, so a refused list leaves the
    // old database as it was.
    i.laesning = Laes_Ratingliste(fil, dette_aar, [&](Listespiller&& s) { spillere.push_back(std::move(s)); });
    if (!i.laesning.afvisning.empty()) {
        i.fejllinje = i.laesning.afvist_linje;
        // Copied out first, because `i` is moved into the same call that takes the text.
        std::string fejl = i.laesning.afvisning;
        return Importfejl(std::move(i), std::move(fejl));
    }
    if (sti.empty()) return Importfejl(std::move(i), std::string(Listefejltekst(Listefejl::Ingen_Sti)));
    if (!Lav_Mapper(sti)) return Importfejl(std::move(i), "mappen til ratinglisten kan ikke laves: " + sti);
    // Taken after the folders are made, as the lock file lies beside the list, and held until the
    // function returns, past the rename.
    Importlaas laas(sti);
    if (laas.Optaget()) return Importfejl(std::move(i), "en anden kørsel indlæser allerede en ratingliste");
    if (!laas.Taget()) return Importfejl(std::move(i), "ratinglisten kan ikke skrives: " + sti);

    std::vector<std::string> foldet;
    foldet.reserve(spillere.size());
    for (const Listespiller& s : spillere) foldet.push_back(Foldet(s.navn));
    const std::vector<std::uint32_t> orden = Rangorden(spillere, foldet);
    Navneord ord;
    for (std::size_t rang = 0; rang < orden.size(); ++rang)
        ord.Tilfoej(foldet[orden[rang]], static_cast<std::uint32_t>(rang));
    // The words have their own buffer by now, so this memory is released before the database is
    // built; the players go the same way once written.
    foldet = {};
    ord.Sorter();

    // In the same folder as the list, because `rename` replaces a file in one step only within one
    // file system.
    std::string ny = sti + ".ny-XXXXXX";
    // `mkstemp` writes the chosen name into `ny` and creates the file empty, which SQLite accepts
    // as a new database.
    const int fd = ::mkstemp(ny.data());
    if (fd < 0) return Importfejl(std::move(i), "ratinglisten kan ikke skrives: " + sti);
    ::close(fd);
    Ny_Base base(ny);
    base.Spillere(spillere, orden);
    spillere = {};
    base.Ord(ord);
    base.Oplysning("fil", filnavn);
    base.Oplysning("art", Listeartnavn(i.laesning.art));
    base.Oplysning("tidspunkt", tidspunkt);
    base.Oplysning("antal", i.laesning.antal);
    base.Afslut();
    if (!base.Ok()) {
        // The message is fetched while `base` still holds the handle.
        std::string fejl = "ratinglisten kan ikke skrives: " + base.Fejl();
        ::unlink(ny.c_str());
        return Importfejl(std::move(i), fejl);
    }
    ::chmod(ny.c_str(), 0644);
    // the new list on the disk before its name replaces the old
    if (const int f = ::open(ny.c_str(), O_RDONLY | O_CLOEXEC); f >= 0) {
        ::fsync(f);
        ::close(f);
    }
    // Until this succeeds, look-ups go on finding the old list under its name; a program that
    // already has it open keeps reading the old file.
    if (::rename(ny.c_str(), sti.c_str()) != 0) {
        ::unlink(ny.c_str());
        return Importfejl(std::move(i), "ratinglisten kan ikke skrives: " + sti);
    }
    return i;
}
