#pragma once

#include "stats/LetturaPartita.h"

#include <string>
#include <vector>

namespace zarvo {

// The statistics of the files the user gave the page, read one at a time so
// that the page can show how far it got: each file replayed as
// "zarvo-cli stats" replays it, then the figures over all of them.
class StatisticheWeb
{
public:
    // Reads one game; {"letta", "errore" (when not), "avviso"} as JSON, the
    // notice as opening it in the page would give it for a game it cannot show.
    std::string aggiungi(const std::string& contenuto, const std::string& nome);
    // The figures per player (the user first) and per partnership, in the
    // columns of the desktop's window, and every game read or not read.
    std::string figure(const std::string& utente) const;
    void svuota();

private:
    std::vector<RiassuntoPartita> m_partite;
    std::vector<FileNonLetto> m_nonLetti;
};

} // namespace zarvo
