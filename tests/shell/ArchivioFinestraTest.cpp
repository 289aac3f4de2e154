// The library's window: its list of the games of a folder, sorted and
// filtered, a game opened from it in place of the one shown and the
// neighbouring games following the list, and a game copied into a watched
// folder showing up by itself.
#include "archivio/ElencoPartite.h"
#include "shell/Caratteri.h"
#include "shell/FinestraArchivio.h"
#include "shell/FinestraStatistiche.h"
#include "shell/FinestraTavolo.h"
#include "shell/ImpostazioniZarvo.h"
#include "shell/ModelloArchivio.h"
#include "shell/PannelloControllo.h"
#include "shell/TabellaNonLetti.h"
#include "shell/Uscita.h"
#include "support/TempDir.h"
#include "support/ZrvWriter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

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

// Three games of 3, 5 and 7 moves in a folder "turni": newest first in the
// list they are b, a, c; by name the folder has a, b, c.
fs::path treTurni(const TempDir& dir)
{
    const fs::path cartella = dir / "turni";
    scriviDiMinutiFa(cartella / "a.zrv", partitaDiTurni(3), 20);
    scriviDiMinutiFa(cartella / "b.zrv", partitaDiTurni(5), 10);
    scriviDiMinutiFa(cartella / "c.zrv", partitaDiTurni(7), 30);
    return cartella;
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
    // Each case's library starts empty, with no folder kept from another's.
    void init()
    {
        SalvaCartelleArchivio({});
        m_dati = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dati->path()));
    }
    void elencoOrdinatoEFiltrato();
    void invioApreLaPartitaAlPostoDellAperta();
    void partitaCopiataCompareDaSola();
    void quelloCheNonSiSorvegliaSiRiguarda();
    void unaCartellaCollegataSiSorveglia();
    void archivioDanneggiatoRicostruitoEDettoUnaVolta();
    void statisticheDellePartiteDellElenco();
    void risultatoDelGiocatoreFiltrato();
    void colonneIntereLontanoDalPannelloERicordata();
    void primaPartitaDallElencoSegueLElenco();
    void campiEComandiMinori();
    void nomiDeiNonLettiPrimaDellaCartella();

private:
    std::unique_ptr<QTemporaryDir> m_dati;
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
    const fs::path cartella = treTurni(dir);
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
    const fs::path altra = dir / "altre";
    scriviDiMinutiFa(cartella / "prima.zrv", partitaDiTurni(3), 10);
    scriviDiMinutiFa(altra / "terza.zrv", partitaDiTurni(7), 20);
    const fs::path database = dir / "archivio.sqlite";
    SalvaCartelleArchivio({});
    {
        FinestraArchivio finestra("", database);
        finestra.importa(qt(cartella));
        finestra.importa(qt(altra));
        // In the settings at once, before the reading: a viewer killed now keeps them.
        QCOMPARE(CartelleArchivio(), QStringList({qt(cartella), qt(altra)}));
        QVERIFY(elencoPronto(finestra));
        QTRY_COMPARE(finestra.modello().rowCount(), 2);
    }
    // Random bytes over the database between two starts: the next start rebuilds it from both folders.
    std::string rumore(8192, '\0');
    for (std::size_t i = 0; i < rumore.size(); ++i)
        rumore[i] = static_cast<char>((i * 7919 + 13) % 251);
    ScriviFile(database, rumore);
    FinestraArchivio finestra("", database);
    finestra.aggiorna();
    QVERIFY(elencoPronto(finestra));
    const auto* stato = controllo<QLabel>(finestra, "lblStato");
    QVERIFY2(stato->text().startsWith(QStringLiteral("Archivio ricostruito: 2 partite.")),
        qPrintable(stato->text()));
    QVERIFY(fs::exists(dir / "archivio.sqlite.bak"));
    QCOMPARE(file(finestra.modello()), QStringList({"prima.zrv", "terza.zrv"}));
    // Said once: the next reading has nothing of it.
    ScriviFile(cartella / "seconda.zrv", partitaDiTurni(5));
    QTRY_COMPARE_WITH_TIMEOUT(finestra.modello().rowCount(), 3, attesaSorveglianza);
    QVERIFY2(!stato->text().contains(QStringLiteral("ricostruito")), qPrintable(stato->text()));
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
    // Named where a folder would be, the field empty for one.
    auto* campo = controllo<QLineEdit>(*statistiche, "txtCartella");
    QCOMPARE(campo->text(), QString());
    QCOMPARE(campo->placeholderText(), QStringLiteral("Archivio partite, con i filtri dell'elenco"));
    const QString lette = QStringLiteral("Partite lette: %1. File non letti: 0.").arg(elencate);
    QCOMPARE(controllo<QLabel>(*statistiche, "lblStato")->text(), lette);
    // Enter in the empty field reads the list again, not a folder of no name.
    QTest::keyClick(campo, Qt::Key_Return);
    QVERIFY(statistiche->inCorso() ? fine.wait(60000) : true);
    QCOMPARE(controllo<QLabel>(*statistiche, "lblStato")->text(), lette);
}

