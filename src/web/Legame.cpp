// What the page's worker sees of the core: two classes whose methods take
// and give plain texts (the file's bytes as a Uint8Array, answers as JSON).
#include "PartitaWeb.h"
#include "StatisticheWeb.h"

#include <emscripten/bind.h>

EMSCRIPTEN_BINDINGS(zarvo)
{
    using namespace emscripten;
    using zarvo::PartitaWeb;
    using zarvo::StatisticheWeb;
    class_<PartitaWeb>("Partita")
        .constructor<>()
        .function("apri", &PartitaWeb::apri)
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
