// Times the analysis pass against its floor, a plain read of the same file
// with a scan for its STX bytes, and the headless replay of a match against
// the analysis of the same match; prints the ratios and the peak memory. The
// pass leaves the event-list lines to their first reader: both are timed
// alone and with every line written, as the exports and "zarvo-cli list" do.
// Usage: zarvo-bench LARGE.zrv MATCH.zrv [benchmark options]

#include "ReporterConRapporto.h"
#include "base/ErrorReport.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "log/Analisi.h"
#include "log/Partita.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace zarvo;

std::size_t letturaPiana(const std::string& percorso)
{
    const int fd = ::open(percorso.c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    std::vector<char> buffer(1 << 16);
    std::size_t stx = 0;
    ssize_t letti;
    while ((letti = ::read(fd, buffer.data(), buffer.size())) > 0) {
        const char* p = buffer.data();
        const char* const fine = p + letti;
        while ((p = static_cast<const char*>(std::memchr(p, 0x02, static_cast<std::size_t>(fine - p))))) {
            ++stx;
            ++p;
        }
    }
    ::close(fd);
    return stx;
}

int analisi(const std::string& percorso)
{
    Partita partita;
    partita.NomeFile = percorso;
    CollectingErrorReport report;
    Gioco(partita, report);
    return partita.NumMosse();
}

// What the exports and "zarvo-cli list" do: the pass, then every line of its event list.
int analisiConRighe(const std::string& percorso)
{
    Partita partita;
    partita.NomeFile = percorso;
    CollectingErrorReport report;
    Gioco(partita, report);
    return partita.lstEventi.conta();
}

// What "zarvo-cli replay" does: the analysis, the load of the table and every
// move in fast mode with no window, the table model kept and every hand scored.
int replay(const std::string& percorso)
{
    AmbienteSenzaFinestre esterno;
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    sessione.partita().NomeFile = percorso;
    Gioco(sessione.partita(), esterno.ambiente().report);
    sessione.tavolo().Carica("");
    sessione.tavolo().StepEnd();
    return sessione.stato().TotaleNoi;
}

long piccoMemoriaKiB()
{
    rusage uso {};
    ::getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: zarvo-bench LARGE.zrv MATCH.zrv [benchmark options]\n");
        return 2;
    }
    const std::string percorso = argv[1];
    const std::string partita = argv[2];

    const long primaKiB = piccoMemoriaKiB();
    const int mosse = analisi(percorso);
    const long dopoKiB = piccoMemoriaKiB();
    std::printf(
        "analysis: %d moves; peak RSS %ld KiB before, %ld KiB after one pass\n", mosse, primaKiB, dopoKiB);

    benchmark::RegisterBenchmark("lettura_piana_memchr", [&](benchmark::State& stato) {
        for (auto _ : stato)
            benchmark::DoNotOptimize(letturaPiana(percorso));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("analisi_Gioco", [&](benchmark::State& stato) {
        for (auto _ : stato)
            benchmark::DoNotOptimize(analisi(percorso));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("analisi_Gioco_con_righe", [&](benchmark::State& stato) {
        for (auto _ : stato)
            benchmark::DoNotOptimize(analisiConRighe(percorso));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("partita_analisi", [&](benchmark::State& stato) {
        for (auto _ : stato)
            benchmark::DoNotOptimize(analisi(partita));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("partita_analisi_con_righe", [&](benchmark::State& stato) {
        for (auto _ : stato)
            benchmark::DoNotOptimize(analisiConRighe(partita));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("partita_replay", [&](benchmark::State& stato) {
        for (auto _ : stato)
            benchmark::DoNotOptimize(replay(partita));
    })->Unit(benchmark::kMicrosecond);

    ReporterConRapporto reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double piana = reporter.tempo("lettura_piana_memchr");
    const double pass = reporter.tempo("analisi_Gioco");
    const double passConRighe = reporter.tempo("analisi_Gioco_con_righe");
    if (piana > 0 && pass > 0)
        std::printf("analysis / plain scan = %.2f (goal: at most 4)\n", pass / piana);
    if (piana > 0 && passConRighe > 0)
        std::printf("analysis and every event-list line / plain scan = %.2f\n", passConRighe / piana);
    const double analisiPartita = reporter.tempo("partita_analisi");
    const double righePartita = reporter.tempo("partita_analisi_con_righe");
    const double replaySolo = reporter.tempo("partita_replay") - analisiPartita;
    if (analisiPartita > 0 && replaySolo > 0)
        std::printf("match: replay without its analysis / analysis = %.2f (goal: at most 2)\n",
            replaySolo / analisiPartita);
    if (righePartita > 0 && replaySolo > 0)
        std::printf("match: replay without its analysis / analysis and every event-list line = %.2f\n",
            replaySolo / righePartita);
    benchmark::Shutdown();
    return 0;
}
