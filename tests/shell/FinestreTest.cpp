// The pop-up, the error report, the waits and the exit from inside them.
#include "base/ErrorReport.h"
#include "game/StatoGioco.h"
#include "shell/AtteseQt.h"
#include "shell/Caratteri.h"
#include "shell/FinestraErrore.h"
#include "shell/FinestraMessaggio.h"
#include "shell/FinestraPunteggio.h"
#include "shell/FinestreQt.h"
#include "shell/IconeDisegnate.h"
#include "shell/Uscita.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace zarvo;

namespace {

// The exit as the program does it, inside a running application loop, so
// that the loop ends and the next test starts clean.
template<typename Corpo> bool lanciaUscita(Uscita& uscita, Corpo corpo, int dopoMs = 0)
{
    bool lanciata = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(dopoMs, [&] { uscita.richiedi(); });
        try {
            corpo();
        } catch (const UscitaRichiesta&) {
            lanciata = true;
        }
    });
    QApplication::exec();
    return lanciata;
}

QColor coloreSotto(QWidget& finestra, QPoint punto)
{
    return finestra.grab().toImage().pixelColor(punto);
}

} // namespace

class FinestreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SostituisciCaratteriMancanti(); }

    void messaggioPerTipo_data();
    void messaggioPerTipo();
    void messaggioSiAllargaColTesto();
    void unSoloMessaggioAllaVolta();
    void unClickChiudeIlMessaggio();
    void messaggioCentratoSulTavolo();

    void segnalazioneErrore();
    void dueErroriRiusanoLaFinestra();
    void erroreSenzaTestiTagliati();
    void finestreCentrateSulloSchermo();

    void pausaVeloceNonAttende();
    void pausaZeroElaboraEventi();
    void pausaGestisceEventi();
    void uscitaDuranteLaPausa();
    void uscitaDuranteIlPunteggio();
    void uscitaDuranteIlMessaggioModale();
};

void FinestreTest::messaggioPerTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QColor>("sfondo");
    QTest::addColumn<QColor>("testo");
    QTest::addColumn<int>("icona");
    QTest::newRow("error") << 16 << QColor(0xFFC0C0) << QColor(0xFF0000) << 16;
    QTest::newRow("question") << 32 << QColor(0xC0FFC0) << QColor(0x00C000) << 32;
    QTest::newRow("warning") << 48 << QColor(0xFFFFC0) << QColor(0x808000) << 48;
    QTest::newRow("information") << 64 << QColor(0xC0FFFF) << QColor(0x0000FF) << 64;
    QTest::newRow("other kind keeps the design look") << 7 << QColor(0xFFC0C0) << QColor(0xFF0000) << 16;
}

