#pragma once

#include "log/Carte.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

struct Partita;

// The kinds of mark, in the order marks of one move are listed.
enum class TipoRilievo
{
    // A discard the next pick-up of the hand took with the pile, by the other side.
    ScartoRegalato,
    // Such a discard lying in a meld of the taker's side when the taker's turn ended.
    ScartoUsato,
    // A joker or a 2 discarded.
    MattaScartata,
    // A hand closed by the other side while this player still held cards.
    ChiusoConCarte,
};

// The kind's name in the headless tool's JSON ("pile_given", ...) and its
// label as the user reads it ("Scarto regalato", ...).
std::string_view NomeJsonRilievo(TipoRilievo tipo);
std::string_view EtichettaRilievo(TipoRilievo tipo);

// One mark: the move it belongs to (numbered as the replay numbers moves),
// the hand counter of that move, the seat and the name seated there then.
struct Rilievo
{
    std::int32_t mossa = 0;
    std::int32_t mano = 0;
    std::int32_t seggio = 0;
    std::string giocatore; // Windows-1252
    TipoRilievo tipo = TipoRilievo::ScartoRegalato;
    // The discarded card; none for a closing.
    std::optional<Carta> carta;
    // The pile taken, 1 for a wild card, the cards held at a closing.
    int carte = 0;
    // Only for a closing: the points of the cards held.
    std::optional<int> punti;

    bool operator==(const Rilievo&) const = default;
};

// The move a jump to the mark shows: its own, but for a closing, whose move
// is the end of the hand that clears the table, the move before it, with the
// hands still held as the hand closed.
std::int32_t MossaMostrata(const Rilievo& rilievo);

// One player's marks added up, with the discards they were made among.
struct ConteggioRilievi
{
    int scarti = 0;
    int scartiRegalati = 0;
    int carteRegalate = 0;
    int scartiUsati = 0;
    int matteScartate = 0;
    int chiusoConCarte = 0;
    int puntiInMano = 0;

    ConteggioRilievi& operator+=(const ConteggioRilievi& altro);
    bool operator==(const ConteggioRilievi&) const = default;
};

struct ConteggioGiocatore
{
    std::string nome; // Windows-1252
    ConteggioRilievi conteggio;

    bool operator==(const ConteggioGiocatore&) const = default;
};

// The discards one player made in one hand.
struct ScartiInUnaMano
{
    std::int32_t mano = 0;
    std::string giocatore;
    int quanti = 0;

    bool operator==(const ScartiInUnaMano&) const = default;
};

// Everything one replay of a game found: the marks in move order, the
// discards by hand and player, and the names seated when it ended.
struct Revisione
{
    std::vector<Rilievo> rilievi;
    std::vector<ScartiInUnaMano> scarti;
    std::vector<std::string> seduti;

    // Each player's tally over the whole game, or over one hand: the seated
    // players in seat order, then any other name with something to count.
    std::vector<ConteggioGiocatore> Conteggi(std::optional<std::int32_t> mano = std::nullopt) const;
    // The first mark a jump from a move goes to forwards, the last one
    // backwards, by the moves they show (MossaMostrata); nullptr when none is.
    const Rilievo* Successivo(std::int32_t mossa) const;
    const Rilievo* Precedente(std::int32_t mossa) const;
};

// Replays an analysed game with no window, from seat 1, and returns its
// marks; the game itself is left untouched, so the viewer can ask it of the
// game it is showing.
Revisione RivediPartita(const Partita& partita);

} // namespace zarvo
