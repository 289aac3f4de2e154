#pragma once

#include "stats/Raccolta.h"

namespace zarvo {

// A progress line on stderr for a person watching a long run: none when
// stderr is no terminal, and none for a run that ends within a second.
class RigaAvanzamento
{
public:
    // Valid while this line lives.
    Avanzamento avanzamento();
    // Ends the line, if one was written, so that what follows starts afresh.
    void chiudi();

private:
    bool m_scritta = false;
};

} // namespace zarvo
