// Times jumps of the session to random moves: the first walk that takes the
// snapshots, then the median and the slowest of many jumps, with the memory
// the snapshots hold, for several snapshot spacings.
// Usage: zarvo-bench-salti GAME.zrv... [--passi K1,K2,...]

#include "base/ErrorReport.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "log/Analisi.h"
#include "log/Partita.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zarvo;
using Orologio = std::chrono::steady_clock;

double millisecondi(Orologio::duration durata)
{
    return std::chrono::duration<double, std::milli>(durata).count();
}

// The heap in use now: what the snapshots add to it, whatever an earlier
// run left to the allocator.
double heapMiB()
{
    return static_cast<double>(::mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void misura(const std::string& percorso, std::int32_t passo)
{
    AmbienteSenzaFinestre esterno;
    Sessione sessione(esterno.ambiente(), passo);
    sessione.partita().NomeFile = percorso;
    Gioco(sessione.partita(), esterno.ambiente().report);
    const std::int32_t ultima = sessione.partita().NumMosse();
    if (ultima < 1)
        return;
    sessione.Carica("");

    const double primaMiB = heapMiB();
    const auto inizio = Orologio::now();
    sessione.VaiAMossa(ultima);
    const double esplorazione = millisecondi(Orologio::now() - inizio);
    const double memoria = heapMiB() - primaMiB;

    std::mt19937 caso(7);
    std::uniform_int_distribution<std::int32_t> mossa(0, ultima);
    std::vector<double> tempi;
    for (int volta = 0; volta < 2000; ++volta) {
        const std::int32_t n = mossa(caso);
        const auto t0 = Orologio::now();
        sessione.VaiAMossa(n);
        tempi.push_back(millisecondi(Orologio::now() - t0));
    }
    std::sort(tempi.begin(), tempi.end());
    std::printf("%s K=%d: %d moves, %d snapshots (%.1f MiB), first walk %.0f ms; "
                "jump median %.3f ms, 90%% %.3f ms, max %.3f ms\n",
        percorso.c_str(), passo, ultima, sessione.istantanee(), memoria, esplorazione,
        tempi[tempi.size() / 2], tempi[tempi.size() * 9 / 10], tempi.back());
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> partite;
    std::vector<std::int32_t> passi {Sessione::passoIstantanee};
    for (int i = 1; i < argc; ++i) {
        const std::string argomento = argv[i];
        if (argomento == "--passi" && i + 1 < argc) {
            passi.clear();
            std::stringstream elenco(argv[++i]);
            std::string passo;
            while (std::getline(elenco, passo, ','))
                passi.push_back(std::stoi(passo));
        } else {
            partite.push_back(argomento);
        }
    }
    if (partite.empty()) {
        std::fprintf(stderr, "usage: zarvo-bench-salti GAME.zrv... [--passi K1,K2,...]\n");
        return 2;
    }
    for (const std::string& partita : partite)
        for (const std::int32_t passo : passi)
            misura(partita, passo);
    return 0;
}
