// Times the viewer itself, through its real windows: a whole match in fast
// mode from the panel's "Tutta la partita" to its end, against the floor set
// by the card flights' own waits, with the CPU time it burns meanwhile; and
// the time from the analysis's end to the table window painted for the first
// time; and the jump keys End, Page Up and Home typed on the table window,
// from the press to the table painted at the new move.
// Usage: zarvo-bench-viewer MATCH.zrv [LOADS]

#include "MisureFinestre.h"
#include "base/ErrorReport.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Riproduzione.h"
#include "engine/Sessione.h"
#include "log/Analisi.h"
#include "log/Partita.h"
#include "shell/FinestraPunteggio.h"
#include "shell/FinestraTavolo.h"
#include "shell/PannelloControllo.h"
#include "shell/Uscita.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace zarvo;

constexpr double rapportoMassimo = 1.15;
constexpr double quotaCpuMassima = 0.5;
constexpr double caricamentoMassimoMs = 300;
constexpr double saltoMassimoMs = 50;
constexpr int giriDiTasti = 30;

// What the replay must wait whatever the machine: every PausaPrecisa of a
// headless replay of the same match, the flights' frames and the deal's pauses.
struct Pavimento
{
    long long millisecondi = 0;
    long long attese = 0;
};

Pavimento pavimento(const std::string& percorso)
{
    AmbienteSenzaFinestre esterno(true);
    Sessione sessione(esterno.ambiente());
    sessione.partita().NomeFile = percorso;
    Gioco(sessione.partita(), esterno.ambiente().report);
    Riproduci(sessione, "", esterno);
    constexpr std::string_view prefisso = "PausaPrecisa ";
    Pavimento totale;
    for (const std::string& riga : esterno.registro()) {
        if (!riga.starts_with(prefisso))
            continue;
        int ms = 0;
        std::from_chars(riga.data() + prefisso.size(), riga.data() + riga.size(), ms);
        totale.millisecondi += ms;
        ++totale.attese;
    }
    return totale;
}

double secondiCpu()
{
    rusage uso {};
    ::getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec)
        + static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

