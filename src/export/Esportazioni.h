#pragma once

namespace zarvo {

class ErrorReport;
struct Partita;

// The event list as plain text next to the game file (".txt"); a failure is
// reported with position 2. Does nothing before a file was chosen.
void SalvaPartitaInChiaro(const Partita& partita, ErrorReport& report);

// The stocks of every hand ("_Talloni.txt"); a failure is reported with
// position 3. Does nothing without a file or without stocks.
void SalvaTalloni(const Partita& partita, ErrorReport& report);

// Appends the end byte 0xBB to the game file. Returns true when it did, so
// that the panel can say "Riparato."; a failure is reported with position 4.
bool RiparaPartita(const Partita& partita, ErrorReport& report);

} // namespace zarvo
