// The control panel through whole sessions: opening, the replay commands,
// stop, the hidden key sequence, the exports and the exit in the middle of a run.
#include "shell/AtteseQt.h"
#include "shell/Caratteri.h"
#include "shell/FinestraArchivio.h"
#include "shell/FinestraLista.h"
#include "shell/FinestraPunteggio.h"
#include "shell/FinestraRevisione.h"
#include "shell/FinestraRiepilogo.h"
#include "shell/FinestraStatistiche.h"
#include "shell/FinestraTavolo.h"
#include "shell/ImpostazioniZarvo.h"
#include "shell/PannelloControllo.h"
#include "shell/PartiteVicine.h"
#include "shell/StilePunteggio.h"
#include "shell/Uscita.h"
#include "support/TempDir.h"
#include "support/ZrvWriter.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zarvo;
using namespace zarvo::test;

namespace {

// Two players and a few turns: moves that need no cards, so a session is quick.
std::string partitaDiTurni(int turni)
{
    // Builds the game in memory: two header messages, then one move per turn, "+1" for even i and
    // "+2" for odd i. For example, turni = 3 gives +1, +2, +1, and the panel then reports " Mossa
    // 0 di 3", so the header messages do not count as moves.
    ZrvWriter partita;
    partita.messaggio(12, "Anna").messaggio(13, "Bruno");
    for (int i = 0; i < turni; ++i)
        partita.messaggio(i % 2 ? "+2" : "+1");
    // Callers write these bytes to disk with ScriviFile and open the file through the injected
    // chooser.
    return partita.bytes();
}

// Two hands of two players: turns 1, 2, 3, the end of hand 1 at move 4, turns 5, 6, 7.
std::string partitaDiDueMani()
{
    ZrvWriter partita;
    // Three header messages come before the moves. Like the turn moves, none of them is counted by
    // the panel.
    partita.messaggio(12, "Anna").messaggio(13, "Bruno").messaggio(16, "2");
    // Seven moves in all: a session over this file runs from move 0 to move 7, and the navigation
    // rows expect hand 2 to start at move 4.
    for (const char* mossa : {"+1", "+2", "+1", "3\x01\x05", "+2", "+1", "+2"})
        partita.messaggio(mossa);
    return partita.bytes();
}

// The move number a text shows (" Mossa 7 di 40", "Mano 1 di 2 — Mossa 7 di 40"), -1 for none.
int numeroMossa(const QString& testo)
{
    // Compiled once and shared by every call. The match is case-sensitive and needs digits: "
    // Mossa 7 di 40" gives 7, while "Nessuna mossa trovata nel file selezionato" gives -1.
    static const QRegularExpression mossa(QStringLiteral("Mossa (\\d+) di"));
    const QRegularExpressionMatch trovata = mossa.match(testo);
    // Only the first number after "Mossa " is read, so in "Mano 1 di 2 — Mossa 7 di 40" the hand
    // number is skipped.
    return trovata.hasMatch() ? trovata.captured(1).toInt() : -1;
}

// Looks at the panel's status line and the strip's position at every event
// the application handles, and keeps the first moment they disagree.
class ConfrontoPosizioni : public QObject
{
public:
    // Keeps references, not copies, so both labels must outlive this object. The tests make it a
    // local that is destroyed before the panel.
    ConfrontoPosizioni(const QLabel& stato, const QLabel& striscia)
        : m_stato(stato)
        , m_striscia(striscia)
    {
        // Installed on the whole application, so the check runs on every event that any object
        // receives, including those handled inside the replay's own waits.
        qApp->installEventFilter(this);
    }
    // Removed on destruction so the application never calls a filter that no longer exists.
    ~ConfrontoPosizioni() override { qApp->removeEventFilter(this); }

    // Stays empty until the first mismatch. It then holds both texts joined by " / " and is never
    // overwritten.
    QString disaccordo;
    // Counts only the events where both labels showed a move number. The test checks that it is
    // above zero so an empty comparison cannot pass.
    int confronti = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        // A label without "Mossa n di" (empty, a zoom notice, an error) gives -1, and that event
        // is skipped rather than counted as a disagreement.
        const int pannello = numeroMossa(m_stato.text());
        const int striscia = numeroMossa(m_striscia.text());
        if (pannello >= 0 && striscia >= 0) {
            ++confronti;
            // Only the first disagreement is kept; later events still add to confronti.
            if (pannello != striscia && disaccordo.isEmpty())
                disaccordo = m_stato.text() + QStringLiteral(" / ") + m_striscia.text();
        }
        // Returning false lets every event reach its target. The filter only watches.
        return false;
    }

private:
    const QLabel& m_stato;
    const QLabel& m_striscia;
};

// The panel of one run, its chosen file given instead of the dialog.
class PannelloDiProva
{
public:
    // The exit callback defaults to doing nothing. Tests that run the event loop pass one that
    // quits it.
    explicit PannelloDiProva(std::function<void()> chiudi = [] {})
        : uscita(std::move(chiudi))
        , pannello(uscita)
    {
        // The file dialog is replaced by a lambda that reads scelta when it is called, not when it
        // is set. An empty scelta therefore acts like a cancelled dialog.
        pannello.impostaSceltaFile([this](QWidget*, const QString&) { return scelta; });
        pannello.show();
    }

    // Looks up a child by object name and returns nullptr if there is none. It defaults to
    // QToolButton, so callers that need a label or push button must name the type.
    template<typename T = QToolButton> T* controllo(const char* nome)
    {
        return pannello.findChild<T*>(QString::fromLatin1(nome));
    }
    QString stato() { return controllo<QLabel>("lblEventi")->text(); }
    // The slider belongs to the strip under the table, not to the panel, so it is searched there.
    QSlider* cursore() { return pannello.striscia()->findChild<QSlider*>(QStringLiteral("sldMosse")); }
    int mossa() { return pannello.sessione().MossaCorrente(); }
    // Looked up as QAbstractButton so one helper clicks both tool buttons and push buttons.
    // click() works even while the button is hidden.
    void clic(const char* nome) { controllo<QAbstractButton>(nome)->click(); }
    // The buttons shown (not hidden), in panel order.
    QStringList mostrati()
    {
        QStringList nomi;
        // Each name is looked up with the default QToolButton type, so each of these eight must be
        // one, or the lookup returns null.
        for (const char* nome : {"cmdFile", "cmdStep", "cmdStepGiocatore", "cmdStepEnd", "cmdStop",
                 "cmdAntiorario", "chkFast", "cmdFine"}) {
            // isHidden reads the widget's own flag, so a button counts as shown even while the
            // panel itself is not visible.
            if (!controllo(nome)->isHidden())
                nomi << QString::fromLatin1(nome);
        }
        return nomi;
    }
    void apri(const std::filesystem::path& file)
    {
        // Stored before the click so that the injected chooser returns this path when the open
        // button asks.
        scelta = QString::fromStdString(file.string());
        clic("cmdFile");
    }

    // Must stay declared before pannello, because the panel is built from it.
    Uscita uscita;
    PannelloControllo pannello;
    // The path the chooser hands back. It is empty until a test sets it, which means the choice
    // was cancelled.
    QString scelta;
};

} // namespace

// QTest runs the private slots in declaration order. Each _data slot supplies the rows for the
// slot of the same name.
class PannelloTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test in this class.
    void initTestCase() { SostituisciCaratteriMancanti(); }

    void pannelloAllAvvio();
    void controlliAlloroPosto_data();
    void controlliAlloroPosto();
    void sceltaAnnullata();
    void fileRifiutato();
    void fileNonAperto_data();
    void fileNonAperto();
    void partitaSenzaMosse();
    void sessioneCompleta();
    void stopDuranteLaPartita();
    void sequenzaSegreta_data();
    void sequenzaSegreta();
    void esportazioniERiparazione();
    void uscitaNelMezzoDellaPartita();
    void chiusuraDelTavoloNelMezzoDellaPartita();
    void tastiDiNavigazione_data();
    void tastiDiNavigazione();
    void trascinamentoDelCursore();
    void riepilogoEStatisticheDallaStriscia();
    void punteggioRivisto();
    void saltoDuranteLaPartita();
    void saltoOltreMosseGuaste();
    void velocitaRicordata_data();
    void velocitaRicordata();
    void velocitaDellePause();
    void avantiDuranteLaMossa_data();
    void avantiDuranteLaMossa();
    void unaSolaPosizione();
    void pulsantiDelleManiFinite();
    void postoDelPannello_data();
    void postoDelPannello();
    void statisticheNellaCartellaDellaPartita();
    void altraPartitaComeInUnPannelloNuovo();
    void altraPartitaDaOgniPorta_data();
    void altraPartitaDaOgniPorta();
    void altraPartitaNonAperta_data();
    void altraPartitaNonAperta();
    void altraPartitaDuranteLaPartita();
    void altraPartitaColPunteggioAperto();
    void partiteRecenti();
    void partiteVicine_data();
    void partiteVicine();
    void partitaVicinaDaTastiera();
    void altraPartitaNelPostoDellaPrima();
    void riparaIlFileRifiutato();
    void finestreRichiamateDaRidotte();
    void ingrandimentoMostratoNelloStato();

private:
    // One temporary folder shared by all tests. Files keep their names across tests and are
    // rewritten by each test that uses them.
    TempDir m_cartella;
};

