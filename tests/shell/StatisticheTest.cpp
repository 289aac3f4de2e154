// The statistics window against the library's figures of the same simulated
// games, its reading stopped midway, and what it says of folders with no
// game to read.
#include "base/Cp1252.h"
#include "shell/Avvio.h"
#include "shell/Caratteri.h"
#include "shell/FinestraStatistiche.h"
#include "shell/GraficoSerie.h"
#include "shell/PannelloControllo.h"
#include "shell/Uscita.h"
#include "stats/ColonneFigure.h"
#include "stats/Figure.h"
#include "stats/Raccolta.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <thread>

using namespace zarvo;
namespace fs = std::filesystem;

namespace {

// Runs the simulator given at build time as ZARVO_SIM with the arguments and "-o" plus the output
// path, joined by single spaces into one shell command; a nonzero exit status fails the test and
// prints the command.
void simula(const std::string& argomenti, const fs::path& zrv)
{
    const std::string comando = std::string(ZARVO_SIM) + " " + argomenti + " -o " + zrv.string();
    QVERIFY2(std::system(comando.c_str()) == 0, comando.c_str());
}

// Converts a filesystem path to a QString through its narrow string, which fromStdString reads as
// UTF-8.
QString qt(const fs::path& percorso)
{
    return QString::fromStdString(percorso.string());
}

// Looks a child widget up by object name; Q_ASSERT stops only debug builds, so in a release build
// a wrong name gives a null pointer.
template<typename T> T* controllo(const QWidget& finestra, const char* nome)
{
    auto* trovato = finestra.findChild<T*>(QString::fromLatin1(nome));
    Q_ASSERT(trovato);
    return trovato;
}

// Reads the folder and waits for the end of the reading.
bool leggiTutto(FinestraStatistiche& finestra, const QString& cartella)
{
    // The spy is made before leggi so that a letturaFinita emitted during the call itself is
    // caught; the function then returns at once, or else waits up to 60 seconds for the signal.
    QSignalSpy fine(&finestra, &FinestraStatistiche::letturaFinita);
    finestra.leggi(cartella);
    return !fine.isEmpty() || fine.wait(60000);
}

// Every cell of a table, row by row.
QList<QStringList> celle(const QTableWidget& tabella)
{
    // Every cell must hold an item, since item() gives null for an empty one.
    QList<QStringList> righe;
    for (int r = 0; r < tabella.rowCount(); ++r) {
        QStringList riga;
        for (int c = 0; c < tabella.columnCount(); ++c)
            riga << tabella.item(r, c)->text();
        righe << riga;
    }
    return righe;
}

// Builds the rows the window should show: the name converted from CP1252 to UTF-8, then one cell
// per entry of ColonneFigure, in that order.
QList<QStringList> attese(const std::vector<FigureGiocatore>& elenco)
{
    QList<QStringList> righe;
    for (const FigureGiocatore& figure : elenco) {
        QStringList riga {QString::fromStdString(Cp1252ToUtf8(figure.nome))};
        for (const ColonnaFigure& colonna : ColonneFigure())
            riga << QString::fromStdString(colonna.valore(figure));
        righe << riga;
    }
    return righe;
}

} // namespace

// The slots share m_partite, filled once by initTestCase; each slot makes its own window.
class StatisticheTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void figureComeLaLibreria();
    void letturaFermata_data();
    void letturaFermata();
    void cartelleSenzaPartite_data();
    void cartelleSenzaPartite();
    void tastoDelPannello();
    void cartellaScritta_data();
    void cartellaScritta();
    void colonneTutteInVista();
    void graficoNelTempoDelGiocatoreScelto();

private:
    // Four simulated games: a.zrv and b.zrv at the top, c.zrv and D.ZRV in the "vecchie"
    // subfolder.
    test::TempDir m_partite;
};

void StatisticheTest::initTestCase()
{
    SostituisciCaratteriMancanti();
    // Fixed seeds keep the games, and so the expected figures, the same on every run. The two
    // games in "vecchie" count among the 4 read at the top, so the subfolder is read too; D.ZRV
    // shows an upper-case extension is accepted.
    simula("--players 2 --hands 2 --seed 21", m_partite / "a.zrv");
    simula("--players 4 --hands 3 --seed 22", m_partite / "b.zrv");
    fs::create_directory(m_partite / "vecchie");
    simula("--players 4 --hands 2 --seed 23 --seating mirror", m_partite / "vecchie" / "c.zrv");
    simula("--players 2 --hands 3 --seed 24", m_partite / "vecchie" / "D.ZRV");
}

