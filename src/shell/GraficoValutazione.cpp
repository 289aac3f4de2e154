/*
 * Paints one player's rating history: the value range covers every point's rating plus and minus
 * two deviations, and days map linearly onto the x axis from the first point's date to the last
 * one's. Grid lines and scale labels are drawn first, then the first and last dates under the
 * chart, the shaded band, the rating line, the dots and a title naming the player. Points are
 * joined in stored order while their x comes from their dates, so the chart reads left to right
 * only when storia is sorted by day.
 */
#include "GraficoValutazione.h"

#include "GraficoSerie.h"
#include "StilePunteggio.h"

#include <QDate>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zarvo {

namespace {

// The ISO date as a Julian day number, so the difference between two points is a count of days.
qint64 giorno(const PuntoClassifica& punto)
{
    return QDate::fromString(QString::fromStdString(punto.giorno), Qt::ISODate).toJulianDay();
}

} // namespace

GraficoValutazione::GraficoValutazione(QWidget* genitore)
    : QWidget(genitore)
{
    setMinimumSize(320, 180);
}

void GraficoValutazione::imposta(QString nome, std::vector<PuntoClassifica> storia)
{
    m_nome = std::move(nome);
    m_storia = std::move(storia);
    update();
}

void GraficoValutazione::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), cremaPunteggio);
    // With no history only the background is painted, which also keeps front() and back() below
    // from being called on an empty vector.
    if (m_storia.empty())
        return;
    const QFont carattere = FontPunteggio(9, false);
    p.setFont(carattere);
    const QFontMetrics misure(carattere);

    // Starting from the first rating is enough, since the loop widens the range by two deviations
    // for every point, the first included.
    double minimo = m_storia.front().rating;
    double massimo = minimo;
    for (const PuntoClassifica& punto : m_storia) {
        minimo = std::min(minimo, punto.rating - 2 * punto.deviazione);
        massimo = std::max(massimo, punto.rating + 2 * punto.deviazione);
    }
    // The step is chosen over a span of at least 10. Example: bounds 1440 and 1570 span 130,
    // grezzo 26 gives a step of 50, and the scale runs from 1400 to 1600.
    const double passo = PassoGriglia(std::max(massimo - minimo, 10.0));
    minimo = std::floor(minimo / passo) * passo;
    massimo = std::ceil(massimo / passo) * passo;
    const int sinistra = std::max(misure.horizontalAdvance(QString::number(minimo)),
                             misure.horizontalAdvance(QString::number(massimo)))
        + 16;
    const QRect area(
        sinistra, misure.height() + 12, width() - sinistra - 16, height() - 2 * misure.height() - 24);
    const auto y = [&](double valore) {
        return area.bottom() - (valore - minimo) / (massimo - minimo) * area.height();
    };
    const qint64 primo = giorno(m_storia.front());
    const qint64 ultimo = giorno(m_storia.back());
    // Position follows the days since the first point, so a gap between games shows as a gap in
    // the chart; when every date is equal the points sit in the middle.
    const auto x = [&](const PuntoClassifica& punto) {
        return ultimo > primo
            ? area.left() + static_cast<double>(giorno(punto) - primo) * area.width() / (ultimo - primo)
            : area.center().x();
    };

    const QColor griglia(0xC0, 0xC0, 0x80);
    const QColor scritte(0x80, 0x80, 0x00);
    for (double valore = minimo; valore <= massimo + passo / 2; valore += passo) {
        p.setPen(griglia);
        p.drawLine(QPointF(area.left(), y(valore)), QPointF(area.right(), y(valore)));
        p.setPen(scritte);
        const QString testo = QString::number(valore);
        p.drawText(
            QPointF(area.left() - 6 - misure.horizontalAdvance(testo), y(valore) + misure.ascent() / 2.0),
            testo);
    }
    p.setPen(scritte);
    // Only the first and last dates are written, each centred under its point but clamped so its
    // whole text stays within the area's width.
    for (const PuntoClassifica* punto : {&m_storia.front(), &m_storia.back()}) {
        const QString testo = QString::fromStdString(punto->giorno);
        const double centro = std::clamp(x(*punto), area.left() + misure.horizontalAdvance(testo) / 2.0,
            area.right() - misure.horizontalAdvance(testo) / 2.0);
        p.drawText(
            QPointF(centro - misure.horizontalAdvance(testo) / 2.0, area.bottom() + 6 + misure.ascent()),
            testo);
    }

    // The band: up along the upper edge, back along the lower one.
    QPainterPath fascia;
    QPainterPath linea;
    // The upper edge of the band is built left to right alongside the rating line.
    for (std::size_t i = 0; i < m_storia.size(); ++i) {
        const QPointF sopra(x(m_storia[i]), y(m_storia[i].rating + 2 * m_storia[i].deviazione));
        const QPointF centro(x(m_storia[i]), y(m_storia[i].rating));
        if (i == 0) {
            fascia.moveTo(sopra);
            linea.moveTo(centro);
        } else {
            fascia.lineTo(sopra);
            linea.lineTo(centro);
        }
    }
    // Back along the lower edge from the last point to the first; counting down with i-- > 0
    // visits size - 1 down to 0 without wrapping the unsigned index.
    for (std::size_t i = m_storia.size(); i-- > 0;)
        fascia.lineTo(QPointF(x(m_storia[i]), y(m_storia[i].rating - 2 * m_storia[i].deviazione)));
    fascia.closeSubpath();
    const QColor colore(0x00, 0x60, 0xA0);
    p.setPen(Qt::NoPen);
    // The band is the line's colour at alpha 50, so the grid shows through it.
    p.setBrush(QColor(colore.red(), colore.green(), colore.blue(), 50));
    p.drawPath(fascia);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colore, 2));
    p.drawPath(linea);
    p.setBrush(colore);
    p.setPen(Qt::NoPen);
    // Dots are drawn last so they sit over the line.
    for (const PuntoClassifica& punto : m_storia)
        p.drawEllipse(QPointF(x(punto), y(punto.rating)), 2.5, 2.5);
    p.setPen(scritte);
    p.drawText(
        QPointF(area.left(), 4 + misure.ascent()), tr("%1: rating e fascia di due deviazioni").arg(m_nome));
}

} // namespace zarvo
