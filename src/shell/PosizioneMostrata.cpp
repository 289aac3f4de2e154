/*
 * Keeps the status label and the time strip telling one position: each shown text goes on the
 * label, the strip is rewritten from the position callback, and both are painted before returning.
 * mostraSalto and mostraRilievi also build the label's tooltip in m_suggerimento. The first
 * replaces it and the second appends to it, so for one landing the jump's reports come before the
 * marks' lines.
 */
#include "PosizioneMostrata.h"

#include "StrisciaTempo.h"
#include "TestoSemplice.h"
#include "base/Cp1252.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>

namespace zarvo {

PosizioneMostrata::PosizioneMostrata(QLabel& stato, std::function<Posizione()> dove)
    : m_stato(stato)
    , m_dove(std::move(dove))
{ }

void PosizioneMostrata::avviso(const QString& testo)
{
    // Only the label changes: the strip and the tooltip keep what they had.
    m_stato.setText(testo);
}

void PosizioneMostrata::mostra(const QString& testo)
{
    m_stato.setText(testo);
    scriviStriscia();
    // Painted now, both: left to the event loop, each window would show its
    // number whenever its own repaint came round, a move or two apart.
    m_stato.repaint();
    // m_striscia is a QPointer, so a strip already destroyed reads as null and is skipped.
    if (m_striscia)
        m_striscia->ridisegnaPosizione();
}

void PosizioneMostrata::mostraSalto(std::int32_t mossa, std::int32_t NumMosse, const EsitoSalto& esito)
{
    QString stato
        = QCoreApplication::translate("zarvo::PosizioneMostrata", " Mossa %1 di %2").arg(mossa).arg(NumMosse);
    if (esito.mosseFallite == 1)
        stato += QCoreApplication::translate("zarvo::PosizioneMostrata", " — 1 mossa non riuscita");
    else if (esito.mosseFallite > 1)
        stato += QCoreApplication::translate("zarvo::PosizioneMostrata", " — %1 mosse non riuscite")
                     .arg(esito.mosseFallite);
    mostra(stato);
    QStringList righe;
    for (const Segnalazione& segnalazione : esito.segnalazioni)
        righe << QCoreApplication::translate("zarvo::PosizioneMostrata", "Posizione %1: %2 %3")
                     .arg(segnalazione.posizione)
                     .arg(QString::fromStdString(Cp1252ToUtf8(segnalazione.descrizione)),
                         QString::fromStdString(Cp1252ToUtf8(segnalazione.parametro)));
    // Replaced even when there are no reports, so lines from the previous jump never linger.
    m_suggerimento = righe.join(QLatin1Char('\n'));
    m_stato.setToolTip(SuggerimentoSemplice(m_suggerimento));
}

void PosizioneMostrata::mostraRilievi(std::int32_t mossa, const QString& breve, const QString& righe)
{
    // Without the count of the moves: the line is centred in the panel's width.
    mostra(QCoreApplication::translate("zarvo::PosizioneMostrata", " Mossa %1 — %2").arg(mossa).arg(breve));
    // Appended after the jump's reports, with a newline between them only when there were any.
    m_suggerimento = m_suggerimento.isEmpty() ? righe : m_suggerimento + QLatin1Char('\n') + righe;
    m_stato.setToolTip(SuggerimentoSemplice(m_suggerimento));
}

void PosizioneMostrata::aggiorna()
{
    scriviStriscia();
}

void PosizioneMostrata::scriviStriscia()
{
    if (!m_striscia)
        return;
    // Read at each call, not stored, so the strip shows the session's count at this moment.
    const Posizione posizione = m_dove();
    m_striscia->mostra(posizione.mossa, posizione.mano);
}

} // namespace zarvo
