/*
 * Draws a progress line on stderr that overwrites itself during long reads, and ends it cleanly
 * afterwards.
 */
#include "RigaAvanzamento.h"

#include "Parole.h"
#include "base/Testi.h"
#include "base/Traduzione.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace zarvo {

Avanzamento RigaAvanzamento::avanzamento()
{
    if (!isatty(STDERR_FILENO))
        return {};
    // Each call redraws the line from its start with '\r'; calls within the first second write
    // nothing.
    return [this, inizio = std::chrono::steady_clock::now()](std::size_t fatti, std::size_t totale) {
        if (std::chrono::steady_clock::now() - inizio < std::chrono::seconds(1))
            return;
        const std::string riga = '\r'
            + Riempi(Parola("zarvo-cli", "Partite lette: %1 di %2"),
                {Cifre(static_cast<long long>(fatti)), Cifre(static_cast<long long>(totale))});
        std::fputs(riga.c_str(), stderr);
        // This lets chiudi add a newline only after a line was drawn.
        m_scritta = true;
    };
}

void RigaAvanzamento::chiudi()
{
    if (m_scritta)
        std::fputc('\n', stderr);
    m_scritta = false;
}

} // namespace zarvo
