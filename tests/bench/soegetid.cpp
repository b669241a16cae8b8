// The look-up's time per key on an imported list: every beginning of two
// letters, then each name of a sample typed letter by letter, as the
// player form's window asks after each key. Prints the median and the
// worst in milliseconds; ratingliste_bench.py compares them with the goals.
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
    for (const char* start : {"ma", "ka", "an", "sa", "jo", "ko", "be", "li", "ta", "ve"})
        for (const Listespiller& s : liste.Soeg(start, 5).spillere)
            for (std::size_t n = 2; n <= s.navn.size(); ++n)
                if (s.navn[n - 1] != ' ') soegninger.push_back(s.navn.substr(0, n));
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
