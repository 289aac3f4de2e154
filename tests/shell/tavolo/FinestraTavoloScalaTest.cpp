/*
 * Tests how the table window scales. It covers the zoom steps, where the table area sits inside
 * windows of any size, and that every scene box, button and click target scales with it. It also
 * checks that pictures at other scales and the felt drawn on another thread match, and that
 * flights repaint their scaled path. Further tests cover the zoom view's sizing and saved setting,
 * the time strip's layout at each zoom, full screen, and naming and writing picture files. Most
 * tests open the sample game at move 150 through PartitaAperta, and settings are cleared first.
 */
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "shell/Caratteri.h"
#include "shell/FinestraTavolo.h"
#include "shell/FinestraTavoloScena.h"
#include "shell/GrigliaMosse.h"
#include "shell/ImmagineTavolo.h"
#include "shell/ImpostazioniZarvo.h"
#include "shell/MazzoCarte.h"
#include "shell/ScalaTavolo.h"
#include "shell/StrisciaTempo.h"
#include "shell/VistaTavolo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>

using namespace zarvo;

namespace {

// A real game in the middle of its second hand, as a jump leaves it.
struct PartitaAperta
{
    // Declared before sessione, so it is constructed first and sessione can be built from its
    // environment.
    AmbienteSenzaFinestre esterno;
    Sessione sessione {esterno.ambiente()};

