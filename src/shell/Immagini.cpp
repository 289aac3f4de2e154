/*
 * Draws the table's extra pictures with QPainter in logical coordinates and returns them as
 * pixmaps: the side indicators, the turn marker, the king markers, the pointing hands, the
 * move-log icons and the button faces. Each public function names a picture and passes a painting
 * function to disegnata. disegnata sizes a transparent pixmap for the device pixel ratio, paints
 * it once and keeps it in QPixmapCache under a key made of the name and the ratio. Derived
 * pictures, such as the grey and half-grey kings and the turned and mirrored hands, start from a
 * cached picture and are cached under keys of their own. The heart and spade are built in a unit
 * square and mapped into any box by nelRiquadro.
 */
#include "Immagini.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace zarvo::immagini {

namespace {

const QColor pelle(0xF2, 0xC2, 0x9B);
const QColor contornoPelle(0xA8, 0x6E, 0x48);
const QColor manica(0x33, 0x55, 0xAA);

using Pennello = std::function<void(QPainter&)>;

// Allocates misura times dpr device pixels and sets the ratio, so painters work in logical units:
// 16 x 16 at dpr 2 gives a 32 x 32 pixel buffer that is painted as 16 x 16. The transparent fill
// keeps unpainted corners see-through.
QPixmap nuova(QSize misura, qreal dpr)
{
    QPixmap figura(misura * dpr);
    figura.setDevicePixelRatio(dpr);
    figura.fill(Qt::transparent);
    return figura;
}

// Draws a picture once per ratio; later calls get the kept copy.
QPixmap disegnata(const QString& nome, QSize misura, qreal dpr, const Pennello& pennello)
{
    // The ratio is part of the key, so the same picture at 1 and at 2 makes two entries.
    // QPixmapCache may drop entries when it is full, and the next call then simply paints the
    // picture again.
    const QString chiave = QStringLiteral("zarvo-%1@%2").arg(nome).arg(dpr);
    QPixmap figura;
    if (QPixmapCache::find(chiave, &figura))
        return figura;
    figura = nuova(misura, dpr);
    {
        // The painter lives in its own block so that it ends, and the drawing is complete, before
        // the pixmap is cached and returned.
        QPainter p(&figura);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        pennello(p);
    }
    QPixmapCache::insert(chiave, figura);
    return figura;
}

QPixmap inGrigio(const QPixmap& colori)
{
    // ARGB32 gives one QRgb per pixel in each scan line, which the loop below rewrites in place.
    QImage immagine = colori.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < immagine.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(immagine.scanLine(y));
        for (int x = 0; x < immagine.width(); ++x) {
            const int grigio = qGray(riga[x]);
            // Only the colour channels become the qGray value; alpha is kept, so transparent parts
            // stay transparent.
            riga[x] = qRgba(grigio, grigio, grigio, qAlpha(riga[x]));
        }
    }
    QPixmap risultato = QPixmap::fromImage(immagine);
    // The grey copy keeps the source's ratio so that it is drawn at the same logical size.
    risultato.setDevicePixelRatio(colori.devicePixelRatio());
    return risultato;
}

QFont carattereTesto(int pixel, bool grassetto = true)
{
    QFont carattere(QStringLiteral("Arial"));
    // A pixel size rather than a point size keeps the text fitting the fixed logical boxes
    // whatever the screen's DPI.
    carattere.setPixelSize(pixel);
    carattere.setBold(grassetto);
    return carattere;
}

// A heart in the unit square, point down.
QPainterPath cuore()
{
    // y grows downward, so the point at y 0.95 is at the bottom and the two lobes meet at (0.5,
    // 0.3).
    QPainterPath path;
    path.moveTo(0.5, 0.95);
    path.cubicTo(0.1, 0.65, -0.05, 0.35, 0.2, 0.15);
    path.cubicTo(0.35, 0.03, 0.5, 0.15, 0.5, 0.3);
    path.cubicTo(0.5, 0.15, 0.65, 0.03, 0.8, 0.15);
    path.cubicTo(1.05, 0.35, 0.9, 0.65, 0.5, 0.95);
    path.closeSubpath();
    return path;
}

