#include "AtteseQt.h"

#include "Uscita.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <utility>

namespace zarvo {

namespace {

constexpr qint64 nsPerMs = 1'000'000;

} // namespace

AtteseQt::AtteseQt(Uscita& uscita, std::function<bool()> veloce, std::function<void()> aggiorna)
    : m_uscita(uscita)
    , m_veloce(std::move(veloce))
    , m_aggiorna(std::move(aggiorna))
{
    m_orologio.start();
}

void AtteseQt::affretta()
{
    m_affrettata = true;
    if (m_ciclo)
        m_ciclo->quit();
}

void AtteseQt::Pausa(int millisecondi)
{
    m_uscita.controlla();
    if (m_veloce() || m_affrettata)
        return;
    m_aggiorna();
    if (millisecondi <= 0)
        QCoreApplication::processEvents();
    else
        attendiFino(m_orologio.nsecsElapsed() + durata(millisecondi), Qt::CoarseTimer);
    m_uscita.controlla();
}

void AtteseQt::PausaPrecisa(int millisecondi)
{
    m_uscita.controlla();
    if (m_affrettata)
        return;
    if (millisecondi <= 0) {
        QCoreApplication::processEvents();
    } else {
        const qint64 attesa = durata(millisecondi);
        const qint64 adesso = m_orologio.nsecsElapsed();
        // Behind by a whole wait or more (a stalled frame, or no flight going
        // on): this wait runs in full from now rather than being skipped.
        const qint64 inizio = adesso - m_scadenzaPrecisa >= attesa ? adesso : m_scadenzaPrecisa;
        m_scadenzaPrecisa = inizio + attesa;
        attendiFino(m_scadenzaPrecisa, Qt::PreciseTimer);
    }
    m_uscita.controlla();
}

qint64 AtteseQt::durata(int millisecondi) const
{
    return static_cast<qint64>(static_cast<double>(millisecondi * nsPerMs) / m_velocita);
}

void AtteseQt::ElaboraEventi()
{
    m_uscita.controlla();
    m_aggiorna();
    QCoreApplication::processEvents();
    // A flight lifts its card here: its frames are timed from now.
    m_scadenzaPrecisa = m_orologio.nsecsElapsed();
    m_uscita.controlla();
}

void AtteseQt::attendiFino(qint64 scadenza, Qt::TimerType tipo)
{
    // Timers count whole milliseconds and may fire a little early: the loop
    // sleeps again, rounded up, for what is left.
    for (qint64 resto = scadenza - m_orologio.nsecsElapsed(); resto > 0;
         resto = scadenza - m_orologio.nsecsElapsed()) {
        QEventLoop ciclo;
        QTimer sveglia;
        sveglia.setSingleShot(true);
        sveglia.setTimerType(tipo);
        QObject::connect(&sveglia, &QTimer::timeout, &ciclo, &QEventLoop::quit);
        sveglia.start(static_cast<int>((resto + nsPerMs - 1) / nsPerMs));
        QEventLoop* const esterno = std::exchange(m_ciclo, &ciclo);
        const int esito = ciclo.exec();
        m_ciclo = esterno;
        // The exit button stops every loop at once; the rest of the wait is not wanted.
        m_uscita.controlla();
        // A loop refused because the application is already quitting: sleeping on would spin.
        if (esito < 0 || m_affrettata)
            return;
    }
}

} // namespace zarvo
