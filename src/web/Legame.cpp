// What the page's worker sees of the core: two classes whose methods take
// and give plain texts (the file's bytes as a Uint8Array, answers as JSON).
// Built without code made at run time (-sDYNAMIC_EXECUTION=0), so that the
// page's policy, which refuses it, holds in the worker too.
#include "PartitaWeb.h"
#include "StatisticheWeb.h"

#include <emscripten/bind.h>

namespace {

// The opening, telling the worker's function the fraction of the file read.
std::string apri(zarvo::PartitaWeb& partita, const std::string& contenuto, const std::string& nome,
    const std::string& utente, bool comeLoVidi, emscripten::val avanzamento)
{
    return partita.apri(contenuto, nome, utente, comeLoVidi, [&](std::size_t letti, std::size_t totale) {
        avanzamento(static_cast<double>(letti) / static_cast<double>(totale));
    });
}

} // namespace

EMSCRIPTEN_BINDINGS(zarvo)
{
    using namespace emscripten;
    using zarvo::PartitaWeb;
    using zarvo::StatisticheWeb;
    class_<PartitaWeb>("Partita")
        .constructor<>()
        .function("apri", &apri)
        .function("eventi", &PartitaWeb::eventi)
        .function("vai", &PartitaWeb::vai)
        .function("avanti", &PartitaWeb::avanti)
        .function("ruota", &PartitaWeb::ruota)
        .function("posizione", &PartitaWeb::posizione)
        .function("destinazioni", &PartitaWeb::destinazioni)
        .function("riepilogo", &PartitaWeb::riepilogo)
        .function("rilievi", &PartitaWeb::rilievi);
    class_<StatisticheWeb>("Statistiche")
        .constructor<>()
        .function("aggiungi", &StatisticheWeb::aggiungi)
        .function("figure", &StatisticheWeb::figure)
        .function("svuota", &StatisticheWeb::svuota);
}
