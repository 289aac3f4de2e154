#pragma once

#include "Deposito.h"

#include <memory>
#include <string>

namespace zarvo {

class ConnessionePostgres;
struct Condizione;

// Who reads files through a shared library: the account and the machine
// they are on, as "user@machine", since a path means something only there.
std::string MembroLocale();

// The library in a PostgreSQL database that a club's members share, each
// importing their own folders, at the same time if they like.
//
// The tables are made at the first use by a user who may make them, and
// migrated by version as SQLite's are, once, whoever comes first. Each batch
// of a scan is one transaction; when the server makes it yield to another
// writer (a serialization failure, a deadlock, a game another member just
// dropped) it is run again from its start. Failures throw ErroreArchivio:
// a server that stops answering leaves every batch before it stored.
class DepositoPostgres : public Deposito
{
public:
    explicit DepositoPostgres(const std::string& indirizzo, std::string membro = MembroLocale());
    ~DepositoPostgres() override;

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
    // "ok", or the games that no file holds.
    std::string verificaIntegrita() const override;

private:
    void preparaTabelle();
    template<typename Lavoro> void inTransazione(Lavoro lavoro) const;
    // The reads' work in one snapshot.
    template<typename Lettura> auto inLettura(Lettura lettura) const;
    std::vector<RigaArchivio> leggiRighe(const Condizione& c, std::vector<std::string>* identita) const;

    std::unique_ptr<ConnessionePostgres> m_connessione;
};

} // namespace zarvo
