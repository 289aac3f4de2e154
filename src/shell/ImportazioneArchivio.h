#pragma once

#include "archivio/Scansione.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QThread;

namespace zarvo {

// How an import ended.
struct EsitoImportazione
{
    EsitoScansione scansione;
    // The database was damaged and has been rebuilt: say so once.
    bool ricostruito = false;
    // Why no database could be used at its path, UTF-8; empty when it could.
    QString errore;
    std::vector<std::string> cartelle;
};

// Reads the library's folders into its database on a thread of its own, with
// a connection of its own: the replay and the list go on meanwhile. Asked
// again while it reads, it reads once more when it is done.
class ImportazioneArchivio : public QObject
{
    Q_OBJECT

public:
    explicit ImportazioneArchivio(std::filesystem::path database, QObject* genitore = nullptr);
    ~ImportazioneArchivio() override;

    // The folders kept outside the database: every reading gives them back
    // to a database that lacks them (see Archivio).
    void impostaCartelleNote(std::vector<std::string> cartelle) { m_note = std::move(cartelle); }
    // Adds the folders to the library and reads them; with none, reads
    // every folder the library has again, or adds predefinita (if any)
    // to a library that has no folder yet.
    void avvia(const std::vector<std::string>& cartelle = {}, const std::string& predefinita = {});
    // Takes the folder off the library, then reads the others again.
    void rimuovi(const std::string& cartella);
    // Stops the reading after the files already started; what was read is kept.
    void annulla();
    bool inCorso() const { return m_thread != nullptr; }

signals:
    void avanzamento(qint64 fatti, qint64 totale);
    void finita(const zarvo::EsitoImportazione& esito);

private:
    struct Lavoro;

    void parti();
    void fine(const std::shared_ptr<Lavoro>& lavoro);

    std::filesystem::path m_database;
    std::shared_ptr<Lavoro> m_lavoro;
    QThread* m_thread = nullptr;
    // Asked for while a reading ran.
    bool m_ancora = false;
    std::set<std::string> m_daAggiungere;
    std::set<std::string> m_daRimuovere;
    std::vector<std::string> m_note;
    std::string m_predefinita;
};

} // namespace zarvo
