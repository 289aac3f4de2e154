/*
 * Runs library imports one at a time on a QThread. Requests from avvia and rimuovi gather in
 * m_daAggiungere and m_daRimuovere. parti moves them into a Lavoro shared by the thread and the
 * finish handler, then starts the thread. The thread opens the database, removes folders, then
 * adds or rereads them, and stores an EsitoImportazione. The finished signal reaches fine in this
 * object's thread, which deletes the thread, emits finita and starts again if more was asked
 * meanwhile. annulla and the destructor stop a run through the shared atomic flag.
 */
#include "ImportazioneArchivio.h"

#include "ArchivioCondiviso.h"
#include "archivio/Archivio.h"
#include "archivio/ConnessionePostgres.h"

#include <QThread>
#include <utility>

namespace zarvo {

struct ImportazioneArchivio::Lavoro
{
    // Written from the GUI thread and read by the reading thread, hence atomic.
    std::atomic<bool> annulla = false;
    std::vector<std::string> cartelle;
    std::vector<std::string> rimosse;
    std::vector<std::string> note;
    std::string predefinita;
    EsitoImportazione esito;
};

ImportazioneArchivio::ImportazioneArchivio(std::filesystem::path database, QObject* genitore)
    : QObject(genitore)
    , m_database(std::move(database))
{ }

ImportazioneArchivio::~ImportazioneArchivio()
{
    if (!m_thread)
        return;
    m_lavoro->annulla = true;
    m_thread->wait();
    delete m_thread;
}

void ImportazioneArchivio::avvia(const std::vector<std::string>& cartelle, const std::string& predefinita)
{
    if (!predefinita.empty())
        m_predefinita = predefinita;
    m_daAggiungere.insert(cartelle.begin(), cartelle.end());
    m_ancora = true;
    if (!m_thread)
        parti();
}

void ImportazioneArchivio::rimuovi(const std::string& cartella)
{
    // A removed folder is also dropped from the pending additions, so it is not read back in.
    m_daAggiungere.erase(cartella);
    m_daRimuovere.insert(cartella);
    m_ancora = true;
    if (!m_thread)
        parti();
}

void ImportazioneArchivio::annulla()
{
    m_ancora = false;
    m_daAggiungere.clear();
    // Pending removals stay queued and are applied by the next run.
    if (m_lavoro)
        m_lavoro->annulla = true;
}

void ImportazioneArchivio::parti()
{
    m_ancora = false;
    auto lavoro = std::make_shared<Lavoro>();
    lavoro->cartelle.assign(m_daAggiungere.begin(), m_daAggiungere.end());
    m_daAggiungere.clear();
    lavoro->rimosse.assign(m_daRimuovere.begin(), m_daRimuovere.end());
    m_daRimuovere.clear();
    lavoro->note = m_note;
    // exchange empties the member, so the default folder is offered to one run only.
    lavoro->predefinita = std::exchange(m_predefinita, {});
    m_lavoro = lavoro;
    // The thread ends before this object does (the destructor waits for it),
    // so what it posts always finds it.
    m_thread = QThread::create([this, lavoro, database = m_database] {
        const Avanzamento avanzamento = [this](std::size_t fatti, std::size_t totale) {
            emit this->avanzamento(static_cast<qint64>(fatti), static_cast<qint64>(totale));
        };
        try {
            // The folders kept in the settings are this computer's library's:
            // a club's library is never filled with them unasked.
            const bool condiviso = IndirizzoPostgres(database.string());
            Archivio archivio(Archivio::ApriDeposito(database.string()), avanzamento,
                condiviso ? std::vector<std::string> {} : lavoro->note);
            lavoro->esito.ricostruito = archivio.ricostruito();
            for (const std::string& cartella : lavoro->rimosse)
                archivio.Rimuovi(cartella);
            if (lavoro->cartelle.empty() && archivio.cartelle().empty() && !lavoro->predefinita.empty())
                lavoro->cartelle.push_back(lavoro->predefinita);
            lavoro->esito.scansione = lavoro->cartelle.empty()
                ? archivio.Aggiorna(avanzamento, &lavoro->annulla)
                : archivio.Aggiungi(lavoro->cartelle, avanzamento, &lavoro->annulla);
            lavoro->esito.cartelle = archivio.cartelle();
        } catch (const std::exception& errore) {
            lavoro->esito.errore = TestoErroreArchivio(errore);
        }
    });
    connect(m_thread, &QThread::finished, this, [this, lavoro] { fine(lavoro); });
    m_thread->start();
}

void ImportazioneArchivio::fine(const std::shared_ptr<Lavoro>& lavoro)
{
    // finished is emitted from the thread as it ends; waiting first makes sure it has stopped
    // before it is deleted.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_lavoro.reset();
    emit finita(lavoro->esito);
    if (m_ancora && !m_thread)
        parti();
}

} // namespace zarvo
