// Feeds any bytes to everything that reads a game file: the signature test,
// the analysis pass, both exports, the repair, and the replay of every move
// with rotations and sorts mixed in, as a user might click them.

#include "base/ErrorReport.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "export/Esportazioni.h"
#include "log/Analisi.h"
#include "log/Apertura.h"
#include "log/Partita.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace zarvo;

// One scratch folder per process, in memory where the system offers it,
// removed when the run ends.
class CartellaDiLavoro
{
public:
    CartellaDiLavoro()
        : m_percorso(
            std::filesystem::exists("/dev/shm") ? "/dev/shm/zarvo-fuzz-XXXXXX" : "/tmp/zarvo-fuzz-XXXXXX")
    {
        if (!::mkdtemp(m_percorso.data()))
            std::abort();
    }
    ~CartellaDiLavoro() { std::filesystem::remove_all(m_percorso); }

    const std::string& percorso() const { return m_percorso; }

private:
    std::string m_percorso;
};

void riproduci(Sessione& sessione, const AmbienteSenzaFinestre& esterno, std::size_t scelta)
{
    if (sessione.partita().NumMosse() < 1)
        return;
    // Any seat may be the viewer's: the choice comes from the input.
    const int seat = static_cast<int>(scelta % 4) + 1;
    const std::string utente = sessione.partita().NomiGiocatori(seat);
    Tavolo& tavolo = sessione.tavolo();
    tavolo.Carica(utente);
    for (int passo = 1; !esterno.programmaTerminato() && tavolo.Step() != Tavolo::nessunaMossa; ++passo) {
        if (passo % 37 == 0)
            tavolo.Antiorario();
        if (passo % 23 == 0)
            tavolo.OrdinaPerSeme();
        if (passo % 29 == 0)
            tavolo.OrdinaPerValore();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{

    static const CartellaDiLavoro cartella;
    const std::string percorso = cartella.percorso() + "/partita.zrv";
    {
        std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
    }

    AmbienteSenzaFinestre esterno;
    Sessione sessione(esterno.ambiente());
    Partita& partita = sessione.partita();
    partita.NomeFile = percorso;
    CollectingErrorReport report;
    if (ApriPartita(partita, report) == EsitoApertura::Accettato)
        Gioco(partita, report);
    else
        GiocoDaDati(std::string_view(reinterpret_cast<const char*>(dati), dimensione), partita, report);
    riproduci(sessione, esterno, dimensione);
    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);
    RiparaPartita(partita, report);
    return 0;
}
