// Times the scaled table window: a zoom step to 300 % and a resize at about
// 300 %, each from the resize to the table painted again, with the fullest
// table of the match on it; then the process's peak memory.
// Usage: zarvo-bench-scala MATCH.zrv

#include "MisureFinestre.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "log/Apertura.h"
#include "shell/Caratteri.h"
#include "shell/FinestraTavolo.h"
#include "shell/Memoria.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace zarvo;

// The goal for both timings, each the median of the resizes below, from the resize call until the
// window's paint count changes.
constexpr double ridisegnoMassimoMs = 30;
// Compared with ru_maxrss, the peak resident size over the process's whole life, so the walk over
// every move in mossaPiena counts too.
constexpr double memoriaMassimaMb = 150;
// Mediana sorts and takes the element at size/2; for 20 timings that is the 11th smallest.
constexpr int passi = 20;
// The strip is added before show and before misuraPerScala is asked, so the scaled sizes are taken
// with it already in the window.
constexpr int altezzaStriscia = 34;

// Faces cost the most to draw: each is drawn from the deck on its own.
int facceVisibili(const ModelloTavolo& modello)
{
    // A sprite counts only when it is both visible and drawn from the face list.
    return static_cast<int>(std::count_if(modello.imgC.begin(), modello.imgC.end(), [](const Sprite& sprite) {
        return sprite.visibile && sprite.figura.elenco == Figura::Elenco::Faccia;
    }));
}

// The move whose table shows the most faces.
std::int32_t mossaPiena(Sessione& sessione)
{
    std::int32_t migliore = 0;
    // Starting at -1 lets move 0 win even with no face shown, and the strict comparison keeps the
    // earliest move on a tie.
    int carte = -1;
    for (std::int32_t mossa = 0; mossa <= sessione.partita().NumMosse(); ++mossa) {
        sessione.VaiAMossa(mossa);
        if (const int visibili = facceVisibili(sessione.modello()); visibili > carte) {
            carte = visibili;
            migliore = mossa;
        }
    }
    // The walk ends on the last move, so the session goes back to the best one and leaves its
    // table in the model.
    sessione.VaiAMossa(migliore);
    return migliore;
}

// From the resize to the table painted at the new size.
double ridimensiona(FinestraTavolo& finestra, QSize misura)
{
    QElapsedTimer orologio;
    orologio.start();
    // The paint count before the resize. Aspetta stops at its default 10 s, and its result is not
    // looked at, so a table that never repaints comes out as about 10,000 ms.
    const int prima = finestra.disegni().volte;
    finestra.resize(misura);
    misure::Aspetta([&] { return finestra.disegni().volte != prima; });
    return static_cast<double>(orologio.nsecsElapsed()) / 1e6;
}

double memoriaMb()
{
    rusage uso {};
    ::getrusage(RUSAGE_SELF, &uso);
    // On Linux ru_maxrss is in KiB, so dividing by 1024 gives MB.
    return static_cast<double>(uso.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarvo-bench-scala MATCH.zrv\n");
        return 2;
    }
    RestituisciBlocchiGrandi();
    QApplication applicazione(argc, argv);
    SostituisciCaratteriMancanti();
    AmbienteSenzaFinestre esterno;
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    if (sessione.Apri(argv[1]) != EsitoApertura::Accettato) {
        std::fprintf(stderr, "%s: the match does not open\n", argv[1]);
        return 1;
    }
    sessione.Carica("");
    const std::int32_t mossa = mossaPiena(sessione);

    FinestraTavolo finestra(sessione.modello());
    QWidget striscia;
    striscia.setFixedHeight(altezzaStriscia);
    finestra.aggiungiStriscia(&striscia);
    finestra.show();
    const QSize tre = finestra.misuraPerScala(3);
    const QSize dueEMezzo = finestra.misuraPerScala(2.5);
    // Not recorded: this resize brings the window from the size it was shown at, so every timed
    // zoom step starts from 250 %.
    ridimensiona(finestra, tre);

    std::vector<double> zoom;
    std::vector<double> trascinamento;
    // Each step goes to 250 % untimed, then times only the step back to 300 %.
    for (int passo = 0; passo < passi; ++passo) {
        ridimensiona(finestra, dueEMezzo);
        zoom.push_back(ridimensiona(finestra, tre));
    }
    // Even steps shrink the window by 9×7 pixels and odd steps restore 300 %, like a small drag of
    // its edge.
    for (int passo = 0; passo < passi; ++passo)
        trascinamento.push_back(ridimensiona(finestra, tre - QSize(passo % 2 ? 0 : 9, passo % 2 ? 0 : 7)));

    const double mediaZoom = misure::Mediana(zoom);
    const double mediaTrascinamento = misure::Mediana(trascinamento);
    const double memoria = memoriaMb();
    std::printf("move %d, %d faces shown, table %dx%d at 300 %%\n", mossa, facceVisibili(sessione.modello()),
        finestra.areaTavolo().width(), finestra.areaTavolo().height());
    std::printf(
        "zoom step 250 %% -> 300 %% to the table painted: median %.1f ms (goal: at most %.0f ms, %s), "
        "max %.1f ms\n",
        mediaZoom, ridisegnoMassimoMs, misure::Esito(mediaZoom <= ridisegnoMassimoMs),
        *std::max_element(zoom.begin(), zoom.end()));
    std::printf("resize at about 300 %% to the table painted: median %.1f ms (goal: at most %.0f ms, %s), "
                "max %.1f ms\n",
        mediaTrascinamento, ridisegnoMassimoMs, misure::Esito(mediaTrascinamento <= ridisegnoMassimoMs),
        *std::max_element(trascinamento.begin(), trascinamento.end()));
    std::printf("peak memory with the full table at 300 %%: %.0f MB (goal: at most %.0f MB, %s)\n", memoria,
        memoriaMassimaMb, misure::Esito(memoria <= memoriaMassimaMb));
    // Exit status 1 when any of the three goals is missed.
    const bool raggiunti = mediaZoom <= ridisegnoMassimoMs && mediaTrascinamento <= ridisegnoMassimoMs
        && memoria <= memoriaMassimaMb;
    if (!raggiunti)
        std::printf("FAILED: the scaled table misses a goal\n");
    return raggiunti ? 0 : 1;
}
