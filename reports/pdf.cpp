#include "reports/pdf.h"

#include <hpdf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "group/tekst.h"

namespace {

constexpr double Punkter_Pr_Tomme = 72.0;
constexpr double Margen = 36.0;
constexpr double Normal_Skrift = 10.0;
// 7 lines to the inch at the normal size; a smaller font takes its lines
// closer by the same measure, so the sheet is the normal one made smaller
constexpr double Linjeafstand_Pr_Punkt = Punkter_Pr_Tomme / 7.0 / Normal_Skrift;
constexpr double Tegnbredde = 0.6;  // of the font size: Courier's every glyph
constexpr double Overlaengde = 0.8;  // of the font size: from a line's top to its baseline

// The sheet sizes as the PDF library has them.
struct Ark_Format {
    HPDF_PageSizes Stoerrelse;
    double Bredde;
    double Hoejde;
};
constexpr Ark_Format A4_Ark{HPDF_PAGE_SIZE_A4, 595.276, 841.89};
constexpr Ark_Format Letter_Ark{HPDF_PAGE_SIZE_LETTER, 612.0, 792.0};

const Ark_Format& Format(Papir papir) { return papir == Papir::Letter ? Letter_Ark : A4_Ark; }

// The report's pages of lines; a form feed ends a page, and the rest of its
// line, when there is any, opens the next.
std::vector<Pdf_Ark> Sider(std::string_view cp865)
{
    std::vector<Pdf_Ark> sider(1);
    std::size_t start = 0;
    while (start < cp865.size()) {
        auto slut = cp865.find('\n', start);
        if (slut == std::string_view::npos) slut = cp865.size();
        std::string_view linje = cp865.substr(start, slut - start);
        if (linje.ends_with('\r')) linje.remove_suffix(1);
        start = slut + 1;
        for (bool foerste = true;; foerste = false) {
            const auto sideskift = linje.find('\f');
            const std::string_view stykke = linje.substr(0, sideskift);
            if (!stykke.empty() || (foerste && sideskift == std::string_view::npos))
                sider.back().emplace_back(Uden_Blanke_Til_Sidst(stykke));
            if (sideskift == std::string_view::npos) break;
            sider.emplace_back();
            linje.remove_prefix(sideskift + 1);
        }
    }
    for (auto& side : sider)
        while (!side.empty() && side.back().empty()) side.pop_back();
    while (sider.size() > 1 && sider.back().empty()) sider.pop_back();
    return sider;
}

std::size_t Bredeste_Linje(const std::vector<Pdf_Ark>& ark)
{
    std::size_t bredest = 0;
    for (const auto& a : ark)
        for (const auto& linje : a) bredest = std::max(bredest, linje.size());
    return bredest;
}

// The library reports an error through this hook; the calls then fail, and
// the writer gives up at the end.
void Noter_Fejl(HPDF_STATUS, HPDF_STATUS, void* fejlet) { *static_cast<bool*>(fejlet) = true; }

struct Pdf_Sletter {
    void operator()(HPDF_Doc pdf) const { HPDF_Free(pdf); }
};
using Pdf_Dokument = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, Pdf_Sletter>;

void Tegn_Ark(HPDF_Doc pdf, HPDF_Font skrift, const Pdf_Sidemaal& maal, const Ark_Format& format, const Pdf_Ark& ark)
{
    HPDF_Page side = HPDF_AddPage(pdf);
    HPDF_Page_SetSize(side, format.Stoerrelse, HPDF_PAGE_PORTRAIT);
    HPDF_Page_BeginText(side);
    HPDF_Page_SetFontAndSize(side, skrift, static_cast<HPDF_REAL>(maal.Skriftstoerrelse));
    const double oeverst = maal.Hoejde - Margen - Overlaengde * maal.Skriftstoerrelse;
    for (std::size_t i = 0; i < ark.size(); ++i) {
        if (ark[i].empty()) continue;
        std::string winansi = ark[i];
        std::transform(winansi.begin(), winansi.end(), winansi.begin(), Til_Winansi);
        const double y = oeverst - static_cast<double>(i) * Linjeafstand_Pr_Punkt * maal.Skriftstoerrelse;
        HPDF_Page_TextOut(side, static_cast<HPDF_REAL>(Margen), static_cast<HPDF_REAL>(y), winansi.c_str());
    }
    HPDF_Page_EndText(side);
}

}  // namespace

