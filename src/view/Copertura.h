#pragma once

#include "ModelloTavolo.h"

#include <bitset>

namespace zarvo {

struct StatoGioco;

// The table as the viewer saw it while playing: the three other chairs'
// hands, the stock and the pozzetti nobody has taken yet are drawn as backs,
// and the stock's top card and list are blank. Plain data, so that whatever
// paints the model (the table window, a page) reads the same decision.
class Copertura
{
public:
    // Nothing covered: the table as the model has it.
    Copertura() = default;

    // The places hidden from the viewer's chair of the state, as the model
    // lays them out now. A card lying over the strip of another player's hand
    // is covered too: it is leaving or joining that hand.
    static Copertura DallaSedia(const StatoGioco& stato, const ModelloTavolo& modello);

    bool coperta(int carta) const
    {
        return carta >= 1 && carta <= ModelloTavolo::numeroCarte && m_carte[carta];
    }
    bool talloneNascosto() const { return m_attiva; }

    // The picture a card sprite shows: its deck's back where the card is covered.
    Figura figura(int carta, const Figura& figura) const;
    // The text a label shows: the stock's top card and list blank where the stock is hidden.
    const std::string& testo(const ModelloTavolo& modello, const Etichetta& etichetta) const;

    // Whether a card about to fly from where its sprite lies flies face
    // down: it leaves a hidden place or joins one (the state already holds
    // it at its target).
    bool voloCoperto(const StatoGioco& stato, int carta) const;
    // The picture the card flies with: its back where the flight is covered.
    Figura figuraInVolo(const StatoGioco& stato, int carta, const Figura& figura) const;

    bool operator==(const Copertura&) const = default;

private:
    std::bitset<ModelloTavolo::numeroCarte + 1> m_carte;
    bool m_attiva = false;
};

} // namespace zarvo
