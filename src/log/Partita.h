#pragma once

#include "ListaEventi.h"
#include "base/ListaTesti.h"
#include "base/Sequence.h"

#include <cstdint>
#include <string>

namespace zarvo {

// What opening and analysing a game file gathers; the replay reads it.
struct Partita
{
    std::string NomeFile;
    std::string NomeFileBreve;
    // Each move raw: its code character followed by its payload as framed.
    ListaTesti Mosse;
    Sequence<std::string> NomiGiocatori = Sequence<std::string>(4);
    std::int32_t NumGiocatori = 0;
    std::int32_t Durata = 0;
    std::string TestoTalloni;
    // The lines of the event list, which the plain-text export writes.
    ListaEventi lstEventi;

    std::int32_t NumMosse() const { return Mosse.conta(); }
};

} // namespace zarvo
