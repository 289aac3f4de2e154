// Times the game library on a folder of games: the first import into a new
// database, a rescan with nothing changed, and filtered queries; prints each
// against its goal (for 10,000 games: import 5 s, rescan 0.3 s, query 20 ms)
// and fails when one is missed. The import and the rescan are timed by the
// wall clock, the queries by the processor time of their one thread.
// Usage: zarvo-bench-archivio FOLDER DATABASE

#include "archivio/Archivio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Orologio = std::chrono::steady_clock;

double secondi(const std::function<void()>& lavoro)
{
    const auto inizio = Orologio::now();
    lavoro();
    return std::chrono::duration<double>(Orologio::now() - inizio).count();
}

// The time this thread spent on the processor: other programs sharing the
// machine stretch the wall clock of a short query, not this.
double processore()
{
    timespec ora {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ora);
    return static_cast<double>(ora.tv_sec) + static_cast<double>(ora.tv_nsec) / 1e9;
}

// The median processor time of several runs: a query is short enough for
// one run to be noise.
double mediana(const std::function<void()>& lavoro, int volte = 21)
{
    std::vector<double> tempi;
    for (int i = 0; i < volte; ++i) {
        const double inizio = processore();
        lavoro();
        tempi.push_back(processore() - inizio);
    }
    std::nth_element(tempi.begin(), tempi.begin() + volte / 2, tempi.end());
    return tempi[volte / 2];
}

bool entro(const char* cosa, double misura, double obiettivo)
{
    std::printf("library: %-40s %9.1f ms (goal %.0f ms)\n", cosa, misura * 1000, obiettivo * 1000);
    return misura <= obiettivo;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zarvo-bench-archivio FOLDER DATABASE\n");
        return 2;
    }
    const std::string cartella = argv[1];
    const std::filesystem::path db = argv[2];
    for (const char* coda : {"", "-wal", "-shm", ".bak"})
        std::filesystem::remove(db.string() + coda);

    std::optional<zarvo::Archivio> apertura;
    apertura.emplace(db);
    int partite = 0;
    const double importa = secondi([&] { partite = apertura->Aggiungi({cartella}).aggiunte; });
    const double riscansione = secondi([&] { apertura->Aggiorna(); });
    // Opening checks the whole file before trusting it.
    apertura.reset();
    const double apri = secondi([&] { apertura.emplace(db); });
    zarvo::Archivio& archivio = *apertura;
    const auto elenco = archivio.Partite();
    if (elenco.empty()) {
        std::fprintf(stderr, "zarvo-bench-archivio: no game in %s\n", cartella.c_str());
        return 1;
    }
    std::printf("library: %d games, %u threads\n", partite, std::thread::hardware_concurrency());
    // The goals are for 10,000 games; fewer games get a share of them.
    const double scala = std::max(partite, 1) / 10000.0;

    zarvo::Filtro giocatore;
    giocatore.giocatore = elenco.front().partita.giocatori.front();
    zarvo::Filtro avversario = giocatore;
    avversario.avversario = elenco.front().partita.lati[1].giocatori.front();
    zarvo::Filtro giorno;
    giorno.dal = elenco.front().partita.data - 86400;
    std::size_t trovate = 0;
    const double perGiocatore = mediana([&] { trovate = archivio.Righe(giocatore).size(); });
    std::printf("library: the player's filter keeps %zu games\n", trovate);
    const double perAvversario = mediana([&] { archivio.Righe(avversario); });
    const double perGiorno = mediana([&] { trovate = archivio.Righe(giorno).size(); });
    const double partiteIntere = mediana([&] { archivio.Partite(giocatore); }, 5);
    std::printf("library: the day's filter keeps %zu games\n", trovate);
    const double figure = mediana(
        [&] { zarvo::CalcolaFigure(archivio.RaccoltaFiltrata(giocatore).partite, giocatore.giocatore); }, 5);

    // The replay alone, as "zarvo-cli stats" does it: what the import adds is the rest.
    const double statistiche = secondi([&] { zarvo::LeggiPartite({cartella}); });
    std::printf("library: %-40s %9.1f ms\n", "stats' reading of the same folder", statistiche * 1000);

    bool bene = entro("import into a new database", importa, 5.0 * scala);
    bene &= entro("rescan, nothing changed", riscansione, 0.3 * scala);
    bene &= entro("list of a player's games", perGiocatore, 0.020);
    bene &= entro("list of a player's games against another", perAvversario, 0.020);
    bene &= entro("list of the games since a day", perGiorno, 0.020);
    std::printf("library: %-40s %9.1f ms\n", "opening the database", apri * 1000);
    std::printf("library: %-40s %9.1f ms\n", "a player's games with every hand", partiteIntere * 1000);
    std::printf("library: %-40s %9.1f ms\n", "figures of a player's games", figure * 1000);
    return bene ? 0 : 1;
}