void FinestreTest::messaggioPerTipo()
{
    QFETCH(int, tipo);
    QFETCH(QColor, sfondo);
    QFETCH(QColor, testo);
    QFETCH(int, icona);
    FinestraMessaggio messaggio({"Nuova mano...", tipo, 1000}, {0, 0, 1024, 768});
    messaggio.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(coloreSotto(messaggio, {5, 5}), sfondo);
    const auto* lblMess = messaggio.findChild<QLabel*>(QStringLiteral("lblMess"));
    QCOMPARE(lblMess->palette().color(QPalette::WindowText), testo);
    QCOMPARE(lblMess->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(lblMess->font().pointSizeF(), 15.75);
    const auto* imgType = messaggio.findChild<QLabel*>(QStringLiteral("imgType"));
    QCOMPARE(imgType->pixmap().toImage(), IconaMessaggio(icona).toImage());
}

void FinestreTest::messaggioSiAllargaColTesto()
{
    for (const std::string testo : {"Ok", "Rilevata una sospensione del gioco. Impossibile continuare."}) {
        FinestraMessaggio messaggio({testo, 64, 1000}, {0, 0, 1024, 768});
        messaggio.setAttribute(Qt::WA_DeleteOnClose, false);
        const auto* lblMess = messaggio.findChild<QLabel*>(QStringLiteral("lblMess"));
        const auto* lblClick = messaggio.findChild<QLabel*>(QStringLiteral("lblClick"));
        QCOMPARE(messaggio.width(), 2 * 64 + lblMess->width());
        QCOMPARE(lblMess->x(), FinestraMessaggio::bordo + 64);
        QCOMPARE(lblClick->geometry().right() + 1, messaggio.width() - 3);
        QCOMPARE(lblClick->text(), QStringLiteral("Un click per continuare"));
        QCOMPARE(lblClick->font().pointSizeF(), 8.25);
    }
}

void FinestreTest::unSoloMessaggioAllaVolta()
{
    Uscita uscita([] {});
    FinestreQt finestre(
        uscita, [](const QString&) {}, [] {});
    finestre.MostraMessaggio({"primo", 64, 5000}, false);
    QPointer<FinestraMessaggio> primo = finestre.messaggio();
    finestre.MostraMessaggio({"secondo", 48, 5000}, false);
    QVERIFY(primo.isNull());
    QCOMPARE(finestre.messaggio()->findChild<QLabel*>(QStringLiteral("lblMess"))->text(),
        QStringLiteral("secondo"));
}

void FinestreTest::unClickChiudeIlMessaggio()
{
    Uscita uscita([] {});
    FinestreQt finestre(
        uscita, [](const QString&) {}, [] {});
    finestre.MostraMessaggio({"Inizia a giocare Anna", 64, 60000}, false);
    QPointer<FinestraMessaggio> messaggio = finestre.messaggio();
    // A click on the text reaches the window below it.
    QTest::mouseClick(messaggio->findChild<QLabel*>(QStringLiteral("lblMess")), Qt::LeftButton);
    QTRY_VERIFY(messaggio.isNull());
}

void FinestreTest::messaggioCentratoSulTavolo()
{
    QWidget tavolo;
    tavolo.setGeometry(100, 50, 1018, 743);
    tavolo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tavolo));
    Uscita uscita([] {});
    FinestreQt finestre(
        uscita, [](const QString&) {}, [] {});
    finestre.impostaTavolo(&tavolo);
    finestre.MostraMessaggio({"La mano è terminata !", 64, 5000}, false);
    const QRect area = tavolo.frameGeometry();
    const QRect messaggio = finestre.messaggio()->frameGeometry();
    QCOMPARE(messaggio.center().x() / 2, area.center().x() / 2);
    QCOMPARE(messaggio.center().y() / 2, area.center().y() / 2);

    finestre.impostaTavolo(nullptr);
    finestre.MostraMessaggio({"Il file scelto è corrotto e non può essere aperto.", 16, 5000}, false);
    QCOMPARE(finestre.messaggio()->frameGeometry().center().x() / 2,
        FinestraMessaggio::areaTavoloPredefinita().center().x() / 2);
}

