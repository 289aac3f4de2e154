/*
 * Gives the core its message, score, status and exit windows on Qt, placing them over the table
 * window when one exists. A modal message blocks in a local event loop until the message window is
 * destroyed. The score window blocks in its own exec. Both call the exit check once the wait ends.
 * chiudi closes any open score or message, which also ends those waits.
 */
#include "FinestreQt.h"

#include "FinestraPunteggio.h"
#include "TestiDelNucleo.h"
#include "Uscita.h"
#include "view/TestiTavolo.h"

#include <QEventLoop>

namespace zarvo {

FinestreQt::FinestreQt(
    Uscita& uscita, std::function<void(const QString&)> stato, std::function<void()> aggiorna)
    : m_uscita(uscita)
    , m_stato(std::move(stato))
    , m_aggiorna(std::move(aggiorna))
{ }

FinestreQt::~FinestreQt()
{
    delete m_messaggio.data();
}

void FinestreQt::MostraMessaggio(const RichiestaMessaggio& richiesta, bool modale)
{
    // Only one message is kept at a time, so an earlier message is deleted before the new one is
    // made.
    if (m_messaggio)
        delete m_messaggio.data();
    const QRect area = m_tavolo ? m_tavolo->frameGeometry() : FinestraMessaggio::areaTavoloPredefinita();
    auto* messaggio = new FinestraMessaggio(richiesta, area);
    m_messaggio = messaggio;
    if (!modale) {
        messaggio->show();
        messaggio->repaint();
        return;
    }
    // Refreshes the table before blocking, so it shows the current state behind the message.
    m_aggiorna();
    if (m_tavolo) {
        messaggio->setParent(m_tavolo, messaggio->windowFlags());
        messaggio->setWindowModality(Qt::WindowModal);
    } else {
        messaggio->setWindowModality(Qt::ApplicationModal);
    }
    QEventLoop attesa;
    // The loop ends when the message window is destroyed, including through chiudi or through the
    // next MostraMessaggio.
    QObject::connect(messaggio, &QObject::destroyed, &attesa, &QEventLoop::quit);
    messaggio->show();
    attesa.exec();
    m_uscita.controlla();
}

void FinestreQt::MostraPunteggio(const StatoGioco& stato, int Durata)
{
    // The end-of-hand callback, when set, runs before the score is shown.
    if (m_fineMano)
        m_fineMano();
    RivediPunteggio(stato, Durata);
}

void FinestreQt::RivediPunteggio(const StatoGioco& stato, int Durata)
{
    m_aggiorna();
    FinestraPunteggio finestra(stato, Durata, m_tavolo);
    // Recorded so that chiudi can reject the dialog while exec is still waiting.
    m_punteggio = &finestra;
    if (m_tavolo)
        finestra.setWindowModality(Qt::WindowModal);
    finestra.exec();
    m_uscita.controlla();
}

void FinestreQt::chiudi()
{
    if (m_punteggio)
        m_punteggio->reject();
    delete m_messaggio.data();
}

void FinestreQt::MostraStato(std::string_view testo)
{
    m_stato(TestoDelTavoloMostrato(std::string(testo), &testiTavolo::mossaDi));
}

void FinestreQt::TerminaProgramma()
{
    m_uscita.richiedi();
    m_uscita.controlla();
}

} // namespace zarvo
