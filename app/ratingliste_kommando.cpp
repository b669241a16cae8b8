/*
 * Carries out three rating-list commands: importing a file, describing the stored list and looking
 * players up in it. What they share is the database at Ratinglistens_Sti(): the import writes to
 * it, and the other two open it through Aabn_Listen. Answers go to `ud` and refusals to `fejl`,
 * and the return value is the exit status. When Aabn_Listen gives null it has already printed the
 * reason, so its callers just return Status_Afvist.
 */
#include "app/ratingliste_kommando.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/kommandosvar.h"
#include "group/ratingliste_base.h"
#include "group/tekst.h"
#include "tui/skaerm.h"

namespace {

std::string Tidspunkt(const std::tm& t)
{
    // The text is 16 characters, as in "2024-03-09 14:05", plus the terminator.
    char tekst[32];
    std::strftime(tekst, sizeof tekst, "%Y-%m-%d %H:%M", &t);
    return tekst;
}

// Exactly 1 takes the singular: 1 gives "1 linje", while 0 gives "0 linjer".
std::string Antal(long antal, std::string_view ental, std::string_view flertal)
{
    return std::to_string(antal) + " " + std::string(antal == 1 ? ental : flertal);
}

// "; 3 linjer sprunget over: 2 intet navn (linje 4, 9), 1 ulæselig rating (linje 7)"
std::string Sprunget_Over(const std::vector<Overspringelse>& sprunget)
{
    long i_alt = 0;
    std::string dele;
    for (const Overspringelse& o : sprunget) {
        i_alt += o.antal;
        dele += dele.empty() ? "" : ", ";
        dele += std::to_string(o.antal) + " " + o.aarsag + " (linje ";
        for (std::size_t k = 0; k < o.linjer.size(); ++k) dele += (k ? ", " : "") + std::to_string(o.linjer[k]);
        // `linjer` can hold fewer numbers than `antal` counts. A reason with 12 lines of which 10
        // are listed ends in " …)".
        dele += o.antal > static_cast<long>(o.linjer.size()) ? " …)" : ")";
    }
    if (i_alt == 0) return "; ingen linjer sprunget over";
    return "; " + Antal(i_alt, "linje", "linjer") + " sprunget over: " + dele;
}

std::string Aabningsfejl(int nummer)
{
    switch (nummer) {
    case ENOENT: return "filen findes ikke";
    case EACCES: return "ingen adgang til filen";
    default: return "kan ikke læses (fejl " + std::to_string(nummer) + ")";
    }
}

// The imported list, or the reason told on standard error.
std::unique_ptr<Ratingliste> Aabn_Listen(std::ostream& fejl)
{
    auto liste = Ratingliste::Aabn(Ratinglistens_Sti());
    // The variant holds either the list or a Listefejl. A unique_ptr cannot be copied, so it is
    // moved out and the caller becomes the owner.
    if (auto* l = std::get_if<std::unique_ptr<Ratingliste>>(&liste)) return std::move(*l);
    fejl << Programnavn << ": " << Listefejltekst(std::get<Listefejl>(liste)) << '\n';
    return nullptr;
}

}  // namespace

int Indlaes_Ratingliste(std::string_view fil, std::ostream& ud, std::ostream& fejl)
{
    // fopen needs a terminated string, which a string_view does not promise.
    const std::string sti(fil);
    // Standard C does not require fopen to set errno, so clearing it keeps an older error from
    // being reported as this one.
    errno = 0;
    std::FILE* f = std::fopen(sti.c_str(), "rb");
    if (!f) {
        Meld(fejl, fil, Aabningsfejl(errno));
        return Status_Afvist;
    }
    // The clock is read once, so the year and the timestamp given to the import agree. tm_year
    // counts from 1900: 124 becomes 2024.
    const std::tm nu = Lokal_Tid();
    const Import i = Importer_Ratingliste(f, fil, Ratinglistens_Sti(), nu.tm_year + 1900, Tidspunkt(nu));
    // Closed before the result is examined, so the refusal below does not leave the file open.
    std::fclose(f);
    if (!i.fejl.empty()) {
        // A `fejllinje` of 0 means the error belongs to no particular line, and the prefix is left
        // out.
        const std::string linje = i.fejllinje ? "linje " + std::to_string(i.fejllinje) + ": " : "";
        Meld(fejl, fil, linje + i.fejl + " - den hidtidige ratingliste er uændret");
        return Status_Afvist;
    }
    ud << Antal(i.laesning.antal, "spiller", "spillere") << " indlæst fra " << fil << " ("
       << Listeartnavn(i.laesning.art) << ")" << Sprunget_Over(i.laesning.sprunget) << '\n';
    return Status_Udfoert;
}

int Vis_Ratingliste(std::ostream& ud, std::ostream& fejl)
{
    const auto liste = Aabn_Listen(fejl);
    if (!liste) return Status_Afvist;
    const Listeoplysninger o = liste->Oplysninger();
    ud << "Ratingliste: " << o.fil << " (" << o.art << "), indlæst " << o.tidspunkt << ", "
       << Antal(o.antal, "spiller", "spillere") << '\n'
       << "Database: " << Ratinglistens_Sti() << '\n';
    return Status_Udfoert;
}

int Soeg_I_Ratingliste(std::span<const std::string_view> ord, std::size_t hoejst, std::ostream& ud, std::ostream& fejl)
{
    std::string tekst;
    // The words become one search text with single spaces between: "Per" and "Hansen" give "Per
    // Hansen".
    for (const std::string_view o : ord) tekst += (tekst.empty() ? "" : " ") + std::string(o);
    const auto liste = Aabn_Listen(fejl);
    if (!liste) return Status_Afvist;
    const Soegesvar svar = liste->Soeg(tekst, hoejst);
    if (svar.fejl != Listefejl::Ingen) {
        fejl << Programnavn << ": " << Listefejltekst(svar.fejl) << '\n';
        return Status_Afvist;
    }
    // Too short a text is a mistake in the command, so it gets another exit status than a list
    // that fails.
    if (svar.for_kort) {
        Meld_Brugsfejl(fejl, "--soeg skal have et ord på mindst to bogstaver eller et nummer");
        return Status_Forkert_Brug;
    }
    for (const Listespiller& s : svar.spillere) ud << Uden_Blanke_Til_Sidst(Soegeraekke(s)) << '\n';
    // `antal` counts the matches, `spillere` holds those returned. With 57 matches and 20
    // returned, the last line says that the first 20 of 57 are shown.
    if (svar.antal > static_cast<long>(svar.spillere.size()))
        ud << Antal(svar.antal, "spiller passer", "spillere passer") << ", de første "
           << svar.spillere.size() << " er vist\n";
    return Status_Udfoert;
}
