#pragma once

#include "Carte.h"
#include "Gioco.h"

#include <array>
#include <vector>

namespace zarvo::sim {

// The simulator's truth of one hand: every card container and the melds of
// both teams. Containers keep the game file's order: the stock's top card
// and the discard pile's top card are last. Every change checks that the
// 108 cards are all still there, once each, and throws std::logic_error
// when they are not.
class Tavolo
{
public:
    using Mazzo = std::array<Carta, carteTotali>;

    explicit Tavolo(int numeroGiocatori);

    // Team 0 holds seats 1 and 3, team 1 seats 2 and 4; with two players
    // seat 1 and seat 2 are teams of one.
    static int squadraDi(int posto) { return posto % 2 == 1 ? 0 : 1; }

    int numeroGiocatori() const { return m_numeroGiocatori; }
    // The seat after this one in the order 1, 2, 3, 4 (1, 2 with two players).
    int postoSeguente(int posto) const { return posto % m_numeroGiocatori + 1; }

    // Sets the pozzetti aside, deals the hands starting from the given seat
    // and turns up the first discard, exactly as the replay deals the stock.
    void distribuisci(const Mazzo& tallone, int postoDistribuzione);

    const std::vector<Carta>& tallone() const { return m_tallone; }
    const std::vector<Carta>& scarti() const { return m_scarti; }
    const std::vector<Carta>& pozzetto(int numero) const { return numero == 1 ? m_pozzetto1 : m_pozzetto2; }
    const std::vector<Carta>& mano(int posto) const { return m_mani.at(posto); }
    const std::vector<Gioco>& giochi(int squadra) const { return m_giochi.at(squadra); }
    bool pozzettoPreso(int squadra) const { return m_pozzettoPreso.at(squadra); }
    bool chiusura(int squadra) const { return m_chiusura.at(squadra); }
    bool haBurraco(int squadra) const;
    // The pozzetto the team would take now: 1 or 2, or 0 when it has one.
    int pozzettoDisponibile(int squadra) const;

    Carta pesca(int posto);
    void raccogliScarti(int posto);
    void scarta(int posto, Carta carta);
    void apri(int posto, const Gioco& gioco);
    void aggiungi(int posto, int indiceGioco, const Gioco& nuovo, Carta carta);
    // Returns the number of the pozzetto taken.
    int prendiPozzetto(int posto);
    void chiudi(int posto);

private:
    void togliDallaMano(int posto, Carta carta);
    void verifica() const;

    int m_numeroGiocatori;
    std::vector<Carta> m_tallone;
    std::vector<Carta> m_scarti;
    std::vector<Carta> m_pozzetto1;
    std::vector<Carta> m_pozzetto2;
    std::array<std::vector<Carta>, 5> m_mani; // by seat 1..4; 0 is unused
    std::array<std::vector<Gioco>, 2> m_giochi;
    std::array<bool, 2> m_pozzettoPreso {};
    std::array<bool, 2> m_chiusura {};
};

} // namespace zarvo::sim