void StatisticheTest::figureComeLaLibreria()
{
    const Raccolta raccolta = LeggiPartite({m_partite.percorso().string()});
    QCOMPARE(raccolta.partite.size(), std::size_t {4});
    // The user is whoever the library lists last without one, so that he must move to the top.
    const std::string utente = CalcolaFigure(raccolta.partite, "").giocatori.back().nome;
    // Given the user's name, the library puts him first, which the next line checks.
    const Figure figure = CalcolaFigure(raccolta.partite, utente);
    QCOMPARE(figure.giocatori.front().nome, utente);

    // An empty folder is read first, so the choose button must replace it with the folder the
    // callback returns, with no dialog.
    FinestraStatistiche finestra(utente);
    test::TempDir altra;
    finestra.impostaSceltaCartella([&](QWidget*, const QString&) { return qt(m_partite.percorso()); });
    QVERIFY(leggiTutto(finestra, qt(altra.percorso())));
    QCOMPARE(controllo<QLabel>(finestra, "lblStato")->text(),
        QStringLiteral("Nessuna partita salvata in questa cartella."));

    // The user picks the folder of his games.
    QSignalSpy fine(&finestra, &FinestraStatistiche::letturaFinita);
    controllo<QPushButton>(finestra, "cmdScegli")->click();
    QVERIFY(fine.wait(60000));
    QCOMPARE(finestra.cartella(), qt(m_partite.percorso()));
    QCOMPARE(controllo<QLabel>(finestra, "lblStato")->text(),
        QStringLiteral("Partite lette: 4. File non letti: 0."));
    QCOMPARE(celle(*controllo<QTableWidget>(finestra, "tabGiocatori")), attese(figure.giocatori));
    QCOMPARE(celle(*controllo<QTableWidget>(finestra, "tabCoppie")), attese(figure.coppie));
    // Checked so that the tabCoppie comparison above is not between two empty lists.
    QVERIFY(!figure.coppie.empty());
    // After a reading with no failures, the list of unread files and the progress bar are both
    // hidden.
    QVERIFY(controllo<QTableWidget>(finestra, "tabNonLetti")->isHidden());
    QVERIFY(controllo<QProgressBar>(finestra, "barAvanzamento")->isHidden());

    // The chart: the user's victory points and his opponents', game by game.
    std::vector<double> suoi;
    std::vector<double> loro;
    // Collects each game the user played, sorted by date; stable_sort keeps the library's order
    // for games of equal date.
    std::vector<const RiassuntoPartita*> giocate;
    for (const RiassuntoPartita& partita : raccolta.partite)
        for (std::size_t lato = 0; lato < 2; ++lato)
            for (const std::string& nome : partita.lati[lato].giocatori)
                if (nome == utente)
                    giocate.push_back(&partita);
    std::stable_sort(giocate.begin(), giocate.end(),
        [](const RiassuntoPartita* a, const RiassuntoPartita* b) { return a->data < b->data; });
    for (const RiassuntoPartita* partita : giocate) {
        const auto& primi = partita->lati[0].giocatori;
        // The user's side is 0 when side 0 lists him, else 1; for a game where he sits on side 1,
        // suoi takes side 1's victory points and loro takes side 0's.
        const std::size_t lato = std::find(primi.begin(), primi.end(), utente) != primi.end() ? 0 : 1;
        suoi.push_back(*partita->lati[lato].victoryPoint);
        loro.push_back(*partita->lati[1 - lato].victoryPoint);
    }
    const auto& serie = controllo<GraficoSerie>(finestra, "graficoVictoryPoint")->serie();
    // Two series: the user's first, named after him, then his opponents'.
    QCOMPARE(serie.size(), std::size_t {2});
    QCOMPARE(serie[0].nome, QString::fromStdString(Cp1252ToUtf8(utente)));
    QCOMPARE(serie[0].valori, suoi);
    QCOMPARE(serie[1].valori, loro);
    QVERIFY(!suoi.empty());
}