void PannelloTest::pannelloAllAvvio()
{
    PannelloDiProva s;
    // The title a fresh panel shows before any file is opened.
    QCOMPARE(s.pannello.windowTitle(), QStringLiteral("Zarvo2021 1.0"));
    // The collapsed size. Its height of 56 is also what sequenzaSegreta expects when the key
    // sequence fails.
    QCOMPARE(s.pannello.size(), QSize(256, 56));
    const Qt::WindowFlags flags = s.pannello.windowFlags();
    // Kept above other windows, and without title-bar buttons, as the next check shows.
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(
        !(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Before any file, only the open and exit buttons are shown.
    QCOMPARE(s.mostrati(), QStringList({"cmdFile", "cmdFine"}));
    QCOMPARE(s.stato(), QString());
    // Closed by the window manager: refused, only the exit button ends the program.
    QVERIFY(!s.pannello.close());
    QVERIFY(s.pannello.isVisible());
    // The tab order, from the open button on.
    QStringList ordine;
    // The walk follows the focus chain, not visibility, so hidden buttons and the push buttons
    // below the fold appear in the order as well.
    QWidget* w = s.controllo("cmdFile");
    // Eleven steps cover the eight tool buttons and the three push buttons.
    for (int i = 0; i < 11; ++i, w = w->nextInFocusChain())
        ordine << w->objectName();
    QCOMPARE(ordine,
        QStringList({"cmdFile", "cmdFine", "cmdAntiorario", "chkFast", "cmdWrite", "cmdSalvaTalloni",
            "cmdRipara", "cmdStep", "cmdStepGiocatore", "cmdStepEnd", "cmdStop"}));
    // Renders the panel off screen. Row 55 lies just below lblEventi, which spans rows 34 to 54,
    // so this pixel shows the panel's own background.
    const QImage sfondo = s.pannello.grab().toImage();
    QCOMPARE(sfondo.pixelColor(128, 55), QColor(0xC0C0FF));
}

void PannelloTest::controlliAlloroPosto_data()
{
    // One row per control: its object name, its geometry in panel coordinates and its tooltip.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("posto");
    QTest::addColumn<QString>("suggerimento");
    QTest::newRow("cmdFile") << "cmdFile" << QRect(8, 8, 26, 26) << "Apri un file di una partita salvata";
    QTest::newRow("cmdStep") << "cmdStep" << QRect(40, 10, 26, 21) << "Singola mossa";
    QTest::newRow("cmdStepGiocatore")
        << "cmdStepGiocatore" << QRect(72, 10, 26, 21) << "Tutto il turno di un giocatore";
    QTest::newRow("cmdStepEnd") << "cmdStepEnd" << QRect(104, 10, 26, 21) << "Tutta la partita";
    QTest::newRow("cmdStop") << "cmdStop" << QRect(136, 10, 25, 21) << "Pausa";
    QTest::newRow("cmdAntiorario") << "cmdAntiorario" << QRect(167, 8, 26, 26)
                                   << "Ruota i giocatori in senso antiorario";
    QTest::newRow("chkFast") << "chkFast" << QRect(197, 8, 23, 26) << "Mosse veloci";
    QTest::newRow("cmdFine") << "cmdFine" << QRect(224, 8, 26, 26) << "Esci dal programma";
    // An empty tooltip in a row checks that none is set on that control.
    QTest::newRow("lblEventi") << "lblEventi" << QRect(0, 34, 255, 21) << "";
    // These three start at y = 64, past the collapsed height of 56, so they are seen only once the
    // panel grows. The last one ends at 128 + 26 = 154, under the expanded height of 162.
    QTest::newRow("cmdWrite") << "cmdWrite" << QRect(16, 64, 225, 26) << "";
    QTest::newRow("cmdSalvaTalloni") << "cmdSalvaTalloni" << QRect(16, 96, 225, 26) << "";
    QTest::newRow("cmdRipara") << "cmdRipara" << QRect(16, 128, 225, 26) << "";
}

void PannelloTest::controlliAlloroPosto()
{
    QFETCH(QString, nome);
    QFETCH(QRect, posto);
    QFETCH(QString, suggerimento);
    PannelloDiProva s;
    // Searched as plain QWidget so that one lookup covers tool buttons, push buttons and the
    // label.
    const QWidget* controllo = s.pannello.findChild<QWidget*>(nome);
    // Checked first so that a renamed control fails here rather than crashing on the next line.
    QVERIFY(controllo);
    QCOMPARE(controllo->geometry(), posto);
    QCOMPARE(controllo->toolTip(), suggerimento);
}

void PannelloTest::sceltaAnnullata()
{
    PannelloDiProva s;
    // scelta is still empty, so the chooser returns an empty string and nothing is loaded.
    s.clic("cmdFile");
    QVERIFY(s.controllo("cmdFile")->isEnabled());
    QCOMPARE(s.mostrati(), QStringList({"cmdFile", "cmdFine"}));
    // No game is recorded after a cancelled choice.
    QVERIFY(s.pannello.partita().NomeFile.empty());
}

void PannelloTest::fileRifiutato()
{
    PannelloDiProva s;
    QString avviso;
    QStringList duranteLAttesa;
    // Seen while the panel waits for the pop-up to go.
    QTimer::singleShot(0, [&] {
        duranteLAttesa = s.mostrati();
        // messaggio() may be null if no pop-up is open when the timer fires. avviso then stays
        // empty and the comparison below fails.
        if (auto* messaggio = s.pannello.finestre().messaggio())
            avviso = messaggio->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
    });
    // The writer builds a file its fine() call makes unreadable, with one move. scriviIn returns
    // the path it wrote, and apri opens it.
    s.apri(ZrvWriter().fine("\xBB").messaggio("+1").scriviIn(m_cartella / "rotto.zrv"));
    QCOMPARE(avviso, QStringLiteral("Il file scelto è corrotto e non può essere aperto."));
    // While the pop-up is open, the step buttons are not offered yet.
    QCOMPARE(duranteLAttesa, QStringList({"cmdFile", "cmdFine"}));
    QCOMPARE(s.stato(), QString());
    QVERIFY(s.controllo("cmdFile")->isEnabled());
    QCOMPARE(s.mostrati(), QStringList({"cmdFile", "cmdFine"}));
    // A refused file leaves the open button usable: a good file opens next.
    s.apri(ZrvWriter().messaggio(12, "Anna").messaggio("+1").scriviIn(m_cartella / "buono.zrv"));
    // One header message and one move give " Mossa 0 di 1"; the status keeps its leading space.
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 0 di 1"));
}

void PannelloTest::fileNonAperto_data()
{
    // Each row gives what goes on disk, the pop-up text expected ("" for no pop-up), and whether
    // an error report window is opened instead.
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QString>("avviso");
    QTest::addColumn<bool>("segnalato");
    // "-" makes no file, "/" a folder of that name.
    QTest::newRow("missing") << QByteArray("-") << "Il file non esiste." << false;
    QTest::newRow("a folder") << QByteArray("/") << "Il file non esiste." << false;
    QTest::newRow("empty") << QByteArray() << "" << true;
    QTest::newRow("one byte") << QByteArray("\xAB") << "" << true;
}

void PannelloTest::fileNonAperto()
{
    QFETCH(QByteArray, contenuto);
    QFETCH(QString, avviso);
    QFETCH(bool, segnalato);
    // A folder of this test's own, so each row starts without a partita.zrv.
    TempDir cartella;
    const auto file = cartella / "partita.zrv";
    // Builds the row's case: a folder named like the game file, a file with the row's bytes, or
    // nothing at all.
    if (contenuto == "/")
        std::filesystem::create_directory(file);
    else if (contenuto != "-")
        ScriviFile(file, contenuto.toStdString());
    PannelloDiProva s;
    QString mostrato;
    // Seen while the panel waits for the pop-up to go; with no wait it never fires.
    QTimer sonda;
    sonda.setSingleShot(true);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (auto* messaggio = s.pannello.finestre().messaggio())
            mostrato = messaggio->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
    });
    sonda.start(0);
    // Named on the command line, as the file manager does.
    s.pannello.apriFile(QString::fromStdString(file.string()));
    QCOMPARE(mostrato, avviso);
    // Only the empty and one-byte rows expect the report window.
    QCOMPARE(s.pannello.segnalazione().finestra() != nullptr, segnalato);
    // Never stuck loading: the status cleared and the open button offered again.
    QCOMPARE(s.stato(), QString());
    QVERIFY(s.controllo("cmdFile")->isEnabled());
    QCOMPARE(s.mostrati(), QStringList({"cmdFile", "cmdFine"}));
    // Whatever the failure was, the panel must still accept a good file afterwards.
    s.apri(ZrvWriter().messaggio(12, "Anna").messaggio("+1").scriviIn(cartella / "buona.zrv"));
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 0 di 1"));
}

void PannelloTest::partitaSenzaMosse()
{
    PannelloDiProva s;
    // Raw bytes holding no move. The panel reports it on the status line instead of opening a
    // table.
    ScriviFile(m_cartella / "vuota.zrv", "\xAB\xBB\r\n");
    s.apri(m_cartella / "vuota.zrv");
    QCOMPARE(s.stato(), QStringLiteral("Nessuna mossa trovata nel file selezionato"));
    // Even the open button is hidden now, leaving only exit.
    QCOMPARE(s.mostrati(), QStringList({"cmdFine"}));
    // With no moves, no table window is created and no error report is raised.
    QVERIFY(!s.pannello.finestraTavolo());
    QVERIFY(s.pannello.segnalazione().finestra() == nullptr);
    // The event list, once shown, holds the opening and closing lines, the last one selected.
    QCOMPARE(s.pannello.lista()->lstEventi()->model()->rowCount(), 0);
    s.pannello.lista()->show();
    QCOMPARE(s.pannello.lista()->lstEventi()->model()->rowCount(), 2);
    QCOMPARE(s.pannello.lista()->lstEventi()->currentIndex().row(), 1);
    // The push button is clickable while the panel is collapsed. It writes a .txt with the game's
    // stem next to it, so vuota.zrv gives vuota.txt.
    s.clic("cmdWrite");
    QCOMPARE(LeggiFile(m_cartella / "vuota.txt"),
        std::string("= Inizio Analisi ==================\r\n= Fine Analisi ==================\r\n"));
}

