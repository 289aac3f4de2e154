// Feeds any bytes to everything that reads a game file: the signature test,
// the analysis pass, the replay of every move with rotations and sorts mixed
// in, as a user might click them, both exports, with the event list, and the
// repair. The jumps have a target of their own, fuzz_salti.cpp: checking
// them costs many replays of one input, and here every input counts.

#include "Comune.h"
#include "base/ErrorReport.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "export/Esportazioni.h"
#include "log/Partita.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace zarvo;

void riproduci(Sessione& sessione, const AmbienteSenzaFinestre& esterno, std::size_t scelta)
{
    if (sessione.partita().NumMosse() < 1)
        return;
    // Any seat may be the viewer's: the choice comes from the input.
    const int seat = static_cast<int>(scelta % 4) + 1;
    const std::string utente = sessione.partita().NomiGiocatori(seat);
    Tavolo& tavolo = sessione.tavolo();
    tavolo.Carica(utente);
    for (int passo = 1; !esterno.programmaTerminato() && tavolo.Step() != Tavolo::nessunaMossa; ++passo) {
        if (passo % 37 == 0)
            tavolo.Antiorario();
        if (passo % 23 == 0)
            tavolo.OrdinaPerSeme();
        if (passo % 29 == 0)
            tavolo.OrdinaPerValore();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    const std::string& percorso = fuzz::ScriviPartita(testo);
    AmbienteSenzaFinestre esterno;
    // The cards fly, as in the viewer, for one input in four: the flights
    // take half the replay's time and hardly depend on the bytes; the others
    // land at once, as in the headless tool.
    if (dimensione / 4 % 4 != 0)
        esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    Partita& partita = sessione.partita();
    fuzz::Apri(sessione, percorso, testo);
    riproduci(sessione, esterno, dimensione);
    CollectingErrorReport report;
    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);
    RiparaPartita(partita, report);
    return 0;
}
