/*
 * Checks where the ink of the table window's labels lands. It scans screenshots for pixels of one
 * colour inside a band and measures the box they fill at its left edge, middle or right edge.
 * Partita4 builds a four-player game whose window is shown and painted before the table is loaded
 * and updated, so labels are checked after an earlier paint. The tests compare positions with
 * fixed values, check that a new text keeps a label's anchor, and check that the turn label is
 * centred. Every measurement allows two pixels of slack.
 */
#include "shell/Caratteri.h"
#include "shell/FinestraTavolo.h"
#include "support/SessioneDiProva.h"

#include <QtTest>
#include <functional>

using namespace zarvo;

namespace {

using Prova = std::function<bool(QColor)>;

// Each predicate accepts a range of channel values rather than one colour. For example bianco
// needs all three channels above 225, so (230, 240, 250) passes and (230, 240, 200) does not.
bool nero(QColor c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

bool giallo(QColor c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() < 90;
}

bool bianco(QColor c)
{
    return c.red() > 225 && c.green() > 225 && c.blue() > 225;
}

bool rosso(QColor c)
{
    return c.red() > 150 && c.green() < 60 && c.blue() < 60;
}

// The pixels of one colour inside a band of the window: the ink of a label's text.
QRect inchiostro(const QImage& immagine, QRect banda, const Prova& prova)
{
    // Starts from an empty rectangle and unites each matching pixel into it. The result is the
    // bounding box of all matches, or empty when no pixel matches.
    QRect trovato;
    // Clipping the band to the image keeps pixelColor from being asked for points outside it.
    banda = banda.intersected(immagine.rect());
    for (int y = banda.top(); y <= banda.bottom(); ++y)
        for (int x = banda.left(); x <= banda.right(); ++x)
            if (prova(immagine.pixelColor(x, y)))
                trovato |= QRect(x, y, 1, 1);
    return trovato;
}

// Left plus half the width, kept as a double: left 10 and width 5 give 12.5, where QRect::center
// would give an integer.
double mezzo(const QRect& r)
{
    return r.left() + r.width() / 2.0;
}

// Four players seen from seat 1, built as the panel builds them: the window
// first, painted while every label is still empty, and the table loaded after.
struct Partita4 : test::SessioneDiProva<>
{
    FinestraTavolo finestra {modello};

    // Names seats 1 to 4 and sets four players and a Durata of 2, all before the window is shown.
    Partita4()
    {
        const char* nomi[] = {"Anna", "Bruno", "Carla", "Dario"};
        for (int seat = 1; seat <= 4; ++seat)
            partita.NomiGiocatori(seat) = nomi[seat - 1];
        partita.NumGiocatori = 4;
        partita.Durata = 2;
    }

    // The order matters: show and wait, grab once while the labels are empty, then load the table
    // and update. Labels must therefore reach their places after a paint has already happened.
    void carica()
    {
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        finestra.grab();
        tavolo.Carica("");
        finestra.aggiorna();
    }

    // Converted to RGB32 so every screenshot is read in the same pixel format.
    QImage schermata() { return finestra.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

enum class Bordo
{
    Sinistro,
    Mezzo,
    Destro,
};

// The right edge is measured as right() + 1, the first column past the ink, because QRect::right
// is the last column inside. Left 10 and width 5 give right() 14 and a measure of 15.
double misura(const QRect& r, Bordo bordo)
{
    switch (bordo) {
    case Bordo::Sinistro:
        return r.left();
    case Bordo::Mezzo:
        return mezzo(r);
    case Bordo::Destro:
        break;
    }
    return r.right() + 1;
}

// Any name other than the two checked returns lblPosizioneR.
Etichetta& etichettaDi(ModelloTavolo& modello, const QString& nome)
{
    if (nome == QLatin1String("lblScore"))
        return modello.lblScore;
    if (nome == QLatin1String("lblPosL"))
        return modello.lblPosL;
    return modello.lblPosizioneR;
}

} // namespace

Q_DECLARE_METATYPE(Prova)
Q_DECLARE_METATYPE(Bordo)

class FinestraTavoloEtichetteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SostituisciCaratteriMancanti(); }

    // Where the ink of each label lands once the table is loaded; the seat
    // letters are centred in their 15-pixel boxes, the names on their anchors.
    void labelsLandOnTheirPlacesWhateverWasPaintedBefore_data()
    {
        QTest::addColumn<QRect>("banda");
        QTest::addColumn<Prova>("prova");
        QTest::addColumn<Bordo>("bordo");
        QTest::addColumn<double>("atteso");
        QTest::newRow("Mano") << QRect(28, 447, 49, 20) << Prova(nero) << Bordo::Sinistro << 35.0;
        QTest::newRow("Turno di:") << QRect(28, 470, 120, 18) << Prova(nero) << Bordo::Sinistro << 36.0;
        QTest::newRow("Punti:") << QRect(28, 565, 120, 19) << Prova(nero) << Bordo::Sinistro << 67.0;
        QTest::newRow("score") << QRect(28, 585, 120, 25) << Prova(giallo) << Bordo::Sinistro << 86.0;
        QTest::newRow("left letter") << QRect(0, 560, 27, 50) << Prova(bianco) << Bordo::Mezzo << 13.0;
        // An expected value ending in .5 comes from mezzo on an odd width, e.g. left 975 and width
        // 11 give 980.5.
        QTest::newRow("top letter") << QRect(950, 0, 40, 27) << Prova(bianco) << Bordo::Mezzo << 980.5;
        QTest::newRow("right letter") << QRect(992, 560, 26, 50) << Prova(bianco) << Bordo::Mezzo << 1005.0;
        QTest::newRow("right name") << QRect(860, 694, 105, 16) << Prova(rosso) << Bordo::Destro << 948.0;
    }

    void labelsLandOnTheirPlacesWhateverWasPaintedBefore()
    {
        QFETCH(QRect, banda);
        QFETCH(Prova, prova);
        QFETCH(Bordo, bordo);
        QFETCH(double, atteso);
        Partita4 p;
        p.carica();
        const QRect testo = inchiostro(p.schermata(), banda, prova);
        // An empty box means no pixel of that colour was found in the band, so there is nothing to
        // measure.
        QVERIFY(!testo.isEmpty());
        const double trovato = misura(testo, bordo);
        QVERIFY2(std::abs(trovato - atteso) <= 2,
            qPrintable(QStringLiteral("at %1, expected %2").arg(trovato).arg(atteso)));
    }

    void aLaterTextKeepsTheLabelsAnchor_data()
    {
        QTest::addColumn<QString>("etichetta");
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QRect>("banda");
        QTest::addColumn<Prova>("prova");
        QTest::addColumn<Bordo>("bordo");
        QTest::newRow("centred score") << "lblScore" << QByteArray("1250 a 840") << QRect(28, 585, 120, 25)
                                       << Prova(giallo) << Bordo::Mezzo;
        QTest::newRow("centred letter")
            << "lblPosL" << QByteArray("N") << QRect(0, 560, 27, 50) << Prova(bianco) << Bordo::Mezzo;
        QTest::newRow("right-aligned name") << "lblPosizioneR" << QByteArray("Massimiliano")
                                            << QRect(800, 694, 165, 16) << Prova(rosso) << Bordo::Destro;
    }

    void aLaterTextKeepsTheLabelsAnchor()
    {
        QFETCH(QString, etichetta);
        QFETCH(QByteArray, testo);
        QFETCH(QRect, banda);
        QFETCH(Prova, prova);
        QFETCH(Bordo, bordo);
        Partita4 p;
        p.carica();
        // The left name shares the right name's row.
        p.modello.lblPosizioneL.visibile = false;
        p.finestra.aggiorna();
        const QRect prima = inchiostro(p.schermata(), banda, prova);

        // Only the chosen label's text changes in each row. lblScoreOmbra always takes lblScore's
        // current text, so the two stay equal.
        etichettaDi(p.modello, etichetta).testo = testo.toStdString();
        p.modello.lblScoreOmbra.testo = p.modello.lblScore.testo;
        p.finestra.aggiorna();
        const QRect dopo = inchiostro(p.schermata(), banda, prova);

        QVERIFY(!prima.isEmpty() && !dopo.isEmpty());
        // Compares the chosen edge before and after the change. The text may grow or shrink, as
        // long as its anchor moves by two pixels at most.
        QVERIFY2(std::abs(misura(dopo, bordo) - misura(prima, bordo)) <= 2,
            qPrintable(QStringLiteral("from %1 to %2").arg(misura(prima, bordo)).arg(misura(dopo, bordo))));
    }

    // The player in turn, whose label starts empty: centred on its own left coordinate.
    void theTurnLabelIsCentredOnItsPlace()
    {
        Partita4 p;
        p.carica();
        p.modello.lblTurno.testo = "Carla";
        p.finestra.aggiorna();
        const QRect testo = inchiostro(p.schermata(), QRect(28, 490, 120, 24), rosso);
        QVERIFY(!testo.isEmpty());
        // The check is on the middle of the red ink, so a name of any length centred on the same
        // point passes.
        QVERIFY2(std::abs(mezzo(testo) - 87) <= 2, qPrintable(QString::number(mezzo(testo))));
    }
};

QTEST_MAIN(FinestraTavoloEtichetteTest)
#include "FinestraTavoloEtichetteTest.moc"
