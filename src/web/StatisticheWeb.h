#pragma once

#include "base/Lingua.h"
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
    // lingua: "it" or "en", as --lang takes it.
    explicit StatisticheWeb(const std::string& lingua);

    // Reads one game, saved at the time given (milliseconds since 1970, as
    // the browser tells a file's), which the statistics date it by;
    // {"read", "error" (when not), "notice"} as JSON, the notice as opening
    // it in the page would give it for a game it cannot show.
    std::string aggiungi(const std::string& contenuto, const std::string& nome, double salvataMs);
    // {"statistics": what "zarvo-cli stats --json" prints for the same
    // files, "columns" (ColonneFigureJson), "texts": each row of "players"
    // and "partnerships" as the columns show its figures}.
    std::string figure(const std::string& utente) const;
    void svuota();

private:
    Lingua m_lingua;
    std::vector<RiassuntoPartita> m_partite;
    std::vector<FileNonLetto> m_nonLetti;
};

} // namespace zarvo
