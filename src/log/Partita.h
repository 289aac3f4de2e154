#pragma once

#include "ListaEventi.h"
#include "base/Sequence.h"

#include <cstdint>
#include <string>

namespace zarvo {

// What opening and analysing a game file gathers; the replay reads it.
struct Partita
{
    std::string NomeFile;
    std::string NomeFileBreve;
    Sequence<std::string> Mosse;
    Sequence<std::string> NomiGiocatori = Sequence<std::string>(4);
    std::int32_t NumGiocatori = 0;
    std::int32_t Durata = 0;
    std::string TestoTalloni;
    ListaEventi lstEventi;

    std::int32_t NumMosse() const { return Mosse.conta(); }
};

} // namespace zarvo