Papir Papir_Fra_Miljoe()
{
    const char* vaerdi = std::getenv(Papirmiljoe);
    if (vaerdi == nullptr) return Papir::A4;
    std::string navn(vaerdi);
    std::transform(navn.begin(), navn.end(), navn.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return navn == "letter" ? Papir::Letter : Papir::A4;
}

Pdf_Sidemaal Sidemaal(Papir papir, std::size_t bredeste_linje)
{
    const Ark_Format& format = Format(papir);
    const double tekstbredde = format.Bredde - 2 * Margen;
    double skrift = Normal_Skrift;
    if (bredeste_linje > 0 && static_cast<double>(bredeste_linje) * Tegnbredde * skrift > tekstbredde)
        skrift = tekstbredde / (static_cast<double>(bredeste_linje) * Tegnbredde);
    // the small allowance keeps a sheet whose height is a whole number of lines from losing one
    const double linjeafstand = Linjeafstand_Pr_Punkt * skrift;
    const int linjer = static_cast<int>(std::floor((format.Hoejde - 2 * Margen) / linjeafstand + 1e-9));
    return {format.Bredde, format.Hoejde, skrift, linjer};
}

std::vector<Pdf_Ark> Ark_Af_Rapport(std::string_view cp865, int linjer_pr_ark)
{
    std::vector<Pdf_Ark> ark;
    for (const auto& side : Sider(cp865)) {
        std::size_t fra = 0;
        do {
            const std::size_t til = std::min(side.size(), fra + static_cast<std::size_t>(linjer_pr_ark));
            ark.emplace_back(side.begin() + static_cast<std::ptrdiff_t>(fra), side.begin() + static_cast<std::ptrdiff_t>(til));
            fra = til;
        } while (fra < side.size());
    }
    return ark;
}

char Til_Winansi(char cp865)
{
    const char32_t kode = tegnsaet::Til_Unicode(static_cast<std::uint8_t>(cp865));
    if (kode >= 0x20 && kode < 0x7F) return static_cast<char>(kode);
    if (kode >= 0xA0 && kode <= 0xFF) return static_cast<char>(static_cast<unsigned char>(kode));
    if (kode == 0x0192) return '\x83';  // ƒ
    if (kode < 0x20) return ' ';        // a control character draws nothing
    return '?';
}

std::optional<std::string> Rapport_Som_Pdf(std::string_view cp865, Papir papir)
{
    bool fejlet = false;
    Pdf_Dokument pdf(HPDF_New(Noter_Fejl, &fejlet));
    if (!pdf) return std::nullopt;
    HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
    HPDF_Font skrift = HPDF_GetFont(pdf.get(), "Courier", "WinAnsiEncoding");
    const Ark_Format& format = Format(papir);
    const Pdf_Sidemaal maal = Sidemaal(papir, Bredeste_Linje(Ark_Af_Rapport(cp865, std::numeric_limits<int>::max())));
    const std::vector<Pdf_Ark> alle = Ark_Af_Rapport(cp865, maal.Linjer_Pr_Ark);
    for (const auto& ark : alle) Tegn_Ark(pdf.get(), skrift, maal, format, ark);
    HPDF_SaveToStream(pdf.get());
    std::string bytes(HPDF_GetStreamSize(pdf.get()), '\0');
    HPDF_UINT32 laengde = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ReadFromStream(pdf.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &laengde);
    bytes.resize(laengde);
    if (fejlet || bytes.empty()) return std::nullopt;
    return bytes;
}
