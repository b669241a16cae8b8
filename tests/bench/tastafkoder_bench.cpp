// A run of pasted ESC bytes through the key decoder, read as the wait for a
// key reads the terminal (256 bytes at a time, every whole key taken at
// once): the time per byte stays the same however long the run, so the
// cost grows with the run and no more.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "tui/tastafkoder.h"

namespace {

void Esc_Raekke(benchmark::State& state)
{
    const std::string bytes(static_cast<std::size_t>(state.range(0)), '\x1b');
    for (auto _ : state) {
        terminal::Tastafkoder afkoder;
        long long taster = 0;
        for (std::size_t i = 0; i < bytes.size(); i += 256) {
            afkoder.Modtag(std::string_view(bytes).substr(i, 256), 0);
            while (afkoder.Naeste(0)) ++taster;
        }
        benchmark::DoNotOptimize(taster);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Esc_Raekke)->Arg(400'000)->Arg(1'500'000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
