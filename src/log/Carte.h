#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

class ErrorReport;

// A card code is one byte, 1..108: two 54-card decks, the second deck 54 above the first.
using Carta = std::uint8_t;

int ValoreCarta(Carta codice);
int SemeCarta(Carta codice);

// The list form of a text of card codes, as in "AC AQ Joker 10Q AP".
std::string TestoCarte(std::string_view carte, ErrorReport& report);
// The same, appended to a text being built.
void AggiungiTestoCarte(std::string& testo, std::string_view carte, ErrorReport& report);
// The short form of one card, as in "10c", "Qc", "Joker".
std::string TestoCarta(Carta codice);
// The same after a blank (" 10c"), from a table made once: for texts
// rebuilt at every move.
std::string_view FormaCorta(Carta codice);

} // namespace zarvo
