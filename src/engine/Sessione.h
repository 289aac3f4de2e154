#pragma once

#include "Ambiente.h"
#include "Tavolo.h"
#include "game/StatoGioco.h"
#include "log/Partita.h"
#include "view/ModelloTavolo.h"

#include <cstdint>

namespace zarvo {

// One opened game: the analysed match, its state, the table model and where
// the replay stands in the moves, wired to the dispatcher once, here. The
// state, the model and the cursor are plain values held in place, so that
// copying them out and back is a snapshot of the replay.
class Sessione
{
public:
    explicit Sessione(Ambiente& ambiente);
    Sessione(const Sessione&) = delete;
    Sessione& operator=(const Sessione&) = delete;

    Partita& partita() { return m_partita; }
    const Partita& partita() const { return m_partita; }
    StatoGioco& stato() { return m_stato; }
    const StatoGioco& stato() const { return m_stato; }
    ModelloTavolo& modello() { return m_modello; }
    const ModelloTavolo& modello() const { return m_modello; }
    Tavolo& tavolo() { return m_tavolo; }
    // The number of the last move taken; 0 before the first.
    std::int32_t MossaCorrente() const { return m_mossaCorrente; }

    // A game opened again starts from a fresh table and its first move.
    void Ricomincia();

private:
    Partita m_partita;
    StatoGioco m_stato;
    ModelloTavolo m_modello;
    std::int32_t m_mossaCorrente = 0;
    Tavolo m_tavolo;
};

} // namespace zarvo
