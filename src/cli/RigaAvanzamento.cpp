#include "RigaAvanzamento.h"

#include "Parole.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace zarvo {

Avanzamento RigaAvanzamento::avanzamento()
{
    if (!isatty(STDERR_FILENO))
        return {};
    return [this, inizio = std::chrono::steady_clock::now()](std::size_t fatti, std::size_t totale) {
        if (std::chrono::steady_clock::now() - inizio < std::chrono::seconds(1))
            return;
        std::fprintf(
            stderr, Parola("\rPartite lette: %zu di %zu", "\rGames read: %zu of %zu"), fatti, totale);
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
