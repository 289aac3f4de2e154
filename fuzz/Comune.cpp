/*
 * Puts fuzz input where a game file would be and opens it into a session. The scratch folder is a
 * function-local static, so it is made on the first ScriviPartita call, under /dev/shm when that
 * exists and /tmp otherwise, and its destructor removes it at process exit. Apri uses Gioco when
 * ApriPartita accepts the file, and GiocoDaDati on the raw bytes otherwise.
 */
#include "Comune.h"

#include "base/ErrorReport.h"
#include "engine/Sessione.h"
#include "log/Analisi.h"
#include "log/Apertura.h"
#include "log/Partita.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zarvo::fuzz {

namespace {

// One scratch folder per process, in memory where the system offers it.
class CartellaDiLavoro
{
public:
    CartellaDiLavoro()
        : m_percorso(
            std::filesystem::exists("/dev/shm") ? "/dev/shm/zarvo-fuzz-XXXXXX" : "/tmp/zarvo-fuzz-XXXXXX")
    {
        // mkdtemp rewrites the XXXXXX in place, so it needs the string's own writable buffer;
        // without a folder nothing can be written, hence the abort.
        if (!::mkdtemp(m_percorso.data()))
            std::abort();
    }
    ~CartellaDiLavoro() { std::filesystem::remove_all(m_percorso); }
    CartellaDiLavoro(const CartellaDiLavoro&) = delete;
    CartellaDiLavoro& operator=(const CartellaDiLavoro&) = delete;

    const std::string& percorso() const { return m_percorso; }

private:
    std::string m_percorso;
};

} // namespace

const std::string& ScriviPartita(std::string_view dati)
{
    static const CartellaDiLavoro cartella;
    static const std::string percorso = cartella.percorso() + "/partita.zrv";
    // Every call truncates and rewrites the same file, so each input replaces the one before and
    // the returned reference to the static path stays valid.
    std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
    file.write(dati.data(), static_cast<std::streamsize>(dati.size()));
    return percorso;
}

void Apri(Sessione& sessione, const std::string& percorso, std::string_view dati)
{
    Partita& partita = sessione.partita();
    partita.NomeFile = percorso;
    CollectingErrorReport report;
    if (ApriPartita(partita, report) == EsitoApertura::Accettato)
        Gioco(partita, report);
    else
        GiocoDaDati(dati, partita, report);
}

} // namespace zarvo::fuzz
