#pragma once

#include <string>
#include <string_view>

namespace zarvo {

class ErrorReport;
struct Partita;

enum class EsitoApertura
{
    FileAssente, // gone before it could be read: the open stops without a word
    Errore, // reported with position 5
    Rifiutato, // the signature failed: "Il file scelto è corrotto e non può essere aperto."
    Accettato,
};

inline constexpr std::string_view testoFileCorrotto
    = "Il file scelto \xE8 corrotto e non pu\xF2 essere aperto.";
inline constexpr std::string_view testoFileInesistente = "Il file non esiste.";

// What a user is told when a game does not open: empty once it opened, and
// after an error, whose report has told it already.
std::string_view AvvisoApertura(EsitoApertura esito);

// The part of a path after its last separator, the whole path without one.
std::string NomeFileBreve(std::string_view nomeFile);

// True when the path names a regular file (after links).
bool EsisteFile(const std::string& percorso);

// A game file starts with 0xAB or 0xC2 and has 0xBB third from its end.
bool FirmaValida(unsigned char primo, unsigned char terzultimo);

// Splits partita.NomeFile, tests that it exists and its signature, and empties
// the stock listing, in that order.
EsitoApertura ApriPartita(Partita& partita, ErrorReport& report);

} // namespace zarvo
