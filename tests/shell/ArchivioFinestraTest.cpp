// The library's window: its list of the games of a folder, sorted and
// filtered, a game opened from it in place of the one shown and the
// neighbouring games following the list, and a game copied into a watched
// folder showing up by itself.
#include "archivio/ElencoPartite.h"
#include "shell/Caratteri.h"
#include "shell/FinestraArchivio.h"
#include "shell/FinestraStatistiche.h"
#include "shell/FinestraTavolo.h"
#include "shell/ModelloArchivio.h"
#include "shell/PannelloControllo.h"
#include "shell/Uscita.h"
#include "support/TempDir.h"
#include "support/ZrvWriter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>

using namespace zarvo;
using namespace zarvo::test;
namespace fs = std::filesystem;

namespace {

QString qt(const fs::path& percorso)
{
    return QString::fromStdString(percorso.string());
}

template<typename T> T* controllo(const QWidget& finestra, const char* nome)
{
    auto* trovato = finestra.findChild<T*>(QString::fromLatin1(nome));
    Q_ASSERT(trovato);
    return trovato;
}

// Two players and a few turns: a game that opens at once.
std::string partitaDiTurni(int turni)
{
    ZrvWriter partita;
    partita.messaggio(12, "Anna").messaggio(13, "Bruno");
    for (int i = 0; i < turni; ++i)
        partita.messaggio(i % 2 ? "+2" : "+1");
    return partita.bytes();
}

// The file written minuti minutes ago.
void scriviDiMinutiFa(const fs::path& file, const std::string& byte, int minuti)
{
    fs::create_directories(file.parent_path());
    ScriviFile(file, byte);
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(minuti));
}

void simula(const std::string& argomenti, const fs::path& zrv, int minuti)
{
    const std::string comando = std::string(ZARVO_SIM) + " " + argomenti + " -o " + zrv.string();
    QVERIFY2(std::system(comando.c_str()) == 0, comando.c_str());
    fs::last_write_time(zrv, fs::file_time_type::clock::now() - std::chrono::minutes(minuti));
}

QStringList colonna(const QAbstractItemModel& modello, ColonnaElenco quale)
{
    QStringList celle;
    for (int r = 0; r < modello.rowCount(); ++r)
        celle << modello.index(r, static_cast<int>(quale)).data().toString();
    return celle;
}

QStringList file(const QAbstractItemModel& modello)
{
    QStringList elenco;
    for (int r = 0; r < modello.rowCount(); ++r)
        elenco << QFileInfo(modello.index(r, 0).data(Qt::ToolTipRole).toString()).fileName();
    return elenco;
}

// Waits for the list to show what the library holds after the reading asked for.
bool elencoPronto(FinestraArchivio& finestra)
{
    QSignalSpy aggiornato(&finestra, &FinestraArchivio::elencoAggiornato);
    return aggiornato.wait(60000);
}

} // namespace

class ArchivioFinestraTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SostituisciCaratteriMancanti(); }
    void elencoOrdinatoEFiltrato();
    void invioApreLaPartitaAlPostoDellAperta();
    void partitaCopiataCompareDaSola();
    void quelloCheNonSiSorvegliaSiRiguarda();
    void unaCartellaCollegataSiSorveglia();
    void archivioDanneggiatoRicostruitoEDettoUnaVolta();
    void statisticheDellePartiteDellElenco();
};

