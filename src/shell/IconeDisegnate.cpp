/*
 * Draws the panel's button icons, the panel's gradient strip and the pop-up's message icons with
 * QPainter at run time. Button icons are 18-pixel squares on a transparent background, each shape
 * chosen by a switch over IconaPannello and drawn in that square's coordinates. The message icon
 * is a 32-pixel coloured disc with a white bold sign, or for one kind a yellow triangle, chosen by
 * its kind number.
 */
#include "IconeDisegnate.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zarvo {

namespace {

constexpr int latoIcona = 18;

// The transparent fill is needed because a new QPixmap's pixels are not initialised.
QPixmap tela(int larghezza, int altezza)
{
    QPixmap pixmap(larghezza, altezza);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A right-pointing triangle 7 pixels wide from x, spanning y 3 to 15 of the square; colore is the
// HSV value, with hue 0.6 and saturation 0.8 fixed.
void freccia(QPainter& p, double x, double colore)
{
    QPainterPath path;
    path.moveTo(x, 3);
    path.lineTo(x + 7, 9);
    path.lineTo(x, 15);
    path.closeSubpath();
    p.fillPath(path, QColor::fromHsvF(0.6, 0.8, colore));
}

void disegna(QPainter& p, IconaPannello icona)
{
    const QColor blu(0x20, 0x40, 0xA0);
    switch (icona) {
    // Coordinates ending in .5 with a 1-pixel pen put each stroke on pixel centres, so edges stay
    // sharp under antialiasing.
    case IconaPannello::Apri: {
        p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
        p.setBrush(QColor(0xF0, 0xC8, 0x40));
        p.drawRect(QRectF(1.5, 4.5, 15, 11));
        p.setBrush(QColor(0xFF, 0xE0, 0x70));
        // The front flap: a slanted shape from the folder's bottom-left corner up to just past its
        // right edge.
        QPainterPath lembo;
        lembo.moveTo(1.5, 15.5);
        lembo.lineTo(4.5, 8.5);
        lembo.lineTo(17.5, 8.5);
        lembo.lineTo(15.5, 15.5);
        lembo.closeSubpath();
        p.drawPath(lembo);
        break;
    }
    // The arrows' x positions place them in the square: one arrow at 6; an arrow at 4 before a bar
    // at 12; two arrows at 2 and 9.
    case IconaPannello::Mossa:
        freccia(p, 6, 0.8);
        break;
    case IconaPannello::Turno:
        freccia(p, 4, 0.8);
        p.fillRect(QRectF(12, 3, 2.5, 12), blu);
        break;
    case IconaPannello::Partita:
        freccia(p, 2, 0.8);
        freccia(p, 9, 0.8);
        break;
    case IconaPannello::Pausa:
        p.fillRect(QRectF(5, 3, 3, 12), blu);
        p.fillRect(QRectF(11, 3, 3, 12), blu);
        break;
    case IconaPannello::Antiorario: {
        p.setPen(QPen(QColor(0x00, 0x80, 0x30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt takes angles in sixteenths of a degree, positive counter-clockwise: the arc starts at
        // 60 degrees and sweeps 270.
        p.drawArc(QRectF(3, 3, 12, 12), 60 * 16, 270 * 16);
        QPainterPath punta;
        punta.moveTo(5.5, 1);
        punta.lineTo(11, 4.5);
        punta.lineTo(5.5, 8);
        punta.closeSubpath();
        p.fillPath(punta, QColor(0x00, 0x80, 0x30));
        break;
    }
    case IconaPannello::Veloce: {
        QPainterPath fulmine;
        fulmine.moveTo(11, 1);
        fulmine.lineTo(4, 10);
        fulmine.lineTo(9, 10);
        fulmine.lineTo(6, 17);
        fulmine.lineTo(14, 7);
        fulmine.lineTo(9, 7);
        fulmine.closeSubpath();
        p.setPen(QPen(QColor(0x90, 0x60, 0x00), 1));
        p.setBrush(QColor(0xFF, 0xD0, 0x20));
        p.drawPath(fulmine);
        break;
    }
    case IconaPannello::Esci:
        // Only lines are drawn, so the brush left from the painter's start does not matter.
        p.setPen(QPen(QColor(0xC0, 0x00, 0x00), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(14, 14));
        p.drawLine(QPointF(14, 4), QPointF(4, 14));
        break;
    }
}

} // namespace

QIcon IconaPulsante(IconaPannello icona)
{
    QPixmap pixmap = tela(latoIcona, latoIcona);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    disegna(p, icona);
    // The painter is ended so drawing is complete before the pixmap becomes the icon.
    p.end();
    return QIcon(pixmap);
}

QPixmap SfumaturaPannello()
{
    // The gradient covers every pixel, so no transparent fill is needed; it runs top to bottom
    // from light blue to dark blue.
    QPixmap pixmap(256, 55);
    QPainter p(&pixmap);
    QLinearGradient sfumatura(0, 0, 0, 55);
    sfumatura.setColorAt(0, QColor(0x60, 0x80, 0xE0));
    sfumatura.setColorAt(1, QColor(0x10, 0x20, 0x70));
    p.fillRect(pixmap.rect(), sfumatura);
    return pixmap;
}

QPixmap IconaMessaggio(int tipo)
{
    QPixmap pixmap = tela(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    // A pixel size, not a point size, keeps the sign in proportion to the 32-pixel icon on any
    // screen.
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    const QRectF area(1, 1, 30, 30);
    QColor fondo;
    QString segno;
    switch (tipo) {
    case 32:
        fondo = QColor(0x00, 0xA0, 0x00);
        segno = QStringLiteral("?");
        break;
    // The warning returns early with its own shape: a black-outlined triangle, its sign pushed 5
    // pixels down into the triangle's wider lower part.
    case 48: {
        QPainterPath triangolo;
        triangolo.moveTo(16, 1);
        triangolo.lineTo(31, 30);
        triangolo.lineTo(1, 30);
        triangolo.closeSubpath();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0xFF, 0xD8, 0x00));
        p.drawPath(triangolo);
        p.drawText(area.adjusted(0, 5, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
        return pixmap;
    }
    case 64:
        fondo = QColor(0x20, 0x50, 0xE0);
        segno = QStringLiteral("i");
        break;
    // Any kind other than 32, 48 and 64, 16 included, gets the red disc with an X.
    default:
        fondo = QColor(0xE0, 0x10, 0x10);
        segno = QStringLiteral("X");
        break;
    }
    // The outline is a darker shade of the same fill.
    p.setPen(QPen(fondo.darker(150), 1));
    p.setBrush(fondo);
    p.drawEllipse(area);
    p.setPen(Qt::white);
    p.drawText(area, Qt::AlignCenter, segno);
    return pixmap;
}

} // namespace zarvo