void PannelloTest::sessioneCompleta()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "turni.zrv", partitaDiTurni(3));
    s.apri(m_cartella / "turni.zrv");
    // Opening places the session before the first move.
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 0 di 3"));
    // Before any move, the panel offers the three step buttons and exit. The rotate and fast
    // buttons and the open button are hidden.
    QCOMPARE(s.mostrati(), QStringList({"cmdStep", "cmdStepGiocatore", "cmdStepEnd", "cmdFine"}));
    // The one-move button takes the focus so that Space or Enter plays it.
    QCOMPARE(s.pannello.focusWidget(), s.controllo("cmdStep"));
    QVERIFY(s.pannello.finestraTavolo()->isVisible());
    // The command line opens no second game: another one opens only in place, asked from the running viewer.
    s.pannello.apriFile(QString::fromStdString((m_cartella / "turni.zrv").string()));
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 0 di 3"));

    // Checking fast mode removes the pauses between moves (velocitaDellePause shows it), so the
    // steps below finish within the click.
    s.clic("chkFast");
    QVERIFY(s.controllo("chkFast")->isChecked());
    s.clic("cmdStep");
    // One move played from 0 gives 1.
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 1 di 3"));
    const QStringList gruppo {
        "cmdStep", "cmdStepGiocatore", "cmdStepEnd", "cmdAntiorario", "chkFast", "cmdFine"};
    // From the first move on, the rotate and fast buttons join the step buttons.
    QCOMPARE(s.mostrati(), gruppo);
    QCOMPARE(s.pannello.focusWidget(), s.controllo("cmdStep"));

    s.clic("cmdStepGiocatore");
    // Each move here is one player's turn, so a turn step advances by exactly one.
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 2 di 3"));
    s.clic("cmdAntiorario");
    // Rotating changes no buttons.
    QCOMPARE(s.mostrati(), gruppo);
    s.clic("cmdStepEnd");
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 3 di 3"));
    QCOMPARE(s.mostrati(), gruppo);
    // After a run to the end, the session's counter stands one past the move shown: 4 against "3
    // di 3". A jump with the End key, as in tastiDiNavigazione, leaves it equal to the move shown.
    QCOMPARE(s.pannello.sessione().MossaCorrente(), 4);
    // The fast-mode toggle keeps its state; its click hands the focus to the one-move button.
    s.controllo("cmdFine")->setFocus();
    s.clic("chkFast");
    QVERIFY(!s.controllo("chkFast")->isChecked());
    QCOMPARE(s.pannello.focusWidget(), s.controllo("cmdStep"));
    QVERIFY(s.pannello.segnalazione().finestra() == nullptr);
}

void PannelloTest::stopDuranteLaPartita()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "lunga.zrv", partitaDiTurni(40));
    s.apri(m_cartella / "lunga.zrv");
    // Set directly instead of clicked, so the focus is not moved to the one-move button.
    s.controllo("chkFast")->setChecked(true);
    QStringList duranteLaCorsa;
    // Clicked while the first move lets the interface breathe.
    QTimer::singleShot(0, [&] {
        duranteLaCorsa = s.mostrati();
        // During a run the focus is on the stop button, so the keyboard can stop the run at once.
        QCOMPARE(s.pannello.focusWidget(), s.controllo("cmdStop"));
        s.clic("cmdStop");
        // The stop button hides itself as soon as it is clicked.
        QVERIFY(s.controllo("cmdStop")->isHidden());
    });
    // The click returns only when the run is over, so the single shot above runs within it.
    s.clic("cmdStepEnd");
    // During a run only stop and exit are shown.
    QCOMPARE(duranteLaCorsa, QStringList({"cmdStop", "cmdFine"}));
    // The stop takes effect after the move in progress, so the run ends at move 1 of 40.
    QCOMPARE(s.pannello.sessione().MossaCorrente(), 1);
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 1 di 40"));
    QVERIFY(s.controllo("cmdStop")->isHidden());
    // The full-run button is offered again, and the next line uses it.
    QVERIFY(!s.controllo("cmdStepEnd")->isHidden());
    // A new run clears the stop and goes to the end.
    s.clic("cmdStepEnd");
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 40 di 40"));
}

void PannelloTest::sequenzaSegreta_data()
{
    QTest::addColumn<QString>("tasti");
    // Whether the key sequence must expand the panel.
    QTest::addColumn<bool>("espanso");
    // Per these rows, z starts the sequence and the letters of "lista" must then follow exactly. A
    // wrong letter ends the attempt, and keys after a completed sequence change nothing.
    QTest::newRow("reset key then the word") << "zlista" << true;
    QTest::newRow("keys before the reset do not count") << "qwertyzlista" << true;
    // The second z in "zlizlista" starts over, and the full word after it still counts.
    QTest::newRow("reset again in the middle") << "zlizlista" << true;
    QTest::newRow("one letter off") << "zlistb" << false;
    QTest::newRow("keys after the target change nothing") << "zlistaa" << true;
    // In "zlistt" the last letter differs from the one expected, so the attempt fails.
    QTest::newRow("passing the target without hitting it") << "zlistt" << false;
    QTest::newRow("never reset") << "lista" << false;
}

void PannelloTest::sequenzaSegreta()
{
    QFETCH(QString, tasti);
    QFETCH(bool, espanso);
    PannelloDiProva s;
    // Typed into whichever button has the focus: the panel previews the keys.
    s.controllo("cmdFine")->setFocus();
    // Sent to the exit button, which does not consume letters, so the panel sees each key.
    QTest::keyClicks(s.controllo("cmdFine"), tasti);
    QCOMPARE(s.pannello.espanso(), espanso);
    // Expanding also shows the event list window.
    QCOMPARE(s.pannello.lista()->isVisible(), espanso);
    if (espanso) {
        // The expanded panel is at least 162 high, enough for the three push buttons that end at
        // 154.
        QVERIFY(s.pannello.height() >= 162);
        QVERIFY(s.controllo<QPushButton>("cmdRipara")->isVisible());
        // The grown panel does not shrink back, whatever comes next.
        QTest::keyClicks(s.controllo("cmdFine"), QStringLiteral("zz"));
        QVERIFY(s.pannello.height() >= 162);
    } else {
        // A failed sequence leaves the collapsed height unchanged.
        QCOMPARE(s.pannello.height(), 56);
    }
}

void PannelloTest::esportazioniERiparazione()
{
    PannelloDiProva s;
    // Before any file: nothing is written and nothing is said.
    s.clic("cmdRipara");
    QCOMPARE(s.stato(), QString());
    // A file that the repair changes: the first use reports "Riparato." and the second finds
    // nothing to do.
    const auto rotto = ZrvWriter().fine("").messaggio(12, "Anna").scriviIn(m_cartella / "riparare.zrv");
    s.apri(rotto);
    s.clic("cmdRipara");
    // The status line names the file, not its path, before the result.
    QCOMPARE(s.stato(), QStringLiteral("riparare.zrv: Riparato."));
    // The file lost its three end bytes: three 0xBB put one third from the end.
    QVERIFY(LeggiFile(rotto).ends_with("\x04\xBB\xBB\xBB"));
    // Once mended, the next use finds it sound and leaves it.
    const std::string riparato = LeggiFile(rotto);
    s.clic("cmdRipara");
    QCOMPARE(s.stato(), QStringLiteral("riparare.zrv: Il file non \u00E8 danneggiato."));
    QCOMPARE(LeggiFile(rotto), riparato);
    // After a refusal no analysis ran: the list is empty, so is the plain text,
    // and the stock listing was emptied by the test, so no stock file.
    s.clic("cmdWrite");
    // The text export always writes a file, even an empty one, named after the game's stem with
    // .txt.
    QVERIFY(std::filesystem::exists(m_cartella / "riparare.txt"));
    QCOMPARE(LeggiFile(m_cartella / "riparare.txt"), std::string());
    s.clic("cmdSalvaTalloni");
    // The stock export adds "_Talloni.txt" to the stem, and with nothing to list it writes no file
    // at all.
    QVERIFY(!std::filesystem::exists(m_cartella / "riparare_Talloni.txt"));
}

void PannelloTest::uscitaNelMezzoDellaPartita()
{
    ScriviFile(m_cartella / "uscita.zrv", partitaDiTurni(40));
    // The exit callback quits the event loop started below with code 0, so exec returns once the
    // exit is taken.
    PannelloDiProva s([] { QCoreApplication::exit(0); });
    s.apri(m_cartella / "uscita.zrv");
    // Runs once exec starts. It queues the exit click first, then starts the run. The inner single
    // shot fires inside the first move's wait.
    QTimer::singleShot(0, [&] {
        // Pressed while the first move waits; the run must not go on.
        QTimer::singleShot(0, [&] { s.clic("cmdFine"); });
        s.clic("cmdStepEnd");
    });
    // Returns only after the exit callback has run, so reaching the next lines shows the exit was
    // taken.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(s.uscita.richiesta());
    // The run stops before the last of the 40 moves.
    QVERIFY(s.pannello.sessione().MossaCorrente() < 40);
    // Now the window may close.
    QVERIFY(s.pannello.close());
}

