#pragma once

#include "base/RuntimeError.h"
#include "base/Sequence.h"
#include "log/Carte.h"

#include <array>
#include <cstdint>

namespace zarvo {

// A pile of cards numbered from 1: a hand, the stock, a pozzetto, the discards.
using Mazzo = Sequence<Carta>;

// The melds of one side: meld j (from 1, in the order they were opened) has
// 14 slots, r from 1; a slot holding 0 is empty.
class GrigliaGiochi
{
public:
    static constexpr int slotPerGioco = 14;

    int conta() const { return static_cast<int>(m_giochi.size()); }
    // One more meld, all of its slots empty; returns its number.
    int aggiungi();
    void svuota() { m_giochi.clear(); }

    // Checked: a slot outside 1..14 or a meld outside 1..conta() is a run-time error.
    // Inline, as every meld redraw reads every slot.
    Carta& operator()(int slot, int gioco) { return m_giochi[indice(slot, gioco)][cella(slot)]; }
    Carta operator()(int slot, int gioco) const { return m_giochi[indice(slot, gioco)][cella(slot)]; }
    // The cards of meld j in slot order, empty slots included.
    const std::array<Carta, slotPerGioco>& gioco(int gioco) const { return m_giochi[indice(1, gioco)]; }

    bool operator==(const GrigliaGiochi&) const = default;

private:
    std::size_t indice(int slot, int gioco) const
    {
        if (slot < 1 || slot > slotPerGioco || gioco < 1 || gioco > conta())
            throw RuntimeError::indiceFuoriIntervallo();
        return static_cast<std::size_t>(gioco - 1);
    }
    static std::size_t cella(int slot) { return static_cast<std::size_t>(slot - 1); }

    std::vector<std::array<Carta, slotPerGioco>> m_giochi;
};

// One side's score of a hand, in the order the score window lists it.
struct PunteggioSquadra
{
    std::int32_t CarteScese = 0;
    std::int32_t BurrachiPuliti = 0;
    std::int32_t BurrachiSporchi = 0;
    std::int32_t Chiusura = 0;
    std::int32_t PozzettoNonPreso = 0;
    std::int32_t CarteRimaste = 0;
    std::int32_t TotaleMano = 0;

    bool operator==(const PunteggioSquadra&) const = default;
};

// Where a seat is drawn at the table, as seen from the viewer's chair.
enum class Posto
{
    Nessuno,
    Basso, // the viewer
    Sinistra,
    Alto, // the partner
    Destra,
};

// The state of one match as plain values, so that a copy is a snapshot.
// Seats are 1 North, 2 East, 3 South, 4 West; the hands are kept by place at
// the table, not by seat. The names, the player count, the match length and
// the moves come from the analysis (Partita); where the replay stands in the
// moves is the session's.
struct StatoGioco
{
    std::int32_t PosizioneMia = 0;
    std::int32_t PosizioneSinistra = 0;
    std::int32_t PosizioneCompagno = 0;
    std::int32_t PosizioneDestra = 0;
    std::int32_t PosizioneToken = 0;
    std::int32_t PosizioneDistribuzione = 0;
    std::int32_t PosizioneMazziere = 0;

    Mazzo Tallone; // top card last
    Mazzo Pozzetto1;
    Mazzo Pozzetto2;
    Mazzo Scarti; // top card last
    Mazzo ManoMia;
    Mazzo ManoSinistra;
    Mazzo ManoCompagno;
    Mazzo ManoDestra;

    GrigliaGiochi GiochiNoi;
    GrigliaGiochi GiochiLoro;

    bool PozzettoPresoNoi = false;
    bool PozzettoPresoLoro = false;
    bool BurracoNoi = false;
    bool BurracoLoro = false;
    bool ChiusuraNoi = false;
    bool ChiusuraLoro = false;

    std::int32_t ManoCorrente = 0;
    std::int32_t NumToken = 0;
    std::int32_t TotaleNoi = 0;
    std::int32_t TotaleLoro = 0;
    std::int32_t VictoryPointNoi = 0;
    std::int32_t VictoryPointLoro = 0;
    // Index 0 the viewer's side, 1 the opposing side.
    std::array<PunteggioSquadra, 2> Punteggio;

    // The seat compared with the four places in this order; the first equal one wins.
    Posto PostoDi(std::int32_t seat) const;
    // The hand kept at a place; nullptr for Posto::Nessuno.
    Mazzo* ManoDi(Posto posto);
    // The viewer's side is the viewer and the partner.
    bool DellaNostraSquadra(std::int32_t seat) const
    {
        return seat == PosizioneMia || seat == PosizioneCompagno;
    }
    // Left, partner and right from PosizioneMia, for 4 or 2 players; a place
    // the rule does not set keeps its value.
    void DerivaPosizioni(std::int32_t NumGiocatori);

    bool operator==(const StatoGioco&) const = default;
};

// The two sorts of the viewer's hand: aces to kings then the jokers, or the
// jokers then hearts, diamonds, clubs, spades. Cards of one key keep their
// order, so that two sorts combine.
void OrdinaPerValore(Mazzo& mano);
void OrdinaPerSeme(Mazzo& mano);

} // namespace zarvo
