#pragma once

#include "stats/LetturaPartita.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace zarvo {

struct Condizione;

// What the library knew of a game file when it last read it. Times are
// nanoseconds since the epoch.
struct FileNoto
{
    std::int64_t dimensione = 0;
    std::int64_t modificato = 0;
    std::uint64_t impronta = 0;
    std::int64_t letto = 0;
    std::optional<std::string> errore; // why it is no game, Windows-1252
};

// One file read by a scan: the game, or why it could not be read.
struct FileLetto
{
    std::string percorso;
    FileNoto noto;
    std::optional<RiassuntoPartita> partita;
    std::string errore; // Windows-1252, when there is no game
};

// Everything one import batch changes, written in one transaction.
struct Lotto
{
    std::vector<FileLetto> letti;
    // Unchanged files whose time was too close to their reading to trust:
    // their content was found the same, now they can be trusted.
    std::vector<std::pair<std::string, std::int64_t>> confermati;
    std::vector<std::string> rimossi;
};

// Which games a query wants. Names are Windows-1252, compared ignoring case;
// the partner and the opponent are those of the player, or of whoever plays
// when no player is named. Dates are seconds since the epoch, until excluded.
struct Filtro
{
    enum class Risultato
    {
        Vinta,
        Pari,
        Persa,
        NonFinita,
    };

    std::string giocatore;
    std::string compagno;
    std::string avversario;
    std::optional<std::int64_t> dal;
    std::optional<std::int64_t> al;
    // Matches that got to their victory points, won or lost by the player's
    // side (any decided match when no player is named) or drawn; or those
    // that never got there.
    std::optional<Risultato> risultato;
};

struct PartitaArchiviata
{
    std::int64_t id = 0;
    RiassuntoPartita partita;
};

// One game as a list of games shows it: no hands, so that listing ten
// thousand of them stays quick.
struct RigaArchivio
{
    std::int64_t id = 0;
    std::string file;
    std::time_t data = 0;
    int mani = 0;
    int errori = 0;
    std::vector<std::string> giocatori; // in seat order: seats 1 and 3 are side 0
    std::array<std::int32_t, 2> totali {};
    std::array<std::optional<std::int32_t>, 2> victoryPoint;
    std::optional<int> vincitore; // the side; none for a draw or a match not over

    bool operator==(const RigaArchivio&) const = default;
};

// The library's database, the only class that speaks SQL. It is a cache of
// the user's files: it stores what the scanner read and answers queries.
//
// Opening never fails on a damaged file: a file that is not a database, is
// corrupt, or comes from a newer schema is moved aside as FILE.bak (with its
// journal) and a new one is made in its place; the folders it listed are
// kept, when they can still be read, so the caller can scan them again.
// A database that is only busy, locked or read-only is left as it is, and
// like a path where no database can be written, throws an exception.
class Deposito
{
public:
    static constexpr int versioneSchema = 1;

    explicit Deposito(const std::filesystem::path& file);
    ~Deposito();
    Deposito(const Deposito&) = delete;
    Deposito& operator=(const Deposito&) = delete;

    // True when the file found was unusable and was set aside.
    bool ricostruito() const { return m_ricostruito; }
    const std::filesystem::path& file() const { return m_file; }

    std::vector<std::string> cartelle() const;
    void aggiungiCartelle(const std::vector<std::string>& cartelle);
    // Takes the folder off the list; its files stay until the caller drops them.
    void rimuoviCartella(const std::string& cartella);

    // Every file read so far, game or not, by path.
    std::map<std::string, FileNoto> fileNoti() const;
    void registra(const Lotto& lotto);

    // The games the filter lets through, newest first.
    std::vector<PartitaArchiviata> partite(const Filtro& filtro) const;
    // The same games as rows of a list, newest first.
    std::vector<RigaArchivio> righe(const Filtro& filtro) const;
    // The files that could not be read, by path.
    std::vector<FileNonLetto> nonLetti() const;

    // "ok", or what SQLite found wrong.
    std::string verificaIntegrita() const;

private:
    void apri();
    // Brings the schema from its version to this one.
    void migra(int versione);
    // The rows of the games a condition picks, newest first, inside the
    // caller's read transaction.
    std::vector<RigaArchivio> leggiRighe(const Condizione& condizione) const;

    std::filesystem::path m_file;
    std::unique_ptr<SQLite::Database> m_db;
    bool m_ricostruito = false;
};

} // namespace zarvo
