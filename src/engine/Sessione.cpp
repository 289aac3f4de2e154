#include "Sessione.h"

namespace zarvo {

Sessione::Sessione(Ambiente& ambiente)
    : m_tavolo(m_partita, m_stato, m_modello, m_mossaCorrente, ambiente)
{ }

void Sessione::Ricomincia()
{
    m_modello = ModelloTavolo {};
    m_mossaCorrente = 0;
}

} // namespace zarvo