void ArchivioFinestraTest::risultatoDelGiocatoreFiltrato()
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    fs::create_directories(cartella);
    for (int seme : {51, 52, 53, 54, 55, 56})
        simula("--players 2 --hands 2 --seed " + std::to_string(seme),
            cartella / ("partita-" + std::to_string(seme) + ".zrv"), seme);
    scriviDiMinutiFa(cartella / "aperta.zrv", partitaDiTurni(3), 1);
    FinestraArchivio finestra("", dir / "archivio.sqlite");
    finestra.importa(qt(cartella));
    QVERIFY(elencoPronto(finestra));
    const ModelloArchivio& modello = finestra.modello();
    auto* risultato = controllo<QComboBox>(finestra, "cmbRisultato");
    const auto scegli = [&](const char* voce) {
        const int indice = risultato->findText(QString::fromUtf8(voce));
        QVERIFY(indice > 0);
        risultato->setCurrentIndex(indice);
    };
    // Every player of the games, won or lost: the rows are his, his side first, his result.
    for (const QString& giocatore :
        colonna(modello, ColonnaElenco::Giocatori) + colonna(modello, ColonnaElenco::Avversari)) {
        if (giocatore == QStringLiteral("Anna") || giocatore == QStringLiteral("Bruno"))
            continue;
        auto* campo = controllo<QLineEdit>(finestra, "txtGiocatore");
        campo->setText(giocatore);
        for (const auto& [voce, parola] : {std::pair {"Vinte", "Vinta"}, std::pair {"Perse", "Persa"}}) {
            scegli(voce);
            QTRY_VERIFY(std::ranges::all_of(colonna(modello, ColonnaElenco::Giocatori),
                [&](const QString& lato) { return lato.split(QStringLiteral(" e ")).contains(giocatore); }));
            for (const QString& esito : colonna(modello, ColonnaElenco::Risultato))
                QCOMPARE(esito, QString::fromUtf8(parola));
        }
        campo->clear();
    }
    // The games not over, which no other choice lists.
    scegli("Non finite");
    QTRY_COMPARE(file(modello), QStringList({"aperta.zrv"}));
    QCOMPARE(colonna(modello, ColonnaElenco::Risultato), QStringList({"Non finita"}));
}

void ArchivioFinestraTest::colonneIntereLontanoDalPannelloERicordata()
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    fs::create_directories(cartella);
    for (int seme : {61, 62})
        simula("--players 4 --hands 2 --seed " + std::to_string(seme),
            cartella / ("partita-" + std::to_string(seme) + ".zrv"), seme);
    SalvaGeometria(QStringLiteral("Archivio"), {});
    QRect lasciata;
    {
        Uscita uscita;
        PannelloControllo pannello(uscita);
        pannello.Form_Load();
        pannello.show();
        pannello.mostraArchivio(qt(cartella));
        FinestraArchivio& archivio = *pannello.archivio();
        QVERIFY(elencoPronto(archivio));
        QVERIFY(QTest::qWaitForWindowExposed(&archivio));
        // Every column in sight, the whole window on the screen and clear of the panel, which stays on top.
        auto* tabella = controllo<QTableView>(archivio, "tabPartite");
        QTRY_COMPARE(tabella->horizontalScrollBar()->maximum(), 0);
        const QRect schermo = archivio.screen()->availableGeometry();
        QVERIFY(schermo.contains(archivio.frameGeometry()));
        QVERIFY2(!archivio.frameGeometry().intersects(pannello.frameGeometry()),
            qPrintable(
                QStringLiteral("%1 %2").arg(archivio.frameGeometry().x()).arg(pannello.frameGeometry().x())));
        // Moved and sized by the user, it opens there the next time.
        archivio.setGeometry(40, 60, 1500, 700);
        lasciata = archivio.geometry();
        archivio.close();
    }
    FinestraArchivio di("", dir / "archivio.sqlite");
    QVERIFY(di.ripristinata());
    QCOMPARE(di.geometry(), lasciata);
}

