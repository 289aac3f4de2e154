#include "SfondoTavolo.h"

#include "Memoria.h"
#include "ScalaTavolo.h"
#include "view/ModelloTavolo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

namespace zarvo::immagini {

namespace {

// Wavy dark streaks give the frame a wood grain. A streak that crosses the
// cloth, which hides its middle, is drawn only at its two ends: stroking
// whole streaks is most of the felt's time at large scales. Each end keeps
// two segments under the cloth, so that what shows is stroked as ever.
void venatureDelLegno(QPainter& p, const QRectF& tavola, const QRectF& nascosto)
{
    constexpr double passo = 16;
    constexpr double ampiezza = 5; // the wave and half the widest pen, rounded up
    constexpr double sottoIlPanno = 2.5 * passo;
    p.setBrush(Qt::NoBrush);
    for (int venatura = 0; venatura < 70; ++venatura) {
        const double y0 = venatura * 11.0 + std::fmod(venatura * 7.3, 5.0);
        const double fase = venatura * 0.9;
        const bool traversa = y0 - ampiezza >= nascosto.top() && y0 + ampiezza <= nascosto.bottom();
        QPainterPath linea;
        linea.moveTo(0, y0);
        bool spezzata = false;
        for (double x = 0; x <= tavola.width(); x += passo) {
            const double y = y0 + 2.5 * std::sin(x / 70.0 + fase) + 1.2 * std::sin(x / 23.0 + fase * 2);
            if (traversa && x > nascosto.left() + sottoIlPanno && x < nascosto.right() - sottoIlPanno) {
                spezzata = true;
                continue;
            }
            if (std::exchange(spezzata, false))
                linea.moveTo(x, y);
            else
                linea.lineTo(x, y);
        }
        p.setPen(QPen(QColor(0x30, 0x18, 0x06, venatura % 3 == 0 ? 70 : 35), venatura % 4 == 0 ? 1.6 : 0.8));
        p.drawPath(linea);
    }
}

QRectF rettangolo(const Rettangolo& r)
{
    return {r.left, r.top, r.width, r.height};
}

// The felt's rows in fascia, at this ratio.
void dipingiSfondo(QImage& feltro, const QRect& fascia, const Aree& aree, qreal dpr)
{
    const QRectF tavola(0, 0, 1018, 763);
    QPainter p(&feltro);
    p.setClipRect(fascia);
    // At a fractional ratio the last pixels are only partly covered: opaque, as the felt is.
    p.fillRect(fascia, QColor(0x74, 0x44, 0x1C));
    p.setTransform(QTransform::fromScale(dpr, dpr));
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF panno(28, 28, 962, 644);
    // The wood only where the cloth, opaque, leaves it to be seen: well inside
    // the cloth's edge, so that its border pixels are drawn as ever.
    QPainterPath cornice;
    cornice.setFillRule(Qt::OddEvenFill);
    cornice.addRect(tavola);
    const QRectF interno = panno.adjusted(3, 3, -3, -3);
    cornice.addRect(interno);
    p.save();
    p.setClipPath(cornice, Qt::IntersectClip);
    QLinearGradient legno(0, 0, 0, tavola.height());
    legno.setColorAt(0, QColor(0x86, 0x52, 0x26));
    legno.setColorAt(0.5, QColor(0x74, 0x44, 0x1C));
    legno.setColorAt(1, QColor(0x5E, 0x36, 0x14));
    p.fillRect(tavola, legno);
    venatureDelLegno(p, tavola, interno);
    p.restore();

    p.setPen(QPen(QColor(0xB0, 0x80, 0x48), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panno.adjusted(-2, -2, 2, 2));
    QRadialGradient colore(panno.center(), 620);
    colore.setColorAt(0, QColor(0x1E, 0x8E, 0x86));
    colore.setColorAt(1, QColor(0x10, 0x64, 0x5E));
    p.setPen(QPen(QColor(0x24, 0x14, 0x06), 1));
    p.setBrush(colore);
    p.drawRect(panno.adjusted(-0.5, -0.5, 0.5, 0.5));

    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(Qt::NoBrush);
    for (const Rettangolo* area : {&aree.imgAreaGioco, &aree.imgAreaGiocoAvversario, &aree.imgAreaTallone,
             &aree.imgAreaScarti, &aree.imgAreaCarte})
        p.drawRoundedRect(rettangolo(*area).adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);

    p.setPen(QPen(QColor(0x5A, 0x9A, 0x5A), 1));
    p.setBrush(QColor(0xB4, 0xE6, 0xB4));
    p.drawRoundedRect(QRectF(28.5, 442.5, 120, 229), 5, 5);
}

} // namespace

QImage immagineSfondoTavolo(const Aree& aree, qreal dpr, int bande)
{
    const QSize misura = ScalaTavolo::area * dpr;
    QImage figura(misura, QImage::Format_RGB32);
    ChiediPagineGrandi(figura);
    // Large felts are drawn in bands of rows, one a core, straight into the
    // picture: each band's painter draws the whole felt clipped to its rows,
    // so that the pixels are the same however many bands there are.
    bande = dpr > 1 ? std::clamp(bande, 1, 4) : 1;
    uchar* const righe = figura.bits(); // taken here, once: the threads only write through it
    const qsizetype passo = figura.bytesPerLine();
    const auto dipingiBanda = [&](int banda) {
        const int riga = misura.height() * banda / bande;
        QImage feltro(righe, misura.width(), misura.height(), passo, QImage::Format_RGB32);
        dipingiSfondo(
            feltro, QRect(0, riga, misura.width(), misura.height() * (banda + 1) / bande - riga), aree, dpr);
    };
    std::vector<std::thread> lavori;
    for (int banda = 1; banda < bande; ++banda)
        lavori.emplace_back(dipingiBanda, banda);
    dipingiBanda(0);
    for (std::thread& lavoro : lavori)
        lavoro.join();
    figura.setDevicePixelRatio(dpr);
    return figura;
}

} // namespace zarvo::immagini
