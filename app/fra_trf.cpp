#include "app/fra_trf.h"

#include <optional>
#include <string>

#include "app/kommandosvar.h"
#include "app/meddelelser.h"
#include "group/gruppe.h"
#include "group/gruppefil.h"
#include "group/gruppetype.h"
#include "group/foedselsdato.h"
#include "group/ratingliste_base.h"
#include "group/navngivning.h"
#include "group/tekst.h"
#include "group/trf_format.h"
#include "group/trf_indlaesning.h"
#include "rating/beregn_alle.h"

namespace {

constexpr std::uint8_t Findes_I_Forvejen = 9;

std::string Utf8(std::string_view cp865) { return tegnsaet::Cp865_Til_Utf8(cp865); }

std::string Spiller(const Trf_Udfald& u, int nummer)
{
    const auto i = static_cast<std::size_t>(nummer);
    const std::string navn = i < u.navne.size() ? Utf8(u.navne[i]) : std::string();
    return "spiller " + std::to_string(nummer) + (navn.empty() ? "" : " (" + navn + ")");
}

std::string Antal(std::size_t antal, std::string_view ental, std::string_view flertal)
{
    return std::to_string(antal) + " " + std::string(antal == 1 ? ental : flertal);
}

std::string Runde(int runde) { return "runde " + std::to_string(runde); }

std::string Afvisningstekst(const Trf_Udfald& u)
{
    const std::string spiller = Spiller(u, u.spiller);
    switch (u.afvisning) {
    case Trf_Importafvisning::Ingen: break;
    case Trf_Importafvisning::Ingen_Spillere: return "ingen spillere (poster 001)";
    case Trf_Importafvisning::Ulaeseligt_Startnummer:
        return "spillerpost nr. " + std::to_string(u.spiller) + " har intet startnummer i kolonne 5-8";
    case Trf_Importafvisning::Gentaget_Startnummer: return "startnummer " + std::to_string(u.spiller) + " findes to gange";
    case Trf_Importafvisning::Hul_I_Startnumre:
        return "startnumrene skal gå fra 1 uden huller, men startnummer " + std::to_string(u.spiller) + " mangler";
    case Trf_Importafvisning::Graense:
        return Utf8(Meddelelsestekst(u.meddelelse)) + " (filen har " +
               (u.runde > 0 ? Antal(u.runde, "runde", "runder") : Antal(u.navne.size() - 1, "spiller", "spillere")) + ")";
    case Trf_Importafvisning::Halvpoint_Fri:
        return spiller + ", " + Runde(u.runde) + ": halvt point fri (H) kan ikke gemmes i en gruppefil";
    case Trf_Importafvisning::Uratet_Remis:
        return spiller + ", " + Runde(u.runde) + ": uratet remis (D) kan ikke gemmes i en gruppefil";
    case Trf_Importafvisning::Ulaeselig_Runde:
        return spiller + ", " + Runde(u.runde) + ": modstander, farve eller resultatkode kan ikke læses";
    case Trf_Importafvisning::Ugyldig_Modstander:
        return spiller + ", " + Runde(u.runde) + ": modstanderen er ikke en anden spiller i gruppen";
    case Trf_Importafvisning::Runde_Efter_Rundeantal:
        return spiller + ", " + Runde(u.runde) + ": runden ligger efter filens rundeantal";
    case Trf_Importafvisning::Uenige_Sider:
        return Spiller(u, u.spiller) + " og " + Spiller(u, u.modstander) + ", " + Runde(u.runde) +
               ": de to sider af partiet er ikke enige om modstander, farve og resultat";
    case Trf_Importafvisning::Moedes_For_Ofte:
        return Spiller(u, u.spiller) + " og " + Spiller(u, u.modstander) + " mødes oftere, end gruppetypen tillader";
    }
    return {};
}

std::string Point_Tekst(int tiendedele)
{
    return std::to_string(tiendedele / 10) + "." + std::to_string(tiendedele % 10);
}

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
        }
    }
}

