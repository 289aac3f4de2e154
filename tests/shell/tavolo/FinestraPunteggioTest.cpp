/*
 * Checks the score dialog built from a game state and a match length: its fixed size, title,
 * modality and painted background, the phase line for each hand, and the text, colour, row and
 * column of every score label. It also checks that the OK button accepts and hides the dialog.
 * Each test builds a fresh dialog from the same sample state and finds labels by object name
 * through findChild. Labels that exist once per side carry the side index, 0 or 1, at the end of
 * their name.
 */
#include "shell/FinestraPunteggio.h"

#include "game/StatoGioco.h"
#include "shell/Caratteri.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace zarvo;

namespace {

// Gives both sides' score rows and the match totals distinct values, so each label can be traced
// to one field. The last entry of a row is what the hand-total labels show (840 and -20). The
// fifth and sixth entries are shown negated: 100 becomes -100 and 15 becomes -15.
StatoGioco statoDiProva()
{
    StatoGioco stato;
    stato.Punteggio[0] = {455, 200, 100, 100, 0, 15, 840};
    stato.Punteggio[1] = {120, 0, 0, 0, 100, 40, -20};
    stato.TotaleNoi = 1230;
    stato.TotaleLoro = 310;
    stato.VictoryPointNoi = 17;
    stato.VictoryPointLoro = 3;
    return stato;
}

// Searches the dialog's descendants for a QLabel with that object name and yields null when none
// matches.
QLabel* etichetta(const QDialog& finestra, const QString& nome)
{
    return finestra.findChild<QLabel*>(nome);
}

} // namespace

class FinestraPunteggioTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Called once before the first test function, so every dialog below is built after it.
    void initTestCase() { SostituisciCaratteriMancanti(); }

    void theWindowHasItsSizeTitleAndColour()
    {
        FinestraPunteggio finestra(statoDiProva(), 4);
        // The size is compared exactly, so any change to the dialog's dimensions shows up here.
        QCOMPARE(finestra.size(), QSize(580, 517));
        QCOMPARE(finestra.windowTitle(), QStringLiteral("Score"));
        QVERIFY(finestra.isModal());
        // grab renders the dialog into a pixmap, so the sampled pixel checks the colour actually
        // painted, not only the palette.
        const QImage immagine = finestra.grab().toImage();
        QCOMPARE(immagine.pixelColor(20, 480), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(
            etichetta(finestra, QStringLiteral("lblRiepilogo9"))->text(), QStringLiteral("Victory Point"));
    }

    // Each row pairs the current hand with the match length. A hand equal to the length gives the
    // final text; a hand past it, or a length of 0, gives an empty phase.
    void thePhaseTellsWhichHandEnded_data()
    {
        QTest::addColumn<int>("mano");
        QTest::addColumn<int>("durata");
        QTest::addColumn<QString>("fase");
        QTest::newRow("hand 2 of 4") << 2 << 4 << "Mano 2 di 4";
        QTest::newRow("last hand") << 4 << 4 << "Punteggio finale.";
        QTest::newRow("past the last hand") << 5 << 4 << "";
        QTest::newRow("no match length") << 1 << 0 << "";
    }

    void thePhaseTellsWhichHandEnded()
    {
        QFETCH(int, mano);
        QFETCH(int, durata);
        QFETCH(QString, fase);
        StatoGioco stato = statoDiProva();
        // Only the current hand changes between rows; the rest of the state is as statoDiProva
        // builds it.
        stato.ManoCorrente = mano;
        FinestraPunteggio finestra(stato, durata);
        QLabel* label = etichetta(finestra, QStringLiteral("lblFase"));
        QVERIFY(label);
        QCOMPARE(label->text(), fase);
        // The label stays at the same place whatever its text, the empty text included.
        QCOMPARE(label->pos(), QPoint(56, 80));
    }

    // One row per score line: the object-name stem, the expected text for each side, the text
    // colour and the label's top edge.
    void everyValueSitsInItsColumn_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("noi");
        QTest::addColumn<QString>("loro");
        QTest::addColumn<QColor>("colore");
        QTest::addColumn<int>("top");
        QTest::newRow("cards melded") << "lblCarteGiocate"
                                      << "455"
                                      << "120" << QColor(0x008000) << 137;
        QTest::newRow("clean burraco") << "lblBurrachiPuliti"
                                       << "200"
                                       << "0" << QColor(0x008000) << 160;
        QTest::newRow("dirty burraco") << "lblBurrachiSporchi"
                                       << "100"
                                       << "0" << QColor(0x008000) << 183;
        QTest::newRow("closing") << "lblChiusura"
                                 << "100"
                                 << "0" << QColor(0x008000) << 206;
        QTest::newRow("pozzetto not taken") << "lblNoPozzetto"
                                            << "0"
                                            << "-100" << QColor(0xC00000) << 252;
        QTest::newRow("cards left in hand") << "lblCarteNonGiocate"
                                            << "-15"
                                            << "-40" << QColor(0xC00000) << 275;
        QTest::newRow("hand total") << "lblTotaleMano"
                                    << "840"
                                    << "-20" << QColor(0x0000C0) << 320;
        QTest::newRow("match total") << "lblTotale"
                                     << "1230"
                                     << "310" << QColor(0xC000C0) << 366;
        QTest::newRow("victory points") << "lblVP"
                                        << "17"
                                        << "3" << QColor(0xC000C0) << 412;
    }

    void everyValueSitsInItsColumn()
    {
        QFETCH(QString, nome);
        QFETCH(QString, noi);
        QFETCH(QString, loro);
        QFETCH(QColor, colore);
        QFETCH(int, top);
        FinestraPunteggio finestra(statoDiProva(), 4);
        const QString valori[] = {noi, loro};
        // Horizontal centres of the two side columns: index 0 holds the "noi" value and index 1
        // the "loro" value.
        const int centri[] = {386, 506};
        for (int lato = 0; lato < 2; ++lato) {
            // Per-side names are the stem plus the side index, e.g. lblTotale0 and lblTotale1.
            QLabel* label = etichetta(finestra, nome + QString::number(lato));
            QVERIFY(label);
            QCOMPARE(label->text(), valori[lato]);
            QCOMPARE(label->palette().color(QPalette::WindowText), colore);
            QCOMPARE(label->y(), top);
            // The top edge is compared exactly, while the centre may be one pixel off the column
            // centre.
            QVERIFY(qAbs(label->geometry().center().x() - centri[lato]) <= 1);
            QCOMPARE(label->font().family(), QStringLiteral("Comic Sans MS"));
        }
    }

    void okClosesTheWindow()
    {
        FinestraPunteggio finestra(statoDiProva(), 4);
        // open shows the dialog window-modally and returns at once, so the test can go on to click
        // while the dialog is open.
        finestra.open();
        auto* ok = finestra.findChild<QPushButton*>(QStringLiteral("cmdChiudi"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(504, 464, 65, 41));
        ok->click();
        QVERIFY(!finestra.isVisible());
        // Clicking OK accepts the dialog, which both hides it and sets Accepted as its result.
        QCOMPARE(finestra.result(), int(QDialog::Accepted));
    }
};

// Supplies main, which creates the application object and runs every private slot in turn.
QTEST_MAIN(FinestraPunteggioTest)
#include "FinestraPunteggioTest.moc"
