/*
 * Maps table units to window pixels and back with one uniform scale and an origin that centres the
 * table. The constructor fits the table to the space, snapping to a zoom step when the fit lies
 * within 0.002 of it and the step's rounded size still fits. fissa sets a scale without centring.
 * The zoom helpers binary-search passiZoom, so they rely on its ascending order.
 */
#include "ScalaTavolo.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace zarvo {

namespace {

int arrotondato(double valore)
{
    return static_cast<int>(std::lround(valore));
}

} // namespace

ScalaTavolo::ScalaTavolo(QSize spazio)
{
    if (spazio.width() <= 0 || spazio.height() <= 0)
        return;
    m_scala = std::min(double(spazio.width()) / area.width(), double(spazio.height()) / area.height());
    // A window sized for a zoom step holds the step's rounded size: that step it shows, exactly.
    for (const int passo : passiZoom) {
        const double scala = passo / 100.0;
        const QSize occupata(arrotondato(area.width() * scala), arrotondato(area.height() * scala));
        if (std::abs(scala - m_scala) < 0.002 && occupata.width() <= spazio.width()
            && occupata.height() <= spazio.height())
            m_scala = scala;
    }
    const QSize occupata(arrotondato(area.width() * m_scala), arrotondato(area.height() * m_scala));
    // The leftover space is split evenly: a space 500 wide holding 480 puts the origin at x 10,
    // and an odd remainder leaves its extra pixel on the right.
    m_origine = QPoint((spazio.width() - occupata.width()) / 2, (spazio.height() - occupata.height()) / 2);
}

ScalaTavolo ScalaTavolo::fissa(double scala)
{
    ScalaTavolo risultato;
    // A zero or negative scale falls back to 1.
    risultato.m_scala = scala > 0 ? scala : 1.0;
    return risultato;
}

QRect ScalaTavolo::areaInFinestra() const
{
    return inFinestra(QRect(QPoint(0, 0), area));
}

QRect ScalaTavolo::inFinestra(const QRect& tavolo) const
{
    if (m_scala == 1.0)
        return tavolo.translated(m_origine);
    const int sinistra = arrotondato(tavolo.x() * m_scala);
    const int alto = arrotondato(tavolo.y() * m_scala);
    // Both edges are rounded, rather than the width, so boxes that touch on the table touch in the
    // window. At scale 1.25, a box at x 10 and width 10 gives left 13 and right 25, and a box
    // starting at 20 begins at 25.
    const int destra = arrotondato((tavolo.x() + tavolo.width()) * m_scala);
    const int basso = arrotondato((tavolo.y() + tavolo.height()) * m_scala);
    return QRect(sinistra, alto, destra - sinistra, basso - alto).translated(m_origine);
}

QRegion ScalaTavolo::daRidisegnare(const QRegion& tavolo) const
{
    if (m_scala == 1.0)
        return tavolo.translated(m_origine);
    // Smoothed edges reach a pixel beyond the box.
    QRegion finestra;
    for (const QRect& r : tavolo)
        finestra += inFinestra(r).adjusted(-1, -1, 1, 1);
    return finestra;
}

QRegion ScalaTavolo::inTavolo(const QRegion& finestra) const
{
    if (m_scala == 1.0)
        return finestra.translated(-m_origine);
    QRegion tavolo;
    for (const QRect& r : finestra) {
        const QRectF unita(QPointF(r.topLeft() - m_origine) / m_scala, QSizeF(r.size()) / m_scala);
        // toAlignedRect rounds outward, and the extra unit on each side absorbs the rounding of
        // the forward mapping.
        tavolo += unita.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    return tavolo;
}

QPoint ScalaTavolo::puntoInTavolo(QPoint finestra) const
{
    const QPointF unita = QPointF(finestra - m_origine) / m_scala;
    // floor rather than truncation: at scale 2, a pixel just left of the origin maps to -0.5 and
    // then -1, outside the table, not to column 0.
    return QPoint(static_cast<int>(std::floor(unita.x())), static_cast<int>(std::floor(unita.y())));
}

int ScalaTavolo::zoomSuccessivo(int percento)
{
    // Finds the first step strictly above percento; at or past the last step, the last step is
    // returned.
    const auto oltre = std::ranges::upper_bound(passiZoom, percento);
    return oltre == passiZoom.end() ? passiZoom.back() : *oltre;
}

int ScalaTavolo::zoomPrecedente(int percento)
{
    const auto primo = std::ranges::lower_bound(passiZoom, percento);
    return primo == passiZoom.begin() ? passiZoom.front() : *(primo - 1);
}

int ScalaTavolo::zoomValido(int percento)
{
    // Out-of-range values fall back to 100 rather than to the nearer bound, and values inside the
    // range need not be a step.
    return percento >= passiZoom.front() && percento <= passiZoom.back() ? percento : 100;
}

} // namespace zarvo
