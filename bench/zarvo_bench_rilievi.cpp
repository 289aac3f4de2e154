// Times the marks of a game (one headless replay with every move heard)
// against the plain headless replay of the same analysed game, and prints
// the ratio (goal: at most 1.5).
// Usage: zarvo-bench-rilievi GAME.zrv [benchmark options]

#include "ReporterConRapporto.h"
#include "base/ErrorReport.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Riproduzione.h"
#include "engine/Sessione.h"
#include "log/Analisi.h"
#include "log/Partita.h"
#include "review/Revisione.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

using namespace zarvo;

// What the marks start from: the analysed game copied into a fresh session,
// then every move in fast mode with no window.
std::int32_t replayPiano(const Partita& partita)
{
    AmbienteSenzaFinestre esterno;
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    Partita& copia = sessione.partita();
    partita.Mosse.perOgniTesto([&](std::string_view mossa) { copia.Mosse.aggiungi(mossa); });
    copia.NomiGiocatori = partita.NomiGiocatori;
    copia.NumGiocatori = partita.NumGiocatori;
    copia.Durata = partita.Durata;
    Riproduci(sessione, "", esterno);
    return sessione.stato().TotaleNoi;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zarvo-bench-rilievi GAME.zrv [benchmark options]\n");
        return 2;
    }
    Partita partita;
    partita.NomeFile = argv[1];
    CollectingErrorReport report;
    Gioco(partita, report);
    const Revisione revisione = RivediPartita(partita);
    std::printf("%d moves, %zu marks\n", partita.NumMosse(), revisione.rilievi.size());

    benchmark::RegisterBenchmark("replay", [&](benchmark::State& stato) {
        for (auto _ : stato)
            benchmark::DoNotOptimize(replayPiano(partita));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("rilievi", [&](benchmark::State& stato) {
        for (auto _ : stato)
            benchmark::DoNotOptimize(RivediPartita(partita).rilievi.size());
    })->Unit(benchmark::kMillisecond);

    ReporterConRapporto reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double replay = reporter.tempo("replay");
    const double rilievi = reporter.tempo("rilievi");
    if (replay > 0 && rilievi > 0)
        std::printf("marks / headless replay = %.2f (goal: at most 1.5)\n", rilievi / replay);
    benchmark::Shutdown();
    return 0;
}