    // Opens the sample game, loads it and jumps to the given move. A game that does not open stops
    // the whole run through qFatal instead of failing a single test.
    explicit PartitaAperta(int mossa)
    {
        esterno.saltaVoli();
        if (sessione.Apri(ZARVO_PARTITA_4) != EsitoApertura::Accettato)
            qFatal("the sample game does not open");
        sessione.Carica("");
        sessione.VaiAMossa(mossa);
    }
    ModelloTavolo& modello() { return sessione.modello(); }
};

// One shared move, so tests that compare two windows or two pictures see the same table.
constexpr int mossaDiProva = 150;

// Grabs only the given rectangle, in widget coordinates, and converts it so every screenshot
// compares in one format.
QImage schermata(QWidget& finestra, QRect dove)
{
    return finestra.grab(dove).toImage().convertToFormat(QImage::Format_RGB32);
}

// Sums squared differences over red, green and blue and divides by three times the pixel count to
// get the mean. It returns 10·log10(255²/mse) in decibels; identical images give mse 0 and the
// value 99 instead of infinity. An mse of 65.025 gives 10·log10(1000) = 30 dB. Image a sets the
// loop bounds, so b must be at least as large.
double psnr(const QImage& a, const QImage& b)
{
    double somma = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                somma += d * d;
        }
    const double mse = somma / (3.0 * a.width() * a.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Each 2 x 2 block of pixels averaged into one: the picture at half its size.
QImage dimezzata(const QImage& doppia)
{
    // An odd width or height drops its last column or row. Adding 2 before dividing by 4 rounds
    // the mean: channels 10, 11, 11 and 11 sum to 43, and (43 + 2) / 4 gives 11.
    QImage ridotta(doppia.width() / 2, doppia.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < ridotta.height(); ++y)
        for (int x = 0; x < ridotta.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = doppia.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            ridotta.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
        }
    return ridotta;
}

// Subtracts the area's origin from the scaled box, then compares left, top, width and height with
// the base box times the scale, within one pixel each. At scale 1.5 a base left of 100 expects 150
// ± 1.
bool vicino(const QRect& scalato, const QRect& base, double scala, QPoint origine)
{
    const auto uguale = [](int a, double b) { return std::abs(a - b) <= 1; };
    return uguale(scalato.left() - origine.x(), base.left() * scala)
        && uguale(scalato.top() - origine.y(), base.top() * scala)
        && uguale(scalato.width(), base.width() * scala) && uguale(scalato.height(), base.height() * scala);
}

} // namespace

class FinestraTavoloScalaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode makes QStandardPaths return test locations, and it is switched on before
        // ImpostazioniZarvo is cleared.
        QStandardPaths::setTestModeEnabled(true);
        ImpostazioniZarvo().clear();
        SostituisciCaratteriMancanti();
    }

    void zoomStepsGoUpAndDownAndStopAtTheEnds_data()
    {
        QTest::addColumn<int>("percento");
        QTest::addColumn<int>("sopra");
        QTest::addColumn<int>("sotto");
        // The rows imply steps of 75, 100, 125, 150, 200, 250 and 300. A value between steps goes
        // to the step above or below it, and each end returns itself.
        QTest::newRow("the smallest") << 75 << 100 << 75;
        QTest::newRow("100") << 100 << 125 << 75;
        QTest::newRow("150") << 150 << 200 << 125;
        QTest::newRow("the largest") << 300 << 300 << 250;
        QTest::newRow("between steps") << 160 << 200 << 150;
    }

    void zoomStepsGoUpAndDownAndStopAtTheEnds()
    {
        QFETCH(int, percento);
        QFETCH(int, sopra);
        QFETCH(int, sotto);
        QCOMPARE(ScalaTavolo::zoomSuccessivo(percento), sopra);
        QCOMPARE(ScalaTavolo::zoomPrecedente(percento), sotto);
    }

    void theAreaFillsTheLargestRoomCentredOnWood()
    {
        PartitaAperta partita(mossaDiProva);
        FinestraTavolo finestra(partita.modello());
        // The window has the table's exact height, so the scale stays 1 and the 1018-wide area is
        // centred: (1600 − 1018) / 2 = 291.
        finestra.resize(1600, 743);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QCOMPARE(finestra.scala(), 1.0);
        QCOMPARE(finestra.areaTavolo(), QRect(291, 0, 1018, 743));
        const QImage immagine = schermata(finestra, finestra.rect());
        const QColor margine = immagine.pixelColor(100, 300);
        // Outside the area the pixel must be a warm tone, with red above green and green above
        // blue.
        QVERIFY(margine.red() > margine.green() && margine.green() > margine.blue());
        // The same table, shifted: the picture of the area is the picture at 100 %.
        QCOMPARE(schermata(finestra, finestra.areaTavolo()), finestra.immagine(1));

        // At twice the table's size plus 200 pixels of height, the width limits the scale to 2 and
        // the spare 200 splits into 100 above and 100 below.
        finestra.resize(1018 * 2, 743 * 2 + 200);
        QCOMPARE(finestra.scala(), 2.0);
        QCOMPARE(finestra.areaTavolo(), QRect(0, 100, 2036, 1486));
    }

    void atFullSizeTheWindowIsThePicture()
    {
        PartitaAperta partita(mossaDiProva);
        FinestraTavolo finestra(partita.modello());
        // A window that is never resized takes the 1018 by 743 size of the full-size picture.
        QCOMPARE(finestra.size(), QSize(1018, 743));
        QCOMPARE(schermata(finestra, finestra.rect()), finestra.immagine(1));
    }

    // Every card and label, the buttons, the stock bar and the grid.
    void everyBoxIsTheFullSizeBoxTimesTheScale_data()
    {
        QTest::addColumn<double>("scala");
        for (const double scala : {0.75, 1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%g", scala) << scala;
    }

    void everyBoxIsTheFullSizeBoxTimesTheScale()
    {
        QFETCH(double, scala);
        PartitaAperta partita(mossaDiProva);
        // Two windows share one model: base keeps the full size and supplies the reference boxes
        // and widget geometry.
        FinestraTavolo base(partita.modello());
        FinestraTavolo finestra(partita.modello());
        // The scale check that follows requires misuraImmagine to give a size at which the window
        // lands on exactly this scale.
        finestra.resize(FinestraTavolo::misuraImmagine(scala));
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QCOMPARE(finestra.scala(), scala);
        const QPoint origine = finestra.areaTavolo().topLeft();

        const auto& elementi = base.scena().elementi();
        QCOMPARE(finestra.scena().elementi().size(), elementi.size());
        // Requiring more than 40 elements makes sure the loop checks a populated scene.
        QVERIFY(elementi.size() > 40);
        for (const ElementoScena& elemento : elementi) {
            const QRect scalato = finestra.inFinestra(elemento.posto);
            QVERIFY2(vicino(scalato, elemento.posto, scala, origine), qPrintable(elemento.testo));
        }
        // The named child widgets are looked up in both windows, and their geometry must scale the
        // same way as the scene boxes.
        const QStringList comandi {"cmdSortAK", "cmdSortCP", "cmdClean", "pbTallone", "MSFGLog"};
        for (const QString& nome : comandi) {
            const auto* uno = base.findChild<QWidget*>(nome);
            const auto* altro = finestra.findChild<QWidget*>(nome);
            QVERIFY2(vicino(altro->geometry(), uno->geometry(), scala, origine), qPrintable(nome));
        }
    }

    // The felt of a new scale comes from another thread; resizes that come
    // faster than it end with the felt of the last one.
    void aResizedWindowEndsWithTheFeltOfItsScale()
    {
        PartitaAperta partita(mossaDiProva);
        FinestraTavolo finestra(partita.modello());
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        // The last size is 1.5, and felts for earlier sizes such as 2.0 may still be in progress
        // when it arrives.
        for (const double scala : {1.1, 1.7, 2.0, 1.3, 1.5}) {
            finestra.resize(FinestraTavolo::misuraImmagine(scala));
            QTest::qWait(5);
        }
        QCOMPARE(finestra.scala(), 1.5);
        const QImage attesa = finestra.immagine(1.5);
        // Polls for up to ten seconds until the area on screen equals the picture at 1.5. A felt
        // left over from an earlier scale therefore ends in a timeout.
        QVERIFY(
            QTest::qWaitFor([&] { return schermata(finestra, finestra.areaTavolo()) == attesa; }, 10'000));
    }

    void cardsAreDrawnForTheirDeviceSize()
    {
        MazzoCarte mazzo;
        for (const double dpr : {1.0, 1.5, 2.0, 3.0}) {
            // At each device pixel ratio the pixmap is lround(71·dpr) by lround(96·dpr) pixels,
            // e.g. 107 by 144 at 1.5, while its device-independent size stays MazzoCarte::misura.
            const QPixmap faccia = mazzo.faccia(1, dpr);
            QCOMPARE(faccia.size(), QSize(std::lround(71 * dpr), std::lround(96 * dpr)));
            QCOMPARE(faccia.deviceIndependentSize().toSize(), MazzoCarte::misura);
        }
    }

    void thePictureAtTwiceScaledDownIsCloseToFullSize()
    {
        PartitaAperta partita(mossaDiProva);
        FinestraTavolo finestra(partita.modello());
        const QImage uno = finestra.immagine(1);
        const QImage due = finestra.immagine(2);
        // The picture at scale 2 is exactly twice 1018 by 743.
        QCOMPARE(due.size(), QSize(2036, 1486));
        const double rapporto = psnr(uno, dimezzata(due));
        QVERIFY2(rapporto >= 30, qPrintable(QStringLiteral("PSNR %1 dB").arg(rapporto)));
        // Not a picture of something else: a table far from this one is far from it.
        PartitaAperta inizio(1);
        // The same measure against the table at move 1, drawn through immagineDi with no state,
        // must stay under 25 dB. This shows the measure tells a different table apart from this
        // one.
        QVERIFY(
            psnr(FinestraTavolo::immagineDi(inizio.modello(), nullptr, 1, MazzoCarte::cartellaPredefinita()),
                uno)
            < 25);
    }

    // Reuses the scale rows of the box test.
    void clicksAtAScaleLandOnTheSameTargets_data() { everyBoxIsTheFullSizeBoxTimesTheScale_data(); }

    void clicksAtAScaleLandOnTheSameTargets()
    {
        QFETCH(double, scala);
        PartitaAperta partita(mossaDiProva);
        FinestraTavolo finestra(partita.modello());
        // Forty extra pixels of width keep the scale, which the height sets, and move the area off
        // x = 0, so clicks must go through the area's offset.
        finestra.resize(FinestraTavolo::misuraImmagine(scala) + QSize(40, 0));
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        const ModelloTavolo& modello = partita.modello();
        QVERIFY(modello.cmdSortAK.visibile);

        // The middle of each target, in table units, taken to the window.
        const auto centro
            = [&](const Rettangolo& posto) { return finestra.inFinestra(rettangoloDi(posto)).center(); };
        // Counts ordinaPerValore emissions. Clicking the child found at the sort button's centre
        // must emit it exactly once.
        QSignalSpy valore(&finestra, &FinestraTavolo::ordinaPerValore);
        QTest::mouseClick(finestra.childAt(centro(modello.cmdSortAK.posto)), Qt::LeftButton);
        QCOMPARE(valore.count(), 1);
        QCOMPARE(
            finestra.childAt(centro(modello.cmdSortCP.posto))->objectName(), QStringLiteral("cmdSortCP"));
        QCOMPARE(finestra.childAt(centro(modello.MSFGLog))->objectName(), QStringLiteral("MSFGLog"));
        // Just outside a button, at the scale, is no longer the button.
        const QRect bottone = finestra.inFinestra(rettangoloDi(modello.cmdSortAK.posto));
        // Two pixels up and left of the scaled button's corner must hit a different child, or none
        // at all.
        QVERIFY(finestra.childAt(bottone.topLeft() - QPoint(2, 2)) != finestra.childAt(bottone.center()));
    }

    void aFlightRepaintsItsScaledPath()
    {
        PartitaAperta partita(mossaDiProva);
        FinestraTavolo finestra(partita.modello());
        finestra.resize(FinestraTavolo::misuraImmagine(2));
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        // Processes events for 20 ms before the flight starts.
        QTest::qWait(20);
        int carta = 1;
        // Scans imgC from index 1 for the first visible card.
        while (!partita.modello().imgC[static_cast<std::size_t>(carta)].visibile)
            ++carta;
        finestra.InizioVolo(carta, 300, 200);
        // The paint count before the frame, so the wait below can see that a new paint happened.
        const int prima = finestra.disegni().volte;
        finestra.Fotogramma(400, 250);
        QVERIFY(QTest::qWaitFor([&] { return finestra.disegni().volte > prima; }, 2000));
        const QRegion disegnata = finestra.disegni().ultimaRegione;
        // The last repainted region must hold the card's 71 by 96 box both at the new point and at
        // the flight's start, each mapped through the scale.
        QVERIFY(disegnata.contains(finestra.inFinestra(QRect(400, 250, 71, 96))));
        QVERIFY(disegnata.contains(finestra.inFinestra(QRect(300, 200, 71, 96))));
        finestra.FineVolo();
    }

    void zoomSizesTheWindowWithinTheScreenAndIsKept()
    {
        PartitaAperta partita(mossaDiProva);
        FinestraTavolo finestra(partita.modello());
        QWidget striscia;
        striscia.setFixedHeight(34);
        // The strip's 34 pixels go below the table, so at 125 % the height is 743 × 1.25 = 928.75,
        // shown as 929, plus 34, and the width 1018 × 1.25 = 1272.5 becomes 1273.
        finestra.aggiungiStriscia(&striscia);
        auto* vista = new VistaTavolo(finestra);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        vista->impostaZoom(125);
        QCOMPARE(finestra.size(), QSize(1273, 929 + 34));
        QCOMPARE(finestra.scala(), 1.25);
        QCOMPARE(striscia.geometry(), QRect(0, 929, 1273, 34));
        QCOMPARE(ZoomSalvato(), 125);

        QSignalSpy mostrato(vista, &VistaTavolo::zoomMostrato);
        // At 300 % the window is kept within the screen's available geometry, and the scale falls
        // below 3.
        vista->impostaZoom(300);
        const QSize schermo = finestra.screen()->availableGeometry().size();
        QVERIFY(finestra.width() <= schermo.width() && finestra.height() <= schermo.height());
        QVERIFY(finestra.scala() < 3);
        // The zoom kept is the one shown, and it is told as stopped by the screen.
        QTRY_COMPARE(vista->zoom(), static_cast<int>(std::floor(finestra.scala() * 100 + 1e-6)));
        QCOMPARE(ZoomSalvato(), vista->zoom());
        QCOMPARE(mostrato.size(), 1);
        QCOMPARE(mostrato.at(0).at(0).toInt(), vista->zoom());
        // The signal's second argument must be true here, marking the zoom as stopped by the
        // screen.
        QVERIFY(mostrato.at(0).at(1).toBool());

        FinestraTavolo seconda(partita.modello());
        seconda.aggiungiStriscia(new QWidget);
        (new VistaTavolo(seconda))->ripristina();
        QCOMPARE(seconda.size(), finestra.size());
        // Clearing again leaves no saved zoom behind for later tests.
        ImpostazioniZarvo().clear();
    }

    void aWindowOfAnotherShapeShowsTheTableAndPlainWood_data()
    {
        QTest::addColumn<QSize>("misura");
        QTest::newRow("wide") << QSize(1400, 700);
        QTest::newRow("tall") << QSize(700, 1000);
        QTest::newRow("wide at twice") << QSize(3000, 1486);
    }

    void aWindowOfAnotherShapeShowsTheTableAndPlainWood()
    {
        QFETCH(QSize, misura);
        PartitaAperta partita(mossaDiProva);
        FinestraTavolo finestra(partita.modello());
        finestra.resize(misura);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        const QImage immagine = schermata(finestra, finestra.rect());
        const QRect area = finestra.areaTavolo();
        const QColor legno(0x74, 0x44, 0x1C);
        // Every card inside the table's frame: all around it the wood alone.
        int fuori = 0;
        // Every pixel outside the area must equal the wood colour exactly.
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                if (!area.contains(x, y) && immagine.pixelColor(x, y) != legno)
                    ++fuori;
        QCOMPARE(fuori, 0);
        // The table itself is the picture at its scale.
        if (finestra.scala() == 1.0)
            QCOMPARE(schermata(finestra, area), finestra.immagine(1));
    }

    void theStripsTimelineHasARowOfItsOwnAtEveryZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("75 %") << 75;
        QTest::newRow("100 %") << 100;
        QTest::newRow("300 %") << 300;
    }

    void theStripsTimelineHasARowOfItsOwnAtEveryZoom()
    {
        QFETCH(int, zoom);
        PartitaAperta partita(mossaDiProva);
        FinestraTavolo finestra(partita.modello());
        auto* striscia = new StrisciaTempo;
        striscia->impostaPartita(642, 4, {0, 150, 300, 450});
        striscia->mostra(642, 4);
        finestra.aggiungiStriscia(striscia);
        auto* vista = new VistaTavolo(finestra);
        striscia->aggiungiMenuVista(vista->menu(striscia));
        // Marks of every kind at one move, and a mark of each kind alone.
        std::vector<StrisciaTempo::Tacca> tacche;
        // Each lane gets a colour 90 degrees of hue apart. Every lane has one mark at the shared
        // move 321 and one alone: 50 and 150 for lanes 0 and 1, then 450 + 100 × lane, e.g. 650
        // for lane 2.
        for (int corsia = 0; corsia < StrisciaTempo::corsie; ++corsia) {
            const QColor colore = QColor::fromHsv(90 * corsia, 255, 255);
            tacche.push_back({321, colore, QStringLiteral("insieme"), corsia});
            tacche.push_back({corsia < 2 ? 50 + 100 * corsia : 450 + 100 * corsia, colore,
                QStringLiteral("solo"), corsia});
        }
        striscia->mostraRilievi(tacche);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        vista->impostaZoom(zoom);
        // QTRY_COMPARE waits for the strip to follow the window's new width after the zoom.
        QTRY_COMPARE(striscia->width(), finestra.width());

        // The slider: the whole width, alone in its row.
        auto* cursore = striscia->findChild<QSlider*>(QStringLiteral("sldMosse"));
        QVERIFY(cursore->isVisible());
        // The slider must start within 8 pixels of the strip's left edge and end within 9 of its
        // right edge.
        QVERIFY(cursore->x() <= 8 && cursore->geometry().right() >= striscia->width() - 9);
        QList<QWidget*> comandi;
        for (QWidget* figlio : striscia->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (figlio != cursore && figlio->isVisible())
                comandi << figlio;
        // Needs at least ten other visible direct children, none of them overlapping the slider or
        // each other, and all inside the strip.
        QVERIFY(comandi.size() >= 10);
        for (QWidget* comando : comandi) {
            QVERIFY2(!comando->geometry().intersects(cursore->geometry()), qPrintable(comando->objectName()));
            QVERIFY2(striscia->rect().contains(comando->geometry()), qPrintable(comando->objectName()));
            for (QWidget* altro : comandi)
                QVERIFY2(altro == comando || !altro->geometry().intersects(comando->geometry()),
                    qPrintable(comando->objectName() + QStringLiteral(" / ") + altro->objectName()));
        }
        // Where the replay stands, whole.
        const auto* testo = striscia->findChild<QLabel*>(QStringLiteral("lblPosizioneMossa"));
        QVERIFY(testo->fontMetrics().horizontalAdvance(testo->text()) <= testo->contentsRect().width());
        // Each kind's tick shows, the ones at one move as much as the ones alone.
        const QImage immagine = cursore->grab().toImage();
        for (const StrisciaTempo::Tacca& tacca : tacche) {
            // Maps the mark's move onto the slider's width over the range 0 to 642. The tick is
            // then searched for up to 30 pixels either side of that point.
            const int x = cursore->style()->sliderPositionFromValue(0, 642, tacca.mossa, cursore->width());
            bool trovata = false;
            // Near where the move lies along the groove, in its own lane above it.
            for (int dx = -30; dx <= 30 && !trovata; ++dx)
                for (int y = 3 * tacca.corsia; y < 3 * tacca.corsia + 3 && !trovata; ++y)
                    trovata = x + dx >= 0 && x + dx < immagine.width()
                        && immagine.pixel(x + dx, y) == tacca.colore.rgb();
            QVERIFY2(trovata, qPrintable(QStringLiteral("%1 at %2").arg(tacca.testo).arg(tacca.mossa)));
        }
    }

    void f11GoesFullScreenAndEscapeLeavesIt()
    {
        PartitaAperta partita(mossaDiProva);
        FinestraTavolo finestra(partita.modello());
        new VistaTavolo(finestra);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        // Escape while not in full screen must leave the window as it is.
        QTest::keyClick(&finestra, Qt::Key_Escape);
        QVERIFY(!finestra.isFullScreen());
        QTest::keyClick(&finestra, Qt::Key_F11);
        QVERIFY(QTest::qWaitFor([&] { return finestra.isFullScreen(); }));
        QVERIFY(SchermoInteroSalvato());
        QTest::keyClick(&finestra, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !finestra.isFullScreen(); }));
        QVERIFY(!SchermoInteroSalvato());
    }

    void aPictureIsNamedAfterTheGameAndMove()
    {
        // The name keeps the folder, drops the .zrv suffix, and adds "-mossa-", the move and
        // ".png". A bare file name gets "./" in front, and gara.del.1.zrv loses only its last
        // suffix.
        QCOMPARE(NomeImmagine(QStringLiteral("/home/anna/Partite/sera.zrv"), 212),
            QStringLiteral("/home/anna/Partite/sera-mossa-212.png"));
        QCOMPARE(
            NomeImmagine(QStringLiteral("gara.del.1.zrv"), 0), QStringLiteral("./gara.del.1-mossa-0.png"));
    }

    void aPictureThatCannotBeWrittenLeavesTheOldFile()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("p.png"));
        QImage immagine(20, 20, QImage::Format_RGB32);
        immagine.fill(Qt::red);
        // An empty returned string means the file was written; a non-empty one carries the reason
        // it was not.
        QVERIFY(ScriviImmagine(immagine, percorso).isEmpty());
        QCOMPARE(QImage(percorso).pixelColor(5, 5), QColor(Qt::red));
        // A folder where the file should be: nothing is written, the reason is told.
        QVERIFY(!ScriviImmagine(immagine, cartella.path()).isEmpty());
        // A missing subfolder is not created, so writing into it does not succeed either.
        QVERIFY(!ScriviImmagine(immagine, cartella.filePath(QStringLiteral("no/p.png"))).isEmpty());
        // Afterwards the folder still holds only p.png, so neither refused call left a file
        // behind.
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList {QStringLiteral("p.png")});
    }
};

QTEST_MAIN(FinestraTavoloScalaTest)
#include "FinestraTavoloScalaTest.moc"
