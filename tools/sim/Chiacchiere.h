#pragma once

#include "Casuale.h"

#include <array>
#include <string>
#include <vector>

namespace zarvo::sim {

// A message that is no move: chat, keep-alives and the like, which real
// games hold in plenty between the moves.
struct Messaggio
{
    char codice;
    std::string payload;
};

// Player names and the chatter of the table. Texts are Windows-1252 bytes,
// as the game client writes them.
class Chiacchiere
{
public:
    explicit Chiacchiere(Casuale& casuale);

    // Names for seats 1..numeroGiocatori: accented ones and one longer than
    // sixteen characters among them.
    std::vector<std::string> scegliNomi(int numeroGiocatori);

    // What is said or sent between two moves: mostly the client's
    // keep-alives, every few seconds of the player's thinking.
    std::vector<Messaggio> traLeMosse(const std::array<std::string, 5>& nomi, int numeroGiocatori);
    Messaggio saluto(const std::string& nome);

    static std::string inUtf8(const std::string& cp1252);

private:
    Casuale& m_casuale;
    // Milliseconds since the client started, as the keep-alives carry them.
    long long m_orologio;
};

} // namespace zarvo::sim
