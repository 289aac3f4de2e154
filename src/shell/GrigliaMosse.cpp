/*
 * Draws the move log in fixed-height rows measured in table units, an icon cell then a text cell,
 * starting at m_primaRiga and stopping at the widget's bottom. mostra replaces rows and column
 * widths, rebuilds the display texts only when the rows changed, and scrolls so the last row is on
 * top. The wheel moves the first visible row by whole notches within the rows. The scale and icon
 * pixel ratio set by impostaScala are applied at each paint.
 */
#include "GrigliaMosse.h"

#include "FinestraTavoloScena.h"
#include "Immagini.h"
#include "TestiDelNucleo.h"
#include "view/Pittura.h"

#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace zarvo {

GrigliaMosse::GrigliaMosse(QWidget* parent)
    : QWidget(parent)
{
    // Every paint fills the whole rectangle first, so Qt need not clear the widget beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(carattereDi(grigliaLog::carattere));
}

void GrigliaMosse::mostra(const std::vector<RigaLog>& righe, std::array<int, 2> colonne)
{
    // A non-positive first width means defaults: the standard icon column, with the text taking
    // the rest of the widget's width in table units.
    if (colonne[0] <= 0)
        colonne = {grigliaLog::colonnaIcone, larghezzaInUnita() - grigliaLog::colonnaIcone};
    // Both are compared before anything changes, so an unchanged call costs no repaint.
    if (colonne == m_colonne && righe == m_righe)
        return;
    m_colonne = colonne;
    if (righe != m_righe) {
        m_righe = righe;
        m_testi.clear();
        for (const RigaLog& riga : m_righe)
            m_testi << TestoDelTavoloMostrato(riga.testo, riga.forma);
        // The newest row goes to the top: 12 rows make row 11 the first visible; no rows give 0.
        m_primaRiga = std::max(0, numeroRighe() - 1);
    }
    update();
}

void GrigliaMosse::impostaScala(double scala, qreal dprIcone)
{
    if (scala == m_scala && dprIcone == m_dprIcone)
        return;
    m_scala = scala;
    m_dprIcone = dprIcone;
    update();
}

int GrigliaMosse::larghezzaInUnita() const
{
    // Width in table units: at scale 1.5 a widget 300 pixels wide is 200 units.
    return m_scala == 1 ? width() : static_cast<int>(std::lround(width() / m_scala));
}

QString GrigliaMosse::testo(int riga) const
{
    return riga >= 0 && riga < m_testi.size() ? m_testi[riga] : QString();
}

int GrigliaMosse::larghezzaColonna(int colonna) const
{
    // Any other column index gives 0 instead of reading past the array.
    return colonna == 0 || colonna == 1 ? m_colonne[static_cast<std::size_t>(colonna)] : 0;
}

void GrigliaMosse::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(grigliaLog::sfondo));
    p.setPen(QColor::fromRgb(grigliaLog::colore));
    p.scale(m_scala, m_scala);
    // A ratio of 0, the default, means the widget's own device pixel ratio.
    const qreal dpr = m_dprIcone > 0 ? m_dprIcone : devicePixelRatioF();
    const int larghezzaIcone = m_colonne[0];
    const int larghezzaTesto = m_colonne[1];
    const int altezza = m_scala == 1 ? height() : static_cast<int>(std::lround(height() / m_scala));
    // Rows are drawn until they run out or reach the height in table units, whichever comes first.
    for (int riga = m_primaRiga, y = 0; riga < numeroRighe() && y < altezza; ++riga, y += altezzaRiga) {
        const QRect cellaIcona(0, y, larghezzaIcone, altezzaRiga);
        const QPixmap icona = immagini::iconaLog(m_righe[static_cast<std::size_t>(riga)].icona, dpr);
        if (!icona.isNull()) {
            // Centred in its narrow cell, the 16-pixel icon loses a pixel on each side.
            QRect dove(QPoint(0, 0), icona.deviceIndependentSize().toSize());
            dove.moveCenter(cellaIcona.center());
            p.save();
            p.setClipRect(cellaIcona);
            p.drawPixmap(dove, icona);
            p.restore();
        }
        const QRect cellaTesto(larghezzaIcone + grigliaLog::margineTesto, y,
            larghezzaTesto - 2 * grigliaLog::margineTesto, altezzaRiga);
        // A text longer than its cell is cut at the cell's edge.
        p.drawText(cellaTesto, Qt::AlignLeft | Qt::AlignVCenter, m_testi[riga]);
    }
}

void GrigliaMosse::wheelEvent(QWheelEvent* evento)
{
    // One standard wheel notch is 120 eighths of a degree; smaller deltas give zero steps, and
    // turning the wheel towards the user moves the first row down the list.
    const int passi = evento->angleDelta().y() / 120;
    const int prima = std::clamp(m_primaRiga - passi, 0, std::max(0, numeroRighe() - 1));
    if (prima != m_primaRiga) {
        m_primaRiga = prima;
        update();
    }
    // Accepted even when nothing moved, so the event does not pass on to the parent widget.
    evento->accept();
}

} // namespace zarvo