void PannelloTest::chiusuraDelTavoloNelMezzoDellaPartita()
{
    ScriviFile(m_cartella / "chiusura.zrv", partitaDiTurni(40));
    // Same setup as the exit test: the exit callback ends the event loop so exec can return.
    PannelloDiProva s([] { QCoreApplication::exit(0); });
    s.apri(m_cartella / "chiusura.zrv");
    // The table window must exist and be shown before its close box is pressed.
    FinestraTavolo* tavolo = s.pannello.finestraTavolo();
    QVERIFY(tavolo && tavolo->isVisible());
    QTimer::singleShot(0, [&] {
        // The close box, pressed while the first move waits: the program ends as on the exit button.
        QTimer::singleShot(0, [&] { tavolo->close(); });
        s.clic("cmdStepEnd");
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(s.uscita.richiesta());
    QVERIFY(s.pannello.sessione().MossaCorrente() < 40);
    // Never hidden with the replay still going.
    QVERIFY(tavolo->isVisible());
}

void PannelloTest::tastiDiNavigazione_data()
{
    // Each row gives the window that receives the key, the starting move, the key and the move
    // expected.
    QTest::addColumn<bool>("sulTavolo");
    QTest::addColumn<int>("da");
    QTest::addColumn<QKeyCombination>("tasto");
    QTest::addColumn<int>("a");
    // Every case runs twice, once on the table and once on the panel, so both windows must handle
    // the same keys.
    for (const bool sulTavolo : {true, false}) {
        const char* dove = sulTavolo ? "tavolo" : "pannello";
        // Captures dove and sulTavolo by reference. The lambda is called only within this loop
        // pass, while both are current.
        const auto riga = [&](const char* nome, int da, QKeyCombination tasto, int a) {
            // addRow formats the name, giving rows such as "tavolo Fine".
            QTest::addRow("%s %s", dove, nome) << sulTavolo << da << tasto << a;
        };
        riga("Fine", 0, QKeyCombination(Qt::Key_End), 7);
        riga("Inizio", 5, QKeyCombination(Qt::Key_Home), 0);
        // In partitaDiDueMani hand 2 starts at move 4. PageDown from 1 goes to that start, and
        // from 4, in the last hand, to the end at 7.
        riga("PagGiu", 1, QKeyCombination(Qt::Key_PageDown), 4);
        riga("PagGiu nell'ultima mano", 4, QKeyCombination(Qt::Key_PageDown), 7);
        // PageUp from 6 goes back to the start of hand 2 at 4. From that start it goes to the
        // start of hand 1 at 0.
        riga("PagSu", 6, QKeyCombination(Qt::Key_PageUp), 4);
        riga("PagSu all'inizio mano", 4, QKeyCombination(Qt::Key_PageUp), 0);
        // Per these rows, Ctrl+Right goes from 3 to 5 and Ctrl+Left from 5 back to 3.
        riga("Ctrl+Destra", 3, QKeyCombination(Qt::CTRL, Qt::Key_Right), 5);
        riga("Ctrl+Sinistra", 5, QKeyCombination(Qt::CTRL, Qt::Key_Left), 3);
        riga("Sinistra", 5, QKeyCombination(Qt::Key_Left), 4);
        // At move 0 there is nothing before it, so Left leaves it at 0.
        riga("Sinistra all'inizio", 0, QKeyCombination(Qt::Key_Left), 0);
        riga("Destra", 2, QKeyCombination(Qt::Key_Right), 3);
    }
}

void PannelloTest::tastiDiNavigazione()
{
    QFETCH(bool, sulTavolo);
    QFETCH(int, da);
    QFETCH(QKeyCombination, tasto);
    QFETCH(int, a);
    PannelloDiProva s;
    ScriviFile(m_cartella / "mani.zrv", partitaDiDueMani());
    s.apri(m_cartella / "mani.zrv");
    // Fast mode makes a forward step finish inside the key click, so the checks right after it
    // hold.
    s.controllo("chkFast")->setChecked(true);
    // Moving the slider jumps the session to that move, as the next check confirms.
    s.cursore()->setValue(da);
    QCOMPARE(s.mossa(), da);

    // The cast gives both branches one type, since FinestraTavolo* and the panel's address do not
    // share one otherwise.
    QWidget* finestra = sulTavolo ? static_cast<QWidget*>(s.pannello.finestraTavolo()) : &s.pannello;
    finestra->activateWindow();
    // Key clicks reach the active window, so each test waits for the activation before sending
    // one.
    QVERIFY(QTest::qWaitForWindowActive(finestra));
    QTest::keyClick(finestra, tasto.key(), tasto.keyboardModifiers());
    QCOMPARE(s.mossa(), a);
    QCOMPARE(s.cursore()->value(), a);
    // The panel's status and the session agree on the same number a.
    QCOMPARE(s.stato(), QStringLiteral(" Mossa %1 di 7").arg(a));
    // Moves 4 and later are in hand 2, so the strip names "Mano 2 di 2" for them.
    const int mano = a >= 4 ? 2 : 1;
    QCOMPARE(s.pannello.striscia()->findChild<QLabel*>(QStringLiteral("lblPosizioneMossa"))->text(),
        QStringLiteral("Mano %1 di 2 \u2014 Mossa %2 di 7").arg(mano).arg(a));
}

void PannelloTest::trascinamentoDelCursore()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "mani.zrv", partitaDiDueMani());
    s.apri(m_cartella / "mani.zrv");
    // The table keeps its area; the strip lies under it.
    QCOMPARE(s.pannello.finestraTavolo()->size(), QSize(1018, 743 + StrisciaTempo::altezza));
    // The strip starts where the table's area ends, at y = 743.
    QCOMPARE(s.pannello.striscia()->geometry().top(), 743);
    QSlider* cursore = s.cursore();
    // Holding the handle down makes every position below a drag, not a released value.
    cursore->setSliderDown(true);
    for (const int posizione : {2, 6, 3}) {
        cursore->setSliderPosition(posizione);
        // Live: the table follows the drag, once the jumps asked meanwhile are gathered.
        QTRY_COMPARE(s.mossa(), posizione);
    }
    cursore->setSliderPosition(5);
    cursore->setSliderDown(false);
    // On release the session reaches 5 at once.
    QCOMPARE(s.mossa(), 5);
    // After a short wait the session is still at 5, so no jump queued during the drag lands later.
    QTest::qWait(50);
    QCOMPARE(s.mossa(), 5);
}

void PannelloTest::riepilogoEStatisticheDallaStriscia()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "mani.zrv", partitaDiDueMani());
    s.apri(m_cartella / "mani.zrv");
    const auto pulsante = [&](const char* nome) {
        return s.pannello.striscia()->findChild<QToolButton*>(QString::fromLatin1(nome));
    };
    // No hand has ended yet: the summary has nothing to show and stays closed.
    pulsante("cmdRiepilogoStriscia")->click();
    QVERIFY(!s.pannello.riepilogo().finestra());

    // A jump past the end of hand 1 passes its score window over, but the
    // summary has the hand; a jump back before it takes the hand away again.
    const QString manoUno = QStringLiteral("%1_1_0").arg(QLatin1String(RighePunteggio()[0].nomeValori));
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    // End goes past the end of hand 1, which makes a summary available.
    QTest::keyClick(&s.pannello, Qt::Key_End);
    pulsante("cmdRiepilogoStriscia")->click();
    QVERIFY(s.pannello.riepilogo().finestra() && s.pannello.riepilogo().finestra()->isVisible());
    QVERIFY(s.pannello.riepilogo().finestra()->findChild<QLabel*>(manoUno));
    QTest::keyClick(&s.pannello, Qt::Key_Home);
    // Going back to move 0 closes the summary window and hides its button.
    QVERIFY(!s.pannello.riepilogo().finestra());
    QVERIFY(!s.pannello.riepilogo().pulsante()->isVisible());

    // The statistics are offered by the strip's menu of the games.
    QMenu* partite = pulsante("cmdPartite")->menu();
    // Emitting the signal by hand fills the menu's entries as if it had been opened.
    Q_EMIT partite->aboutToShow();
    const QList<QAction*> voci = partite->actions();
    // Matched by the start of the entry's text, so nothing depends on the entry's position in the
    // menu.
    const auto statistiche = std::find_if(voci.begin(), voci.end(),
        [](const QAction* voce) { return voce->text().startsWith(QStringLiteral("Statistiche")); });
    QVERIFY(statistiche != voci.end());
    (*statistiche)->trigger();
    QVERIFY(s.pannello.statistiche());
    QVERIFY(s.pannello.statistiche()->isVisible());
    // Closed so that the window does not remain when the test ends.
    s.pannello.statistiche()->close();
}

void PannelloTest::punteggioRivisto()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "mani.zrv", partitaDiDueMani());
    s.apri(m_cartella / "mani.zrv");
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));

    // In the second hand P shows the first hand's score under its own heading.
    s.cursore()->setValue(5);
    QStringList intestazioni;
    // Polls every 5 ms from inside the score window's wait. Each visible score window has its
    // heading recorded and is then accepted, which ends that wait.
    QTimer osservatore;
    QObject::connect(&osservatore, &QTimer::timeout, [&] {
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            if (auto* punteggio = qobject_cast<FinestraPunteggio*>(finestra);
                punteggio && punteggio->isVisible()) {
                intestazioni << punteggio->findChild<QLabel*>(QStringLiteral("lblFase"))->text();
                // Accepting is what lets the keyClick below return.
                punteggio->accept();
            }
        }
    });
    osservatore.start(5);
    QTest::keyClick(&s.pannello, Qt::Key_P);
    // Exactly one window, headed with the finished hand 1.
    QCOMPARE(intestazioni, QStringList {QStringLiteral("Mano 1 di 2")});

    // Before the first hand ends there is nothing to show again.
    s.cursore()->setValue(2);
    QTest::keyClick(&s.pannello, Qt::Key_P);
    // 20 ms gives the 5 ms timer several turns, so a window opened by this P would have been
    // recorded.
    QTest::qWait(20);
    QCOMPARE(intestazioni.size(), 1);
}

void PannelloTest::saltoDuranteLaPartita()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "lunga.zrv", partitaDiTurni(40));
    s.apri(m_cartella / "lunga.zrv");
    s.controllo("chkFast")->setChecked(true);
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    int durante = -1;
    // Fires during the first move of the run. The Home key is sent while that move is still
    // playing.
    QTimer::singleShot(0, [&] {
        durante = s.mossa();
        QTest::keyClick(&s.pannello, Qt::Key_Home);
        // The move in progress is not cut short: the jump waits for it.
        QCOMPARE(s.mossa(), durante);
    });
    s.clic("cmdStepEnd");
    // The jump was asked during move 1.
    QCOMPARE(durante, 1);
    // The jump takes effect once that move ends, and it also ends the run.
    QCOMPARE(s.mossa(), 0);
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 0 di 40"));
    // Stop is hidden and the full-run button is shown again, as after a normal stop.
    QVERIFY(s.controllo("cmdStop")->isHidden());
    QVERIFY(!s.controllo("cmdStepEnd")->isHidden());
}

void PannelloTest::saltoOltreMosseGuaste()
{
    PannelloDiProva s;
    ZrvWriter partita;
    // An end of hand cut to one byte fails where it reads its second.
    partita.messaggio(12, "Anna").messaggio(13, "Bruno").messaggio("+1").messaggio("3\x01").messaggio("+2");
    // The game has three moves, the second of which fails where the comment above says.
    ScriviFile(m_cartella / "guasta.zrv", partita.bytes());
    s.apri(m_cartella / "guasta.zrv");
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    // End passes the failing move and still reaches move 3.
    QTest::keyClick(&s.pannello, Qt::Key_End);
    QCOMPARE(s.mossa(), 3);
    // One notice on the status line, no error window; the report is kept for its tooltip.
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 3 di 3 \u2014 1 mossa non riuscita"));
    // No report window: the failure is noted only on the status line and in its tooltip.
    QVERIFY(s.pannello.segnalazione().finestra() == nullptr);
    QVERIFY(s.controllo<QLabel>("lblEventi")->toolTip().startsWith(QStringLiteral("Posizione 127: ")));
}

