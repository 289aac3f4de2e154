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

// The suits' letters in what a person reads: the Italian ones of the files
// and of every output (c, q, f, p: cuori, quadri, fiori, picche), or the
// English ones of the English windows (h, d, c, s: hearts, diamonds, clubs,
// spades), where "c" would read as clubs.
enum class LettereSemi
{
    Italiane,
    Inglesi,
};
// A text of cards in the forms above ("8c 10Q Joker") with the suits'
// letters asked for, in the same case; a word that is no card's form stays.
std::string CarteInLettere(std::string_view testo, LettereSemi lettere);

} // namespace zarvo
