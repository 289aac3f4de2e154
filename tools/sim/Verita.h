#pragma once

#include "Punteggio.h"

#include <array>
#include <fstream>
#include <optional>
#include <string>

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

    void registraMano(int numero, const Tavolo& tavolo, const std::array<PunteggioSquadra, 2>& punteggi);
    // victoryPoint: nothing when the match has no victory points.
    void chiudi(const std::array<int, 2>& totali, const std::optional<std::array<int, 2>>& victoryPoint);

private:
    std::string m_percorso;
    std::ofstream m_file;
    bool m_primaMano = true;
};

} // namespace zarvo::sim
