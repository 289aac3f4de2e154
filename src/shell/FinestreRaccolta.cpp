/*
 * Makes the statistics window and the library window when first asked for and keeps each for the
 * object's lifetime, placing it against the panel's rectangle. The constructor's callbacks are
 * called again at every use, so the shown game and the panel's position are current whenever a
 * window opens. The library window's signals drive the rest: a chosen game opens in place, with
 * its neighbours taken from the library's list; a statistics request gives the statistics window
 * the library's filtered games; and a change of library rebuilds the library window on a later
 * turn of the event loop.
 */
#include "FinestreRaccolta.h"

#include "AperturaInPosto.h"
#include "ArchivioCondiviso.h"
#include "Avvio.h"
#include "Centratura.h"
#include "FinestraArchivio.h"
#include "FinestraStatistiche.h"
#include "archivio/Archivio.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace zarvo {

FinestreRaccolta::FinestreRaccolta(AperturaInPosto& apertura, std::function<std::string()> utente,
    std::function<QString()> partitaMostrata, std::function<QRect()> pannello)
    : m_apertura(apertura)
    , m_utente(std::move(utente))
    , m_partitaMostrata(std::move(partitaMostrata))
    , m_pannello(std::move(pannello))
{ }

FinestreRaccolta::~FinestreRaccolta() = default;

// Absolute folder of the game on the table, or an empty string while no game is shown, so callers
// can test for that case.
QString FinestreRaccolta::cartellaMostrata() const
{
    const QString partita = m_partitaMostrata();
    return partita.isEmpty() ? QString() : QFileInfo(partita).absolutePath();
}

bool FinestreRaccolta::creaStatistiche()
{
    // An existing window is left as it is; the false result tells mostraStatistiche not to read a
    // default folder over what it already shows.
    if (m_statistiche)
        return false;
    // The library's games when it holds the folder: no file is replayed twice.
    m_statistiche = std::make_unique<FinestraStatistiche>(m_utente(),
        [database = Archivio::PercorsoPredefinito()](const std::vector<std::string>& percorsi,
            const Avanzamento& avanzamento, const std::atomic<bool>* annulla) {
            return LeggiPartiteConArchivio(database, percorsi, avanzamento, annulla);
        });
    // Placed clear of the panel only when made; later calls leave it wherever the user moved it.
    Colloca(*m_statistiche, m_pannello());
    return true;
}

void FinestreRaccolta::mostraStatistiche(const QString& cartella)
{
    // An explicit folder is read on every call; otherwise only a window made just now reads a
    // default: the shown game's folder, or CartellaPartite when no game is shown.
    const bool nuova = creaStatistiche();
    if (!cartella.isEmpty())
        m_statistiche->leggi(cartella);
    else if (nuova)
        m_statistiche->leggi(m_partitaMostrata().isEmpty() ? CartellaPartite() : cartellaMostrata());
    Richiama(*m_statistiche);
}

void FinestreRaccolta::mostraArchivio(const QString& cartella)
{
    // Taken before the window is made, because m_archivio is non-null afterwards and the reading
    // below needs to know the window is new.
    const bool nuova = !m_archivio;
    if (nuova) {
        m_archivio = std::make_unique<FinestraArchivio>(m_utente(), DatabaseArchivio());
        // Where the user left it, or clear of the panel the first time; on the screen either way.
        m_archivio->impostaPannello(m_pannello);
        if (m_archivio->ripristinata())
            DentroLoSchermo(*m_archivio);
        else
            Colloca(*m_archivio, m_pannello());
        // The guarded pointer goes null if the library window is destroyed, for instance by the
        // reset below, so a later neighbour request gets an empty string instead of using a
        // deleted window.
        connect(m_archivio.get(), &FinestraArchivio::partitaScelta, this, [this](const QString& percorso) {
            // From the game opened there the neighbouring games are the list's, as sorted and filtered then.
            m_apertura.apri(percorso,
                [archivio = QPointer<FinestraArchivio>(m_archivio.get())](const QString& mostrata,
                    int verso) { return archivio ? archivio->vicina(mostrata, verso) : QString(); });
        });
        connect(m_archivio.get(), &FinestraArchivio::statisticheRichieste, this, [this] {
            // Only ensures m_statistiche exists before leggiCon; the reader captures the database
            // and filter as they are at this click and ignores paths, progress and the cancel
            // flag.
            creaStatistiche();
            m_statistiche->leggiCon(
                [database = m_archivio->database(), filtro = m_archivio->filtro()](
                    const std::vector<std::string>&, const Avanzamento&, const std::atomic<bool>*) {
                    return Archivio(Archivio::ApriDeposito(database.string())).RaccoltaFiltrata(filtro);
                },
                tr("Archivio partite, con i filtri dell'elenco"));
            // The window already exists here, so mostraStatistiche reads no default folder over
            // leggiCon's games and only brings the window forward.
            mostraStatistiche();
        });
        // Another library: a window of its own, once the dialog that chose it is gone.
        connect(m_archivio.get(), &FinestraArchivio::archivioCambiato, this, [this] {
            // Deferred to the event loop because resetting m_archivio inside its own signal would
            // destroy the sender while it is still emitting.
            QTimer::singleShot(0, this, [this] {
                m_archivio.reset();
                mostraArchivio();
            });
        });
    }
    const QString mostrata = m_partitaMostrata();
    if (!cartella.isEmpty()) {
        // An explicit folder is imported on every call; without one, only a new window rereads, as
        // aggiorna, the shown game's folder or LeMiePartite.
        m_archivio->importa(cartella);
    } else if (nuova) {
        m_archivio->aggiorna(!mostrata.isEmpty() ? cartellaMostrata() : LeMiePartite());
    }
    // The shown game is highlighted on every call, so the list follows the table.
    if (!mostrata.isEmpty())
        m_archivio->evidenzia(mostrata);
    Richiama(*m_archivio);
    m_archivio->setFocus();
}

} // namespace zarvo
