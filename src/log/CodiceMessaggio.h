#pragma once

#include <cstdint>

namespace zarvo {

// The codes of the messages the analysis decodes one by one: the catalogue
// names them, the replay's dispatcher takes the moves among them (the code
// is the message's first character).
enum class CodiceMessaggio : std::uint8_t
{
    Posizione = 9,
    PlayerN = 12,
    PlayerE = 13,
    PlayerS = 14,
    PlayerW = 15,
    Durata = 16,
    Pronto = 40,
    // The moves.
    Mazziere = 41, // ')'
    Tallone = 42, // '*'
    Token = 43, // '+'
    PresaTallone = 44, // ','
    RaccoltaScarti = 45, // '-'
    Scarto = 46, // '.'
    Apertura = 47, // '/'
    Legame = 48, // '0'
    Pozzo1 = 49, // '1'
    Pozzo2 = 50, // '2'
    FineSmazzata = 51, // '3'
    Utenti = 60,
    GiocoSospeso = 70, // 'F'
};

constexpr int operator+(CodiceMessaggio codice)
{
    return static_cast<int>(codice);
}

} // namespace zarvo
