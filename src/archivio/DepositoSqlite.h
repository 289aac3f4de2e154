#pragma once

#include "Deposito.h"

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

namespace zarvo {

struct Condizione;

// The library in a SQLite file of one player, who is its member "" (the
// files of other members come only with a copy of a shared library).
//
// Opening never fails on a damaged file: a file that is not a database, is
// corrupt, or comes from a newer schema is moved aside as FILE.bak (with its
// journal) and a new one is made in its place; the folders it listed are
// kept, when they can still be read, so the caller can scan them again.
// A database that is only busy, locked or read-only is left as it is, and
// like a path where no database can be written, throws an exception.
class DepositoSqlite : public Deposito
{
public:
    explicit DepositoSqlite(const std::filesystem::path& file);
    ~DepositoSqlite() override;

    const std::filesystem::path& file() const { return m_file; }

    std::vector<std::string> cartelle() const override;
    std::map<std::string, FileNoto> fileNoti() const override;
    void registra(const Lotto& lotto) override;
    std::vector<PartitaArchiviata> partite(const Filtro& filtro) const override;
    std::vector<RigaArchivio> righe(const Filtro& filtro) const override;
    std::vector<FileNonLetto> nonLetti() const override;
    std::vector<std::pair<std::string, std::string>> tutteLeCartelle() const override;
    std::vector<FileArchiviato> tuttiIFile() const override;
    void aggiungiCartelleDi(const std::string& membro, const std::vector<std::string>& cartelle) override;
    void rimuoviCartella(const std::string& cartella) override;
    // "ok", or what SQLite found wrong.
    std::string verificaIntegrita() const override;

private:
    void apri();
    // Brings the schema from its version to this one.
    void migra(int versione);
    // The rows of the games a condition picks, newest first, inside the
    // caller's read transaction; with their identities when asked for.
    std::vector<RigaArchivio> leggiRighe(const Condizione& c, std::vector<std::string>* identita) const;

    std::filesystem::path m_file;
    std::unique_ptr<SQLite::Database> m_db;
};

} // namespace zarvo