// A spade in the unit square: a heart upside down on a stem.
QPainterPath picche()
{
    // Together these steps map y to 0.8 - 0.8 y. The heart's point at y 0.95 goes to 0.04 at the
    // top, and the top of its lobes near y 0.03 goes to about 0.78, which leaves room for the stem
    // below.
    QTransform capovolto;
    capovolto.translate(0, 0.8);
    capovolto.scale(1, -0.8);
    QPainterPath path = capovolto.map(cuore());
    QPainterPath gambo;
    gambo.moveTo(0.5, 0.55);
    gambo.lineTo(0.68, 1.0);
    gambo.lineTo(0.32, 1.0);
    gambo.closeSubpath();
    // Uniting the two makes one outline of heart and stem, filled as a single shape.
    return path.united(gambo);
}

QPainterPath nelRiquadro(const QPainterPath& unitario, const QRectF& riquadro)
{
    // Translating before scaling maps a unit point (x, y) to (left + x width, top + y height). In
    // QRectF(14, 1.5, 12, 12), the heart's point (0.5, 0.95) lands at (20, 12.9).
    QTransform t;
    t.translate(riquadro.left(), riquadro.top());
    t.scale(riquadro.width(), riquadro.height());
    return t.map(unitario);
}

// The king card of the burraco markers, drawn in a 16 x 16 box.
void re(QPainter& p)
{
    // A red-edged white card, then a gold crown in the top half and a "K" below it.
    p.setPen(QPen(QColor(0xB0, 0, 0), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
    QPainterPath corona;
    corona.moveTo(4.5, 7);
    corona.lineTo(4.5, 2.5);
    corona.lineTo(6.3, 4.5);
    corona.lineTo(8, 2);
    corona.lineTo(9.7, 4.5);
    corona.lineTo(11.5, 2.5);
    corona.lineTo(11.5, 7);
    corona.closeSubpath();
    p.setPen(QPen(QColor(0x9A, 0x6A, 0x00), 0.6));
    p.setBrush(QColor(0xF5, 0xC2, 0x1B));
    p.drawPath(corona);
    p.setPen(QColor(0xC0, 0, 0));
    p.setFont(carattereTesto(8));
    p.drawText(QRectF(2.5, 7, 11, 8.5), Qt::AlignCenter, QStringLiteral("K"));
}

QPixmap reColorato(qreal dpr)
{
    // The grey and half-grey kings start from this one, which is cached under "re" of its own.
    return disegnata(QStringLiteral("re"), {16, 16}, dpr, re);
}

// Half in colour, half in grey: a burraco that is neither clean nor dirty.
QPixmap reMezzo(qreal dpr)
{
    const QString chiave = QStringLiteral("zarvo-remezzo@%1").arg(dpr);
    QPixmap figura;
    if (QPixmapCache::find(chiave, &figura))
        return figura;
    // The copy comes from the colour king's cache entry; its right half is then painted over.
    figura = reColorato(dpr);
    {
        QPainter p(&figura);
        const QPixmap grigio = inGrigio(figura);
        // Source mode replaces the destination pixels, alpha included, instead of blending the
        // grey over the colour.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // The target rectangle is in logical units and the source in the grey pixmap's device
        // pixels, hence 8 * dpr. At dpr 2, grey columns 16 to 32 fill the logical right half from
        // 8 to 16.
        p.drawPixmap(QRectF(8, 0, 8, 16), grigio, QRectF(8 * dpr, 0, 8 * dpr, 16 * dpr));
    }
    QPixmapCache::insert(chiave, figura);
    return figura;
}

QPixmap reGrigio(qreal dpr)
{
    const QString chiave = QStringLiteral("zarvo-regrigio@%1").arg(dpr);
    QPixmap figura;
    if (QPixmapCache::find(chiave, &figura))
        return figura;
    // The grey king is built from the colour one and kept under its own key, so it is converted
    // once per ratio.
    figura = inGrigio(reColorato(dpr));
    QPixmapCache::insert(chiave, figura);
    return figura;
}

// A hand reaching in from the right, its index finger pointing left, in 135 x 82.
void manoCheIndica(QPainter& p)
{
    // Later shapes cover earlier ones: the sleeve and cuff first, then the curled fingers, the
    // palm, the thumb and the index finger.
    p.setPen(QPen(manica.darker(150), 1.5));
    p.setBrush(manica);
    p.drawRect(QRectF(104, 20, 32, 44));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.5));
    p.drawRoundedRect(QRectF(96, 17, 11, 50), 3, 3);

    p.setPen(QPen(contornoPelle, 1.5));
    p.setBrush(pelle);
    // The curled fingers under the palm, then the palm, the thumb and the index on top.
    for (int dito = 0; dito < 3; ++dito)
        p.drawRoundedRect(QRectF(50 + dito * 2, 38 + dito * 9, 30, 11), 5.5, 5.5);
    p.drawRoundedRect(QRectF(62, 22, 38, 44), 12, 12);
    // save/restore keep the thumb's rotation from reaching the index finger drawn next.
    p.save();
    p.translate(66, 24);
    p.rotate(-18);
    p.drawRoundedRect(QRectF(-22, -7, 34, 12), 6, 6);
    p.restore();
    // The extended index finger reaches left to x 8; a light patch near its tip and a short line
    // at x 40 are drawn on top of it.
    p.drawRoundedRect(QRectF(8, 26, 66, 14), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFA, 0xDE, 0xC8));
    p.drawRoundedRect(QRectF(10, 28.5, 8, 6), 3, 3);
    p.setPen(QPen(contornoPelle, 1));
    p.drawLine(QPointF(40, 30), QPointF(40, 36));
}