// The ID of each start number's record 001 (0 where it has none).
std::vector<std::int64_t> Trf_Id_Numre(std::string_view tekst)
{
    std::vector<std::int64_t> id(static_cast<std::size_t>(Gruppe.Antal_Spillere) + 1, 0);
    std::size_t start = 0;
    while (start < tekst.size()) {
        const std::size_t slut = std::min(tekst.find('\n', start), tekst.size());
        const std::string_view raa = tekst.substr(start, slut - start);
        start = slut + 1;
        if (!raa.starts_with(Trf_Spillerpost)) continue;
        const std::string linje = tegnsaet::Gyldig_Utf8(raa) ? tegnsaet::Utf8_Til_Cp865(raa) : std::string(raa);
        const auto nummer = Tal_Af_Cifre(Trf_Felttekst(linje, Trf_Startnummer));
        const auto fide = Tal_Af_Cifre(Trf_Felttekst(linje, Trf_Fide_Nummer));
        if (nummer && *nummer >= 1 && *nummer < static_cast<int>(id.size()) && fide) id[*nummer] = *fide;
    }
    return id;
}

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
    if (auto* f = std::get_if<Listefejl>(&aabnet)) {
        Meld(fejl, b.fil, "--fra-liste: " + std::string(Listefejltekst(*f)));
        return false;
    }
    Ratingliste& liste = *std::get<std::unique_ptr<Ratingliste>>(aabnet);
    const std::vector<std::int64_t> id = Trf_Id_Numre(b.tekst);
    std::vector<std::string> usikre;
    for (int n = 1; n <= Gruppe.Antal_Spillere; ++n) {
        auto& s = Gruppe.Spillertabel[n];
        const auto dato = Foedselsdato_Som_Dato(s.Foedselsdato);
        const Ratingliste::Match m = liste.Find(id[static_cast<std::size_t>(n)], Utf8(s.Navn.tekst()), dato ? dato->Aar : 0);
        if (m.fundet == Ratingliste::Fundet::Ikke) {
            usikre.push_back(Spiller(u, n) + ": ikke fundet i ratinglisten");
        } else if (m.fundet == Ratingliste::Fundet::Navn) {
            usikre.push_back(Spiller(u, n) + ": kun fundet på navn og fødselsår (" + Listens_Tekst(m.spiller) + ")");
        } else {
            if (Gyldig_Rating(m.spiller.rating)) s.Rating = static_cast<std::int16_t>(m.spiller.rating);
            if (m.spiller.dag) s.Foedselsdato = m.spiller.dag * 10000 + m.spiller.maaned * 100 + m.spiller.aar % 100;
        }
    }
    if (!usikre.empty())
        Meld(fejl, b.fil, "advarsel: disse spillere beholder filens rating; ret dem i skærmbillederne, hvis det er "
                          "forkert:");
    for (const std::string& linje : usikre) fejl << "  " << linje << '\n';
    return true;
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
    Gruppe = Gruppe_Type{};
    Gruppe.Gruppenavn = *gruppenavn;
    Gruppe.Filnavn = *gruppenavn + ".TUR";
    // a file of the name in another letter case is the same group: replaced
    // under its own name, so that the folder never holds the group twice
    if (const auto findes = Find_Fil_Uden_Hensyn_Til_Store_Bogstaver(Gruppe.Filnavn.tekst())) {
        if (!b.erstat) {
            Meld(fejl, Utf8(tegnsaet::Filnavn_Fra_Disken(*findes)),
                 Utf8(Meddelelsestekst_Uden_Tast(Findes_I_Forvejen)) + " (--erstat erstatter den)");
            return Status_Afvist;
        }
        Gruppe.Gruppefil = *findes;
    }
    const Trf_Udfald udfald = Indlaes_Trf(b.tekst, b.type);
    if (udfald.afvisning != Trf_Importafvisning::Ingen) {
        Meld(fejl, b.fil, Afvisningstekst(udfald));
        return Status_Afvist;
    }
    if (b.fra_liste && !Hent_Fra_Ratinglisten(b, udfald, fejl)) return Status_Afvist;
    // a rating the list has put right needs no warning
    Trf_Udfald vist = udfald;
    std::erase_if(vist.advarsler, [](const Trf_Advarsel& a) {
        return a.art == Trf_Advarselsart::Rating && Gyldig_Rating(Gruppe.Spillertabel[a.spiller].Rating);
    });
    Skriv_Advarsler(b, vist, fejl);
    Beregn_Mulige_Point();
    Beregn_Alle();
    Gem_Gruppe();
    ud << Utf8(tegnsaet::Filnavn_Fra_Disken(Gruppefilens_Navn())) << ": "
       << Antal(static_cast<std::size_t>(Gruppe.Antal_Spillere), "spiller", "spillere") << ", "
       << Antal(Gruppe.Antal_Runder, "runde", "runder") << "\n";
    return Status_Udfoert;
}