void FinestreTest::segnalazioneErrore()
{
    SegnalazioneErrori segnalazione;
    QVERIFY(!segnalazione.finestra());
    segnalazione.GestisciErrore(8, "", RuntimeError(9, "Indice non compreso nell'intervallo"));
    const QString atteso = QString::fromStdString(
        TestoSegnalazione(NomeProgramma(), {8, 9, "Indice non compreso nell'intervallo", ""}));
    QVERIFY(atteso.endsWith(QStringLiteral("Parametro: \r\n========================")));
    QCOMPARE(QGuiApplication::clipboard()->text(), atteso);

    FinestraErrore* finestra = segnalazione.finestra();
    QVERIFY(finestra->isVisible());
    QCOMPARE(finestra->windowTitle(), QStringLiteral("Si è verificato un errore"));
    QCOMPARE(finestra->size(), QSize(392, 305));
    QVERIFY(finestra->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(coloreSotto(*finestra, {2, 2}), QColor(0x600000));
    auto* txtErrore = finestra->findChild<QPlainTextEdit*>(QStringLiteral("txtErrore"));
    QCOMPARE(txtErrore->geometry(), QRect(7, 32, 377, 209));
    QCOMPARE(txtErrore->palette().color(QPalette::Base), QColor(0xFFC0C0));
    QCOMPARE(finestra->testo().split(QLatin1Char('\n')), atteso.split(QStringLiteral("\r\n")));
    QStringList etichette;
    for (const QLabel* label : finestra->findChildren<QLabel*>())
        etichette << label->text();
    QCOMPARE(etichette,
        QStringList(
            {"Invia un'email allo STAFF con i seguenti dati:", "I dati sono stati copiati negli Appunti.",
                "Li puoi incollare nella email digitando CTRL-V (Incolla)",
                "Grazie per l'aiuto, servirà a migliorare il programma."}));
}

void FinestreTest::dueErroriRiusanoLaFinestra()
{
    SegnalazioneErrori segnalazione;
    segnalazione.GestisciErrore(101, "+", RuntimeError(5, "Argomento o chiamata di routine non valida"));
    FinestraErrore* prima = segnalazione.finestra();
    segnalazione.GestisciErrore(200, "", RuntimeError(6, "Overflow"));
    QCOMPARE(segnalazione.finestra(), prima);
    QVERIFY(prima->testo().contains(QStringLiteral("Posizione: 200")));
    QVERIFY(!prima->testo().contains(QStringLiteral("Posizione: 101")));
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Descrizione: Overflow")));
}

void FinestreTest::erroreSenzaTestiTagliati()
{
    // What the user is asked to send must be read whole: every line of the
    // window as wide and tall as its text, inside the window, none over another.
    FinestraErrore finestra;
    finestra.mostra(QStringLiteral("========================"));
    QList<const QWidget*> parti {finestra.findChild<QPlainTextEdit*>(QStringLiteral("txtErrore"))};
    for (const QLabel* label : finestra.findChildren<QLabel*>()) {
        const QRect posto = label->geometry();
        const QString nome = label->text();
        QVERIFY2(posto.width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(nome));
        QVERIFY2(posto.width() >= label->sizeHint().width(), qPrintable(nome));
        QVERIFY2(posto.height() >= label->sizeHint().height(), qPrintable(nome));
        QVERIFY2(finestra.rect().contains(posto), qPrintable(nome));
        for (const QWidget* altra : parti)
            QVERIFY2(!posto.intersects(altra->geometry()), qPrintable(nome));
        parti << label;
    }
    QCOMPARE(parti.size(), 5);
}

void FinestreTest::pausaVeloceNonAttende()
{
    Uscita uscita([] {});
    AtteseQt attese(
        uscita, [] { return true; }, [] {});
    bool gestito = false;
    QTimer::singleShot(0, [&] { gestito = true; });
    attese.Pausa(600000);
    QVERIFY(!gestito);
    QTRY_VERIFY(gestito);
}

void FinestreTest::pausaZeroElaboraEventi()
{
    Uscita uscita([] {});
    int aggiornamenti = 0;
    AtteseQt attese(
        uscita, [] { return false; }, [&] { ++aggiornamenti; });
    bool gestito = false;
    QTimer::singleShot(0, [&] { gestito = true; });
    attese.Pausa(0);
    QVERIFY(gestito);
    QCOMPARE(aggiornamenti, 1);
}

void FinestreTest::pausaGestisceEventi()
{
    Uscita uscita([] {});
    AtteseQt attese(
        uscita, [] { return false; }, [] {});
    bool gestito = false;
    QTimer::singleShot(5, [&] { gestito = true; });
    attese.Pausa(100);
    QVERIFY(gestito);
    gestito = false;
    QTimer::singleShot(1, [&] { gestito = true; });
    attese.PausaPrecisa(20);
    QVERIFY(gestito);
}

void FinestreTest::uscitaDuranteLaPausa()
{
    Uscita uscita;
    AtteseQt attese(
        uscita, [] { return false; }, [] {});
    // An hour-long wait: only the exit can end it in time.
    QVERIFY(lanciaUscita(
        uscita, [&] { attese.Pausa(3600000); }, 10));
    QVERIFY(uscita.richiesta());
    // Every later wait unwinds at once too.
    QVERIFY_THROWS_EXCEPTION(UscitaRichiesta, attese.PausaPrecisa(3600000));
}

void FinestreTest::uscitaDuranteIlPunteggio()
{
    QWidget tavolo;
    tavolo.show();
    Uscita uscita;
    FinestreQt finestre(
        uscita, [](const QString&) {}, [] {});
    finestre.impostaTavolo(&tavolo);
    StatoGioco stato;
    QVERIFY(lanciaUscita(
        uscita, [&] { finestre.MostraPunteggio(stato, 2); }, 10));
}

void FinestreTest::uscitaDuranteIlMessaggioModale()
{
    Uscita uscita;
    FinestreQt finestre(
        uscita, [](const QString&) {}, [] {});
    QVERIFY(lanciaUscita(
        uscita,
        [&] {
            finestre.MostraMessaggio(
                {"Rilevata una sospensione del gioco. Impossibile continuare.", 16, 3600000}, true);
        },
        10));
}

void FinestreTest::finestreCentrateSulloSchermo()
{
    // The whole screen, not the part free of panels, and the outer frame, not the client area.
    const QPoint mezzo = QGuiApplication::primaryScreen()->geometry().center();
    FinestraErrore errore;
    StatoGioco stato;
    FinestraPunteggio punteggio(stato, 2);
    for (QWidget* finestra : {static_cast<QWidget*>(&errore), static_cast<QWidget*>(&punteggio)}) {
        finestra->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        const QPoint scarto = finestra->frameGeometry().center() - mezzo;
        QVERIFY2(scarto.manhattanLength() <= 2, qPrintable(finestra->windowTitle()));
    }
}

QTEST_MAIN(FinestreTest)
#include "FinestreTest.moc"