QPixmap manoDaDestra(qreal dpr)
{
    return disegnata(QStringLiteral("manodestra"), {135, 82}, dpr, manoCheIndica);
}

QPixmap trasformata(const QString& nome, const QPixmap& origine, const QTransform& t)
{
    // The key holds only the given name and the source's ratio, so each different transform needs
    // a name of its own.
    const QString chiave = QStringLiteral("zarvo-%1@%2").arg(nome).arg(origine.devicePixelRatio());
    QPixmap figura;
    if (QPixmapCache::find(chiave, &figura))
        return figura;
    // Smooth transformation filters the turned or mirrored pixels. The ratio is set again so that
    // the result draws at the source's logical scale; for example, the 135 x 82 hand turned by 90
    // degrees draws as 82 x 135.
    figura = origine.transformed(t, Qt::SmoothTransformation);
    figura.setDevicePixelRatio(origine.devicePixelRatio());
    QPixmapCache::insert(chiave, figura);
    return figura;
}

void triangolo(QPainter& p)
{
    const QPolygonF punte {{8, 2}, {14.5, 14}, {1.5, 14}};
    p.setPen(QPen(QColor(0xB0, 0x70, 0x00), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xDD, 0x20));
    p.drawPolygon(punte);
}

void pedina(QPainter& p, QColor colore)
{
    // The gradient's lighter centre, up and to the left, shades the base, body and head alike.
    QRadialGradient luce(QPointF(6.5, 5), 9);
    luce.setColorAt(0, colore.lighter(160));
    luce.setColorAt(1, colore);
    p.setPen(QPen(colore.darker(170), 0.9));
    p.setBrush(luce);
    p.drawRoundedRect(QRectF(3, 12.5, 10, 3), 1.2, 1.2);
    QPainterPath corpo;
    corpo.moveTo(6.3, 7);
    corpo.lineTo(9.7, 7);
    corpo.lineTo(11.8, 12.8);
    corpo.lineTo(4.2, 12.8);
    corpo.closeSubpath();
    p.drawPath(corpo);
    p.drawEllipse(QPointF(8, 4.8), 3.2, 3.2);
}