void PannelloTest::velocitaRicordata_data()
{
    // Each row gives the speed stored in the settings and the text the speed box shows.
    QTest::addColumn<QVariant>("salvata");
    QTest::addColumn<QString>("mostrata");
    // With nothing stored, the speed is 1×.
    QTest::newRow("nessuna") << QVariant() << QStringLiteral("1\u00d7");
    QTest::newRow("due") << QVariant(2.0) << QStringLiteral("2\u00d7");
    // The half speed shows with a decimal comma, "0,5×".
    QTest::newRow("mezza") << QVariant(0.5) << QStringLiteral("0,5\u00d7");
    // A value the program never writes is not a speed it offers.
    QTest::newRow("estranea") << QVariant(3.0) << QStringLiteral("1\u00d7");
}

void PannelloTest::velocitaRicordata()
{
    QFETCH(QVariant, salvata);
    QFETCH(QString, mostrata);
    // The settings key that the speed is read from and written to.
    const QString chiave = QStringLiteral("Riproduzione/Velocita");
    // Organization and application are both "Zarvo". Inside this run the file lands under the
    // folder that main sets.
    QSettings(QStringLiteral("Zarvo"), QStringLiteral("Zarvo")).setValue(chiave, salvata);
    // For the row with no saved speed the key is removed, so that the panel finds nothing stored.
    if (salvata.isNull())
        QSettings(QStringLiteral("Zarvo"), QStringLiteral("Zarvo")).remove(chiave);

    PannelloDiProva s;
    ScriviFile(m_cartella / "mani.zrv", partitaDiDueMani());
    s.apri(m_cartella / "mani.zrv");
    // The speed box is part of the strip, which exists once a game is open.
    auto* scelta = s.pannello.striscia()->findChild<QComboBox*>(QStringLiteral("cmbVelocita"));
    QCOMPARE(scelta->currentText(), mostrata);

    // The user's choice goes to Zarvo's own file, which the next run reads.
    Q_EMIT scelta->activated(3);
    // The same file, read as an INI file, shows that the choice was written through to disk.
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Zarvo/Zarvo.conf");
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(chiave).toDouble(), 4.0);
    PannelloDiProva seconda;
    // The second panel opens the same game. Its speed box must start at the stored 4×.
    seconda.scelta = s.scelta;
    seconda.clic("cmdFile");
    QCOMPARE(seconda.pannello.striscia()->findChild<QComboBox*>(QStringLiteral("cmbVelocita"))->currentText(),
        QStringLiteral("4\u00d7"));
}

void PannelloTest::velocitaDellePause()
{
    // Bounds far from the expected times, so that a busy machine does not fail them:
    // 0.5x stretches 150 ms to 300, 4x shrinks 2 s to 500 ms.
    Uscita uscita;
    bool veloce = false;
    // Built directly from an Uscita, a lambda that reports fast mode from veloce, and a callback
    // that does nothing. No panel is involved.
    AtteseQt attese(
        uscita, [&] { return veloce; }, [] {});
    QElapsedTimer orologio;
    attese.impostaVelocita(0.5);
    orologio.start();
    attese.Pausa(150);
    // At half speed a 150 ms pause must last at least 300 ms.
    QVERIFY2(orologio.elapsed() >= 300, qPrintable(QString::number(orologio.elapsed())));
    attese.impostaVelocita(4);
    orologio.restart();
    attese.Pausa(2000);
    // At 4× a 2000 ms pause is expected to take about 500 ms. 1500 leaves room for a slow machine.
    QVERIFY2(orologio.elapsed() < 1500, qPrintable(QString::number(orologio.elapsed())));
    // Fast mode keeps its meaning: no pause at all, whatever the speed.
    veloce = true;
    orologio.restart();
    attese.Pausa(2000);
    // With fast mode on, even a 2000 ms pause takes under a second.
    QVERIFY2(orologio.elapsed() < 1000, qPrintable(QString::number(orologio.elapsed())));
}

void PannelloTest::avantiDuranteLaMossa_data()
{
    // Each row gives the press times and the number of moves the presses must play in all.
    QTest::addColumn<QList<int>>("pressioni");
    QTest::addColumn<int>("mosse");
    // Each list gives when the key goes down, in milliseconds from the first press.
    QTest::newRow("five presses apart") << QList<int> {0, 300, 600, 900, 1200} << 5;
    // The move in progress ends and one more plays; the presses beyond wait for nobody.
    QTest::newRow("three at once") << QList<int> {0, 100, 100, 100} << 2;
}

void PannelloTest::avantiDuranteLaMossa()
{
    QFETCH(QList<int>, pressioni);
    QFETCH(int, mosse);
    PannelloDiProva s;
    // A fixed game file given by the build.
    s.apri(ZARVO_PARTITA_2);
    // Picks the second speed entry, so that the moves take real time and the presses land during
    // them.
    Q_EMIT s.pannello.striscia()->findChild<QComboBox*>(QStringLiteral("cmbVelocita"))->activated(1);
    // After a turn move of the first hand: openings and discards, each with its pauses and flights.
    const int da = 9;
    // Starts at move 9, checked on the next line before any key is sent.
    s.cursore()->setValue(da);
    QCOMPARE(s.mossa(), da);
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    for (const int quando : pressioni)
        QTimer::singleShot(quando, [&] { QTest::keyClick(&s.pannello, Qt::Key_Right); });
    // Waits until 50 ms past the last press, so that every key has been sent.
    QTest::qWait(pressioni.back() + 50);
    // The one-move button returns only when playing has stopped. Up to 20 s is allowed for the
    // moves at this speed.
    QTRY_VERIFY_WITH_TIMEOUT(!s.controllo("cmdStep")->isHidden(), 20000);
    QCOMPARE(s.mossa(), da + mosse);
    QCOMPARE(
        s.stato(), QStringLiteral(" Mossa %1 di %2").arg(da + mosse).arg(s.pannello.partita().NumMosse()));
}

void PannelloTest::unaSolaPosizione()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "turni.zrv", partitaDiTurni(6));
    s.apri(m_cartella / "turni.zrv");
    // Pauses, a pop-up and its wait: every moment of a run at its own pace.
    Q_EMIT s.pannello.striscia()->findChild<QComboBox*>(QStringLiteral("cmbVelocita"))->activated(3);
    // Compares the panel's status with the strip's label for the whole run.
    ConfrontoPosizioni confronto(*s.controllo<QLabel>("lblEventi"),
        *s.pannello.striscia()->findChild<QLabel*>(QStringLiteral("lblPosizioneMossa")));
    // Runs all six moves. Every event handled meanwhile is compared.
    s.clic("cmdStepEnd");
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 6 di 6"));
    QVERIFY(confronto.confronti > 0);
    // On failure the message shows the two texts that differed first.
    QVERIFY2(confronto.disaccordo.isEmpty(), qPrintable(confronto.disaccordo));
}

void PannelloTest::pulsantiDelleManiFinite()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "mani.zrv", partitaDiDueMani());
    s.apri(m_cartella / "mani.zrv");
    const auto pulsante = [&](const char* nome) {
        return s.pannello.striscia()->findChild<QToolButton*>(QString::fromLatin1(nome));
    };
    // The tooltip shared by both buttons while no hand has ended.
    const QString dopoLaPrimaMano = QStringLiteral("Disponibile dopo la prima mano finita");
    // Nothing to show before the first end of hand: off, and the tooltip says when.
    for (const char* nome : {"cmdPunteggio", "cmdRiepilogoStriscia"}) {
        QVERIFY2(!pulsante(nome)->isEnabled(), nome);
        QCOMPARE(pulsante(nome)->toolTip(), dopoLaPrimaMano);
    }
    // Move 4 is after the end of hand 1, so both buttons are enabled.
    s.cursore()->setValue(4);
    QVERIFY(pulsante("cmdPunteggio")->isEnabled());
    QVERIFY(pulsante("cmdRiepilogoStriscia")->isEnabled());
    // The summary button's tooltip then names its key.
    QVERIFY(pulsante("cmdRiepilogoStriscia")->toolTip().contains(QStringLiteral("(F2)")));

    // While moves play, the score waits for them; the summary is there all along.
    s.controllo("chkFast")->setChecked(true);
    bool punteggioDurante = true;
    bool riepilogoDurante = false;
    QString suggerimentoDurante;
    // Fires inside the first move of the run and records the buttons' state at that moment.
    QTimer::singleShot(0, [&] {
        punteggioDurante = pulsante("cmdPunteggio")->isEnabled();
        suggerimentoDurante = pulsante("cmdPunteggio")->toolTip();
        riepilogoDurante = pulsante("cmdRiepilogoStriscia")->isEnabled();
    });
    s.clic("cmdStepEnd");
    QVERIFY(!punteggioDurante);
    // During a run the score button is off, and its tooltip says why.
    QCOMPARE(suggerimentoDurante, QStringLiteral("Disponibile quando le mosse non sono in corso"));
    QVERIFY(riepilogoDurante);
    // Once the run ends, the score button is enabled again.
    QVERIFY(pulsante("cmdPunteggio")->isEnabled());

    // Back before the end of hand: off again.
    s.cursore()->setValue(3);
    // At move 3, before the end of hand 1, both buttons turn off again.
    QVERIFY(!pulsante("cmdPunteggio")->isEnabled());
    QVERIFY(!pulsante("cmdRiepilogoStriscia")->isEnabled());
}

void PannelloTest::postoDelPannello_data()
{
    // All rows are built from the primary screen, so they hold on any screen size.
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    QTest::addColumn<QVariant>("salvato");
    QTest::addColumn<bool>("alCentro");
    QTest::newRow("first start") << QVariant() << true;
    // A point inside the screen is used as it is.
    QTest::newRow("where the user left it") << QVariant(schermo.topLeft() + QPoint(20, 30)) << false;
    // A point past the bottom right, one above the top, and a value that is not a point all lead
    // to a centred panel.
    QTest::newRow("off every screen") << QVariant(schermo.bottomRight() + QPoint(500, 500)) << true;
    QTest::newRow("above the screen") << QVariant(schermo.topLeft() - QPoint(0, 200)) << true;
    QTest::newRow("not a place") << QVariant(QStringLiteral("altrove")) << true;
}

