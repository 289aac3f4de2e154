#include "AtteseQt.h"

#include "Uscita.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace zarvo {

AtteseQt::AtteseQt(Uscita& uscita, std::function<bool()> veloce, std::function<void()> aggiorna)
    : m_uscita(uscita)
    , m_veloce(std::move(veloce))
    , m_aggiorna(std::move(aggiorna))
{ }

void AtteseQt::Pausa(int millisecondi)
{
    m_uscita.controlla();
    if (m_veloce())
        return;
    m_aggiorna();
    if (millisecondi <= 0)
        QCoreApplication::processEvents();
    else
        attendi(millisecondi, false);
    m_uscita.controlla();
}

void AtteseQt::PausaPrecisa(int millisecondi)
{
    m_uscita.controlla();
    if (millisecondi <= 0)
        QCoreApplication::processEvents();
    else
        attendi(millisecondi, true);
    m_uscita.controlla();
}

void AtteseQt::ElaboraEventi()
{
    m_uscita.controlla();
    m_aggiorna();
    QCoreApplication::processEvents();
    m_uscita.controlla();
}

void AtteseQt::attendi(int millisecondi, bool precisa)
{
    QElapsedTimer orologio;
    orologio.start();
    // A coarse timer may fire a little early; the loop sleeps again for what is left.
    for (qint64 resto = millisecondi; resto > 0; resto = millisecondi - orologio.elapsed()) {
        QEventLoop ciclo;
        QTimer sveglia;
        sveglia.setSingleShot(true);
        sveglia.setTimerType(precisa ? Qt::PreciseTimer : Qt::CoarseTimer);
        QObject::connect(&sveglia, &QTimer::timeout, &ciclo, &QEventLoop::quit);
        sveglia.start(static_cast<int>(resto));
        const int esito = ciclo.exec();
        // The exit button stops every loop at once; the rest of the wait is not wanted.
        m_uscita.controlla();
        // A loop refused because the application is already quitting: sleeping on would spin.
        if (esito < 0)
            return;
    }
}

} // namespace zarvo
