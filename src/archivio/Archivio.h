#pragma once

#include "Deposito.h"
#include "Scansione.h"
#include "stats/Figure.h"
#include "stats/Raccolta.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

inline constexpr std::string_view testoArchivioRicostruito
    = "L'archivio \xE8 danneggiato e verr\xE0 ricostruito.";

// The player's game library: the folders they added, scanned into the
// database, and the games and figures of any filter. The figures are those
// of the statistics, computed from the same replay of each file.
class Archivio
{
public:
    // $XDG_DATA_HOME/Zarvo/archivio.sqlite, ~/.local/share/Zarvo/... without it.
    static std::filesystem::path PercorsoPredefinito();

    // Opens the database, making it and its folder when missing. A damaged
    // one is set aside and rebuilt, scanned at once, from the folders it
    // still names (see DepositoSqlite) and from cartelleNote, the folders
    // kept where a damaged database cannot take them (the viewer's
    // settings); a sound one lacking any of cartelleNote gets it back, for
    // Aggiorna to scan. Throws only when no database can be used at the
    // path: the caller carries on without the library.
    explicit Archivio(const std::filesystem::path& file = PercorsoPredefinito(),
        const Avanzamento& avanzamento = {}, const std::vector<std::string>& cartelleNote = {});
    // The library in the storage given; its folders are scanned at once
    // when what it held had to be dropped.
    explicit Archivio(std::unique_ptr<Deposito> deposito, const Avanzamento& avanzamento = {},
        const std::vector<std::string>& cartelleNote = {});

    // The storage at an address: a shared library's PostgreSQL URI
    // ("postgresql://USER@HOST/DB"), or else the path of a SQLite file.
    // Throws ErroreArchivio when a shared library cannot be used.
    static std::unique_ptr<Deposito> ApriDeposito(const std::string& indirizzo);

    // True when the file was damaged: say testoArchivioRicostruito once.
    bool ricostruito() const { return m_deposito->ricostruito(); }
    std::vector<std::string> cartelle() const { return m_deposito->cartelle(); }

    // Adds the paths to the folders and scans them.
    EsitoScansione Aggiungi(const std::vector<std::string>& percorsi, const Avanzamento& avanzamento = {},
        const std::atomic<bool>* annulla = nullptr);
    // Takes the folder off the library with its games, but those that lie
    // in another of its folders too; the files themselves are left alone.
    void Rimuovi(const std::string& cartella);
    // Scans every folder again.
    EsitoScansione Aggiorna(const Avanzamento& avanzamento = {}, const std::atomic<bool>* annulla = nullptr);

    // The games of the filter, newest first.
    std::vector<PartitaArchiviata> Partite(const Filtro& filtro = {}) const;
    // The same games as the rows of a list, without their hands.
    std::vector<RigaArchivio> Righe(const Filtro& filtro = {}) const { return m_deposito->righe(filtro); }
    // The games of the filter in the order the statistics read them (by
    // path) and every file that is no game, for the figures.
    Raccolta RaccoltaFiltrata(const Filtro& filtro = {}) const;

    // The games under the paths, if every path lies in one of the library's
    // folders: brought up to date first, which replays only the files that
    // changed. None when the library does not hold them all.
    std::optional<Raccolta> RaccoltaSotto(const std::vector<std::string>& percorsi,
        const Avanzamento& avanzamento = {}, const std::atomic<bool>* annulla = nullptr);

    Deposito& deposito() { return *m_deposito; }

private:
    std::unique_ptr<Deposito> m_deposito;
};

struct EsitoCopia
{
    int partite = 0;
    int file = 0;
};

// Brings every folder, file and game of one library into another, which
// keeps what it had: a member joining a club brings his history, or takes
// the club's home. The files of the source's own member become the
// destination's own; other members' stay theirs.
EsitoCopia CopiaArchivio(const Deposito& da, Deposito& a);

// The games under the paths for the statistics: from the library at that
// database when it exists and holds them, read afresh otherwise. A library
// that cannot be used is no error here: the files are read instead.
Raccolta LeggiPartiteConArchivio(const std::filesystem::path& database,
    const std::vector<std::string>& percorsi, const Avanzamento& avanzamento = {},
    const std::atomic<bool>* annulla = nullptr);

} // namespace zarvo
