// Feeds any bytes to everything that reads a game file: the signature test,
// the analysis pass, both exports and the repair.

#include "base/ErrorReport.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    using namespace zarvo;
    static const CartellaDiLavoro cartella;
    const std::string percorso = cartella.percorso() + "/partita.zrv";
    {
        std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
    }

    Partita partita;
    partita.NomeFile = percorso;
    CollectingErrorReport report;
    if (ApriPartita(partita, report) == EsitoApertura::Accettato)
        Gioco(partita, report);
    else
        GiocoDaDati(std::string_view(reinterpret_cast<const char*>(dati), dimensione), partita, report);
    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);
    RiparaPartita(partita, report);
    return 0;
}