void schedaMemoria(QPainter& p)
{
    p.setPen(QPen(QColor(0x0E, 0x5A, 0x1E), 0.9));
    p.setBrush(QColor(0x2E, 0xA0, 0x44));
    // A green board, two dark chips, and five gold contacts along the lower edge.
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawRect(QRectF(3, 5, 4, 4));
    p.drawRect(QRectF(8.5, 5, 4, 4));
    p.setBrush(QColor(0xE8, 0xB8, 0x30));
    for (int contatto = 0; contatto < 5; ++contatto)
        p.drawRect(QRectF(3 + contatto * 2.2, 10, 1.3, 2.5));
}

void avviso(QPainter& p)
{
    p.setPen(QPen(QColor(0x90, 0, 0), 0.9));
    p.setBrush(QColor(0xE0, 0x18, 0x18));
    // A red disc with a white bar and a white dot below it.
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(7, 3.5, 2, 6.5), 1, 1);
    p.drawEllipse(QRectF(7, 11.2, 2, 2));
}

// The fan of cards and the hand that holds it, on the green disc.
void mazzettoInMano(QPainter& p)
{
    QRadialGradient disco(QPointF(22, 24), 30);
    disco.setColorAt(0, QColor(0x4C, 0xC4, 0x50));
    disco.setColorAt(1, QColor(0x1B, 0x7A, 0x25));
    p.setPen(QPen(QColor(0x10, 0x50, 0x16), 1.5));
    p.setBrush(disco);
    p.drawEllipse(QRectF(1, 5, 52, 52));

    // Each card is drawn above this pivot and turned about it, so the four fan out from one point.
    const QPointF perno(27, 48);
    int carta = 0;
    for (const double angolo : {-36.0, -12.0, 12.0, 36.0}) {
        // save/restore per card keep the rotations from adding up.
        p.save();
        p.translate(perno);
        p.rotate(angolo);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-8, -38, 16, 23), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        // Even cards get a red heart and odd cards a black spade: heart, spade, heart, spade from
        // left to right.
        p.setBrush(carta % 2 == 0 ? QColor(0xD0, 0, 0) : QColor(0x10, 0x10, 0x10));
        const QPainterPath seme = carta % 2 == 0 ? cuore() : picche();
        // The suit sits in a 6 x 6 box at the card's upper left, in the turned card's coordinates.
        p.drawPath(nelRiquadro(seme, QRectF(-5, -35, 6, 6)));
        p.restore();
        ++carta;
    }

    // The hand is painted after the fan, so it covers the cards' lower ends.
    p.setPen(QPen(contornoPelle, 1));
    p.setBrush(pelle);
    for (int dito = 0; dito < 3; ++dito)
        p.drawRoundedRect(QRectF(33, 30 + dito * 5, 9, 5.5), 2.7, 2.7);
    p.drawRoundedRect(QRectF(17, 34, 22, 18), 7, 7);
    p.save();
    p.translate(20, 38);
    p.rotate(-55);
    p.drawRoundedRect(QRectF(-2, -3, 13, 6), 3, 3);
    p.restore();
    // The sleeve, painted last, covers the wrist.
    p.setPen(QPen(manica.darker(150), 1));
    p.setBrush(manica);
    p.drawRect(QRectF(20, 51, 16, 9));
}

