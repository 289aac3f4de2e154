#pragma once

#include "ModelloTavolo.h"
#include "Porte.h"
#include "base/RuntimeError.h"
#include "game/StatoGioco.h"
#include "log/Carte.h"

#include <string_view>

namespace zarvo {

struct Partita;

// The drawing operations of the table: they lay the game state out on the
// retained model and never change it. Each one that has a position code reports its own failures
// and returns; the caller goes on.
class Vista
{
public:
    Vista(const StatoGioco& stato, const Partita& partita, ModelloTavolo& modello, PorteVista porte);

    // Layout and load (frmGioco's Form_Load runs these).
    void DisponiTavolo(); // 128: window size, areas, labels and controls at their places
    void CalcolaMisure(); // the derived widths and heights of the meld and discard areas
    void CaricaImmaginiCarte(); // 106: card size, CapienzaMano, the 108 hidden sprites
    void DisegnaPosizioni(); // 109: seat letters, names, title of the places already derived

    // Hands.
    void DisegnaMano(); // 113
    void DisegnaAltreMani(int seat); // 114
    void AnimaDistribuzione(); // 115

    // Piles and melds.
    void DisegnaTallone(); // 108
    void DisegnaScarti(); // 118
    void DisegnaGiochiNoi(); // 116
    void DisegnaGiochiLoro(); // 117

    // The geometry the moves share. Every card of a move flies in 60 frames.
    static constexpr int passiDelVolo = 60;
    // How far beyond its hand strip a card shows before it flies, and the
    // gap a landing card keeps from the edge of its area or its neighbour.
    static constexpr double margine = 8;
    // Cards leaving a side hand form a column this far apart, those leaving
    // the partner's hand a row, and each card of a meld lands this far right
    // of the previous one.
    static constexpr double passoColonna = 28;
    static constexpr double passoRiga = 13;

    // The count label of a place's hand; nullptr for Posto::Nessuno.
    Etichetta* EtichettaCarte(Posto posto);
    // A card leaving the hand at a place is put beside that hand, ready to
    // fly, and raised; a place nobody holds leaves it where it lies.
    void PartenzaDallaMano(Posto posto, Sprite& sprite);
    // The same for the i-th card laid into a meld, spread along the hand's strip.
    void PartenzaVersoGioco(Posto posto, Sprite& sprite, int i);
    // The target of a card flying into a team's meld area: a row of cards
    // along its bottom edge, the card after the given number of steps.
    void ArrivoNelGioco(const Sprite& sprite, bool noi, int passi);
    // The target of a discard: beside the card below it on the pile.
    void ArrivoNegliScarti(const Sprite& sprite);
    // The first discard of a hand lies face up at the start of the pile.
    void PosaPrimoScarto(Sprite& sprite);
    // The target of a card drawn into the hand at a place that already holds
    // the given number of cards, and the pointer beside the card as it lies,
    // which shows whose hand takes it (placed, not shown).
    void ArrivoNellaMano(Posto posto, const Sprite& sprite, int carteInMano);

    // The card flight: the sprite glides to (left, top) in the given steps,
    // each frame painted through the flight painter and paced by PausaPrecisa(3).
    void MuoviCarta(int carta, int top, int left, int passi); // 130

    // The move grid.
    void Log(const ModelloTesto& modello, int icona, std::string_view parte = {}); // 131
    void SvuotaLog();

    // Helpers the move handlers share; they raise run-time errors rather
    // than report them, so that the handler's own trap catches them.
    // Sprite of card code k, 0..108 (0 is the template); anything else is an error.
    Sprite& sprite(int carta)
    {
        if (carta < 0 || carta > ModelloTavolo::numeroCarte)
            throw RuntimeError::indiceFuoriIntervallo();
        return m_modello.imgC[static_cast<std::size_t>(carta)];
    }
    // Face of card k (ilCarte k, or k - 54 for the second deck) on its sprite; codes outside 1..108 fail.
    // Inline, as are sprite() and posaScoperta(): every redraw lays every card it shows.
    void MostraFaccia(int carta)
    {
        controllaCodice(carta);
        // Both decks share the 54 faces.
        const int faccia = carta <= carteDelMazzo ? carta : carta - carteDelMazzo;
        dipingiCarta(m_modello.imgC[static_cast<std::size_t>(carta)], {Figura::Elenco::Faccia, faccia});
    }
    // Back of card k (ilBack 1 red for 1..54, 2 blue for 55..108).
    void MostraDorso(int carta);
    // The keep-inside rule applied to a sprite before its flight, then the sprite is raised.
    void TieniDentro(Sprite& sprite);

private:
    static constexpr int carteDelMazzo = 54;

    static void controllaCodice(int carta)
    {
        if (carta < 1 || carta > ModelloTavolo::numeroCarte)
            throw RuntimeError::indiceFuoriIntervallo();
    }

    // A card picture, face or back; the sprite takes the picture's size.
    void dipingiCarta(Sprite& sprite, Figura figura) const
    {
        sprite.figura = figura;
        sprite.posto.width = m_modello.larghezzaFaccia;
        sprite.posto.height = m_modello.altezzaFaccia;
    }

    void disegnaGiochi(bool noi);
    // Card k face up at a place, shown and on top.
    void posaScoperta(int carta, double left, double top)
    {
        MostraFaccia(carta);
        Sprite& figura = m_modello.imgC[static_cast<std::size_t>(carta)];
        figura.posto.left = left;
        figura.posto.top = top;
        figura.visibile = true;
        m_modello.alza(figura);
    }
    const StatoGioco& m_stato;
    const Partita& m_partita;
    ModelloTavolo& m_modello;
    PorteVista m_porte;
};

} // namespace zarvo
