#pragma once

#include <string_view>

namespace zarvo {

class ErrorReport;
struct Partita;

// The event list as plain text next to the game file (".txt"); a failure is
// reported with position 2. Does nothing before a file was chosen.
void SalvaPartitaInChiaro(const Partita& partita, ErrorReport& report);

// The stocks of every hand ("_Talloni.txt"); a failure is reported with
// position 3. Does nothing without a file or without stocks.
void SalvaTalloni(const Partita& partita, ErrorReport& report);

enum class EsitoRiparazione
{
    Nulla, // no file chosen, the file gone, or a failure reported with position 4
    NonDanneggiato, // the signature passes already; the file is left as it is
    NonRiparabile, // no end bytes can make it pass; the file is left as it is
    Riparato,
};

// What the panel and zarvo-cli say of each outcome; nothing for Nulla.
std::string_view TestoRiparazione(EsitoRiparazione esito);

// Appends to the game file the 0xBB bytes (at most three) that put 0xBB third
// from its end, when that makes its signature pass. The file is changed only
// then, and at once: a failure leaves it as it was.
EsitoRiparazione RiparaPartita(const Partita& partita, ErrorReport& report);

} // namespace zarvo
