/*
 * Turns the text of a tournament report into a saved group file, or refuses it with a message.
 * Opret_Gruppe_Fra_Trf checks the group name, clears the shared record Gruppe and hands over to
 * Opret, which looks for an existing file, reads the text, fetches ratings from the list if asked,
 * warns, calculates and saves, in that order. Reading leaves the players in Gruppe and returns a
 * Trf_Udfald with names, cases and warnings; the text functions draw on both, so the two must
 * belong to the same import. Group texts are CP865 and become UTF-8 on their way into a message.
 */
#include "app/fra_trf.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/kommandosvar.h"
#include "entry/meddelelser.h"
#include "group/gruppe.h"
#include "group/gruppefil.h"
#include "group/gruppetype.h"
#include "group/foedselsdato.h"
#include "group/koerselsfejl.h"
#include "group/ratingliste_base.h"
#include "group/navngivning.h"
#include "group/tekst.h"
#include "group/trf_indlaesning.h"
#include "rating/beregn_alle.h"

namespace {

constexpr std::uint8_t Findes_I_Forvejen = 9;

// Texts from Gruppe, the import outcome and the message table pass through here before they are
// joined to the literals of this file, which go out unconverted. Converting a text twice would
// spoil its Danish letters.
std::string Utf8(std::string_view cp865) { return tegnsaet::Cp865_Til_Utf8(cp865); }

// The names are indexed by start number, so entry 0 is no player. A number beyond the table, or a
// negative one, which the cast makes huge, gives the number alone: "spiller 3" instead of "spiller
// 3 (navn)".
std::string Spiller(const Trf_Udfald& u, int nummer)
{
    const auto i = static_cast<std::size_t>(nummer);
    const std::string navn = i < u.navne.size() ? Utf8(u.navne[i]) : std::string();
    return "spiller " + std::to_string(nummer) + (navn.empty() ? "" : " (" + navn + ")");
}

// Exactly 1 takes the singular; 0 takes the plural, as in "0 runder".
std::string Antal(std::size_t antal, std::string_view ental, std::string_view flertal)
{
    return std::to_string(antal) + " " + std::string(antal == 1 ? ental : flertal);
}

std::string Runde(int runde) { return "runde " + std::to_string(runde); }

// What is wrong, said of all the cases of a refusal at once.
std::string Udsagn(Trf_Importafvisning a)
{
    // The first three values have no shared statement and fall through to the empty string;
    // Enkelt_Afvisning words Ingen_Spillere and Graense itself.
    switch (a) {
    case Trf_Importafvisning::Ingen:
    case Trf_Importafvisning::Ingen_Spillere:
    case Trf_Importafvisning::Graense: break;
    case Trf_Importafvisning::Ulaeseligt_Startnummer: return "disse spillerposter har intet startnummer i kolonne 5-8";
    case Trf_Importafvisning::Gentaget_Startnummer: return "disse startnumre findes flere gange";
    case Trf_Importafvisning::Hul_I_Startnumre: return "startnumrene skal gå fra 1 uden huller, men disse mangler";
    case Trf_Importafvisning::Uratet_Remis: return "uratet remis (D) kan ikke gemmes i en gruppefil";
    case Trf_Importafvisning::Ulaeselig_Runde: return "modstander, farve eller resultatkode kan ikke læses";
    case Trf_Importafvisning::Ugyldig_Modstander: return "modstanderen er ikke en anden spiller i gruppen";
    case Trf_Importafvisning::Runde_Efter_Rundeantal: return "runden ligger efter filens rundeantal";
    case Trf_Importafvisning::Uenige_Sider:
        return "de to sider af partiet er ikke enige om modstander, farve og resultat";
    case Trf_Importafvisning::Moedes_For_Ofte: return "mødes oftere, end gruppetypen tillader";
    }
    return {};
}

// Who and where, for one case of a refusal.
std::string Tilfaelde(const Trf_Udfald& u, const Trf_Tilfaelde& t)
{
    // What t.spiller means depends on the refusal: the position of a player record when the start
    // number is unreadable, a start number otherwise. Refusals about a pair also name
    // t.modstander, and the default is for those tied to one player in one round.
    switch (u.afvisning) {
    case Trf_Importafvisning::Ulaeseligt_Startnummer: return "spillerpost nr. " + std::to_string(t.spiller);
    case Trf_Importafvisning::Gentaget_Startnummer:
    case Trf_Importafvisning::Hul_I_Startnumre: return "startnummer " + std::to_string(t.spiller);
    case Trf_Importafvisning::Uenige_Sider:
        return Spiller(u, t.spiller) + " og " + Spiller(u, t.modstander) + ", " + Runde(t.runde);
    case Trf_Importafvisning::Moedes_For_Ofte: return Spiller(u, t.spiller) + " og " + Spiller(u, t.modstander);
    default: return Spiller(u, t.spiller) + ", " + Runde(t.runde);
    }
}

// A refusal of a single case, in one line.
std::string Enkelt_Afvisning(const Trf_Udfald& u)
{
    const Trf_Tilfaelde& t = u.tilfaelde.front();
    switch (u.afvisning) {
    case Trf_Importafvisning::Ingen_Spillere: return "ingen spillere (poster 001)";
    case Trf_Importafvisning::Graense:
        // A case with a round above 0 means that the round count broke the limit, otherwise the
        // player count did. Entry 0 of the names is no player, so a table of 131 entries is
        // reported as "130 spillere".
        return Utf8(Meddelelsestekst(u.meddelelse)) + " (filen har " +
               (t.runde > 0 ? Antal(t.runde, "runde", "runder") : Antal(u.navne.size() - 1, "spiller", "spillere")) + ")";
    case Trf_Importafvisning::Ulaeseligt_Startnummer:
        return "spillerpost nr. " + std::to_string(t.spiller) + " har intet startnummer i kolonne 5-8";
    case Trf_Importafvisning::Gentaget_Startnummer: return "startnummer " + std::to_string(t.spiller) + " findes to gange";
    case Trf_Importafvisning::Hul_I_Startnumre:
        return "startnumrene skal gå fra 1 uden huller, men startnummer " + std::to_string(t.spiller) + " mangler";
    // Joins place and statement, as in "spiller 3 (navn), runde 2: runden ligger efter filens
    // rundeantal". The start number refusals are worded above because their shared statements are
    // in the plural.
    default: return Tilfaelde(u, t) + ": " + Udsagn(u.afvisning);
    }
}

// More cases than a screenful are counted, not listed.
constexpr std::size_t Flest_Viste_Tilfaelde = 20;

// The refusal: one line for one case, else what is wrong and then a line
// for every case.
void Skriv_Afvisning(const Trf_Bestilling& b, const Trf_Udfald& u, std::ostream& fejl)
{
    if (u.tilfaelde.size() <= 1) {
        Meld(fejl, b.fil, Enkelt_Afvisning(u));
        return;
    }
    Meld(fejl, b.fil, Udsagn(u.afvisning) + ":");
    // With 25 cases, 20 are listed and the last line says "og 5 flere"; with exactly 20 there is
    // no such line.
    const std::size_t viste = std::min(u.tilfaelde.size(), Flest_Viste_Tilfaelde);
    for (std::size_t i = 0; i < viste; ++i) fejl << "  " << Tilfaelde(u, u.tilfaelde[i]) << '\n';
    if (viste < u.tilfaelde.size()) fejl << "  og " << u.tilfaelde.size() - viste << " flere\n";
}

// Points are carried as whole tenths, so 35 becomes 3.5; dividing by 10.0 rather than 10 keeps the
// half point.
std::string Point_Tekst(int tiendedele) { return Real_Tekst(tiendedele / 10.0, 0, 1); }

// Writes the warnings in the order of the list. Rating warnings share one heading, written with
// the first of them, and later ones add just their own line, so they need to follow one another to
// stand under it.
void Skriv_Advarsler(const Trf_Bestilling& b, const Trf_Udfald& u, std::ostream& fejl)
{
    bool ratingoverskrift = false;
    for (const Trf_Advarsel& a : u.advarsler) {
        switch (a.art) {
        case Trf_Advarselsart::Rating:
            if (!ratingoverskrift)
                Meld(fejl, b.fil, "advarsel: filen har FIDE-ratingen, ikke forbundets; disse spillere har ingen rating "
                                  "i 1000-3000 og skal rettes i skærmbillederne, før listen bruges:");
            ratingoverskrift = true;
            // The rating is read from Gruppe, not from the warning, so it is the value that will
            // be saved, after any change from the rating list.
            fejl << "  " << Spiller(u, a.spiller) << ": rating " << Gruppe.Spillertabel[a.spiller].Rating << '\n';
            break;
        case Trf_Advarselsart::Point:
            Meld(fejl, b.fil, "advarsel: " + Spiller(u, a.spiller) + ": filen giver " + Point_Tekst(a.filens_tiendedele) +
                                  " point, resultaterne " + Point_Tekst(a.talte_tiendedele));
            break;
        case Trf_Advarselsart::Omplaceret:
            Meld(fejl, b.fil, "advarsel: partierne står ikke i gruppens egen rundeplan; hvert parti er lagt i den "
                              "runde, hvor planen har parret, med planens farver");
            break;
        case Trf_Advarselsart::Halvpoint_Fri:
            // an all-vs-all group keeps no bye: its schedule gives the free rounds
            Meld(fejl, b.fil, "advarsel: " + Spiller(u, a.spiller) + ", " + Runde(a.runde) + ": halvt point fri (H) " +
                                  (Er_Monrad(Gruppe) ? "er indlæst som udgået (98)" : "står ikke i gruppens rundeplan") +
                                  "; det halve point er ikke med i gruppens point, så pladserne kan afvige fra filens");
            break;
        case Trf_Advarselsart::Styretegn:
            // Player 0 stands for the tournament name here, since start numbers begin at 1.
            Meld(fejl, b.fil, "advarsel: " + (a.spiller == 0 ? std::string("turneringsnavnet (post 012)")
                                                              : "navnet på " + Spiller(u, a.spiller)) +
                                  ": styretegn er erstattet med mellemrum");
            break;
        }
    }
}

// The list's own number goes before the FIDE ID; when both are 0 the ID is left out, as is a
// rating of 0. The name is joined in without Utf8, unlike names from Gruppe.
std::string Listens_Tekst(const Listespiller& l)
{
    const std::int64_t id = l.nr ? l.nr : l.fide_id;
    return "listen har " + l.navn + (l.rating ? ", rating " + std::to_string(l.rating) : "") +
           (id ? ", ID " + std::to_string(id) : "");
}

// Each player's rating and birth date from the list, matched by FIDE ID or
// ID. A player matched by name and birth year only, or not at all, keeps
// the file's rating and is listed for the director to check.
bool Hent_Fra_Ratinglisten(const Trf_Bestilling& b, const Trf_Udfald& u, std::ostream& fejl)
{
    auto aabnet = Ratingliste::Aabn(Ratinglistens_Sti());
    // Opening gives either an error or the list. An error ends the whole import, because Opret
    // takes false as a refusal and saves nothing.
    if (auto* f = std::get_if<Listefejl>(&aabnet)) {
        Meld(fejl, b.fil, "--fra-liste: " + std::string(Listefejltekst(*f)));
        return false;
    }
    // The list is still owned by aabnet, which must outlive this reference.
    Ratingliste& liste = *std::get<std::unique_ptr<Ratingliste>>(aabnet);
    std::vector<std::string> usikre;
    for (int n = 1; n <= Gruppe.Antal_Spillere; ++n) {
        // A reference, so that the changes below land in the player table that is saved.
        auto& s = Gruppe.Spillertabel[n];
        const auto dato = Foedselsdato_Som_Dato(s.Foedselsdato);
        // The player number indexes both tables. The name is converted before the search, and a
        // birth date that cannot be read as a date gives year 0.
        const Ratingliste::Match m = liste.Find(u.fide_numre[static_cast<std::size_t>(n)], Utf8(s.Navn.tekst()), dato ? dato->Aar : 0);
        if (m.fundet == Ratingliste::Fundet::Ikke) {
            usikre.push_back(Spiller(u, n) + ": ikke fundet i ratinglisten");
        } else if (m.fundet == Ratingliste::Fundet::Navn) {
            usikre.push_back(Spiller(u, n) + ": kun fundet på navn og fødselsår (" + Listens_Tekst(m.spiller) + ")");
        } else {
            // A list rating outside the valid range does not replace the file's, even for a player
            // found by ID; a Rating warning about that player then stays unless the file's own
            // rating is valid.
            if (Gyldig_Rating(m.spiller.rating)) s.Rating = static_cast<std::int16_t>(m.spiller.rating);
            // The date is packed as day, month and two-digit year in one number: 5 March 1987
            // gives 50000 + 300 + 87 = 50387. Day 0 means that the list has no full date, and the
            // file's is kept.
            if (m.spiller.dag) s.Foedselsdato = m.spiller.dag * 10000 + m.spiller.maaned * 100 + m.spiller.aar % 100;
        }
    }
    if (!usikre.empty())
        Meld(fejl, b.fil, "advarsel: disse spillere beholder filens rating; ret dem i skærmbillederne, hvis det er "
                          "forkert:");
    for (const std::string& linje : usikre) fejl << "  " << linje << '\n';
    return true;
}

// Why the group file could not be written, from the run-time error.
std::string Skrivefejl(int nummer)
{
    switch (nummer) {
    case Post_Skrevet_Kort: return "disken er fuld";
    case 2:
    case 3: return "mappen findes ikke";
    case 5: return "ingen adgang";
    // A number without a wording of its own is shown as it is, so that the message still tells
    // errors apart.
    default: return "fejl " + std::to_string(nummer);
    }
}

// The group named in Gruppe, made from the file: refused, or written.
int Opret(const Trf_Bestilling& b, std::ostream& ud, std::ostream& fejl)
{
    // a file of the name in another letter case is the same group: replaced
    // under its own name, so that the folder never holds the group twice
    std::optional<std::string> findes = Find_Fil_Uden_Hensyn_Til_Store_Bogstaver(std::string(Gruppe.Gruppenavn.tekst()) + ".TUR");
    if (findes) {
        // Settled before the report is read: without --erstat an existing file is refused whatever
        // the report holds.
        if (!b.erstat) {
            Meld(fejl, Utf8(tegnsaet::Filnavn_Fra_Disken(*findes)),
                 Utf8(Meddelelsestekst_Uden_Tast(Findes_I_Forvejen)) + " (--erstat erstatter den)");
            return Status_Afvist;
        }
    }
    // Fills Gruppe, whose name is already set. The steps below depend on it, so a refusal must
    // return before any of them.
    const Trf_Udfald udfald = Indlaes_Trf(b.tekst, b.type);
    if (udfald.afvisning != Trf_Importafvisning::Ingen) {
        Skriv_Afvisning(b, udfald, fejl);
        return Status_Afvist;
    }
    if (b.fra_liste && !Hent_Fra_Ratinglisten(b, udfald, fejl)) return Status_Afvist;
    // a rating the list has put right needs no warning
    Trf_Udfald vist = udfald;
    // Tests the rating now in Gruppe, so this has to come after Hent_Fra_Ratinglisten. It works on
    // a copy, as udfald is const.
    std::erase_if(vist.advarsler, [](const Trf_Advarsel& a) {
        return a.art == Trf_Advarselsart::Rating && Gyldig_Rating(Gruppe.Spillertabel[a.spiller].Rating);
    });
    Skriv_Advarsler(b, vist, fejl);
    // Must follow the list lookup, so that the figures rest on the ratings that are saved.
    Beregn_Gruppen();
    // An existing file keeps its spelling on the disk: with lille.tur present, the group LILLE is
    // saved to lille.tur.
    Gem_Gruppe_Som(findes.value_or(Gruppefilens_Navn()));
    ud << Utf8(Filnavn()) << ": "
       << Antal(static_cast<std::size_t>(Gruppe.Antal_Spillere), "spiller", "spillere") << ", "
       << Antal(Gruppe.Antal_Runder, "runde", "runder") << "\n";
    return Status_Udfoert;
}

}  // namespace

