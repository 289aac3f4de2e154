// Times "zarvo-cli stats" without its printing: finding the games under a
// folder, replaying them all on every core and adding up the figures; prints
// the peak memory after the runs.
// Usage: zarvo-bench-stats FOLDER [benchmark options]

#include "stats/Figure.h"
#include "stats/Raccolta.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>
#include <thread>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zarvo-bench-stats FOLDER [benchmark options]\n");
        return 2;
    }
    const std::string cartella = argv[1];
    const std::size_t partite = zarvo::LeggiPartite({cartella}).partite.size();
    std::printf("stats: %zu games, %u threads\n", partite, std::thread::hardware_concurrency());

    benchmark::RegisterBenchmark("statistiche_cartella",
        [&](benchmark::State& stato) {
            for (auto _ : stato) {
                const zarvo::Raccolta raccolta = zarvo::LeggiPartite({cartella});
                benchmark::DoNotOptimize(zarvo::CalcolaFigure(raccolta.partite, ""));
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();

    rusage uso {};
    ::getrusage(RUSAGE_SELF, &uso);
    std::printf("stats: peak RSS %ld KiB\n", uso.ru_maxrss);
    benchmark::Shutdown();
    return 0;
}
