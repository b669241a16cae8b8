/*
 * Turns the words of the command line into one action with its flags, checks them and runs the
 * action, with the result on `ud` and messages on `fejl`. Koer_Kommandolinje hands the words to
 * Laes_Argument, which fills a Kommando; Tjek_Kommando then settles whether it is complete, and
 * after that the action's function is called through its row in Handlinger. --udskriv and --trf
 * share For_Hver_Gruppe, which loads one file at a time into the global Gruppe, where each group
 * replaces the one before and the report code finds it. Wrong use gives status 2, a refused file
 * status 1.
 */
#include "app/kommandolinje.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/fra_trf.h"
#include "app/gruppeinfo.h"
#include "app/meddelelser.h"
#include "app/ratingliste_kommando.h"
#include "group/gruppe.h"
#include "group/gruppefil.h"
#include "group/gruppetype.h"
#include "group/navngivning.h"
#include "group/tekst.h"
#include "group/trf_format.h"
#include "rating/beregn_alle.h"
#include "reports/pdf.h"
#include "reports/rapportart.h"
#include "reports/skaerm/udskrift.h"
#include "reports/trf.h"
#include "tui/skaerm.h"

#ifndef RATINGBEREGNING_VERSION
#error "the build sets the program's version"
#endif

namespace {

// ---------------------------------------------------------------------------
// The options. An action names what the run does; a flag adjusts one action.
// One more option is a row in a table below, its function and its lines in
// the usage text.

struct Kommando;
using Udfoerelse = int (*)(const Kommando&, std::ostream& ud, std::ostream& fejl);

// One row of the action table. The arguments named in Faste come first, in that order; from index
// Faste.size() on they are group files when Filer is set and further words when Flere is set. With
// neither, Tjek_Kommando refuses whatever goes beyond Faste.
struct Handling {
    std::string_view Langt;
    std::string_view Kort;         // empty when there is none
    std::vector<std::string_view> Faste;  // names of the arguments that come first
    bool Filer;                    // one or more group files follow
    Udfoerelse Udfoer;
    bool Flere = false;            // more words like the last fixed one may follow
};

// One row of the flag table. Tjek_Flagene compares Handling with Langt as text, so it must be
// spelled exactly as the long name in Handlinger, not the short one.
struct Flag {
    std::string_view Navn;
    std::string_view Vaerdi;       // the name of its value; empty for a flag without one
    std::string_view Handling;     // the action it belongs to
};

// What has been read of the command line. Its views point into the caller's arguments and the
// tables, so it must not outlive them. An action's function gets it after Tjek_Kommando has passed
// it: handling is set, the fixed arguments are present and the flags belong to the action.
struct Kommando {
    const Handling* handling = nullptr;
    std::vector<std::string_view> argumenter;  // the fixed arguments, then the files
    std::map<std::string_view, std::string_view> flag;
    // Tells a flag that was given without a value from one not given. flag.at() throws for a
    // missing flag, so the actions ask here first.
    bool Har(std::string_view navn) const { return flag.contains(navn); }
};

// Declared ahead because Handlinger below takes their addresses and their bodies come later.
int Hjaelp(const Kommando&, std::ostream& ud, std::ostream&);
int Version(const Kommando&, std::ostream& ud, std::ostream&);
int Udskriv(const Kommando& k, std::ostream& ud, std::ostream& fejl);
int Trf(const Kommando& k, std::ostream& ud, std::ostream& fejl);
int Fra_Trf(const Kommando& k, std::ostream& ud, std::ostream& fejl);
int Indlaes_Liste(const Kommando& k, std::ostream& ud, std::ostream& fejl);
int Ratingliste(const Kommando& k, std::ostream& ud, std::ostream& fejl);
int Soeg(const Kommando& k, std::ostream& ud, std::ostream& fejl);

// The last column is left out, and so false, except for --soeg, whose TEKST may be several words.
// The table is const, so the pointers Find_Handling gives out stay valid during the run.
const std::vector<Handling> Handlinger{
    {"--help", "-h", {}, false, Hjaelp},
    {"--version", "-V", {}, false, Version},
    {"--udskriv", "", {"RAPPORT"}, true, Udskriv},
    {"--trf", "", {}, true, Trf},
    {"--fra-trf", "", {"FIL.trf", "GRUPPENAVN"}, false, Fra_Trf},
    {"--indlaes-ratingliste", "", {"FIL"}, false, Indlaes_Liste},
    {"--ratingliste", "", {}, false, Ratingliste},
    {"--soeg", "", {"TEKST"}, false, Soeg, true},
};

const std::vector<Flag> Flagene{
    {"--cp865", "", "--udskriv"},
    {"--pdf", "", "--udskriv"},
    {"--type", "TYPE", "--fra-trf"},
    {"--erstat", "", "--fra-trf"},
    {"--fra-liste", "", "--fra-trf"},
    {"--max", "N", "--soeg"},
};

constexpr std::string_view Brugstekst =
    "Brug: ratingberegning [TILVALG]\n"
    "\n"
    "Uden tilvalg starter programmets skærmbilleder. Tilvalgene åbner ikke\n"
    "terminalen; --udskriv og --trf læser gruppefilerne uden at skrive i dem,\n"
    "og --fra-trf laver en gruppefil.\n"
    "\n"
    "  -h, --help                        vis denne hjælp\n"
    "  -V, --version                     vis programmets navn og version\n"
    "      --udskriv RAPPORT GRUPPE.TUR...\n"
    "                                    skriv rapporten for hver gruppe på\n"
    "                                    standard-ud i UTF-8 med LF; RAPPORT er\n"
    "                                    liste, rundetabel,\n"
    "                                    monradtabel eller rundekort\n"
    "      --cp865                       sammen med --udskriv: rapportfilens bytes\n"
    "                                    uændret (tegnsæt 865, CR LF)\n"
    "      --pdf                         sammen med --udskriv: siderne som PDF,\n"
    "                                    som printeren får dem (RATING_PAPIR=letter\n"
    "                                    for Letter i stedet for A4)\n"
    "      --trf GRUPPE.TUR...           skriv hver gruppe som FIDE-turneringsfil\n"
    "                                    (TRF16) på standard-ud\n"
    "      --fra-trf FIL.trf GRUPPENAVN [--type A|D|M] [--erstat]\n"
    "                                    lav gruppefilen GRUPPENAVN.TUR i denne\n"
    "                                    mappe af en FIDE-turneringsfil fra et\n"
    "                                    parringsprogram; typen tages ellers af\n"
    "                                    post 092; --erstat erstatter en gruppefil\n"
    "                                    af samme navn\n"
    "      --fra-liste                   sammen med --fra-trf: rating og fødselsdato\n"
    "                                    fra den indlæste ratingliste\n"
    "      --indlaes-ratingliste FIL     indlæs forbundets (CSV) eller FIDEs\n"
    "                                    ratingliste (TXT, XML) i stedet for den\n"
    "                                    hidtidige\n"
    "      --ratingliste                 vis hvilken ratingliste der er indlæst\n"
    "      --soeg TEKST... [--max N]     vis spillerne i ratinglisten, hvis navn\n"
    "                                    har ord der begynder med TEKST (eller\n"
    "                                    med det ID eller FIDE-ID), højst N\n"
    "\n"
    "Flere gruppefiler skrives efter hinanden med sideskift imellem.\n"
    "\n"
    "Ratinglisten ligger i $XDG_DATA_HOME/ratingberegning/ratingliste.db\n"
    "(~/.local/share/...); RATING_LISTE kan navngive en anden fil.\n"
    "\n"
    "Afslutningsstatus: 0 udført, 1 en gruppefil, TRF-fil eller ratingliste kan\n"
    "ikke bruges eller rapporten passer ikke til gruppen, 2 forkert brug.\n";

int Hjaelp(const Kommando&, std::ostream& ud, std::ostream&)
{
    ud << Brugstekst;
    return Status_Udfoert;
}

int Version(const Kommando&, std::ostream& ud, std::ostream&)
{
    ud << Programnavn << ' ' << RATINGBEREGNING_VERSION << '\n';
    return Status_Udfoert;
}

// ---------------------------------------------------------------------------
// Reading the command line.

struct Brugsfejl {
    std::string tekst;
};

// Finds an action by its long or short name, or gives null. The test for an empty Kort keeps an
// empty word from matching the first action without a short name.
const Handling* Find_Handling(std::string_view a)
{
    for (const auto& h : Handlinger)
        if (a == h.Langt || (!h.Kort.empty() && a == h.Kort)) return &h;
    return nullptr;
}

const Flag* Find_Flag(std::string_view a)
{
    for (const auto& f : Flagene)
        if (a == f.Navn) return &f;
    return nullptr;
}

// A lone "-" is an ordinary argument, as is an empty word.
bool Er_Tilvalg(std::string_view a) { return a.size() > 1 && a.front() == '-'; }

// A flag given with another action than its own, or with none.
std::optional<Brugsfejl> Tjek_Flagene(const Kommando& k)
{
    // The map runs in the order of the names, so with several misplaced flags the first by name is
    // told, not the first typed: --pdf --max 5 without an action tells about --max.
    for (const auto& [navn, vaerdi] : k.flag) {
        // Find_Flag cannot give null here, since Laes_Argument stores only names taken from
        // Flagene.
        const std::string_view hoerer_til = Find_Flag(navn)->Handling;
        if (!k.handling || hoerer_til != k.handling->Langt)
            return Brugsfejl{std::string(navn) + " kan kun bruges med " + std::string(hoerer_til)};
    }
    return std::nullopt;
}

// Files the word at `i` in `k`, or returns why it cannot. A flag with a value also moves `i` on to
// that value, so the caller's loop does not read it again. `kun_navne` lives in the caller and is
// kept between calls.
std::optional<Brugsfejl> Laes_Argument(std::span<const std::string_view> a, std::size_t& i, bool& kun_navne,
                                       Kommando& k)
{
    const std::string_view arg = a[i];
    if (kun_navne || !Er_Tilvalg(arg)) {
        // An argument must come after its action, while a flag may stand before it. A flag already
        // read is told first: --pdf liste answers that --pdf belongs to --udskriv, not that liste
        // is unknown.
        if (!k.handling) return Tjek_Flagene(k).value_or(Brugsfejl{"ukendt argument: " + std::string(arg)});
        k.argumenter.push_back(arg);
    } else if (arg == "--") {
        // From here on every word is an argument, so a file name or search text may begin with a
        // dash.
        kun_navne = true;
    } else if (const Handling* h = Find_Handling(arg)) {
        // The same action given twice is refused as well.
        if (k.handling) return Brugsfejl{std::string(k.handling->Langt) + " og " + std::string(h->Langt) +
                                         " kan ikke bruges sammen"};
        k.handling = h;
    } else if (const Flag* f = Find_Flag(arg)) {
        std::string_view vaerdi;
        if (!f->Vaerdi.empty()) {
            // Only the end of the line counts as a missing value; the next word is taken as it
            // stands, even with a leading dash.
            if (i + 1 >= a.size()) return Brugsfejl{std::string(arg) + " mangler " + std::string(f->Vaerdi)};
            vaerdi = a[++i];
        }
        // A repeated flag keeps its last value: --max 5 --max 7 gives 7.
        k.flag[f->Navn] = vaerdi;
    } else {
        return Brugsfejl{"ukendt tilvalg: " + std::string(arg)};
    }
    return std::nullopt;
}

// Checks what can be judged only when all words are read. The flags go first, so that a flag
// without its action is named; "intet tilvalg" is left for a line with neither, such as -- alone.
std::optional<Brugsfejl> Tjek_Kommando(const Kommando& k)
{
    if (auto fejl = Tjek_Flagene(k)) return fejl;
    if (!k.handling) return Brugsfejl{"intet tilvalg"};
    const Handling& h = *k.handling;
    // The number of arguments given is also the index of the first one missing: --fra-trf A.trf
    // has 1 of 2, so Faste[1], GRUPPENAVN, is named.
    if (k.argumenter.size() < h.Faste.size())
        return Brugsfejl{std::string(h.Langt) + " mangler " + std::string(h.Faste[k.argumenter.size()])};
    // The fixed arguments are known to be there, so an equal count means no file: --udskriv liste
    // has 1 argument and 1 fixed name.
    if (h.Filer && k.argumenter.size() == h.Faste.size())
        return Brugsfejl{std::string(h.Langt) + " mangler et gruppefilnavn"};
    if (!h.Filer && !h.Flere && k.argumenter.size() > h.Faste.size())
        return Brugsfejl{"ukendt argument: " + std::string(k.argumenter[h.Faste.size()])};
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// A group file, read as the screens read it but never written.


std::string Aarsag(Indlaesning udfald)
{
    // There is no default, so that a compiler can warn when Indlaesning gets a new value. Indlaest
    // needs no reason and ends at the empty text below.
    switch (udfald) {
    case Indlaesning::Indlaest: break;
    case Indlaesning::Ingen_Poster: return "filen er tom";
    case Indlaesning::For_Mange_Poster: return "flere poster end en gruppe kan have";
    case Indlaesning::Ukendt_Turneringstype: return "første post har ingen turneringstype A, D, M eller E";
    case Indlaesning::Umuligt_Spillerantal: return "antallet af spillere passer ikke til turneringstypen";
    case Indlaesning::Umuligt_Rundeantal: return "flere runder end en gruppe kan have";
    case Indlaesning::Ugyldig_Modstander: return "et modstandernummer uden for 0-99";
    case Indlaesning::Ufuldstaendig_Post: return "længden er ikke et helt antal spillerposter på 238 byte";
    }
    return {};
}

// Puts an errno value into words; a number without a text of its own is shown as it is.
std::string Laesefejl(int nummer)
{
    switch (nummer) {
    case ENOENT: return "filen findes ikke";
    case EACCES: return "ingen adgang til filen";
    case EISDIR: return "er en mappe";
    default: return "kan ikke læses (fejl " + std::to_string(nummer) + ")";
    }
}

// The largest group file, and a TRF file far larger than the largest group
// writes (80 players, 22 rounds, every character four bytes of UTF-8).
constexpr std::size_t Stoerste_Gruppefil = Max_Poster_I_Gruppefil * Spillerstoerrelse;
constexpr std::size_t Stoerste_Trf_Fil = 1 << 20;

// The file's bytes, or the reason it cannot be read. Reading stops one byte
// past the largest file of its kind, which is then enough to refuse it
// with `for_stor`.
std::optional<std::string> Laes_Fil(const std::string& sti, std::vector<std::uint8_t>& indhold, std::size_t stoerst,
                                    std::string_view for_stor)
{
    const std::size_t Hoejst = stoerst + 1;
    errno = 0;
    std::FILE* f = std::fopen(sti.c_str(), "rb");
    if (!f) return Laesefejl(errno);
    indhold.resize(Hoejst);
    const std::size_t antal = std::fread(indhold.data(), 1, Hoejst, f);
    const bool fejlet = std::ferror(f) != 0;
    // Saved before fclose, which may change errno. On Linux a folder can be opened for reading and
    // fails only in fread, so EISDIR comes from here and not from fopen.
    const int nummer = errno;
    std::fclose(f);
    if (fejlet) return Laesefejl(nummer);
    indhold.resize(antal);
    // A file of exactly `stoerst` bytes gives Hoejst - 1 and passes; one byte more fills the
    // buffer and is refused.
    if (antal == Hoejst) return std::string(for_stor);
    return std::nullopt;
}

// The group name of a file named GRUPPENAVN.TUR in any folder.
std::optional<std::string> Gruppenavn_Af(std::string_view sti)
{
    // Only what follows the last slash names the group: data/KLUB.TUR is judged as KLUB.TUR.
    const auto skraastreg = sti.rfind('/');
    return Gruppenavn_Af_Filnavn(skraastreg == std::string_view::npos ? sti : sti.substr(skraastreg + 1));
}

// Loads the group into the program's group, from a fresh start as the
// screens have it, and computes it as the group menu does after a load.
std::optional<std::string> Hent_Gruppe(std::string_view sti)
{
    const auto gruppenavn = Gruppenavn_Af(sti);
    if (!gruppenavn)
        return "navnet er ikke en gruppes filnavn (GRUPPENAVN.TUR, højst 8 tegn: A-Z, Æ, Ø, Å, 0-9, - og _)";
    std::vector<std::uint8_t> indhold;
    if (auto fejl = Laes_Fil(std::string(sti), indhold, Stoerste_Gruppefil,
                             "ikke en gruppefil: " + Aarsag(Indlaesning::For_Mange_Poster)))
        return fejl;
    // Cleared only once the file has been read, so that nothing of the previous group remains. If
    // the bytes are then refused, Gruppe is not the group asked for, and For_Hver_Gruppe does not
    // call `skriv`.
    Gruppe = Gruppe_Type{};
    const Indlaesning udfald = Indlaes_Gruppe_Fra_Bytes(indhold);
    if (udfald != Indlaesning::Indlaest) return "ikke en gruppefil: " + Aarsag(udfald);
    // The name comes from the file's name, so a renamed file gives a renamed group.
    Gruppe.Gruppenavn = *gruppenavn;
    Gruppe.Filnavn = *gruppenavn + ".TUR";
    Beregn_Mulige_Point();
    Beregn_Alle();
    return std::nullopt;
}

// Runs `skriv` on every group file in turn; a refused file is told and the
// others go on. Each text written after the first is preceded by a page
// break in the text's own line ends.
template <typename Skriv>
int For_Hver_Gruppe(const Kommando& k, std::size_t foerste_fil, std::string_view sideskift, std::ostream& ud,
                    std::ostream& fejl, Skriv skriv)
{
    int status = Status_Udfoert;
    bool skrevet = false;
    for (std::size_t i = foerste_fil; i < k.argumenter.size(); ++i) {
        const std::string_view sti = k.argumenter[i];
        std::optional<std::string> afvist = Hent_Gruppe(sti);
        std::string tekst;
        // `skriv` answers as Hent_Gruppe does, with a reason or with nothing once `tekst` is
        // filled, so one branch below tells both kinds of refusal.
        if (!afvist) afvist = skriv(tekst);
        if (afvist) {
            Meld(fejl, sti, *afvist);
            // Not set back by later files: one refusal gives status 1 even when the rest are
            // written.
            status = Status_Afvist;
            continue;
        }
        // Counts texts written, not files read: when the first of three files is refused, the
        // output is the second, a break and the third.
        if (skrevet) ud << sideskift;
        ud << tekst;
        skrevet = true;
    }
    return status;
}

// ---------------------------------------------------------------------------
// The reports and the export.

struct Rapportnavn {
    std::string_view Navn;
    Rapportart Art;
};
// The names are also spelled out in Brugstekst and in Udskriv's message about an unknown report,
// so a new row needs both changed.
constexpr Rapportnavn Rapportnavne[] = {
    {"liste", Rapportart::Ratingliste},
    {"rundetabel", Rapportart::Rundetabel},
    {"monradtabel", Rapportart::Monradtabel},
    {"rundekort", Rapportart::Rundekort},
};

// Converts first, then drops a CR only where an LF follows; a CR standing elsewhere is kept.
std::string Utf8_Med_Lf(std::string_view cp865)
{
    std::string ud;
    const std::string utf8 = tegnsaet::Cp865_Til_Utf8(cp865);
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')) ud += utf8[i];
    return ud;
}

// Settles the report's name and the flags before any group file is opened, so wrong use gives
// status 2 and no output. The rest is For_Hver_Gruppe with a function that refuses or writes the
// loaded group.
int Udskriv(const Kommando& k, std::ostream& ud, std::ostream& fejl)
{
    const std::string_view navn = k.argumenter.front();
    const Rapportnavn* valgt = nullptr;
    for (const auto& r : Rapportnavne)
        if (r.Navn == navn) valgt = &r;
    if (!valgt) {
        fejl << Programnavn << ": ukendt rapport: " << navn << " (liste, rundetabel, monradtabel eller rundekort)\n"
             << "Prøv --help\n";
        return Status_Forkert_Brug;
    }
    if (k.Har("--cp865") && k.Har("--pdf")) {
        Meld_Brugsfejl(fejl, "--cp865 og --pdf kan ikke bruges sammen");
        return Status_Forkert_Brug;
    }
    const bool pdf = k.Har("--pdf");
    // Rapport_Som_Pdf is given the report's own bytes, so --pdf leaves out the conversion to UTF-8
    // just as --cp865 does.
    const bool cp865 = pdf || k.Har("--cp865");
    const auto skriv = [&](std::string& tekst) -> std::optional<std::string> {
        // A number other than 0 is the message that tells why this group cannot have the report.
        // The text is in code page 865 and is converted for `fejl`; Foerste_Uden_Rating supplies
        // what replaces a '#' in it.
        if (const std::uint8_t afvisning = Rapportafvisning(valgt->Art))
            return tegnsaet::Cp865_Til_Utf8(Meddelelsestekst_Uden_Tast(afvisning, Foerste_Uden_Rating()));
        Rapport r = Ny_Rapport();
        Skriv_Rapport(valgt->Art, r);
        tekst = cp865 ? r.Bytes : Utf8_Med_Lf(r.Bytes);
        return std::nullopt;
    };
    if (!pdf) return For_Hver_Gruppe(k, 1, cp865 ? "\f\r\n" : "\f\n", ud, fejl, skriv);
    // the groups' pages one after another in one document; each report ends
    // with its page break already, and a second one would be a blank sheet
    std::ostringstream sider;
    // The pages are gathered here because the PDF is made from all of them at once; refusals still
    // go to `fejl` as they occur.
    const int status = For_Hver_Gruppe(k, 1, "", sider, fejl, skriv);
    // When no group gave any pages, no document is made and the status from the loop stands.
    if (sider.view().empty()) return status;
    const std::optional<std::string> dokument = Rapport_Som_Pdf(sider.view(), Papir_Fra_Miljoe());
    if (!dokument) {
        fejl << Programnavn << ": PDF'en kan ikke laves\n";
        return Status_Afvist;
    }
    ud << *dokument;
    return status;
}

// Checks --type before the file is read, so a wrong type gives status 2 even if the file is
// missing too. The group itself is made by Opret_Gruppe_Fra_Trf, whose status is returned.
int Fra_Trf(const Kommando& k, std::ostream& ud, std::ostream& fejl)
{
    // The values follow the order of the fields in Trf_Bestilling; the two empty ones are filled
    // in below, the type only when --type is given.
    Trf_Bestilling b{k.argumenter[0], {}, k.argumenter[1], {}, k.Har("--erstat"), k.Har("--fra-liste")};
    if (k.Har("--type")) {
        const std::string_view givet = k.flag.at("--type");
        // the letter in either case, as the settings form takes it; a group
        // made from a TRF file can have the types that TRF names
        const std::string stort = Store_Bogstaver(givet);
        const auto type = std::find_if(std::begin(Trf_Typenavne), std::end(Trf_Typenavne),
                                       [&](const Trf_Typenavn& t) { return t.Type == stort; });
        if (type == std::end(Trf_Typenavne)) {
            Meld_Brugsfejl(fejl, "--type kan kun være A, D eller M: " + std::string(givet));
            return Status_Forkert_Brug;
        }
        // Taken from the table and not from `stort`, which ends with this block.
        b.type = type->Type;
    }
    std::vector<std::uint8_t> indhold;
    if (auto fejltekst = Laes_Fil(std::string(b.fil), indhold, Stoerste_Trf_Fil, "større end en TRF-fil for en gruppe")) {
        Meld(fejl, b.fil, *fejltekst);
        return Status_Afvist;
    }
    // The bytes are passed on as they are, with no change of character set here.
    const std::string tekst(indhold.begin(), indhold.end());
    b.tekst = tekst;
    return Opret_Gruppe_Fra_Trf(b, ud, fejl);
}

// Has no fixed arguments, so the files begin at index 0. A group that TRF cannot hold is refused
// with its reason and the next file goes on.
int Trf(const Kommando& k, std::ostream& ud, std::ostream& fejl)
{
    return For_Hver_Gruppe(k, 0, "\f\n", ud, fejl, [](std::string& tekst) -> std::optional<std::string> {
        switch (Trf_Afvisning_For()) {
        case Trf_Afvisning::Ikke_Turneringstype: return "kun grupper af typen A, D og M kan skrives som TRF";
        case Trf_Afvisning::Ikke_Enkeltresultater: return "kun grupper med enkeltresultater kan skrives som TRF";
        case Trf_Afvisning::Ingen: break;
        }
        // tm_year counts from 1900, so 125 is passed as 2025.
        tekst = Trf_Fil(Lokal_Tid().tm_year + 1900);
        return std::nullopt;
    });
}

int Indlaes_Liste(const Kommando& k, std::ostream& ud, std::ostream& fejl)
{
    return Indlaes_Ratingliste(k.argumenter.front(), ud, fejl);
}

int Ratingliste(const Kommando&, std::ostream& ud, std::ostream& fejl) { return Vis_Ratingliste(ud, fejl); }

constexpr std::size_t Soegeraekker = 20;

// Hands all the words of TEKST on together, with the limit from --max or else Soegeraekker.
int Soeg(const Kommando& k, std::ostream& ud, std::ostream& fejl)
{
    std::size_t hoejst = Soegeraekker;
    if (k.Har("--max")) {
        const auto tal = Tal_Af_Cifre(k.flag.at("--max"));
        // Tested before the cast below, which would turn a negative number into a huge limit. 0 is
        // refused, 1 is the smallest accepted.
        if (!tal || *tal < 1) {
            Meld_Brugsfejl(fejl, "--max skal være et tal fra 1: " + std::string(k.flag.at("--max")));
            return Status_Forkert_Brug;
        }
        hoejst = static_cast<std::size_t>(*tal);
    }
    return Soeg_I_Ratingliste(k.argumenter, hoejst, ud, fejl);
}

}  // namespace

int Koer_Kommandolinje(std::span<const std::string_view> argumenter, std::ostream& ud, std::ostream& fejl)
{
    Kommando k;
    bool kun_navne = false;
    std::optional<Brugsfejl> brugsfejl;
    // Stops at the first error, so only one is told. Laes_Argument may move `i` past a flag's
    // value.
    for (std::size_t i = 0; i < argumenter.size() && !brugsfejl; ++i)
        brugsfejl = Laes_Argument(argumenter, i, kun_navne, k);
    if (!brugsfejl) brugsfejl = Tjek_Kommando(k);
    if (brugsfejl) {
        Meld_Brugsfejl(fejl, brugsfejl->tekst);
        return Status_Forkert_Brug;
    }
    // Done before the action, as Start_Op does it before any group is handled on the screens.
    Saet_Udviklingskoefficienter();
    int status = k.handling->Udfoer(k, ud, fejl);
    ud.flush();
    // Buffered output may fail only when it is flushed, for instance on a full disk. Without this
    // test a cut-off report would end with status 0; the failure replaces whatever status the
    // action gave.
    if (!ud) {
        fejl << Programnavn << ": standard-ud kan ikke skrives\n";
        status = Status_Afvist;
    }
    return status;
}
