/*
 * Resets both teams' melds and their pozzetto, burraco and closing flags, and hides every burraco,
 * pozzetto and closing marker, all inside Protetto at report position 105.
 */
#include "Tavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneInitialize = 105;

} // namespace

void Tavolo::Initialize()
{
    Protetto(m_ambiente.report, posizioneInitialize, "", [&] {
        m_stato.GiochiNoi.svuota();
        m_stato.GiochiLoro.svuota();
        m_stato.PozzettoPresoNoi = false;
        m_stato.PozzettoPresoLoro = false;
        m_stato.BurracoNoi = false;
        m_stato.BurracoLoro = false;
        m_stato.ChiusuraNoi = false;
        m_stato.ChiusuraLoro = false;
        for (auto* segni : {&m_modello.imgBurraco, &m_modello.imgPozzetto, &m_modello.imgChiusura}) {
            for (Sprite& segno : *segni)
                segno.visibile = false;
        }
    });
}

} // namespace zarvo