void pozzo(QPainter& p)
{
    const QColor legno(0x7A, 0x4A, 0x22);
    p.setPen(QPen(legno.darker(150), 0.8));
    p.setBrush(legno);
    // Posts and roof first, then the stone wall, the rim, the rope and the bucket.
    p.drawRect(QRectF(6, 7, 2.5, 12));
    p.drawRect(QRectF(23.5, 7, 2.5, 12));
    QPolygonF tetto {{3, 10}, {16, 1.5}, {29, 10}};
    p.setBrush(QColor(0xA0, 0x30, 0x20));
    p.drawPolygon(tetto);

    const QColor pietra(0x96, 0x96, 0x90);
    p.setPen(QPen(QColor(0x50, 0x50, 0x4C), 0.9));
    p.setBrush(pietra);
    p.drawRect(QRectF(4, 19, 24, 11));
    p.setBrush(pietra.darker(115));
    for (int fila = 0; fila < 2; ++fila)
        for (int sasso = 0; sasso < 4; ++sasso) {
            // Rows are offset by half a stone: row 0 starts at 3, 9, 15 and 21, and row 1 at 6,
            // 12, 18 and 24.
            const double sinistra = 4.5 + sasso * 6 + (fila % 2) * 3 - 1.5;
            // The left edge is clamped to 4.5 and the width to the room left before 27.5, so
            // stones stay within the wall from 4 to 28. Row 0's first stone starts at 4.5, and row
            // 1's last, at 24, is 3.5 wide.
            p.drawRoundedRect(
                QRectF(qMax(4.5, sinistra), 20 + fila * 5, qMin(5.2, 27.5 - qMax(4.5, sinistra)), 4.2), 1.5,
                1.5);
        }
    p.setBrush(pietra.lighter(120));
    // The rim goes over the wall's top, with a dark opening inside it.
    p.drawEllipse(QRectF(3.5, 15, 25, 8));
    p.setBrush(QColor(0x1A, 0x1A, 0x24));
    p.drawEllipse(QRectF(7, 16.5, 18, 4.5));
    p.setPen(QPen(QColor(0xC8, 0xA8, 0x70), 0.9));
    p.drawLine(QPointF(16, 6), QPointF(16, 13));
    p.setPen(QPen(legno.darker(150), 0.7));
    p.setBrush(legno.lighter(130));
    p.drawRect(QRectF(14, 12, 4, 3.5));
}

void stop(QPainter& p)
{
    QPolygonF ottagono;
    for (int lato = 0; lato < 8; ++lato) {
        // Starting at 22.5 degrees puts the vertices between the axes, so the octagon has flat
        // top, bottom and sides. It has radius 15 about (16, 16), and the first vertex lies near
        // (29.9, 21.7).
        const double angolo = (22.5 + lato * 45) * std::numbers::pi / 180;
        ottagono << QPointF(16 + 15 * std::cos(angolo), 16 + 15 * std::sin(angolo));
    }
    p.setPen(QPen(QColor(0x70, 0, 0), 1));
    p.setBrush(QColor(0xD8, 0x10, 0x10));
    p.drawPolygon(ottagono);
    QTransform interno;
    // Moving the centre to the origin, scaling, and moving it back scales about the centre, giving
    // the white band at radius 12.6.
    interno.translate(16, 16);
    interno.scale(0.84, 0.84);
    interno.translate(-16, -16);
    p.setPen(QPen(Qt::white, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(interno.map(ottagono));

    // A white hand: four fingers of staggered heights, a tilted thumb and the palm.
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0.6));
    p.setBrush(Qt::white);
    const double cime[] = {9.5, 7.5, 8, 10};
    for (int dito = 0; dito < 4; ++dito)
        p.drawRoundedRect(QRectF(11.6 + dito * 2.4, cime[dito], 2.3, 9), 1.15, 1.15);
    p.save();
    p.translate(12, 19);
    p.rotate(-40);
    p.drawRoundedRect(QRectF(-5.5, -1.3, 6.5, 2.6), 1.3, 1.3);
    p.restore();
    p.drawRoundedRect(QRectF(11.5, 14, 9.8, 9.5), 2.5, 2.5);
}

void gommaPerCancellare(QPainter& p)
{
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // The ground line is drawn before the painter is moved, so it stays level. The translate and
    // rotate need no restore, because this painter ends when the drawing does.
    p.drawLine(QPointF(2, 14.5), QPointF(11, 14.5));
    p.translate(8.5, 7.5);
    p.rotate(-35);
    p.setPen(QPen(QColor(0x40, 0x40, 0x50), 0.8));
    p.setBrush(QColor(0x3A, 0x6F, 0xD8));
    // A blue end and a pink rubber side by side along the tilted axis.
    p.drawRoundedRect(QRectF(-7, -3.5, 5, 7), 1, 1);
    p.setBrush(QColor(0xF4, 0x8C, 0xA0));
    p.drawRoundedRect(QRectF(-2, -3.5, 9, 7), 1, 1);
}

} // namespace

