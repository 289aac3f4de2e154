#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace zarvo {

class ErrorReport;
class ListaTesti;
class MessaggiAnalizzati;
struct Partita;

// The analysis pass: resets the match length and the moves, then frames the
// bytes of partita.NomeFile into messages and collects what the replay needs;
// the event list gets the messages, to write their lines when first read. A
// failure is reported with position 200 and stops the pass; what was collected
// before it stays. avanzamento, if given, is told the bytes framed so far
// and the file's length after every block read.
using AvanzamentoAnalisi = std::function<void(std::size_t letti, std::size_t totale)>;
void Gioco(Partita& partita, ErrorReport& report, const AvanzamentoAnalisi& avanzamento = {});

// The same pass over bytes already in memory, as if they were the file.
void GiocoDaDati(std::string_view dati, Partita& partita, ErrorReport& report);

// Writes the event-list lines of the messages a pass framed, each decoded and
// numbered, and the closing line when the pass was complete.
void ScriviEventi(const MessaggiAnalizzati& messaggi, ListaTesti& righe);

} // namespace zarvo
