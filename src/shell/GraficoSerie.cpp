/*
 * Paints a line chart of several series over shared point labels on a cream background. The value
 * range always includes zero, is rounded out to whole grid steps, and is mapped into an inner area
 * with room on the left for the widest scale label. Grid lines and their labels are drawn first,
 * then the point labels along the bottom, then each series' dots and line with its legend entry in
 * a row along the top. imposta only stores the labels and series and schedules a repaint; each
 * paint derives the whole layout from them again.
 */
#include "GraficoSerie.h"

#include "StilePunteggio.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zarvo {

double PassoGriglia(double ampiezza)
{
    // Example: a span of 37 gives grezzo 7.4 and potenza 1; 7.4 exceeds 1, 2 and 5, so the step is
    // 10. A span of 15 gives grezzo 3, which fits under 5, so the step is 5.
    const double grezzo = ampiezza / 5;
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (const double fattore : {1.0, 2.0, 5.0})
        if (grezzo <= fattore * potenza)
            return fattore * potenza;
    return 10 * potenza;
}

GraficoSerie::GraficoSerie(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(320, 200);
}

void GraficoSerie::imposta(QStringList punti, std::vector<Serie> serie)
{
    m_punti = std::move(punti);
    m_serie = std::move(serie);
    update();
}

void GraficoSerie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), cremaPunteggio);
    const QFont carattere = FontPunteggio(9, false);
    p.setFont(carattere);
    const QFontMetrics misure(carattere);

    // Both bounds start at zero, so the zero line is always inside the range; with no series the
    // range stays 0 to 0 until widened below.
    double minimo = 0;
    double massimo = 0;
    for (const Serie& serie : m_serie) {
        for (const double valore : serie.valori) {
            minimo = std::min(minimo, valore);
            massimo = std::max(massimo, valore);
        }
    }
    // A flat range would make y divide by zero, so the span is at least one unit.
    if (massimo - minimo < 1)
        massimo = minimo + 1;
    const double passo = PassoGriglia(massimo - minimo);
    // Rounded outward to whole steps: values from -3 to 12 give step 5 and a scale from -5 to 15.
    minimo = std::floor(minimo / passo) * passo;
    massimo = std::ceil(massimo / passo) * passo;

    // Room for the widest scale label: the lowest may be negative, the highest the longest.
    const int sinistra = std::max(misure.horizontalAdvance(QString::number(minimo)),
                             misure.horizontalAdvance(QString::number(massimo)))
        + 16;
    // The top leaves one text line for the legend and the bottom one for the point labels, each
    // with its margin.
    const QRect area(
        sinistra, misure.height() + 12, width() - sinistra - 12, height() - 2 * misure.height() - 24);
    const auto y = [&](double valore) {
        return area.bottom() - (valore - minimo) / (massimo - minimo) * area.height();
    };
    const int punti = static_cast<int>(m_punti.size());
    // A single point sits in the middle, since punti - 1 would be zero.
    const auto x = [&](int i) {
        return punti > 1 ? area.left() + static_cast<double>(i) * area.width() / (punti - 1)
                         : area.center().x();
    };

    const QColor griglia(0xC0, 0xC0, 0x80);
    // The bound half a step past massimo keeps the top line when repeated additions of passo round
    // slightly above it; the zero line is drawn darker than the rest.
    for (double valore = minimo; valore <= massimo + passo / 2; valore += passo) {
        p.setPen(valore == 0 ? QColor(0x80, 0x80, 0x00) : griglia);
        p.drawLine(QPointF(area.left(), y(valore)), QPointF(area.right(), y(valore)));
        const QString testo = QString::number(valore);
        p.drawText(
            QPointF(area.left() - 6 - misure.horizontalAdvance(testo), y(valore) + misure.ascent() / 2.0),
            testo);
    }
    p.setPen(QColor(0x80, 0x80, 0x00));
    for (int i = 0; i < punti; ++i) {
        const QString& testo = m_punti[i];
        // Centred under its point, but whole: the first and last stay inside the chart.
        const double largo = misure.horizontalAdvance(testo);
        // The max with zero keeps the upper bound at or above the lower one even when a label is
        // wider than the whole widget.
        const double sinistra = std::clamp(x(i) - largo / 2.0, 0.0, std::max(0.0, width() - largo));
        p.drawText(QPointF(sinistra, area.bottom() + 6 + misure.ascent()), testo);
    }

    double legenda = area.left();
    for (const Serie& serie : m_serie) {
        QPainterPath linea;
        // A series shorter than the labels stops early; values beyond the last label are not
        // drawn.
        for (int i = 0; i < std::min<int>(punti, static_cast<int>(serie.valori.size())); ++i) {
            const QPointF punto(x(i), y(serie.valori[static_cast<std::size_t>(i)]));
            if (i == 0)
                linea.moveTo(punto);
            else
                linea.lineTo(punto);
            // Dots are drawn while the path is built, and the line is stroked over them once the
            // path is complete.
            p.setPen(Qt::NoPen);
            p.setBrush(serie.colore);
            p.drawEllipse(punto, 3, 3);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(serie.colore, 2));
        p.drawPath(linea);
        p.fillRect(QRectF(legenda, 6, 14, misure.height() - 4), serie.colore);
        p.drawText(QPointF(legenda + 18, 4 + misure.ascent()), serie.nome);
        // Legend entries run left to right, each advancing past its swatch, gap and name; they do
        // not wrap.
        legenda += 36 + misure.horizontalAdvance(serie.nome);
    }
}

} // namespace zarvo
