/*
 * Paints the stock bar: imposta stores a clamped value and two colours and asks for a repaint only
 * when one of them changes, and paintEvent fills the background, then the filled part up from the
 * bottom.
 */
#include "BarraTallone.h"

#include "view/Pittura.h"

#include <QPainter>
#include <algorithm>

namespace zarvo {

BarraTallone::BarraTallone(QWidget* parent)
    : QWidget(parent)
{
    // Every paint fills the whole rect, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarraTallone::imposta(int valore, QColor barra, QColor sfondo)
{
    // A value above valorePienoBarra shows a full bar, a negative one an empty bar.
    valore = std::clamp(valore, 0, valorePienoBarra);
    if (valore == m_valore && barra == m_barra && sfondo == m_sfondo)
        return;
    m_valore = valore;
    m_barra = barra;
    m_sfondo = sfondo;
    update();
}

void BarraTallone::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_sfondo);
    const int altezza = AltezzaPiena(m_valore, height());
    p.fillRect(QRect(0, height() - altezza, width(), altezza), m_barra);
}

} // namespace zarvo
