/*
 * Checks a Qt table window by building the core's table model through Tavolo and constructing the
 * window over that model. Each test grabs the window to an image and counts the pixels in a
 * rectangle that pass a colour test. Tavolo::carta places a card in the model, and the window
 * reflects model changes only after aggiorna. Repaint tests read the window's disegni() counter
 * and last painted region through dopoIlDisegno. Deck tests give MazzoCarte an empty folder, so
 * plain cards are drawn; the installed-deck test is skipped when no deck is found.
 */
#include "shell/FinestraTavolo.h"

#include "engine/AmbienteSenzaFinestre.h"
#include "game/StatoGioco.h"
#include "log/Partita.h"
#include "shell/Caratteri.h"
#include "shell/GrigliaMosse.h"
#include "shell/MazzoCarte.h"
#include "view/Vista.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

using namespace zarvo;

namespace {

// A table laid out by the core exactly as the replay lays it out at load.
struct Tavolo
{
    StatoGioco stato;
    Partita partita;
    ModelloTavolo modello;
    AmbienteSenzaFinestre esterno;
    // vista is built from the four members above it, so it must stay declared after them; members
    // are constructed in declaration order.
    Vista vista {stato, partita, modello, esterno.ambiente().vista()};

    Tavolo()
    {
        // The three steps run in this order before any card is placed, so every test starts from
        // the laid-out table.
        vista.DisponiTavolo();
        vista.CalcolaMisure();
        vista.CaricaImmaginiCarte();
    }

    // Shows the card's face, or its back when faccia is false, and puts the sprite's top-left at
    // (left, top). It then makes the sprite visible and raises it, so each later call lies over
    // earlier ones. The reference lets a test move or hide the sprite afterwards.
    Sprite& carta(int codice, double left, double top, bool faccia = true)
    {
        if (faccia)
            vista.MostraFaccia(codice);
        else
            vista.MostraDorso(codice);
        Sprite& sprite = vista.sprite(codice);
        sprite.posto.left = left;
        sprite.posto.top = top;
        sprite.visibile = true;
        modello.alza(sprite);
        return sprite;
    }
};

QImage schermata(FinestraTavolo& finestra)
{
    // Converting to RGB32 gives every grab the same pixel format, so the colour tests and the
    // whole-image comparisons do not depend on the grab's format.
    return finestra.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Near-white card paper: every channel above 225, so (240, 240, 240) passes and (220, 255, 255)
// does not.
bool carta(QColor c)
{
    return c.red() > 225 && c.green() > 225 && c.blue() > 225;
}

bool panno(QColor c)
{
    // The felt: green and blue each exceed red by more than 40, so (0, 100, 100) passes.
    return c.green() > c.red() + 40 && c.blue() > c.red() + 40;
}

bool giallo(QColor c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() < 90;
}

bool nero(QColor c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

// The rectangle is first clipped to the image, so parts outside it count nothing. QRect's right
// and bottom are its last pixels, so QRect(600, 150, 71, 96) covers x 600..670 and y 150..245,
// which is 6816 pixels.
int conta(const QImage& immagine, QRect dove, bool (*prova)(QColor))
{
    int quanti = 0;
    dove = dove.intersected(immagine.rect());
    for (int y = dove.top(); y <= dove.bottom(); ++y)
        for (int x = dove.left(); x <= dove.right(); ++x)
            quanti += prova(immagine.pixelColor(x, y)) ? 1 : 0;
    return quanti;
}

// Waits until the window has painted again, and returns what it painted.
QRegion dopoIlDisegno(FinestraTavolo& finestra, int volte)
{
    // Gives up after 2000 ms and returns an empty region, so a missing repaint fails the caller's
    // comparison.
    if (!QTest::qWaitFor([&] { return finestra.disegni().volte > volte; }, 2000))
        return {};
    return finestra.disegni().ultimaRegione;
}

QString cartellaSenzaMazzo()
{
    // Created once and kept until the program ends. Every call returns the same empty folder,
    // where MazzoCarte finds no deck.
    static QTemporaryDir vuota;
    return vuota.path();
}

} // namespace

class FinestraTavoloTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SostituisciCaratteriMancanti(); }

