#pragma once

#include "Carte.h"
#include "Punteggio.h"

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::sim {

class Tavolo;

// The simulator's record of a match as JSON, written hand by hand while the
// game file is written; the layout is described in Verita.cpp.
class Verita
{
public:
    // Throws std::runtime_error when the file cannot be created.
    Verita(
        const std::string& percorso, int numeroGiocatori, int durata, const std::array<std::string, 5>& nomi);

    // One turn of the hand being played: who played it, whether they took
    // the discard pile and how many cards it held, the cards they laid on
    // the melds, and their discard if they made one.
    void registraTurno(int posto, std::optional<int> pilaRaccolta, const std::vector<Carta>& calate,
        std::optional<Carta> scarto);
    void registraMano(int numero, const Tavolo& tavolo, const std::array<PunteggioSquadra, 2>& punteggi);
    // victoryPoint: nothing when the match has no victory points.
    void chiudi(const std::array<int, 2>& totali, const std::optional<std::array<int, 2>>& victoryPoint);

private:
    std::string m_percorso;
    std::ofstream m_file;
    bool m_primaMano = true;
    std::string m_turni = "[]";
};

} // namespace zarvo::sim