QPixmap segnoTurno(qreal dpr)
{
    return disegnata(QStringLiteral("turno"), {54, 62}, dpr, mazzettoInMano);
}

QPixmap indicatoreBurraco(qreal dpr)
{
    // The 16-unit king is doubled to fill 32 x 32, and cached as "burraco", apart from the 16 x 16
    // "re".
    return disegnata(QStringLiteral("burraco"), {32, 32}, dpr, [](QPainter& p) {
        p.scale(2, 2);
        re(p);
    });
}

QPixmap indicatorePozzetto(qreal dpr)
{
    return disegnata(QStringLiteral("pozzetto"), {32, 32}, dpr, pozzo);
}

QPixmap indicatoreChiusura(qreal dpr)
{
    return disegnata(QStringLiteral("chiusura"), {32, 32}, dpr, stop);
}

QPixmap varie(int indice, qreal dpr)
{
    // Only 1 to 6 and 16 hold a picture; any other number gives a null pixmap.
    switch (indice) {
    case 1:
        return reColorato(dpr);
    case 2:
        return reGrigio(dpr);
    case 3:
        return manoDaDestra(dpr);
    case 4:
        // The turned and mirrored hands are derived from the cached right hand rather than drawn
        // anew.
        return trasformata(QStringLiteral("manoalto"), manoDaDestra(dpr), QTransform().rotate(-90));
    case 5:
        // Mirroring across the vertical axis makes the index finger point right.
        return trasformata(QStringLiteral("manosinistra"), manoDaDestra(dpr), QTransform().scale(-1, 1));
    case 6:
        return disegnata(QStringLiteral("triangolo"), {16, 16}, dpr, triangolo);
    case 16:
        return reMezzo(dpr);
    default:
        return {};
    }
}

QPixmap iconaLog(int tipo, qreal dpr)
{
    // Pawn colours for kinds 1 to 6, in that order.
    static const QColor pedine[] = {
        QColor(0x9A, 0x9A, 0x9A),
        QColor(0xF2, 0xD2, 0x1B),
        QColor(0x2E, 0xAA, 0x2E),
        QColor(0x2F, 0x5F, 0xD0),
        QColor(0xD4, 0x2A, 0x2A),
        QColor(0x9B, 0x30, 0xC8),
    };
    // The kind number is in the cache name, so each icon has its own entry.
    const QString nome = QStringLiteral("log%1").arg(tipo);
    if (tipo >= 1 && tipo <= 6)
        return disegnata(nome, {16, 16}, dpr, [&](QPainter& p) { pedina(p, pedine[tipo - 1]); });
    if (tipo == 7)
        return disegnata(nome, {16, 16}, dpr, schedaMemoria);
    if (tipo == 8)
        return disegnata(nome, {16, 16}, dpr, avviso);
    return {};
}

QPixmap facciataOrdinaValore(qreal dpr)
{
    return disegnata(QStringLiteral("ordinavalore"), {27, 15}, dpr, [](QPainter& p) {
        p.setPen(QColor(0xD0, 0, 0));
        p.setFont(carattereTesto(12));
        // "A K" in red, bold at 12 pixels, centred in the 27 x 15 face.
        p.drawText(QRectF(0, 0, 27, 15), Qt::AlignCenter, QStringLiteral("A K"));
    });
}

QPixmap facciataOrdinaSeme(qreal dpr)
{
    return disegnata(QStringLiteral("ordinaseme"), {27, 15}, dpr, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xD0, 0, 0));
        // A heart and a spade in two 12 x 12 boxes side by side.
        p.drawPath(nelRiquadro(cuore(), QRectF(1.5, 1.5, 12, 12)));
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawPath(nelRiquadro(picche(), QRectF(14, 1.5, 12, 12)));
    });
}

QPixmap gomma(qreal dpr)
{
    return disegnata(QStringLiteral("gomma"), {16, 16}, dpr, gommaPerCancellare);
}

} // namespace zarvo::immagini