void PannelloTest::postoDelPannello()
{
    QFETCH(QVariant, salvato);
    QFETCH(bool, alCentro);
    const QString chiave = QStringLiteral("Pannello/Posizione");
    {
        QSettings impostazioni(QStringLiteral("Zarvo"), QStringLiteral("Zarvo"));
        if (salvato.isNull())
            impostazioni.remove(chiave);
        else
            impostazioni.setValue(chiave, salvato);
    }
    // The place the user moves the panel to. It is expected back on the next start.
    const QPoint spostato = QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(40, 50);
    {
        // The first panel lives only in this block. The second one is built after it is gone.
        PannelloDiProva s;
        // Called by hand: this is where the panel takes its saved place or centres itself.
        s.pannello.Form_Load();
        if (alCentro) {
            // The frame, title bar included, is what is centred, measured against the screen's
            // centre.
            const QPoint scarto
                = s.pannello.frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
            // A difference of up to 2 pixels is allowed, for odd sizes split in half.
            QVERIFY2(scarto.manhattanLength() <= 2,
                qPrintable(QStringLiteral("%1,%2").arg(scarto.x()).arg(scarto.y())));
        } else {
            // A saved place on screen is used exactly.
            QCOMPARE(s.pannello.pos(), salvato.toPoint());
        }
        // The user moves it; the next run opens there.
        s.pannello.move(spostato);
    }
    // Built after the first panel was destroyed, so it reads the place that panel left.
    PannelloDiProva seconda;
    seconda.pannello.Form_Load();
    // The panel opens exactly where the first one was moved.
    QCOMPARE(seconda.pannello.pos(), spostato);
}

void PannelloTest::statisticheNellaCartellaDellaPartita()
{
    TempDir cartella;
    PannelloDiProva s;
    s.apri(ZrvWriter().messaggio(12, "Anna").messaggio("+1").scriviIn(cartella / "sera.zrv"));
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    // The statistics key is taken from the panel's own constant.
    QTest::keyClick(&s.pannello, static_cast<Qt::Key>(PannelloControllo::tastoStatistiche));
    QVERIFY(s.pannello.statistiche());
    // Both paths are resolved through links before comparing, so the temporary folder's two
    // spellings compare equal.
    QCOMPARE(QFileInfo(s.pannello.statistiche()->cartella()).canonicalFilePath(),
        QFileInfo(QString::fromStdString(cartella.percorso().string())).canonicalFilePath());
    // Closed so that it does not remain for later tests.
    s.pannello.statistiche()->close();
}

namespace {

// Everything a game leaves in the panel, its session, its table and its strip.
void confrontaPartite(PannelloDiProva& a, PannelloDiProva& b)
{
    // Compares the game data, the session state and model, the ended hands and the hand starts
    // first, then the panel's visible state.
    const Sessione& sa = a.pannello.sessione();
    const Sessione& sb = b.pannello.sessione();
    QCOMPARE(sa.partita().NomeFile, sb.partita().NomeFile);
    QCOMPARE(sa.partita().NumMosse(), sb.partita().NumMosse());
    QCOMPARE(sa.partita().Durata, sb.partita().Durata);
    QVERIFY(sa.partita().NomiGiocatori == sb.partita().NomiGiocatori);
    QCOMPARE(sa.MossaCorrente(), sb.MossaCorrente());
    QVERIFY(sa.stato() == sb.stato());
    QVERIFY(sa.modello() == sb.modello());
    QVERIFY(sa.ManiFinite() == sb.ManiFinite());
    QCOMPARE(sa.indice().iniziMano(), sb.indice().iniziMano());
    QCOMPARE(a.stato(), b.stato());
    QCOMPARE(a.controllo<QLabel>("lblEventi")->toolTip(), b.controllo<QLabel>("lblEventi")->toolTip());
    QCOMPARE(a.mostrati(), b.mostrati());
    QCOMPARE(a.pannello.riepilogo().disponibile(), b.pannello.riepilogo().disponibile());
    QCOMPARE(a.pannello.lista()->lstEventi()->model()->rowCount(),
        b.pannello.lista()->lstEventi()->model()->rowCount());
    QCOMPARE(a.pannello.finestraTavolo()->windowTitle(), b.pannello.finestraTavolo()->windowTitle());
    QCOMPARE(a.cursore()->maximum(), b.cursore()->maximum());
    QCOMPARE(a.cursore()->value(), b.cursore()->value());
    // A loop over one name, so further strip labels can be added to the list.
    for (const char* nome : {"lblPosizioneMossa"})
        QCOMPARE(a.pannello.striscia()->findChild<QLabel*>(QString::fromLatin1(nome))->text(),
            b.pannello.striscia()->findChild<QLabel*>(QString::fromLatin1(nome))->text());
    // Both strip buttons must match in state and tooltip.
    for (const char* nome : {"cmdPunteggio", "cmdRiepilogoStriscia"}) {
        const auto* pa = a.pannello.striscia()->findChild<QToolButton*>(QString::fromLatin1(nome));
        const auto* pb = b.pannello.striscia()->findChild<QToolButton*>(QString::fromLatin1(nome));
        QCOMPARE(pa->isEnabled(), pb->isEnabled());
        QCOMPARE(pa->toolTip(), pb->toolTip());
    }
}

QString percorsoDi(const std::filesystem::path& file)
{
    // Converts the path through its std::string form, as the injected chooser does.
    return QString::fromStdString(file.string());
}

} // namespace

void PannelloTest::altraPartitaComeInUnPannelloNuovo()
{
    PannelloDiProva a;
    // A longer fixed game, with several hands.
    a.apri(ZARVO_PARTITA_4);
    a.controllo("chkFast")->setChecked(true);
    // Past several hands, with their scores and the summary, then turned.
    a.cursore()->setValue(a.cursore()->maximum() / 2);
    QVERIFY(a.pannello.riepilogo().disponibile());
    a.clic("cmdAntiorario");
    // Opens the summary window, so that the switch must also close it.
    a.pannello.riepilogo().offri();
    // QPointer turns null when its widget is deleted, which shows that the old windows were
    // destroyed, not just hidden.
    const QPointer<QWidget> tavoloA = a.pannello.finestraTavolo();
    const QPointer<QWidget> riepilogoA = a.pannello.riepilogo().finestra();
    QVERIFY(riepilogoA);

    // The switch is not immediate, so the next check waits for the new file name.
    a.pannello.apriInPosto(QStringLiteral(ZARVO_PARTITA_2));
    QTRY_COMPARE(a.pannello.sessione().partita().NomeFile, std::string(ZARVO_PARTITA_2));
    QVERIFY(!tavoloA);
    QVERIFY(!riepilogoA);
    // The new game gets a new table, already shown.
    QVERIFY(a.pannello.finestraTavolo()->isVisible());

    // A panel that opened the same game from scratch, for comparison.
    PannelloDiProva b;
    b.apri(ZARVO_PARTITA_2);
    b.controllo("chkFast")->setChecked(true);
    // Right after the switch, everything must match the fresh panel.
    confrontaPartite(a, b);
    // The snapshots of the turned game A must not serve a jump in B.
    for (const int mossa : {b.cursore()->maximum(), 3, 0}) {
        a.cursore()->setValue(mossa);
        b.cursore()->setValue(mossa);
        confrontaPartite(a, b);
    }
    // A forward step must also play the same in both.
    a.clic("cmdStep");
    b.clic("cmdStep");
    confrontaPartite(a, b);
}

void PannelloTest::altraPartitaDaOgniPorta_data()
{
    // Each row names a way in which a second game is asked for while one is open.
    QTest::addColumn<QString>("porta");
    QTest::newRow("Ctrl+O on the panel") << "pannello";
    QTest::newRow("Ctrl+O on the table") << "tavolo";
    QTest::newRow("dropped on the table") << "rilascio tavolo";
    QTest::newRow("dropped on the panel") << "rilascio pannello";
    QTest::newRow("the strip's menu") << "menu";
}

void PannelloTest::altraPartitaDaOgniPorta()
{
    QFETCH(QString, porta);
    // Clears the recent games so the menu holds only the games this test opens.
    ImpostazioniZarvo().remove(QStringLiteral("Partite/Recenti"));
    PannelloDiProva s;
    ScriviFile(m_cartella / "prima.zrv", partitaDiTurni(3));
    ScriviFile(m_cartella / "seconda.zrv", partitaDiTurni(5));
    s.apri(m_cartella / "prima.zrv");
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 0 di 3"));
    const QString seconda = percorsoDi(m_cartella / "seconda.zrv");
    // The Ctrl+O rows reach the chooser, which returns this path.
    s.scelta = seconda;
    QWidget* tavolo = s.pannello.finestraTavolo();
    // Simulates a file drop by sending the events directly: first a drag enter, then the drop.
    const auto rilascia = [&](QWidget* dove) {
        QMimeData dati;
        dati.setUrls({QUrl::fromLocalFile(seconda)});
        QDragEnterEvent entrata(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dove, &entrata);
        // The drag must be accepted, or the window would not take the drop.
        QVERIFY(entrata.isAccepted());
        QDropEvent rilascio(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dove, &rilascio);
    };
    if (porta == "pannello" || porta == "tavolo") {
        QWidget* finestra = porta == "tavolo" ? tavolo : &s.pannello;
        finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra));
        QTest::keyClick(finestra, Qt::Key_O, Qt::ControlModifier);
    } else if (porta == "rilascio tavolo") {
        rilascia(tavolo);
    } else if (porta == "rilascio pannello") {
        rilascia(&s.pannello);
    } else {
        auto* menu = s.pannello.striscia()->findChild<QMenu*>(QStringLiteral("menuPartite"));
        QVERIFY(menu);
        // The list is read as the menu opens: the first game is in it, the second not yet.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QAction* voce = nullptr;
        for (QAction* azione : menu->actions()) {
            if (azione->data().toString() == percorsoDi(m_cartella / "prima.zrv"))
                voce = azione;
            // Only the first game is in the recents yet, so no entry may point to the second.
            QVERIFY(azione->data().toString() != seconda);
        }
        QVERIFY(voce);
        // Adds the second game to the recents, so the next opening of the menu lists it.
        RicordaPartita(seconda);
        QMetaObject::invokeMethod(menu, "aboutToShow");
        for (QAction* azione : menu->actions()) {
            if (azione->data().toString() == seconda)
                voce = azione;
        }
        // voce now points to the second game's entry.
        voce->trigger();
    }
    // The switch is not immediate, so QTRY waits for the new status.
    QTRY_COMPARE(s.stato(), QStringLiteral(" Mossa 0 di 5"));
    // Whatever the way in, the newly opened game becomes the most recent one.
    QCOMPARE(PartiteRecenti().front(), seconda);
    QVERIFY(s.pannello.finestraTavolo()->isVisible());
    // The open button stays hidden while a game is open.
    QVERIFY(s.controllo("cmdFile")->isHidden());
    s.clic("cmdStepEnd");
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 5 di 5"));
}

