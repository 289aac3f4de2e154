#pragma once

#include <string_view>

namespace zarvo {

class ErrorReport;
struct Partita;

// The analysis pass: resets the match length and the moves, then frames the
// bytes of partita.NomeFile into messages, decodes each one into the event
// list and collects what the replay needs. A failure is reported with
// position 200 and stops the pass; what was collected before it stays.
void Gioco(Partita& partita, ErrorReport& report);

// The same pass over bytes already in memory, as if they were the file.
void GiocoDaDati(std::string_view dati, Partita& partita, ErrorReport& report);

} // namespace zarvo