void StatisticheTest::letturaFermata_data()
{
    // The reading is stopped once with the Annulla button and once by closing the window.
    QTest::addColumn<bool>("chiudendo");
    QTest::newRow("Annulla") << false;
    QTest::newRow("window closed") << true;
}

void StatisticheTest::letturaFermata()
{
    QFETCH(bool, chiudendo);
    // A reader that, the first time, tells of its first game and waits to be
    // stopped; then it reads as the library does.
    std::atomic<bool> primaVolta = true;
    // Set only when the wait below ended because the window raised the stop flag.
    std::atomic<bool> fermato = false;
    FinestraStatistiche finestra("",
        [&](const std::vector<std::string>& percorsi, const Avanzamento& avanzamento,
            const std::atomic<bool>* annulla) {
            // exchange makes only the first call block; the second reading at the end of the test
            // runs straight through.
            if (primaVolta.exchange(false)) {
                avanzamento(1, 4);
                // Polls every 10 ms, at most 6000 times, about 60 seconds, so the test cannot hang
                // if the stop never arrives.
                for (int attesa = 0; !*annulla && attesa < 6000; ++attesa)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                fermato = annulla->load();
            }
            // Hands the same flag to the library, so a stopped reading yields whatever
            // LeggiPartite returns for a raised flag.
            return LeggiPartite(percorsi, avanzamento, annulla);
        });
    finestra.show();
    finestra.leggi(qt(m_partite.percorso()));
    auto* barra = controllo<QProgressBar>(finestra, "barAvanzamento");
    auto* annulla = controllo<QPushButton>(finestra, "cmdAnnulla");
    QVERIFY(finestra.inCorso());
    QVERIFY(annulla->isEnabled());
    // The window answers while the games are read: the progress arrives.
    QTRY_COMPARE(barra->value(), 1);
    QCOMPARE(barra->maximum(), 4);
    QVERIFY(barra->isVisible());

    if (chiudendo)
        finestra.close();
    else
        annulla->click();

    // Checked without waiting: both the click and close must raise the flag and have the reading
    // finished before they return.
    QVERIFY(fermato);
    QVERIFY(!finestra.inCorso());
    QVERIFY(controllo<QLabel>(finestra, "lblStato")->text().startsWith(QStringLiteral("Lettura annullata")));
    QVERIFY(barra->isHidden());
    QVERIFY(!annulla->isEnabled());
    // Nothing from the stopped reading reaches the tables or the chart.
    QCOMPARE(controllo<QTableWidget>(finestra, "tabGiocatori")->rowCount(), 0);
    QVERIFY(controllo<GraficoSerie>(finestra, "graficoVictoryPoint")->serie().empty());

    // A stopped reading can be done again whole.
    QVERIFY(leggiTutto(finestra, finestra.cartella()));
    QCOMPARE(controllo<QLabel>(finestra, "lblStato")->text(),
        QStringLiteral("Partite lette: 4. File non letti: 0."));
}

void StatisticheTest::cartelleSenzaPartite_data()
{
    // Four folders with no game read, the status each should produce and the number of unread
    // files listed.
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QString>("stato");
    QTest::addColumn<int>("nonLetti");
    QTest::newRow("empty") << QStringList {} << "Nessuna partita salvata in questa cartella." << 0;
    // A file without the game extension is ignored, not counted as unread.
    QTest::newRow("no game files") << QStringList {"note.txt"}
                                   << "Nessuna partita salvata in questa cartella." << 0;
    // Two files with the game extension in either case whose contents cannot be read as games.
    QTest::newRow("unreadable") << QStringList {"rifiutata.zrv", "corta.ZRV"}
                                << "Nessuna partita letta: 2 file non si possono leggere." << 2;
    // "-" is a marker: the path is pointed at a subfolder that is never created.
    QTest::newRow("missing folder") << QStringList {"-"} << "La cartella non esiste." << 0;
}