void PannelloTest::altraPartitaNonAperta_data()
{
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QString>("avviso");
    QTest::addColumn<bool>("segnalato");
    // Per these rows, a missing file and a refused one give pop-ups, while an empty file gives a
    // report window. In no case is the open game replaced.
    QTest::newRow("missing") << QByteArray("-") << "Il file non esiste." << false;
    QTest::newRow("refused") << QByteArray::fromStdString(ZrvWriter().fine("\xBB").messaggio("+1").bytes())
                             << "Il file scelto è corrotto e non può essere aperto." << false;
    QTest::newRow("empty") << QByteArray() << "" << true;
}

void PannelloTest::altraPartitaNonAperta()
{
    QFETCH(QByteArray, contenuto);
    QFETCH(QString, avviso);
    QFETCH(bool, segnalato);
    TempDir cartella;
    const auto file = cartella / "altra.zrv";
    // For the row with no file, none is written.
    if (contenuto != "-")
        ScriviFile(file, contenuto.toStdString());
    PannelloDiProva s;
    ScriviFile(cartella / "mani.zrv", partitaDiDueMani());
    s.apri(cartella / "mani.zrv");
    s.controllo("chkFast")->setChecked(true);
    // Moved to 5 and rotated, so the state to keep differs from a freshly opened game.
    s.cursore()->setValue(5);
    s.clic("cmdAntiorario");
    const QPointer<QWidget> tavolo = s.pannello.finestraTavolo();
    // The state, model and recent list are copied now and compared after the failed switch.
    const StatoGioco stato = s.pannello.sessione().stato();
    const ModelloTavolo modello = s.pannello.sessione().modello();
    const QStringList recenti = PartiteRecenti();
    QString mostrato;
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (auto* messaggio = s.pannello.finestre().messaggio())
            mostrato = messaggio->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
    });
    // Repeats every 50 ms until the function ends, because the pop-up may appear at any point
    // during the asynchronous open.
    sonda.start(50);
    s.pannello.apriInPosto(percorsoDi(file));
    QTRY_COMPARE(mostrato, avviso);
    QTRY_COMPARE(s.pannello.segnalazione().finestra() != nullptr, segnalato);
    // Leaves time for a late change to land before the open game is checked.
    QTest::qWait(200);
    // The game open stays where it was, its table and its place.
    QCOMPARE(s.pannello.finestraTavolo(), tavolo.data());
    QCOMPARE(s.mossa(), 5);
    QVERIFY(s.pannello.sessione().stato() == stato);
    QVERIFY(s.pannello.sessione().modello() == modello);
    // The open game's file name is unchanged.
    QCOMPARE(s.pannello.sessione().partita().NomeFile, (cartella / "mani.zrv").string());
    // A failed file is not added to the recents.
    QCOMPARE(PartiteRecenti(), recenti);
    s.clic("cmdStep");
    // The open game still plays from where it was.
    QCOMPARE(s.mossa(), 6);
}

void PannelloTest::altraPartitaDuranteLaPartita()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "lunga.zrv", partitaDiTurni(40));
    ScriviFile(m_cartella / "corta.zrv", partitaDiTurni(3));
    s.apri(m_cartella / "lunga.zrv");
    s.controllo("chkFast")->setChecked(true);
    int durante = -1;
    // Fires during the first move of the run and asks for the other game in place.
    QTimer::singleShot(0, [&] {
        durante = s.mossa();
        s.pannello.apriInPosto(percorsoDi(m_cartella / "corta.zrv"));
    });
    // Returns after the run has stopped.
    s.clic("cmdStepEnd");
    // The run stops after the move in progress, as at the pause, and the other game opens.
    QTRY_COMPARE(s.stato(), QStringLiteral(" Mossa 0 di 3"));
    // The switch was asked after at least one move had started, and before the run ended.
    QVERIFY(durante >= 1 && durante < 40);
    QCOMPARE(s.mossa(), 0);
    QVERIFY(s.controllo("cmdStop")->isHidden());
    QVERIFY(!s.controllo("cmdStepEnd")->isHidden());
    s.clic("cmdStepEnd");
    // The new game plays its own full run normally.
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 3 di 3"));
}

void PannelloTest::altraPartitaColPunteggioAperto()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "mani.zrv", partitaDiDueMani());
    ScriviFile(m_cartella / "corta.zrv", partitaDiTurni(3));
    s.apri(m_cartella / "mani.zrv");
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    // Move 5 is in hand 2, so P has a score to show.
    s.cursore()->setValue(5);
    // Asked while the score window waits: the window closes by itself (the
    // key's wait ends without anyone closing it), then the game goes.
    bool vista = false;
    QTimer osservatore;
    QObject::connect(&osservatore, &QTimer::timeout, [&] {
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            if (auto* punteggio = qobject_cast<FinestraPunteggio*>(finestra);
                punteggio && punteggio->isVisible()) {
                // Stopped first, so the switch is asked only once even if the timer fires again.
                osservatore.stop();
                vista = true;
                s.pannello.apriInPosto(percorsoDi(m_cartella / "corta.zrv"));
            }
        }
    });
    osservatore.start(5);
    // Returns only after the score window's wait has ended.
    QTest::keyClick(&s.pannello, Qt::Key_P);
    // Shows the timer ran inside that wait and saw the window.
    QVERIFY(vista);
    // After the window closes the switch completes, and the new game shows its first move.
    QTRY_COMPARE(s.stato(), QStringLiteral(" Mossa 0 di 3"));
}

void PannelloTest::partiteRecenti()
{
    ImpostazioniZarvo().remove(QStringLiteral("Partite/Recenti"));
    QVERIFY(PartiteRecenti().isEmpty());
    // Twelve names, 0 to 11. The last one remembered is the front of the list.
    for (int i = 0; i < 12; ++i)
        RicordaPartita(QStringLiteral("/giochi/%1.zrv").arg(i));
    // Remembering 5 again moves it to the front without a second copy.
    RicordaPartita(QStringLiteral("/giochi/5.zrv"));
    const QStringList recenti = PartiteRecenti();
    // The list is cut to its maximum length.
    QCOMPARE(recenti.size(), partiteRecentiMassime);
    QCOMPARE(recenti.front(), QStringLiteral("/giochi/5.zrv"));
    QCOMPARE(recenti.count(QStringLiteral("/giochi/5.zrv")), 1);
    // After 5, the next is 11, the most recent before it.
    QCOMPARE(recenti.at(1), QStringLiteral("/giochi/11.zrv"));
    // The oldest entry, 0, no longer fits.
    QVERIFY(!recenti.contains(QStringLiteral("/giochi/0.zrv")));
    // A relative name is kept whole, so that it opens from anywhere.
    RicordaPartita(QStringLiteral("relativa.zrv"));
    // The stored name is made absolute against the current folder.
    QCOMPARE(PartiteRecenti().front(), QDir::current().absoluteFilePath(QStringLiteral("relativa.zrv")));

    // The open button's menu offers them while the button is.
    PannelloDiProva s;
    ScriviFile(m_cartella / "recente.zrv", partitaDiTurni(2));
    RicordaPartita(percorsoDi(m_cartella / "recente.zrv"));
    // This menu is a child of the open button.
    auto* menu = s.controllo("cmdFile")->findChild<QMenu*>(QStringLiteral("menuPartite"));
    QVERIFY(menu);
    // Fills the menu as if it had been opened.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QAction* voce = nullptr;
    for (QAction* azione : menu->actions()) {
        if (azione->data().toString() == percorsoDi(m_cartella / "recente.zrv"))
            voce = azione;
    }
    QVERIFY(voce);
    // Triggering the entry opens that game, like the open button.
    voce->trigger();
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 0 di 2"));
    // Once a game is open, the open button and its menu are hidden.
    QVERIFY(s.controllo("cmdFile")->isHidden());
}

void PannelloTest::partiteVicine_data()
{
    // Each row gives the starting file, the direction (1 next, -1 previous) and the file expected,
    // or "" for none.
    QTest::addColumn<QString>("da");
    QTest::addColumn<int>("verso");
    QTest::addColumn<QString>("a");
    // From b.zrv the next game is c.ZRV: b.txt is skipped, and the extension matches whatever its
    // case.
    QTest::newRow("next") << "b.zrv" << 1 << "c.ZRV";
    QTest::newRow("previous") << "b.zrv" << -1 << "a.zrv";
    // After c.ZRV come only the folder cartella.zrv and d.zrv.bak, and neither counts, so there is
    // no next game.
    QTest::newRow("none after the last") << "c.ZRV" << 1 << "";
    QTest::newRow("none before the first") << "a.zrv" << -1 << "";
    // A starting name that is not on disk still finds its neighbours by where it would stand among
    // the names.
    QTest::newRow("a file gone: the next by name") << "bb.zrv" << 1 << "c.ZRV";
    QTest::newRow("a file gone: the previous by name") << "bb.zrv" << -1 << "b.zrv";
}