    // First of all: the warning is given once per run.
    void withoutTheDeckWarnsOnceAndStillPaintsPlainCards()
    {
        Tavolo t;
        t.carta(1, 400, 100);
        // Built over a folder without the deck, the window shows its warning some time after
        // construction, so the test polls for the child named avvisoMazzo.
        FinestraTavolo finestra(t.modello, cartellaSenzaMazzo());
        QMessageBox* avviso = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            avviso = finestra.findChild<QMessageBox*>(QStringLiteral("avvisoMazzo"));
            return avviso != nullptr;
        }));
        QVERIFY(avviso->text().contains(QStringLiteral("kdegames-card-data-kf5")));
        QVERIFY(!avviso->isModal());

        const QImage immagine = schermata(finestra);
        // The card lies at (400, 100) and is 71 by 96, so (435, 140) falls inside it, on paper.
        QVERIFY(carta(immagine.pixelColor(435, 140)));
        QVERIFY(conta(immagine, QRect(400, 100, 71, 96), [](QColor c) {
            return c.red() > 150 && c.green() < 60 && c.blue() < 60;
        }) > 20);

        // A second window in the same run must not warn again; the 50 ms wait gives a warning time
        // to appear if one were coming.
        FinestraTavolo seconda(t.modello, cartellaSenzaMazzo());
        QTest::qWait(50);
        QVERIFY(!seconda.findChild<QMessageBox*>(QStringLiteral("avvisoMazzo")));
    }

    void plainCardsStandInForEveryFaceAndBack()
    {
        // Without a deck, every face 1..54, and also face 0, still yields an image of
        // MazzoCarte::misura. A second argument of 2 doubles the size.
        MazzoCarte mazzo(cartellaSenzaMazzo());
        QVERIFY(!mazzo.caricato());
        for (int faccia = 1; faccia <= 54; ++faccia)
            QCOMPARE(mazzo.faccia(faccia, 1).size(), MazzoCarte::misura);
        QCOMPARE(mazzo.dorso(2, 2).size(), MazzoCarte::misura * 2);
        QCOMPARE(mazzo.faccia(0, 1).size(), MazzoCarte::misura);
    }

    void facesAndBacksNameTheDeckElements_data()
    {
        QTest::addColumn<bool>("dorso");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("elemento");
        // Faces run 13 per suit: hearts 1..13, diamonds 14..26, clubs 27..39 and spades 40..52. So
        // 37 is the eleventh club (the jack), and 51 is the twelfth spade (the queen). Indices 0
        // and 55 and back 3 have no element.
        QTest::newRow("ace of hearts") << false << 1 << "1_heart";
        QTest::newRow("ten of hearts") << false << 10 << "10_heart";
        QTest::newRow("king of hearts") << false << 13 << "king_heart";
        QTest::newRow("ace of diamonds") << false << 14 << "1_diamond";
        QTest::newRow("jack of clubs") << false << 37 << "jack_club";
        QTest::newRow("queen of spades") << false << 51 << "queen_spade";
        QTest::newRow("black joker") << false << 53 << "black_jocker";
        QTest::newRow("red joker") << false << 54 << "red_jocker";
        QTest::newRow("no face 0") << false << 0 << "";
        QTest::newRow("no face 55") << false << 55 << "";
        QTest::newRow("red back") << true << 1 << "red_back";
        QTest::newRow("blue back") << true << 2 << "blue_back";
        QTest::newRow("no back 3") << true << 3 << "";
    }

    void facesAndBacksNameTheDeckElements()
    {
        QFETCH(bool, dorso);
        QFETCH(int, indice);
        QFETCH(QString, elemento);
        QCOMPARE(dorso ? MazzoCarte::elementoDorso(indice) : MazzoCarte::elementoFaccia(indice), elemento);
    }

    void theInstalledDeckHoldsEveryElement()
    {
        MazzoCarte mazzo;
        // Runs only where the deck is installed. It then opens the deck's svgz and checks both
        // backs and all 54 faces, and a missing face is reported by its number.
        if (!mazzo.caricato())
            QSKIP("the Tigullio International deck is not installed");
        QSvgRenderer svg(QDir(mazzo.cartella()).filePath(QStringLiteral("tigullio-international.svgz")));
        for (int faccia = 1; faccia <= 54; ++faccia)
            QVERIFY2(
                svg.elementExists(MazzoCarte::elementoFaccia(faccia)), qPrintable(QString::number(faccia)));
        QVERIFY(svg.elementExists(MazzoCarte::elementoDorso(1)));
        QVERIFY(svg.elementExists(MazzoCarte::elementoDorso(2)));
    }

    void paintsTheFeltAndTheFrame()
    {
        Tavolo t;
        FinestraTavolo finestra(t.modello);
        // The window has a fixed size, and each probe point checks one area: felt, the wooden
        // frame along the bottom, and the greenish panel at the lower left.
        QCOMPARE(finestra.size(), QSize(1018, 743));
        const QImage immagine = schermata(finestra);
        QVERIFY(panno(immagine.pixelColor(700, 250)));
        QVERIFY(panno(immagine.pixelColor(300, 150)));
        const QColor legno = immagine.pixelColor(500, 738);
        QVERIFY(legno.red() > legno.green() && legno.green() > legno.blue());
        const QColor pannello = immagine.pixelColor(40, 640);
        QVERIFY(pannello.green() > 200 && pannello.red() > 150 && pannello.red() < pannello.green());
    }

    void paintsCardsWhereTheirSpritesLie_data()
    {
        QTest::addColumn<int>("codice");
        QTest::addColumn<bool>("faccia");
        QTest::addColumn<bool>("blu");
        QTest::newRow("face of the first deck") << 1 << true << false;
        QTest::newRow("face of the second deck") << 60 << true << false;
        // The back's colour follows the card code: 20 gives a red back and 70 a blue one.
        QTest::newRow("red back") << 20 << false << false;
        QTest::newRow("blue back") << 70 << false << true;
    }

    void paintsCardsWhereTheirSpritesLie()
    {
        QFETCH(int, codice);
        QFETCH(bool, faccia);
        QFETCH(bool, blu);
        Tavolo t;
        t.carta(codice, 600, 150, faccia);
        FinestraTavolo finestra(t.modello);
        const QImage immagine = schermata(finestra);
        const QRect dove(600, 150, 71, 96);
        // Points just outside the 71 by 96 rectangle, two pixels before its top-left and two past
        // its bottom-right, must still be felt, so the card is neither larger nor shifted.
        QVERIFY(panno(immagine.pixelColor(598, 148)));
        QVERIFY(panno(immagine.pixelColor(673, 248)));
        if (faccia) {
            // More than half of the 6816 pixels (3408) must be paper.
            QVERIFY(conta(immagine, dove, carta) > 71 * 96 / 2);
            return;
        }
        const int blui = conta(immagine, dove, [](QColor c) { return c.blue() > c.red() + 80; });
        const int rossi = conta(immagine, dove, [](QColor c) { return c.red() > c.blue() + 80; });
        // The back must show more than 2000 pixels of its own colour and fewer than 200 of the
        // other colour.
        QVERIFY(blu ? blui > 2000 && rossi < 200 : rossi > 2000 && blui < 200);
    }

    void aHiddenSpriteIsNotPainted()
    {
        Tavolo t;
        // Hidden after being raised, the sprite leaves all 6816 pixels of its place showing felt.
        t.carta(5, 600, 150).visibile = false;
        FinestraTavolo finestra(t.modello);
        const QImage immagine = schermata(finestra);
        QCOMPARE(conta(immagine, QRect(600, 150, 71, 96), panno), 71 * 96);
    }

    void theLaterRaisedSpriteLiesOnTop()
    {
        Tavolo t;
        t.carta(1, 600, 150);
        t.carta(70, 620, 150, false);
        FinestraTavolo finestra(t.modello);
        // The face at x 600..670 and the back at x 620..690 overlap at x 620..670; this rectangle
        // lies inside both.
        const QRect sovrapposti(625, 155, 40, 80);
        auto blu = [](QColor c) { return c.blue() > c.red() + 80; };
        QVERIFY(conta(schermata(finestra), sovrapposti, blu) > 1000);
        // After imgC[1] is raised and aggiorna runs, no blue pixel is left in the overlap.
        t.modello.alza(t.modello.imgC[1]);
        finestra.aggiorna();
        QCOMPARE(conta(schermata(finestra), sovrapposti, blu), 0);
    }

    void theShadowLiesUnderItsLabel()
    {
        Tavolo t;
        // Label and shadow get the same text. At first the yellow label lies over its dark shadow;
        // once the shadow is raised over it, less than three quarters of the yellow remains.
        t.modello.lblScore.testo = t.modello.lblScoreOmbra.testo = "120 a 40";
        FinestraTavolo finestra(t.modello);
        const QRect riquadro(70, 580, 80, 30);
        const QImage sopra = schermata(finestra);
        const int gialli = conta(sopra, riquadro, giallo);
        QVERIFY(gialli > 50);
        QVERIFY(conta(sopra, riquadro, nero) > 20);

        t.modello.alza(t.modello.lblScoreOmbra);
        finestra.aggiorna();
        QVERIFY(conta(schermata(finestra), riquadro, giallo) < gialli * 3 / 4);
    }

    void aBorderedLabelPaintsItsBackgroundAndText()
    {
        Tavolo t;
        FinestraTavolo finestra(t.modello);
        const QRect azione(212, 707, 500, 18);
        // With no text the action strip has no black pixel; after aggiorna the text's black pixels
        // appear, and (700, 716) shows the label's F0F0F0 background.
        QCOMPARE(conta(schermata(finestra), azione, nero), 0);
        t.modello.lblAzione.testo = "Paolo ha scartato";
        finestra.aggiorna();
        const QImage immagine = schermata(finestra);
        QVERIFY(conta(immagine, azione, nero) > 30);
        QCOMPARE(immagine.pixelColor(700, 716), QColor(0xF0, 0xF0, 0xF0));
    }

    void aggiornaRepaintsOnlyWhatChanged()
    {
        Tavolo t;
        Sprite& sprite = t.carta(7, 600, 150);
        FinestraTavolo finestra(t.modello);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        // The short wait lets the first paints after showing settle before the counter is read.
        QTest::qWait(20);

        int volte = finestra.disegni().volte;
        sprite.posto.left = 700;
        t.modello.alza(sprite);
        finestra.aggiorna();
        // Moving a card repaints exactly the union of its old rectangle and its new one.
        QCOMPARE(dopoIlDisegno(finestra, volte), QRegion(600, 150, 71, 96) + QRect(700, 150, 71, 96));

        volte = finestra.disegni().volte;
        t.modello.lblCarte.testo = "11";
        finestra.aggiorna();
        // A changed card-count label repaints only a small area around (970, 612), under 40 by 30.
        const QRect carte = dopoIlDisegno(finestra, volte).boundingRect();
        QVERIFY(carte.contains(QPoint(970, 612)));
        QVERIFY(carte.width() < 40 && carte.height() < 30);

        volte = finestra.disegni().volte;
        // aggiorna with nothing changed must cause no repaint within 30 ms.
        finestra.aggiorna();
        QTest::qWait(30);
        QCOMPARE(finestra.disegni().volte, volte);
    }

    void aFlightFrameRepaintsOnlyAroundTheCard()
    {
        Tavolo t;
        Sprite& sprite = t.carta(9, 300, 150);
        FinestraTavolo finestra(t.modello);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));

        // The flight starts on the sprite's own place, and the sprite is hidden so that only the
        // flying card is drawn.
        finestra.InizioVolo(9, 300, 150);
        sprite.visibile = false;
        finestra.aggiorna();
        QTest::qWait(20);
        for (int passo = 1; passo <= 3; ++passo) {
            const int volte = finestra.disegni().volte;
            // Each frame moves the card 10 right and 2 down. At step 3 the repaint is the
            // rectangle at (320, 154) joined with the one at (330, 156).
            finestra.Fotogramma(300 + passo * 10, 150 + passo * 2);
            const QRegion dipinta = dopoIlDisegno(finestra, volte);
            QCOMPARE(dipinta,
                QRegion(300 + (passo - 1) * 10, 150 + (passo - 1) * 2, 71, 96)
                    + QRect(300 + passo * 10, 150 + passo * 2, 71, 96));
        }
        const QRect ultimo(330, 156, 71, 96);
        // The nine of hearts: white paper around its pips.
        const int carta9 = 2500;
        QImage immagine = schermata(finestra);
        QVERIFY(conta(immagine, ultimo, carta) > carta9);
        // (305, 152) lies inside the starting rectangle but outside the last frame's, so it shows
        // that the first place was cleared.
        QVERIFY(panno(immagine.pixelColor(305, 152)));

        // After the last frame the card is gone until its sprite shows it at the target.
        finestra.FineVolo();
        // FineVolo clears the flying card at once, and aggiorna keeps it gone because the sprite
        // is still hidden.
        QCOMPARE(conta(schermata(finestra), ultimo, carta), 0);
        finestra.aggiorna();
        QCOMPARE(conta(schermata(finestra), ultimo, carta), 0);
        sprite.posto.left = 600;
        sprite.visibile = true;
        finestra.aggiorna();
        immagine = schermata(finestra);
        QVERIFY(conta(immagine, QRect(600, 150, 71, 96), carta) > carta9);
        QCOMPARE(conta(immagine, ultimo, carta), 0);
    }

    void flightsOfNoCardAreIgnored_data()
    {
        QTest::addColumn<int>("codice");
        QTest::newRow("template") << 0;
        // Codes 0, 109 and -3 are not cards: starting, moving and ending such a flight, and a
        // frame after the end, leave the image unchanged.
        QTest::newRow("past the last card") << 109;
        QTest::newRow("negative") << -3;
    }

    void flightsOfNoCardAreIgnored()
    {
        QFETCH(int, codice);
        Tavolo t;
        FinestraTavolo finestra(t.modello);
        const QImage prima = schermata(finestra);
        finestra.InizioVolo(codice, 300, 150);
        finestra.Fotogramma(350, 150);
        finestra.FineVolo();
        finestra.Fotogramma(400, 150);
        QCOMPARE(schermata(finestra), prima);
    }

    void cleanRepaintsTheWholeWindow()
    {
        Tavolo t;
        FinestraTavolo finestra(t.modello);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QTest::qWait(20);
        const int volte = finestra.disegni().volte;
        auto* pulisci = finestra.findChild<QAbstractButton*>(QStringLiteral("cmdClean"));
        QVERIFY(pulisci);
        QCOMPARE(pulisci->toolTip(), QStringLiteral("Ridisegna il tavolo"));
        // Clicking cmdClean repaints a region whose bounds are the whole window; the top 450 rows
        // must be fully in it.
        pulisci->click();
        // All of it but the opaque controls, which paint themselves.
        const QRegion dipinta = dopoIlDisegno(finestra, volte);
        QCOMPARE(dipinta.boundingRect(), finestra.rect());
        QVERIFY(dipinta.contains(QRect(0, 0, 1018, 450)));
    }

    void sortButtonsAskForTheirSort_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("suggerimento");
        QTest::addColumn<bool>("perValore");
        QTest::newRow("by rank") << "cmdSortAK"
                                 << "Ordina le carte per Valore" << true;
        QTest::newRow("by suit") << "cmdSortCP"
                                 << "Ordina le carte per Seme" << false;
    }

    void sortButtonsAskForTheirSort()
    {
        QFETCH(QString, pulsante);
        QFETCH(QString, suggerimento);
        QFETCH(bool, perValore);
        Tavolo t;
        FinestraTavolo finestra(t.modello);
        QSignalSpy valore(&finestra, &FinestraTavolo::ordinaPerValore);
        QSignalSpy seme(&finestra, &FinestraTavolo::ordinaPerSeme);
        auto* bottone = finestra.findChild<QAbstractButton*>(pulsante);
        QVERIFY(bottone);
        // Each sort button stays hidden until the model marks it visible and aggiorna runs. Its
        // click emits only its own signal, and only once.
        QVERIFY(bottone->isHidden());
        t.modello.cmdSortAK.visibile = t.modello.cmdSortCP.visibile = true;
        finestra.aggiorna();
        QVERIFY(!bottone->isHidden());
        QCOMPARE(bottone->toolTip(), suggerimento);
        bottone->click();
        QCOMPARE(valore.count(), perValore ? 1 : 0);
        QCOMPARE(seme.count(), perValore ? 0 : 1);
    }

    void theStockBarShowsTheStockInItsColours()
    {
        Tavolo t;
        // At a value of 54 the 6 by 73 bar shows black near its top (y 460) and green near its
        // bottom (y 520).
        t.modello.pbTallone.valore = 54;
        FinestraTavolo finestra(t.modello);
        auto* barra = finestra.findChild<QWidget*>(QStringLiteral("pbTallone"));
        QVERIFY(barra);
        QCOMPARE(barra->toolTip(), QStringLiteral("Indicatore Tallone"));
        QCOMPARE(barra->geometry(), QRect(242, 454, 6, 73));
        const QImage immagine = schermata(finestra);
        QCOMPARE(immagine.pixelColor(244, 460), QColor(Qt::black));
        QCOMPARE(immagine.pixelColor(244, 520), QColor(Qt::green));
    }

    void theMoveGridShowsTheNewestRowAtTheTop()
    {
        Tavolo t;
        FinestraTavolo finestra(t.modello);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        auto* griglia = finestra.findChild<GrigliaMosse*>(QStringLiteral("MSFGLog"));
        QVERIFY(griglia);
        // The two columns, 14 and 121 wide, fill the grid's 135-pixel width.
        QCOMPARE(griglia->geometry(), QRect(8, 621, 135, 111));
        for (int riga = 1; riga <= 8; ++riga)
            t.modello.righeLog.push_back({"Mossa \xE8 " + std::to_string(riga), riga == 8 ? 0 : riga});
        finestra.aggiorna();
        QCOMPARE(griglia->numeroRighe(), 8);
        QCOMPARE(griglia->larghezzaColonna(0), 14);
        QCOMPARE(griglia->larghezzaColonna(1), 121);
        // Eight rows have indices 0..7; the first visible row is 7, which is the last one added,
        // so the newest row shows at the top.
        QCOMPARE(griglia->primaRigaVisibile(), 7);
        QCOMPARE(griglia->testo(7), QStringLiteral("Mossa \u00E8 8"));

        // The newest row has no icon: its icon cell shows the grid's colour only.
        QImage immagine = schermata(finestra);
        // Row 8 has icon 0, so its 14 by 18 icon cell must hold the grid colour in all 252 pixels.
        QCOMPARE(
            conta(immagine, QRect(8, 621, 14, 18), [](QColor c) { return c == QColor(0xC0, 0xFF, 0xC0); }),
            14 * 18);
        // A ninth row with icon 6 becomes the first visible row, index 8, and its icon draws
        // reddish pixels into the top cell.
        t.modello.righeLog.push_back({"Burraco !", 6});
        finestra.aggiorna();
        QCOMPARE(griglia->primaRigaVisibile(), 8);
        immagine = schermata(finestra);
        QVERIFY(
            conta(immagine, QRect(8, 621, 14, 18), [](QColor c) { return c.red() > c.green() + 40; }) > 20);

        t.modello.righeLog.clear();
        finestra.aggiorna();
        QCOMPARE(griglia->numeroRighe(), 0);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot; the moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(FinestraTavoloTest)
#include "FinestraTavoloTest.moc"