void StatisticheTest::cartelleSenzaPartite()
{
    QFETCH(QStringList, file);
    QFETCH(QString, stato);
    QFETCH(int, nonLetti);
    test::TempDir cartella;
    QString percorso = qt(cartella.percorso());
    // Each name becomes a file in the temporary folder; corta.ZRV gets two bytes of content, the
    // others "abc".
    for (const QString& nome : file) {
        if (nome == QStringLiteral("-"))
            percorso += QStringLiteral("/assente");
        else
            test::ScriviFile(
                cartella / nome.toStdString(), nome == QStringLiteral("corta.ZRV") ? "\xAB\xBB" : "abc");
    }
    FinestraStatistiche finestra("");
    QVERIFY(leggiTutto(finestra, percorso));
    QCOMPARE(controllo<QLabel>(finestra, "lblStato")->text(), stato);
    QCOMPARE(controllo<QTableWidget>(finestra, "tabGiocatori")->rowCount(), 0);
    auto* elenco = controllo<QTableWidget>(finestra, "tabNonLetti");
    QCOMPARE(elenco->rowCount(), nonLetti);
    // The unread list is shown only when at least one file failed.
    QCOMPARE(elenco->isHidden(), nonLetti == 0);
    // Each unreadable file comes with its reason.
    for (int r = 0; r < nonLetti; ++r)
        QVERIFY(!elenco->item(r, 1)->text().isEmpty());
    QVERIFY(controllo<GraficoSerie>(finestra, "graficoVictoryPoint")->serie().empty());
}

void StatisticheTest::tastoDelPannello()
{
    // With no "Le mie partite" beside the program, the window reads the home folder: an empty one here.
    test::TempDir casa;
    // The real HOME is kept so it can be put back at the end.
    const QByteArray casaVera = qgetenv("HOME");
    // HOME now points at an empty temporary folder, so the folder the window opens on holds no
    // games.
    qputenv("HOME", casa.percorso().c_str());
    Uscita uscita;
    PannelloControllo pannello(uscita);
    pannello.show();
    pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pannello));
    const QSize dimensione = pannello.size();
    // The panel's statistics key constant is cast to Qt::Key for the key event.
    QTest::keyClick(&pannello, static_cast<Qt::Key>(PannelloControllo::tastoStatistiche));
    QVERIFY(pannello.statistiche());
    QVERIFY(pannello.statistiche()->isVisible());
    QVERIFY(pannello.statistiche()->cartella() == CartellaPartite());
    // A window of its own: the panel keeps its size and the hidden sequence its count.
    QCOMPARE(pannello.size(), dimensione);
    QCOMPARE(pannello.totaleTasti(), 0);
    pannello.statistiche()->close();
    // Closing the window leaves no reading in progress.
    QVERIFY(!pannello.statistiche()->inCorso());
    qputenv("HOME", casaVera);
}

void StatisticheTest::cartellaScritta_data()
{
    // Whether the path is typed into the field or passed to leggi, the path itself, and the folder
    // it must resolve to; a game file resolves to its parent folder.
    QTest::addColumn<bool>("scritta");
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("cartella");
    const QString vecchie = qt(m_partite / "vecchie");
    QTest::newRow("folder typed") << true << vecchie << vecchie;
    QTest::newRow("game file typed") << true << qt(m_partite / "vecchie" / "D.ZRV") << vecchie;
    // zarvo --stats FILE.zrv
    QTest::newRow("game file given") << false << qt(m_partite / "vecchie" / "c.zrv") << vecchie;
}

void StatisticheTest::cartellaScritta()
{
    QFETCH(bool, scritta);
    QFETCH(QString, percorso);
    QFETCH(QString, cartella);
    FinestraStatistiche finestra("");
    // The whole collection is read first, so the later change shows as a new folder and a new
    // count.
    QVERIFY(leggiTutto(finestra, qt(m_partite.percorso())));
    QSignalSpy fine(&finestra, &FinestraStatistiche::letturaFinita);
    if (scritta) {
        auto* campo = controllo<QLineEdit>(finestra, "txtCartella");
        // Leading spaces check that typed text is trimmed before it is used.
        campo->setText(QStringLiteral("  ") + percorso);
        QTest::keyClick(campo, Qt::Key_Return);
    } else {
        finestra.leggi(percorso);
    }
    QVERIFY(!fine.isEmpty() || fine.wait(60000));
    QCOMPARE(finestra.cartella(), cartella);
    QCOMPARE(controllo<QLineEdit>(finestra, "txtCartella")->text(), cartella);
    // Two games: c.zrv and D.ZRV, the contents of "vecchie".
    QCOMPARE(controllo<QLabel>(finestra, "lblStato")->text(),
        QStringLiteral("Partite lette: 2. File non letti: 0."));
}