void PannelloTest::partiteVicine()
{
    QFETCH(QString, da);
    QFETCH(int, verso);
    QFETCH(QString, a);
    TempDir cartella;
    // Only game files count, whatever the case of their extension; folders do not.
    for (const char* nome : {"a.zrv", "b.zrv", "c.ZRV", "b.txt", "d.zrv.bak"})
        ScriviFile(cartella / nome, partitaDiTurni(1));
    // A folder with a game extension, which must not count as a game.
    std::filesystem::create_directory(cartella / "cartella.zrv");
    const QDir dove(percorsoDi(cartella.percorso()));
    // Returns an absolute path, or an empty string when nothing lies that way.
    const QString trovata = PartitaVicina(dove.filePath(da), verso);
    // The expected value is built as an absolute path too, so the forms match.
    QCOMPARE(trovata, a.isEmpty() ? QString() : dove.absoluteFilePath(a));
}

void PannelloTest::partitaVicinaDaTastiera()
{
    TempDir cartella;
    ScriviFile(cartella / "1.zrv", partitaDiTurni(1));
    ScriviFile(cartella / "2.zrv", partitaDiTurni(2));
    PannelloDiProva s;
    s.apri(cartella / "1.zrv");
    QWidget* tavolo = s.pannello.finestraTavolo();
    tavolo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tavolo));
    // Alt+PageDown opens the next game in the folder in place of this one.
    QTest::keyClick(tavolo, Qt::Key_PageDown, Qt::AltModifier);
    // 2.zrv has two moves, which shows that the switch happened.
    QTRY_COMPARE(s.stato(), QStringLiteral(" Mossa 0 di 2"));
    // The last of the folder: nothing further.
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    QTest::keyClick(&s.pannello, Qt::Key_PageDown, Qt::AltModifier);
    // Nothing follows 2.zrv, so after a short wait the status must be unchanged.
    QTest::qWait(50);
    QCOMPARE(s.stato(), QStringLiteral(" Mossa 0 di 2"));
    QTest::keyClick(&s.pannello, Qt::Key_PageUp, Qt::AltModifier);
    // Alt+PageUp goes back to 1.zrv.
    QTRY_COMPARE(s.stato(), QStringLiteral(" Mossa 0 di 1"));
}

void PannelloTest::altraPartitaNelPostoDellaPrima()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "prima.zrv", partitaDiTurni(3));
    ScriviFile(m_cartella / "seconda.zrv", partitaDiTurni(5));
    ScriviFile(m_cartella / "terza.zrv", partitaDiTurni(7));
    s.apri(m_cartella / "prima.zrv");
    QWidget* tavolo = s.pannello.finestraTavolo();
    // Waits until the window is on screen before its geometry is set.
    QVERIFY(QTest::qWaitForWindowExposed(tavolo));
    // Moved and sized by the user: the next game keeps the window where it is.
    tavolo->setGeometry(QRect(37, 29, 1100, 900));
    // Read back, since the window system may adjust it. The later checks compare with this value.
    const QRect posto = tavolo->geometry();
    s.pannello.apriInPosto(percorsoDi(m_cartella / "seconda.zrv"));
    QTRY_COMPARE(s.stato(), QStringLiteral(" Mossa 0 di 5"));
    // The switch makes a new table window, so it is fetched again.
    tavolo = s.pannello.finestraTavolo();
    QVERIFY(QTest::qWaitForWindowExposed(tavolo));
    QCOMPARE(tavolo->geometry(), posto);
    // In full screen, the next game is in full screen too, and leaving it goes back to that place.
    tavolo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tavolo));
    // F11 on the table switches to full screen.
    QTest::keyClick(tavolo, Qt::Key_F11);
    QTRY_VERIFY(tavolo->isFullScreen());
    s.pannello.apriInPosto(percorsoDi(m_cartella / "terza.zrv"));
    QTRY_COMPARE(s.stato(), QStringLiteral(" Mossa 0 di 7"));
    tavolo = s.pannello.finestraTavolo();
    QTRY_VERIFY(tavolo->isVisible() && tavolo->isFullScreen());
    // The full-screen state is stored.
    QVERIFY(SchermoInteroSalvato());
    // Escape leaves full screen.
    QTest::keyClick(tavolo, Qt::Key_Escape);
    QTRY_VERIFY(!tavolo->isFullScreen());
    // The window goes back to the place set before full screen.
    QTRY_COMPARE(tavolo->geometry(), posto);
}

void PannelloTest::riparaIlFileRifiutato()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "buona.zrv", partitaDiTurni(3));
    // A file the repair changes, as in esportazioniERiparazione. The space in its name appears in
    // the status below.
    const auto rotto = ZrvWriter().fine("").messaggio(12, "Anna").scriviIn(m_cartella / "da riparare.zrv");
    s.apri(m_cartella / "buona.zrv");
    const std::string buona = LeggiFile(m_cartella / "buona.zrv");
    // Gives the status label its full width again, the same size the layout table expects.
    s.controllo<QLabel>("lblEventi")->resize(255, 21);
    // The key sequence expands the panel, bringing the repair button into view.
    QTest::keyClicks(s.controllo("cmdFine"), QStringLiteral("zlista"));
    // Refused in place of the game shown: the repair mends the file refused, not the game shown, and says
    // which.
    s.pannello.apriInPosto(percorsoDi(rotto));
    // Waits until the refusal's pop-up is open, then repairs while it is still up.
    QTRY_VERIFY(s.pannello.finestre().messaggio());
    s.clic("cmdRipara");
    QCOMPARE(s.stato(), QStringLiteral("da riparare.zrv: Riparato."));
    // The tooltip gives the full path of the repaired file.
    QCOMPARE(s.controllo<QLabel>("lblEventi")->toolTip(), percorsoDi(rotto));
    QVERIFY(LeggiFile(rotto).ends_with("\x04\xBB\xBB\xBB"));
    // The open game's file is left byte for byte as it was.
    QCOMPARE(LeggiFile(m_cartella / "buona.zrv"), buona);
    // The shown game is still the good one.
    QCOMPARE(s.pannello.sessione().partita().NomeFile, (m_cartella / "buona.zrv").string());
}

void PannelloTest::finestreRichiamateDaRidotte()
{
    PannelloDiProva s;
    // The macro is a string literal, taken as the chooser's answer.
    s.scelta = QStringLiteral(ZARVO_PARTITA_4);
    s.clic("cmdFile");
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    QTest::keyClick(&s.pannello, Qt::Key_End);
    // After a jump to the end, the summary becomes available, after a short wait.
    QTRY_VERIFY(s.pannello.riepilogo().disponibile());
    // Each window's key, and again once the window is minimized: it comes back, in front.
    const std::pair<Qt::Key, std::function<QWidget*()>> finestre[] = {
        {Qt::Key_F2, [&]() -> QWidget* { return s.pannello.riepilogo().finestra(); }},
        {Qt::Key_F3, [&]() -> QWidget* { return s.pannello.statistiche(); }},
        {Qt::Key_F4, [&]() -> QWidget* { return s.pannello.archivio(); }},
        {Qt::Key_F5, [&]() -> QWidget* { return s.pannello.revisione().lista(); }},
    };
    // Each window is opened with its key, minimized, then called back with the same key.
    for (const auto& [tasto, finestra] : finestre) {
        s.pannello.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
        QTest::keyClick(&s.pannello, tasto);
        // The getter is called each time, because the window may only exist after its key is
        // pressed.
        QVERIFY(finestra() && finestra()->isVisible());
        // Minimized directly, as a user would from the title bar.
        finestra()->showMinimized();
        QTRY_VERIFY(finestra()->isMinimized());
        // The panel is activated again, so the key reaches it and not the window just minimized.
        s.pannello.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
        QTest::keyClick(&s.pannello, tasto);
        QTRY_VERIFY2(
            !finestra()->isMinimized() && finestra()->isVisible(), QByteArray::number(tasto).constData());
        // Called back, the window must also become the active one.
        QVERIFY(QTest::qWaitForWindowActive(finestra()));
        // On the screen, whole.
        QVERIFY(finestra()->screen()->availableGeometry().contains(finestra()->frameGeometry()));
    }
    // Closed through its own method, if it was created.
    if (auto* statistiche = s.pannello.statistiche())
        statistiche->annulla();
}

void PannelloTest::ingrandimentoMostratoNelloStato()
{
    PannelloDiProva s;
    ScriviFile(m_cartella / "zoom.zrv", partitaDiTurni(3));
    s.apri(m_cartella / "zoom.zrv");
    QWidget* tavolo = s.pannello.finestraTavolo();
    tavolo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tavolo));
    // Ctrl++ steps the table's zoom from 100 to 125 %, and the step is reported on the panel's
    // status line.
    QTest::keyClick(tavolo, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(s.stato(), QStringLiteral(" Ingrandimento 125 %"));
    // Past what the screen holds: what is shown is said, and kept.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(tavolo, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY2(s.stato().endsWith(QStringLiteral(" %: il massimo per lo schermo")), qPrintable(s.stato()));
    // The zoom stops short of 300 and stays at the level shown.
    QVERIFY(ZoomSalvato() < 300);
    QCOMPARE(s.stato(), QStringLiteral(" Ingrandimento %1 %: il massimo per lo schermo").arg(ZoomSalvato()));
    // Ctrl+0 returns to 100 %, and that is stored as well.
    QTest::keyClick(tavolo, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(s.stato(), QStringLiteral(" Ingrandimento 100 %"));
    QCOMPARE(ZoomSalvato(), 100);
}

int main(int argc, char** argv)
{
    // The speed is saved in Zarvo's settings: a folder of the test's own,
    // set before Qt reads where settings live.
    QTemporaryDir configurazione;
    // Set before the QApplication is built, so every settings object in every test writes into
    // this temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configurazione.path()));
    // The library F4 opens, too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(configurazione.path()));
    // Widgets need a QApplication, built here and not through QTest's own main macro, so that the
    // environment is set first.
    QApplication applicazione(argc, argv);
    PannelloTest test;
    // Runs every test slot in order and returns the count of failures.
    return QTest::qExec(&test, argc, argv);
}
#include "PannelloTest.moc"