void ArchivioFinestraTest::elencoOrdinatoEFiltrato()
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    fs::create_directories(cartella / "vecchie");
    simula("--players 2 --hands 2 --seed 5", cartella / "media.zrv", 20);
    simula("--players 4 --hands 3 --seed 6", cartella / "vecchie" / "vecchia.zrv", 30);
    simula("--players 2 --hands 3 --seed 7", cartella / "nuova.zrv", 10);
    ScriviFile(cartella / "rotta.zrv", "non una partita");

    FinestraArchivio finestra("", dir / "archivio.sqlite");
    finestra.importa(qt(cartella));
    QVERIFY(elencoPronto(finestra));
    const auto* tabella = controllo<QTableView>(finestra, "tabPartite");
    const QAbstractItemModel& modello = *tabella->model();
    // Newest first, the file that is no game listed apart with its reason.
    QCOMPARE(file(modello), QStringList({"nuova.zrv", "media.zrv", "vecchia.zrv"}));
    const auto* nonLetti = controllo<QTableWidget>(finestra, "tabNonLetti");
    QCOMPARE(nonLetti->rowCount(), 1);
    QVERIFY(nonLetti->item(0, 0)->text().endsWith(QStringLiteral("rotta.zrv")));
    QVERIFY(!nonLetti->item(0, 1)->text().isEmpty());
    QCOMPARE(colonna(modello, ColonnaElenco::Mani), QStringList({"3", "2", "3"}));

    // Every column sorts by what it holds: the totals as numbers, both ways.
    for (const Qt::SortOrder ordine : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        const_cast<QTableView*>(tabella)->sortByColumn(static_cast<int>(ColonnaElenco::Totale), ordine);
        QList<int> totali;
        for (const QString& cella : colonna(modello, ColonnaElenco::Totale))
            totali << cella.toInt();
        QList<int> attesi = totali;
        std::sort(attesi.begin(), attesi.end());
        if (ordine == Qt::DescendingOrder)
            std::reverse(attesi.begin(), attesi.end());
        QCOMPARE(totali, attesi);
    }
    const_cast<QTableView*>(tabella)->sortByColumn(static_cast<int>(ColonnaElenco::Data), Qt::AscendingOrder);
    QCOMPARE(file(modello), QStringList({"vecchia.zrv", "media.zrv", "nuova.zrv"}));

    // A name typed, in other letters' case, keeps only the games it played; the field offers every name.
    const QString giocatore
        = colonna(modello, ColonnaElenco::Giocatori).at(0).split(QStringLiteral(" e ")).at(0);
    auto* campo = controllo<QLineEdit>(finestra, "txtGiocatore");
    QVERIFY(campo->completer()->model()->rowCount() >= 6);
    QTest::keyClicks(campo, giocatore.toUpper());
    QTRY_COMPARE(file(modello), QStringList({"vecchia.zrv"}));
    // The sort asked for stays; clearing the field brings every game back.
    campo->clear();
    QTRY_COMPARE(file(modello), QStringList({"vecchia.zrv", "media.zrv", "nuova.zrv"}));
}

void ArchivioFinestraTest::invioApreLaPartitaAlPostoDellAperta()
{
    TempDir dir;
    const fs::path cartella = dir / "turni";
    // Newest first in the list is b, a, c; by name the folder has a, b, c.
    scriviDiMinutiFa(cartella / "a.zrv", partitaDiTurni(3), 20);
    scriviDiMinutiFa(cartella / "b.zrv", partitaDiTurni(5), 10);
    scriviDiMinutiFa(cartella / "c.zrv", partitaDiTurni(7), 30);
    Uscita uscita;
    PannelloControllo pannello(uscita);
    pannello.impostaSceltaFile([&](QWidget*, const QString&) { return qt(cartella / "a.zrv"); });
    pannello.show();
    controllo<QToolButton>(pannello, "cmdFile")->click();
    const auto stato = [&] { return controllo<QLabel>(pannello, "lblEventi")->text(); };
    QCOMPARE(stato(), QStringLiteral(" Mossa 0 di 3"));

    // F4 on the table: a library with no folder gets the open game's.
    QWidget* tavolo = pannello.finestraTavolo();
    tavolo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tavolo));
    QTest::keyClick(tavolo, Qt::Key_F4);
    FinestraArchivio* archivio = pannello.archivio();
    QVERIFY(archivio);
    QTRY_COMPARE_WITH_TIMEOUT(file(archivio->modello()), QStringList({"b.zrv", "a.zrv", "c.zrv"}), 60000);
    auto* tabella = controllo<QTableView>(*archivio, "tabPartite");
    QVERIFY(QTest::qWaitForWindowActive(archivio));
    QCOMPARE(QApplication::focusWidget(), tabella);
    // The game shown is the row chosen; Down goes to the next one and Enter opens it.
    QCOMPARE(tabella->currentIndex().row(), 1);
    QTest::keyClick(tabella, Qt::Key_Down);
    QTest::keyClick(tabella, Qt::Key_Return);
    QTRY_COMPARE(stato(), QStringLiteral(" Mossa 0 di 7"));
    QCOMPARE(pannello.sessione().partita().NomeFile, (cartella / "c.zrv").string());
    QVERIFY(pannello.finestraTavolo()->isVisible());
    QVERIFY(pannello.finestraTavolo()->windowTitle().contains(QStringLiteral("c.zrv")));

    // The neighbouring games are the list's: before c comes a, not the folder's b.
    tavolo = pannello.finestraTavolo();
    tavolo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tavolo));
    QTest::keyClick(tavolo, Qt::Key_PageUp, Qt::AltModifier);
    QTRY_COMPARE(stato(), QStringLiteral(" Mossa 0 di 3"));
    tavolo = pannello.finestraTavolo();
    tavolo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tavolo));
    QTest::keyClick(tavolo, Qt::Key_PageUp, Qt::AltModifier);
    QTRY_COMPARE(stato(), QStringLiteral(" Mossa 0 di 5"));

    // A double click opens a row as Enter does.
    const QModelIndex ultima = archivio->modello().index(2, 0);
    tabella->setCurrentIndex(ultima);
    emit tabella->doubleClicked(ultima);
    QTRY_COMPARE(stato(), QStringLiteral(" Mossa 0 di 7"));
}

