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
inline constexpr std::string_view testoFileVuoto = "Il file \xE8 vuoto.";
inline constexpr std::string_view testoNessunaMossa = "Nessuna mossa trovata nel file selezionato";
inline constexpr std::string_view testoErrore = "Si \xE8 verificato un errore";

// What a user is told when a game does not open: empty once it opened, and
// after an error, whose report has told it already.
std::string_view AvvisoApertura(EsitoApertura esito);

// What a user reads first about a file once it was opened and analysed:
// one plain sentence, before any report for the staff.
enum class AvvisoFile
{
    Nessuno, // a game with moves, opened cleanly
    Vuoto, // no bytes at all
    NonPartita, // the signature failed
    NessunaMossa, // a game file without one move
    Assente,
    Errore, // reported: the report tells the rest
};

// The notice for partita after its opening ended in esito and, once it was
// accepted, its analysis; segnalato tells whether either reported an error.
AvvisoFile AvvisoDelFile(EsitoApertura esito, const Partita& partita, bool segnalato);
// The sentence, Windows-1252, and its name for the faces that show it in
// another language; both empty for Nessuno.
struct TestoAvviso
{
    std::string_view chiave;
    std::string_view testo;
};
TestoAvviso DescriviAvviso(AvvisoFile avviso);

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
