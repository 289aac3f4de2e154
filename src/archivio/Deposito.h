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
    // Whose files these are: the library's own member when none, another
    // one's when a library is copied.
    std::optional<std::string> membro;
};

// One file of any member, as a copy of the library carries it.
struct FileArchiviato
{
    std::string membro;
    std::string percorso;
    FileNoto noto;
    std::string identita; // its game's, empty for a file that is no game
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

// The library's storage, the only place that speaks SQL: a SQLite file of
// one player (DepositoSqlite) or a PostgreSQL database a club shares
// (DepositoPostgres), with the same tables and the same answers. It is a
// cache of its members' files: it stores what their scans read and answers
// queries.
//
// A game is stored once however many files hold it, named by its identity
// (RiassuntoPartita::identita); every file row says whose it is (its member)
// and which game it holds. A game no file holds any more is dropped. Of the
// copies of a game the most complete one is kept (victory points, then more
// hands), dated by the earliest.
class Deposito
{
public:
    // Both storages are at this version; each migrates its own.
    static constexpr int versioneSchema = 2;

    virtual ~Deposito() = default;
    Deposito(const Deposito&) = delete;
    Deposito& operator=(const Deposito&) = delete;

    // True when the file found was unusable and was set aside.
    bool ricostruito() const { return m_ricostruito; }
    // True when what was stored is gone (rebuilt, or from a version that
    // could not keep it) and the folders must be scanned again.
    bool daRileggere() const { return m_daRileggere; }
    // Whose files a scan through this storage reads: the files of other
    // members are theirs to scan.
    const std::string& membro() const { return m_membro; }

    // This member's folders and files, by path.
    virtual std::vector<std::string> cartelle() const = 0;
    void aggiungiCartelle(const std::vector<std::string>& cartelle)
    {
        aggiungiCartelleDi(membro(), cartelle);
    }
    // Takes the folder off this member's list; its files stay until the
    // caller drops them.
    virtual void rimuoviCartella(const std::string& cartella) = 0;
    virtual std::map<std::string, FileNoto> fileNoti() const = 0;
    virtual void registra(const Lotto& lotto) = 0;

    // The games the filter lets through, newest first, each with the path
    // of one file that holds it, this member's first.
    virtual std::vector<PartitaArchiviata> partite(const Filtro& filtro) const = 0;
    // The same games as rows of a list, newest first.
    virtual std::vector<RigaArchivio> righe(const Filtro& filtro) const = 0;
    // This member's files that could not be read, by path.
    virtual std::vector<FileNonLetto> nonLetti() const = 0;

    // Every member's folders and files, for a copy of the whole library.
    virtual std::vector<std::pair<std::string, std::string>> tutteLeCartelle() const = 0;
    virtual std::vector<FileArchiviato> tuttiIFile() const = 0;
    virtual void aggiungiCartelleDi(const std::string& membro, const std::vector<std::string>& cartelle) = 0;

    // "ok", or what is found wrong.
    virtual std::string verificaIntegrita() const = 0;

protected:
    explicit Deposito(std::string membro)
        : m_membro(std::move(membro))
    { }

    bool m_ricostruito = false;
    bool m_daRileggere = false;

private:
    std::string m_membro;
};

} // namespace zarvo
