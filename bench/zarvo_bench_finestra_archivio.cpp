// Times the library's window on a library already filled (by
// zarvo-bench-archivio): the memory the window takes to hold every game of
// it (goal 100 MB for 10,000 games), and a game chosen in its list and
// opened by Enter, from the key to the new table painted (goal 200 ms as the
// median); and a game copied into one of its folders, from the copy to its row
// in the list (goal 2 s). Fails when one is missed.
// Usage: zarvo-bench-finestra-archivio DATABASE [OPENINGS]

#include "MisureFinestre.h"
#include "shell/Caratteri.h"
#include "shell/FinestraArchivio.h"
#include "shell/FinestraTavolo.h"
#include "shell/ModelloArchivio.h"
#include "shell/PannelloControllo.h"
#include "shell/Uscita.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace zarvo;

constexpr double memoriaMassimaMb = 100;
constexpr double aperturaMassimaMs = 200;
constexpr double arrivoMassimoMs = 2000;

// The resident memory of the process now, in MB.
double memoriaMb()
{
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga))
        if (riga.starts_with("VmRSS:"))
            return std::atof(riga.c_str() + 6) / 1024.0;
    return 0;
}

void premi(QWidget* dove, Qt::Key tasto)
{
    QKeyEvent pressione(QEvent::KeyPress, tasto, Qt::NoModifier);
    QApplication::sendEvent(dove, &pressione);
    QKeyEvent rilascio(QEvent::KeyRelease, tasto, Qt::NoModifier);
    QApplication::sendEvent(dove, &rilascio);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zarvo-bench-finestra-archivio DATABASE [OPENINGS]\n");
        return 2;
    }
    // The games opened go to a settings file of the run's own, not the user's.
    QTemporaryDir impostazioni;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(impostazioni.path()));
    const int aperture = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 15;
    QApplication applicazione(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    SostituisciCaratteriMancanti();

    const double prima = memoriaMb();
    FinestraArchivio finestra("", argv[1]);
    bool aggiornato = false;
    QObject::connect(&finestra, &FinestraArchivio::elencoAggiornato, [&] { aggiornato = true; });
    finestra.aggiorna();
    finestra.show();
    if (!misure::Aspetta([&] { return aggiornato && !finestra.inCorso(); }, 60'000)) {
        std::fprintf(stderr, "zarvo-bench-finestra-archivio: the list was not read\n");
        return 1;
    }
    const int partite = finestra.modello().rowCount();
    if (partite < 2) {
        std::fprintf(stderr, "zarvo-bench-finestra-archivio: the library holds %d games\n", partite);
        return 1;
    }
    auto* tabella = finestra.findChild<QTableView*>(QStringLiteral("tabPartite"));
    // Sorted once by every column, as a user looking through it would.
    QElapsedTimer ordinamenti;
    ordinamenti.start();
    for (int colonna = 0; colonna < colonneElenco; ++colonna)
        tabella->sortByColumn(colonna, Qt::AscendingOrder);
    const double perOrdinamento = static_cast<double>(ordinamenti.nsecsElapsed()) / 1e6 / colonneElenco;
    tabella->sortByColumn(0, Qt::DescendingOrder);
    QCoreApplication::processEvents();
    const double finestraMb = memoriaMb() - prima;
    const double processoMb = memoriaMb();

    // The panel shows the first game; each Enter then opens another one in its place.
    Uscita uscita;
    PannelloControllo pannello(uscita);
    pannello.show();
    QObject::connect(&finestra, &FinestraArchivio::partitaScelta, &pannello,
        [&](const QString& percorso) { pannello.apriInPosto(percorso); });
    tabella->setFocus();
    std::vector<double> tempi;
    const FinestraTavolo* tavolo = nullptr;
    for (int i = 0; i <= aperture; ++i) {
        tabella->selectRow((i * 7919) % partite);
        QElapsedTimer orologio;
        orologio.start();
        premi(tabella, Qt::Key_Return);
        const bool mostrata = misure::Aspetta(
            [&] {
                const FinestraTavolo* nuovo = pannello.finestraTavolo();
                return nuovo && nuovo != tavolo && nuovo->disegni().volte > 0;
            },
            60'000);
        if (!mostrata) {
            std::fprintf(stderr, "zarvo-bench-finestra-archivio: the game chosen was not shown\n");
            return 1;
        }
        tavolo = pannello.finestraTavolo();
        // The first opening is the open button's, not one in place.
        if (i > 0)
            tempi.push_back(static_cast<double>(orologio.nsecsElapsed()) / 1e6);
        finestra.activateWindow();
        QCoreApplication::processEvents();
    }
    std::sort(tempi.begin(), tempi.end());
    const double mediana = tempi[tempi.size() / 2];

    // A game saved into a library folder while the window is open: the
    // folder's watch brings it into the list with no action of the user.
    const QString esistente = finestra.modello().index(0, 0).data(Qt::ToolTipRole).toString();
    const QString copia = QFileInfo(esistente).dir().filePath(QStringLiteral("zarvo-bench-arrivata.zrv"));
    QElapsedTimer arrivo;
    arrivo.start();
    if (!QFile::copy(esistente, copia)) {
        std::fprintf(stderr, "zarvo-bench-finestra-archivio: cannot copy %s\n", qPrintable(esistente));
        return 1;
    }
    const bool arrivata
        = misure::Aspetta([&] { return finestra.modello().rowCount() == partite + 1; }, 10'000);
    const double arrivoMs = static_cast<double>(arrivo.nsecsElapsed()) / 1e6;
    QFile::remove(copia);
    if (!arrivata) {
        std::fprintf(stderr, "zarvo-bench-finestra-archivio: the copied game did not come into the list\n");
        return 1;
    }

    std::printf("library window: %d games, sorted by a column in %.1f ms\n", partite, perOrdinamento);
    std::printf("library window: %-38s %9.1f MB (goal %.0f MB; the whole process %.1f MB)\n",
        "memory holding the list", finestraMb, memoriaMassimaMb, processoMb);
    std::printf("library window: %-38s %9.1f ms median, %.1f ms at most (goal %.0f ms)\n",
        "Enter to the new game's table painted", mediana, tempi.back(), aperturaMassimaMs);
    std::printf("library window: %-38s %9.1f ms (goal %.0f ms)\n", "a game copied in to its row in the list",
        arrivoMs, arrivoMassimoMs);
    return finestraMb <= memoriaMassimaMb && mediana <= aperturaMassimaMs && arrivoMs <= arrivoMassimoMs ? 0
                                                                                                         : 1;
}