int Opret_Gruppe_Fra_Trf(const Trf_Bestilling& b, std::ostream& ud, std::ostream& fejl)
{
    // typed as the name of its file would be: UTF-8, any letter case
    const auto gruppenavn = Gruppenavn_Af_Filnavn(std::string(b.gruppenavn) + ".TUR");
    if (!gruppenavn) {
        Meld_Brugsfejl(fejl, "gruppenavnet kan ikke bruges: " + std::string(b.gruppenavn) +
                                 " (højst 8 tegn: A-Z, Æ, Ø, Å, 0-9, - og _)");
        return Status_Forkert_Brug;
    }
    // Clears what an earlier group may have left; the name goes in afterwards, since Opret and the
    // catch below both read it from Gruppe.
    Gruppe = Gruppe_Type{};
    Gruppe.Gruppenavn = *gruppenavn;
    // a failing file operation is a refusal of the command line, not the
    // screens' run-time error; the old file, if any, stays as it was
    const Koerselsfejl_Som_Undtagelse som_undtagelse;
    try {
        return Opret(b, ud, fejl);
    } catch (const Koerselsfejl_Undtagelse& f) {
        Meld(fejl, Utf8(std::string(Gruppe.Gruppenavn.tekst()) + ".TUR"),
             "gruppefilen kan ikke skrives: " + Skrivefejl(f.nummer));
        return Status_Afvist;
    }
}