// The user who closes every score window the moment it appears.
class ChiudiPunteggi : public QObject
{
public:
    int chiusi = 0;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            if (auto* finestra = qobject_cast<FinestraPunteggio*>(oggetto)) {
                ++chiusi;
                // Queued: the dialog's own event loop has not started yet.
                QMetaObject::invokeMethod(finestra, &QDialog::accept, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

struct Corsa
{
    double muroMs = 0;
    double cpuMs = 0;
    int punteggi = 0;
    std::string stato;
};

// The panel opens the match, fast mode goes down, and "Tutta la partita" runs it to the end.
Corsa partitaVeloce(const QString& percorso)
{
    Uscita uscita;
    PannelloControllo pannello(uscita);
    pannello.show();
    pannello.apriFile(percorso);
    QCoreApplication::processEvents();
    auto* veloce = pannello.findChild<QToolButton*>(QStringLiteral("chkFast"));
    auto* tuttaLaPartita = pannello.findChild<QToolButton*>(QStringLiteral("cmdStepEnd"));
    if (!veloce || !tuttaLaPartita || !pannello.finestraTavolo())
        return {};
    veloce->setChecked(true);

    ChiudiPunteggi chiudi;
    qApp->installEventFilter(&chiudi);
    const double cpuPrima = secondiCpu();
    QElapsedTimer muro;
    muro.start();
    tuttaLaPartita->click();
    Corsa corsa;
    corsa.muroMs = static_cast<double>(muro.nsecsElapsed()) / 1e6;
    corsa.cpuMs = (secondiCpu() - cpuPrima) * 1e3;
    qApp->removeEventFilter(&chiudi);
    corsa.punteggi = chiudi.chiusi;
    if (const auto* stato = pannello.findChild<QLabel*>(QStringLiteral("lblEventi")))
        corsa.stato = stato->text().toStdString();
    return corsa;
}

// From an analysed match to the table window on screen, painted once with its sprites.
double caricamento(const std::string& percorso)
{
    AmbienteSenzaFinestre esterno;
    Sessione sessione(esterno.ambiente());
    // The analysis is not part of the load.
    sessione.partita().NomeFile = percorso;
    Gioco(sessione.partita(), esterno.ambiente().report);
    QElapsedTimer orologio;
    orologio.start();
    FinestraTavolo finestra(sessione.modello());
    sessione.tavolo().Carica("");
    finestra.aggiorna();
    finestra.show();
    misure::Aspetta([&] { return finestra.disegni().volte > 0; });
    return static_cast<double>(orologio.nsecsElapsed()) / 1e6;
}

struct TempiTasto
{
    const char* nome;
    Qt::Key tasto;
    std::vector<double> ms;
};

// The keys are shortcuts of the table window: they answer only while it is
// the active one. A window shown meanwhile may take that over (the offscreen
// platform activates every window it shows, the summary's bar among them), so
// the table is made active again before the clock starts, as a user clicks it.
bool attivaTavolo(FinestraTavolo& tavolo)
{
    if (QApplication::activeWindow() == &tavolo)
        return true;
    tavolo.activateWindow();
    if (!misure::Aspetta([&] { return QApplication::activeWindow() == &tavolo; })) {
        std::fprintf(stderr, "the table window did not become active\n");
        return false;
    }
    // Any repaint the activation asks for is not the key's.
    QCoreApplication::processEvents();
    return true;
}

// The match opened by the panel, then rounds of End, Page Up and Home typed
// on the table window: in this order each key moves the table (Page Up from
// the end goes to the last hand's start, Home back to the first move, End to
// the last), so each press has a new position to paint. The first End also
// walks the whole match once for the snapshots: it is the maximum.
//
// A key counts as shown once the table window has painted after it: its own
// count of paint events moves, and the event processing that painted it has
// returned, which for a widget window also means its backing store has been
// flushed to the window system. Catching the paint event alone would stop the
// clock before the painting it announces.
bool tastiDiSalto(const QString& percorso, std::vector<TempiTasto>& tasti)
{
    Uscita uscita;
    PannelloControllo pannello(uscita);
    pannello.show();
    pannello.apriFile(percorso);
    FinestraTavolo* tavolo = pannello.finestraTavolo();
    if (!tavolo)
        return false;
    misure::Aspetta([&] { return tavolo->disegni().volte > 0; });

    const Sessione& sessione = pannello.sessione();
    const std::int32_t ultima = sessione.partita().NumMosse();
    for (int giro = 0; giro < giriDiTasti; ++giro) {
        for (TempiTasto& tasto : tasti) {
            const std::int32_t meta = tasto.tasto == Qt::Key_End ? ultima
                : tasto.tasto == Qt::Key_PageUp                  ? sessione.indice().ManoPrecedente(ultima)
                                                                 : 0;
            if (!attivaTavolo(*tavolo))
                return false;
            const int disegni = tavolo->disegni().volte;
            QElapsedTimer orologio;
            orologio.start();
            QKeyEvent pressione(QEvent::KeyPress, tasto.tasto, Qt::NoModifier);
            QApplication::sendEvent(tavolo, &pressione);
            QKeyEvent rilascio(QEvent::KeyRelease, tasto.tasto, Qt::NoModifier);
            QApplication::sendEvent(tavolo, &rilascio);
            misure::Aspetta([&] { return tavolo->disegni().volte != disegni; });
            tasto.ms.push_back(static_cast<double>(orologio.nsecsElapsed()) / 1e6);
            if (sessione.MossaCorrente() != meta || tavolo->disegni().volte == disegni) {
                std::fprintf(stderr,
                    "%s: the table is at move %d and painted %d times, not at move %d and painted\n",
                    tasto.nome, sessione.MossaCorrente(), tavolo->disegni().volte - disegni, meta);
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zarvo-bench-viewer MATCH.zrv [LOADS]\n");
        return 2;
    }
    const std::string percorso = argv[1];
    const int caricamenti = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 5;
    QApplication applicazione(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    Partita partita;
    partita.NomeFile = percorso;
    CollectingErrorReport report;
    Gioco(partita, report);
    if (partita.NumMosse() < 1) {
        std::fprintf(stderr, "%s: no moves\n", percorso.c_str());
        return 1;
    }
    std::vector<double> tempi;
    for (int i = 0; i < caricamenti; ++i)
        tempi.push_back(caricamento(percorso));
    const double primo = tempi.front();
    std::printf("table window shown: first %.1f ms, median of %d %.1f ms (goal: under %.0f ms, %s)\n", primo,
        caricamenti, misure::Mediana(tempi), caricamentoMassimoMs,
        misure::Esito(primo < caricamentoMassimoMs));

    const Pavimento minimo = pavimento(percorso);
    std::printf(
        "floor: %lld precise waits, %.3f s\n", minimo.attese, static_cast<double>(minimo.millisecondi) / 1e3);
    const Corsa corsa = partitaVeloce(QString::fromStdString(percorso));
    if (corsa.muroMs <= 0) {
        std::fprintf(stderr, "%s: the panel did not open the match\n", percorso.c_str());
        return 1;
    }
    const double rapporto = corsa.muroMs / static_cast<double>(minimo.millisecondi);
    const double quotaCpu = corsa.cpuMs / corsa.muroMs;
    std::printf(
        "whole match in fast mode: wall %.3f s, floor %.3f s, wall/floor %.3f (goal: at most %.2f, %s); "
        "CPU %.3f s, CPU/wall %.2f (goal: under %.2f, %s); %d score windows; status \"%s\"\n",
        corsa.muroMs / 1e3, static_cast<double>(minimo.millisecondi) / 1e3, rapporto, rapportoMassimo,
        misure::Esito(rapporto <= rapportoMassimo), corsa.cpuMs / 1e3, quotaCpu, quotaCpuMassima,
        misure::Esito(quotaCpu < quotaCpuMassima), corsa.punteggi, corsa.stato.c_str());

    std::vector<TempiTasto> tasti {
        {"End", Qt::Key_End, {}}, {"Page Up", Qt::Key_PageUp, {}}, {"Home", Qt::Key_Home, {}}};
    if (!tastiDiSalto(QString::fromStdString(percorso), tasti)) {
        std::fprintf(stderr, "%s: the jump keys did not move the table\n", percorso.c_str());
        return 1;
    }
    bool saltiRaggiunti = true;
    for (const TempiTasto& tasto : tasti) {
        const double centro = misure::Mediana(tasto.ms);
        const bool raggiunto = centro <= saltoMassimoMs;
        saltiRaggiunti = saltiRaggiunti && raggiunto;
        std::printf("key %s to the table painted: %d presses, median %.1f ms (goal: at most %.0f ms, %s), "
                    "max %.1f ms\n",
            tasto.nome, static_cast<int>(tasto.ms.size()), centro, saltoMassimoMs, misure::Esito(raggiunto),
            *std::max_element(tasto.ms.begin(), tasto.ms.end()));
    }
    if (!saltiRaggiunti) {
        std::printf(
            "FAILED: a jump key takes more than %.0f ms, as the median, to show its move\n", saltoMassimoMs);
        return 1;
    }
    return 0;
}