// How long a change in a watched folder may take to reach the list here. The
// user's bound is 2 s, timed by zarvo-bench-finestra-archivio; a test run
// shares the machine with builds, so it only asks that the change arrives
// with no action of the user.
constexpr int attesaSorveglianza = 15'000;

void ArchivioFinestraTest::partitaCopiataCompareDaSola()
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    scriviDiMinutiFa(cartella / "prima.zrv", partitaDiTurni(3), 10);
    FinestraArchivio finestra("", dir / "archivio.sqlite");
    finestra.importa(qt(cartella));
    QVERIFY(elencoPronto(finestra));
    QCOMPARE(file(finestra.modello()), QStringList({"prima.zrv"}));

    // Copied in while the window is open, then into a new subfolder, then rewritten in place.
    QVERIFY(QFile::copy(QStringLiteral(ZARVO_PARTITA_2), qt(cartella / "copiata.zrv")));
    QTRY_COMPARE_WITH_TIMEOUT(
        file(finestra.modello()), QStringList({"copiata.zrv", "prima.zrv"}), attesaSorveglianza);
    fs::create_directories(cartella / "sotto");
    QVERIFY(QFile::copy(QStringLiteral(ZARVO_PARTITA_4), qt(cartella / "sotto" / "quattro.zrv")));
    QTRY_COMPARE_WITH_TIMEOUT(finestra.modello().rowCount(), 3, attesaSorveglianza);
    // The list dates a game to the second: the rewrite must fall in a second after the copies'.
    QTest::qWait(std::max(SorveglianzaCartelle::attesaQuiete * 2, 1100));
    QCOMPARE(finestra.modello().index(2, 0).data(Qt::ToolTipRole).toString(), qt(cartella / "prima.zrv"));
    ScriviFile(cartella / "prima.zrv", partitaDiTurni(9));
    QTRY_COMPARE_WITH_TIMEOUT(
        file(finestra.modello()).first(), QStringLiteral("prima.zrv"), attesaSorveglianza);
    // Gone from the folder, gone from the list.
    fs::remove(cartella / "copiata.zrv");
    QTRY_COMPARE_WITH_TIMEOUT(finestra.modello().rowCount(), 2, attesaSorveglianza);
}

void ArchivioFinestraTest::quelloCheNonSiSorvegliaSiRiguarda()
{
    TempDir dir;
    fs::create_directories(dir / "partite");
    for (const char* nome : {"a.zrv", "b.zrv", "c.zrv"})
        ScriviFile(dir / "partite" / nome, "x");
    SorveglianzaCartelle tutto;
    tutto.sorveglia({qt(dir / "partite")});
    QVERIFY(tutto.tuttoSorvegliato());

    // Past the limit of the paths watched, and a folder still to be made:
    // both are looked at again at a steady pace, with nothing changed.
    SorveglianzaCartelle limitata(nullptr, 2);
    QSignalSpy guarda(&limitata, &SorveglianzaCartelle::cambiate);
    limitata.sorveglia({qt(dir / "partite")});
    QVERIFY(!limitata.tuttoSorvegliato());
    QTRY_VERIFY_WITH_TIMEOUT(!guarda.isEmpty(), attesaSorveglianza);
    SorveglianzaCartelle futura;
    QSignalSpy arriva(&futura, &SorveglianzaCartelle::cambiate);
    futura.sorveglia({qt(dir / "future")});
    QVERIFY(!futura.tuttoSorvegliato());
    fs::create_directories(dir / "future");
    QTRY_VERIFY_WITH_TIMEOUT(!arriva.isEmpty(), attesaSorveglianza);
}

