#pragma once

#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"

#include <utility>

namespace zarvo::test {

// A session on a headless outside, its parts named as the tests use them.
template<typename Esterno = AmbienteSenzaFinestre> struct SessioneDiProva
{
    template<typename... Argomenti>
    explicit SessioneDiProva(Argomenti&&... argomenti)
        : esterno(std::forward<Argomenti>(argomenti)...)
    { }

    Esterno esterno;
    Sessione sessione {esterno.ambiente()};
    Partita& partita = sessione.partita();
    StatoGioco& stato = sessione.stato();
    ModelloTavolo& modello = sessione.modello();
    Tavolo& tavolo = sessione.tavolo();
};

} // namespace zarvo::test
