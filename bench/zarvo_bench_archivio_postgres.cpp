// Times a club's shared library on PostgreSQL with a folder of games: the
// import into a new database, two importers of half the games each at once
// into another, a filtered list and the ranking; prints each against its
// goal (for 10,000 games: import 10 s, two importers 10 s, list 50 ms,
// ranking 200 ms) and fails when one is missed. The server's time counts,
// so everything is timed by the wall clock, a short query by the median of
// several runs. The ranking is timed over the library's games, which the
// simulator dated all alike, and over as many matches of a season. The
// replay of the same folder alone is printed beside, as the import's floor.
// Usage: zarvo-bench-archivio-postgres FOLDER URI URI (two empty databases)

#include "archivio/Archivio.h"
#include "archivio/Classifica.h"
#include "archivio/DepositoPostgres.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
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

double mediana(const std::function<void()>& lavoro, int volte = 21)
{
    std::vector<double> tempi;
    for (int i = 0; i < volte; ++i)
        tempi.push_back(secondi(lavoro));
    std::nth_element(tempi.begin(), tempi.begin() + volte / 2, tempi.end());
    return tempi[volte / 2];
}

bool entro(const char* cosa, double misura, double obiettivo)
{
    std::printf("postgres: %-44s %9.1f ms (goal %.0f ms)\n", cosa, misura * 1000, obiettivo * 1000);
    return misura <= obiettivo;
}

// A season: matches of four among 60 players over a year, as a club plays them.
std::vector<zarvo::RigaArchivio> stagione(int quante)
{
    std::vector<zarvo::RigaArchivio> righe;
    unsigned stato = 11;
    const auto caso = [&](unsigned n) {
        stato = stato * 1103515245u + 12345u;
        return (stato >> 8) % n;
    };
    for (int i = 0; i < quante; ++i) {
        zarvo::RigaArchivio riga;
        riga.data = 1'700'000'000 + static_cast<std::time_t>(caso(365)) * 86400 + caso(86400);
        while (riga.giocatori.size() < 4) {
            const std::string nome = "Socio" + std::to_string(caso(60));
            if (std::find(riga.giocatori.begin(), riga.giocatori.end(), nome) == riga.giocatori.end())
                riga.giocatori.push_back(nome);
        }
        const int vp = static_cast<int>(caso(21));
        riga.victoryPoint = {vp, 20 - vp};
        righe.push_back(std::move(riga));
    }
    std::sort(righe.begin(), righe.end(), [](const auto& a, const auto& b) { return a.data > b.data; });
    return righe;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: zarvo-bench-archivio-postgres FOLDER URI URI\n");
        return 2;
    }
    const std::string cartella = argv[1];
    std::vector<std::string> file;
    for (const auto& voce : std::filesystem::directory_iterator(cartella))
        if (voce.path().extension() == ".zrv")
            file.push_back(voce.path().string());
    std::sort(file.begin(), file.end());

    zarvo::Archivio archivio(zarvo::Archivio::ApriDeposito(argv[2]));
    int partite = 0;
    const double importa = secondi([&] { partite = archivio.Aggiungi({cartella}).aggiunte; });
    std::printf("postgres: %d games, %u threads\n", partite, std::thread::hardware_concurrency());
    const double scala = std::max(partite, 1) / 10000.0;

    // Two members, half the files each, at the same time.
    const std::vector<std::string> meta[2]
        = {{file.begin(), file.begin() + static_cast<long>(file.size() / 2)},
            {file.begin() + static_cast<long>(file.size() / 2), file.end()}};
    const double insieme = secondi([&] {
        std::thread altro([&] {
            zarvo::DepositoPostgres deposito(argv[3], "due@bench");
            zarvo::Scansiona(deposito, meta[1]);
        });
        zarvo::DepositoPostgres deposito(argv[3], "uno@bench");
        zarvo::Scansiona(deposito, meta[0]);
        altro.join();
    });
    zarvo::Archivio condiviso(zarvo::Archivio::ApriDeposito(argv[3]));
    const std::size_t contate = condiviso.Righe().size();
    std::printf("postgres: the two importers stored %zu games\n", contate);

    const auto elenco = archivio.Righe();
    zarvo::Filtro giocatore;
    giocatore.giocatore = elenco.front().giocatori.front();
    zarvo::Filtro avversario = giocatore;
    avversario.avversario = elenco.front().giocatori.at(1);
    std::size_t trovate = 0;
    const double perGiocatore = mediana([&] { trovate = archivio.Righe(giocatore).size(); });
    std::printf("postgres: the player's filter keeps %zu games\n", trovate);
    const double perAvversario = mediana([&] { archivio.Righe(avversario); });
    const double classifica = mediana([&] { zarvo::CalcolaClassifica(archivio.Righe()); }, 11);
    const auto righe = stagione(10000);
    const double annata = mediana([&] { zarvo::CalcolaClassifica(righe); }, 11);

    // The replay alone, as "zarvo-cli stats" does it: what an import adds is the rest.
    const double lettura = secondi([&] { zarvo::LeggiPartite({cartella}); });
    std::printf("postgres: %-44s %9.1f ms\n", "stats' reading of the same folder", lettura * 1000);

    bool bene = entro("import into a new database", importa, 10.0 * scala);
    bene &= entro("two importers of half the games at once", insieme, 10.0 * scala);
    bene &= contate == static_cast<std::size_t>(partite);
    bene &= entro("list of a player's games", perGiocatore, 0.050);
    bene &= entro("list of a player's games against another", perAvversario, 0.050);
    bene &= entro("ranking of the library's games", classifica, 0.200 * scala);
    bene &= entro("ranking of 10,000 matches over a year", annata, 0.200);
    return bene ? 0 : 1;
}