void ArchivioFinestraTest::primaPartitaDallElencoSegueLElenco()
{
    TempDir dir;
    const fs::path cartella = treTurni(dir);
    Uscita uscita;
    PannelloControllo pannello(uscita);
    pannello.show();
    // No game open yet: the library is the first thing opened.
    pannello.mostraArchivio(qt(cartella));
    FinestraArchivio& archivio = *pannello.archivio();
    QVERIFY(elencoPronto(archivio));
    auto* tabella = controllo<QTableView>(archivio, "tabPartite");
    tabella->selectRow(1);
    QTest::keyClick(tabella, Qt::Key_Return);
    const auto stato = [&] { return controllo<QLabel>(pannello, "lblEventi")->text(); };
    QTRY_COMPARE(stato(), QStringLiteral(" Mossa 0 di 3"));
    // After a, the list has c; the folder would have b.
    QWidget* tavolo = pannello.finestraTavolo();
    tavolo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tavolo));
    QTest::keyClick(tavolo, Qt::Key_PageDown, Qt::AltModifier);
    QTRY_COMPARE(stato(), QStringLiteral(" Mossa 0 di 7"));
}

void ArchivioFinestraTest::campiEComandiMinori()
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    const fs::path altra = dir / "altre";
    scriviDiMinutiFa(cartella / "vecchia.zrv", partitaDiTurni(3), 60 * 24 * 40);
    scriviDiMinutiFa(cartella / "nuova.zrv", partitaDiTurni(5), 10);
    scriviDiMinutiFa(altra / "terza.zrv", partitaDiTurni(7), 20);
    SalvaCartelleArchivio({});
    FinestraArchivio finestra("", dir / "archivio.sqlite");
    QSignalSpy scelte(&finestra, &FinestraArchivio::partitaScelta);
    finestra.importa(qt(cartella));
    finestra.importa(qt(altra));
    QVERIFY(elencoPronto(finestra));
    QTRY_COMPARE(finestra.modello().rowCount(), 3);

    // "Dal" ticked starts at the oldest game's day: the list stays whole.
    controllo<QCheckBox>(finestra, "chkDal")->setChecked(true);
    QTRY_COMPARE(finestra.modello().rowCount(), 3);
    QCOMPARE(controllo<QDateEdit>(finestra, "datDal")->date(),
        QFileInfo(qt(cartella / "vecchia.zrv")).lastModified().date());
    controllo<QCheckBox>(finestra, "chkDal")->setChecked(false);

    // Enter with no row chosen opens nothing.
    auto* tabella = controllo<QTableView>(finestra, "tabPartite");
    tabella->clearSelection();
    QTest::keyClick(tabella, Qt::Key_Return);
    QCOMPARE(scelte.count(), 0);
    tabella->selectRow(0);
    QTest::keyClick(tabella, Qt::Key_Return);
    QCOMPARE(scelte.count(), 1);

    // A folder taken off: its games go, the file stays, the settings forget it.
    auto* menu = controllo<QMenu>(finestra, "menuTogliCartella");
    emit menu->aboutToShow();
    QStringList voci;
    for (const QAction* voce : menu->actions())
        voci << voce->data().toString();
    QCOMPARE(voci, QStringList({qt(altra), qt(cartella)}));
    menu->actions().at(0)->trigger();
    QTRY_COMPARE(file(finestra.modello()), QStringList({"nuova.zrv", "vecchia.zrv"}));
    QVERIFY(fs::exists(altra / "terza.zrv"));
    QCOMPARE(CartelleArchivio(), QStringList({qt(cartella)}));
}

void ArchivioFinestraTest::nomiDeiNonLettiPrimaDellaCartella()
{
    const QString percorso
        = QStringLiteral("/home/utente/Partite/2024/torneo di primavera/sottocartella/rotta.zrv");
    const QFontMetrics misure(QApplication::font());
    // Room for all of it: the name, then the folder.
    QCOMPARE(PercorsoMostrato(percorso, misure, 10000),
        QStringLiteral("rotta.zrv \u2014 /home/utente/Partite/2024/torneo di primavera/sottocartella"));
    // Less room: the name whole and first, the folder cut in its middle.
    const int stretto = misure.horizontalAdvance(QStringLiteral("rotta.zrv \u2014 /home/utente/Part"));
    const QString mostrato = PercorsoMostrato(percorso, misure, stretto);
    QVERIFY2(mostrato.startsWith(QStringLiteral("rotta.zrv \u2014 /")), qPrintable(mostrato));
    QVERIFY2(mostrato.contains(QChar(0x2026)), qPrintable(mostrato));
    QVERIFY2(mostrato.endsWith(QStringLiteral("a")), qPrintable(mostrato));
    QVERIFY(misure.horizontalAdvance(mostrato) <= stretto);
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
