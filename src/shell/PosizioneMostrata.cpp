#include "PosizioneMostrata.h"

#include "StrisciaTempo.h"

#include <QLabel>

namespace zarvo {

PosizioneMostrata::PosizioneMostrata(QLabel& stato, std::function<Posizione()> dove)
    : m_stato(stato)
    , m_dove(std::move(dove))
{ }

void PosizioneMostrata::avviso(const QString& testo)
{
    m_stato.setText(testo);
}

void PosizioneMostrata::mostra(const QString& testo)
{
    m_stato.setText(testo);
    scriviStriscia();
    // Painted now, both: left to the event loop, each window would show its
    // number whenever its own repaint came round, a move or two apart.
    m_stato.repaint();
    if (m_striscia)
        m_striscia->ridisegnaPosizione();
}

void PosizioneMostrata::aggiorna()
{
    scriviStriscia();
}

void PosizioneMostrata::scriviStriscia()
{
    if (!m_striscia)
        return;
    const Posizione posizione = m_dove();
    m_striscia->mostra(posizione.mossa, posizione.mano);
}

} // namespace zarvo
