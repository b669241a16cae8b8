// The recalculation after every change, and the what-if passes of the Monrad
// last-round table: three per player of an 80-player group.
#include <benchmark/benchmark.h>

#include "rating/beregn_alle.h"
#include "rating/kandidat.h"
#include "rating/ny_rating.h"
#include "tests/enhed/testgruppe.h"

namespace {

void Beregn_Alle_80_Spillere_19_Runder(benchmark::State& state)
{
    auto g = testgruppe::Monrad(80, 19, 1);
    for (auto _ : state) {
        Beregn_Alle(*g);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Beregn_Alle_80_Spillere_19_Runder)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The loss, draw and win columns of every player, as the last-round table
// computes them.
void Sidsterundetabel_240_Beregninger(benchmark::State& state)
{
    auto g = testgruppe::Monrad(80, 19, 1);
    Beregn_Alle(*g);
    for (auto _ : state) {
        for (int s = 1; s <= g->Antal_Spillere; ++s) {
            g->Hoejeste_Score = 999.0;
            g->Min_Rating = 0;
            g->Max_Rating = 999;
            const double ratet = g->Spillertabel[s].Ratet_Resultat.Vaerdi();
            const double turn = g->Spillertabel[s].Turn_Resultat.Vaerdi();
            for (double tillaeg : {0.0, 0.5, 1.0}) {
                Beregn_Ny_Rating(false, Real48::Fra(ratet + tillaeg), *g);
                Beregn_Kandidat(false, Real48::Fra(turn + tillaeg), *g);
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Sidsterundetabel_240_Beregninger)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
