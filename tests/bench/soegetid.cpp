// The look-up's time per key on an imported list: every beginning of two
// letters, each name of a sample typed letter by letter (as the list has
// it and with its words turned round), as the player form's window asks
// after each key, and pairs of the commonest beginnings. Prints the median
// and the worst in milliseconds of one word and of several words apart;
// ratingliste_bench.py compares them with the goals.
//
//     soegetid LISTE.db
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "group/ratingliste_base.h"

namespace {

// What the window asks for after each key.
constexpr std::size_t Vinduets_Raekker = 100;

double Millisekunder(Ratingliste& liste, const std::string& tekst, long& fundne)
{
    const auto start = std::chrono::steady_clock::now();
    fundne += liste.Soeg(tekst, Vinduets_Raekker).antal;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What the window is asked after each key while `tekst` is typed.
void Skriv_Tast_For_Tast(const std::string& tekst, std::vector<std::string>& soegninger)
{
    for (std::size_t n = 2; n <= tekst.size(); ++n)
        if (tekst[n - 1] != ' ') soegninger.push_back(tekst.substr(0, n));
}

// The words of a name in the opposite order, as a director may type them.
std::string Vendt(const std::string& navn)
{
    std::string vendt;
    for (std::size_t slut = navn.size(); slut > 0;) {
        const std::size_t start = navn.rfind(' ', slut - 1);
        const std::size_t fra = start == std::string::npos ? 0 : start + 1;
        if (slut > fra) vendt += (vendt.empty() ? "" : " ") + navn.substr(fra, slut - fra);
        slut = start == std::string::npos ? 0 : start;
    }
    return vendt;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "brug: soegetid LISTE.db\n");
        return 2;
    }
    auto aabnet = Ratingliste::Aabn(argv[1]);
    if (!std::holds_alternative<std::unique_ptr<Ratingliste>>(aabnet)) {
        std::fprintf(stderr, "soegetid: %s\n", std::string(Listefejltekst(std::get<Listefejl>(aabnet))).c_str());
        return 1;
    }
    Ratingliste& liste = *std::get<std::unique_ptr<Ratingliste>>(aabnet);
    std::vector<std::string> soegninger;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b) soegninger.push_back(std::string{a, b});
    // names of the list typed key by key: the strongest of some beginnings
    // and some further down, as the list writes them and turned round
    for (const char* start : {"ma", "ka", "an", "sa", "jo", "ko", "be", "li", "ta", "ve"}) {
        const std::vector<Listespiller> fundne = liste.Soeg(start, 100).spillere;
        for (std::size_t i = 0; i < fundne.size(); i += i < 5 ? 1 : 19) {
            Skriv_Tast_For_Tast(fundne[i].navn, soegninger);
            Skriv_Tast_For_Tast(Vendt(fundne[i].navn), soegninger);
        }
    }
    // the commonest beginnings two and two, and with a letter more
    const char* Almindelige[] = {"an", "be", "ar", "ber", "da", "di", "de", "er", "ana", "en", "in", "ka", "ma"};
    for (const char* a : Almindelige)
        for (const char* b : Almindelige) {
            soegninger.push_back(std::string(a) + " " + b);
            soegninger.push_back(std::string(a) + " " + b + " a");
        }
    // one word (the goal is set for these) and several words apart
    long fundne = 0;
    std::vector<std::pair<double, std::string>> et_ord, flere_ord;
    for (const std::string& t : soegninger)
        (t.find(' ') == std::string::npos ? et_ord : flere_ord).emplace_back(Millisekunder(liste, t, fundne), t);
    for (auto* maalt : {&et_ord, &flere_ord}) {
        std::sort(maalt->begin(), maalt->end());
        std::printf("%s %zu median_ms %.3f vaerst_ms %.3f langsomst \"%s\"\n", maalt == &et_ord ? "et_ord" : "flere_ord",
                    maalt->size(), (*maalt)[maalt->size() / 2].first, maalt->back().first, maalt->back().second.c_str());
    }
    return 0;
}