void StatisticheTest::colonneTutteInVista()
{
    FinestraStatistiche finestra("");
    QVERIFY(leggiTutto(finestra, qt(m_partite.percorso())));
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    for (const char* nome : {"tabGiocatori", "tabCoppie"}) {
        const auto* tabella = controllo<QTableWidget>(finestra, nome);
        // The header's total width must fit the viewport, so every column is visible without
        // scrolling sideways.
        QVERIFY2(tabella->horizontalHeader()->length() <= tabella->viewport()->width(),
            qPrintable(QStringLiteral("%1: %2 > %3")
                           .arg(QLatin1String(nome))
                           .arg(tabella->horizontalHeader()->length())
                           .arg(tabella->viewport()->width())));
    }
}

void StatisticheTest::graficoNelTempoDelGiocatoreScelto()
{
    // A list given to the window, read again by "Rileggi".
    Raccolta raccolta = LeggiPartite({m_partite.percorso().string()});
    // Game i gets 1'700'000'000 plus 86400 × (10 − i) seconds: game 0 gets +864000 and game 3
    // +604800, so later games in the list are older.
    for (std::size_t i = 0; i < raccolta.partite.size(); ++i)
        raccolta.partite[i].data = 1'700'000'000 + static_cast<std::time_t>(86400 * (10 - i));
    int letture = 0;
    FinestraStatistiche finestra("");
    QSignalSpy fine(&finestra, &FinestraStatistiche::letturaFinita);
    // Counts its calls and returns the list only when given no paths, so the window must call it
    // with an empty path list both for leggiCon and for Rileggi.
    const auto lettore
        = [&](const std::vector<std::string>& percorsi, const Avanzamento&, const std::atomic<bool>*) {
              ++letture;
              return percorsi.empty() ? raccolta : Raccolta {};
          };
    // The label stands in the folder field as placeholder text, since no folder is read.
    finestra.leggiCon(lettore, QStringLiteral("Archivio partite"));
    QVERIFY(fine.wait(60000));
    QCOMPARE(
        controllo<QLineEdit>(finestra, "txtCartella")->placeholderText(), QStringLiteral("Archivio partite"));
    controllo<QPushButton>(finestra, "cmdRileggi")->click();
    QVERIFY(fine.wait(60000));
    // Rileggi calls the same reader again, so it has run twice.
    QCOMPARE(letture, 2);

    // Every player of the figures can be chosen; the chart follows, oldest game first, dated.
    const Figure figure = CalcolaFigure(raccolta.partite, "");
    auto* scelta = controllo<QComboBox>(finestra, "cmbGiocatoreGrafico");
    // One entry per player, in the order of figure.giocatori, which the index lookup below relies
    // on.
    QCOMPARE(scelta->count(), static_cast<int>(figure.giocatori.size()));
    const auto* grafico = controllo<GraficoSerie>(finestra, "graficoVictoryPoint");
    // Last entry first, then the first, so the chart is seen to change between two players.
    for (int indice : {scelta->count() - 1, 0}) {
        scelta->setCurrentIndex(indice);
        const std::string& nome = figure.giocatori[static_cast<std::size_t>(indice)].nome;
        std::vector<const RiassuntoPartita*> giocate;
        for (const RiassuntoPartita& partita : raccolta.partite)
            if (std::count(partita.giocatori.begin(), partita.giocatori.end(), nome))
                giocate.insert(giocate.begin(), &partita);
        std::vector<double> suoi;
        for (const RiassuntoPartita* partita : giocate) {
            const auto& primi = partita->lati[0].giocatori;
            // Side 0 when it lists the player, else side 1, as in figureComeLaLibreria.
            suoi.push_back(*partita->lati[std::count(primi.begin(), primi.end(), nome) ? 0 : 1].victoryPoint);
        }
        QCOMPARE(grafico->serie().at(0).nome, QString::fromStdString(Cp1252ToUtf8(nome)));
        QCOMPARE(grafico->serie().at(0).valori, suoi);
    }
}

// Creates the QApplication and runs every private slot of the test object.
QTEST_MAIN(StatisticheTest)

#include "StatisticheTest.moc"