// The watcher walks the folders as the library scans them: a game coming
// into a folder reached through a link is told, as the scan would count it.
void ArchivioFinestraTest::unaCartellaCollegataSiSorveglia()
{
    TempDir dir;
    fs::create_directories(dir / "partite");
    fs::create_directories(dir / "fuori");
    fs::create_directory_symlink(dir / "fuori", dir / "partite" / "collegata");
    fs::create_directory_symlink(dir / "partite", dir / "partite" / "giro");
    SorveglianzaCartelle sorveglianza;
    QSignalSpy cambiate(&sorveglianza, &SorveglianzaCartelle::cambiate);
    sorveglianza.sorveglia({qt(dir / "partite")});
    QVERIFY(sorveglianza.tuttoSorvegliato());
    ScriviFile(dir / "fuori" / "nuova.zrv", "x");
    QTRY_VERIFY_WITH_TIMEOUT(!cambiate.isEmpty(), attesaSorveglianza);
}

void ArchivioFinestraTest::archivioDanneggiatoRicostruitoEDettoUnaVolta()
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    scriviDiMinutiFa(cartella / "prima.zrv", partitaDiTurni(3), 10);
    ScriviFile(dir / "archivio.sqlite", "non un archivio, ma abbastanza lungo da sembrarlo a prima vista");
    FinestraArchivio finestra("", dir / "archivio.sqlite");
    finestra.importa(qt(cartella));
    QVERIFY(elencoPronto(finestra));
    const auto* stato = controllo<QLabel>(finestra, "lblStato");
    QVERIFY2(stato->text().startsWith(QStringLiteral("L'archivio è danneggiato e verrà ricostruito.")),
        qPrintable(stato->text()));
    QVERIFY(fs::exists(dir / "archivio.sqlite.bak"));
    QCOMPARE(file(finestra.modello()), QStringList({"prima.zrv"}));
    ScriviFile(cartella / "seconda.zrv", partitaDiTurni(5));
    QVERIFY(elencoPronto(finestra));
    QCOMPARE(finestra.modello().rowCount(), 2);
    QVERIFY2(!stato->text().contains(QStringLiteral("danneggiato")), qPrintable(stato->text()));
}

void ArchivioFinestraTest::statisticheDellePartiteDellElenco()
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    fs::create_directories(cartella);
    for (int seme : {41, 42, 43, 44})
        simula("--players 4 --hands 2 --seed " + std::to_string(seme),
            cartella / ("partita-" + std::to_string(seme) + ".zrv"), seme);
    Uscita uscita;
    PannelloControllo pannello(uscita);
    pannello.mostraArchivio(qt(cartella));
    FinestraArchivio& archivio = *pannello.archivio();
    QVERIFY(elencoPronto(archivio));
    const QString giocatore
        = colonna(archivio.modello(), ColonnaElenco::Giocatori).at(0).split(QStringLiteral(" e ")).at(0);
    QTest::keyClicks(controllo<QLineEdit>(archivio, "txtGiocatore"), giocatore);
    QVERIFY(elencoPronto(archivio));
    const int elencate = archivio.modello().rowCount();
    QVERIFY(elencate >= 1);

    controllo<QPushButton>(archivio, "cmdStatisticheArchivio")->click();
    FinestraStatistiche* statistiche = pannello.statistiche();
    QVERIFY(statistiche && statistiche->isVisible());
    QSignalSpy fine(statistiche, &FinestraStatistiche::letturaFinita);
    QVERIFY(statistiche->inCorso() ? fine.wait(60000) : true);
    QCOMPARE(controllo<QLineEdit>(*statistiche, "txtCartella")->text(),
        QStringLiteral("Archivio partite, con i filtri dell'elenco"));
    QCOMPARE(controllo<QLabel>(*statistiche, "lblStato")->text(),
        QStringLiteral("Partite lette: %1. File non letti: 0.").arg(elencate));
}

int main(int argc, char** argv)
{
    // The library and the settings in folders of the test's own, set before Qt reads where they live.
    QTemporaryDir dati;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dati.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dati.path()));
    QApplication applicazione(argc, argv);
    ArchivioFinestraTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ArchivioFinestraTest.moc"
