#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>

namespace zarvo {

// Where the table area lies in its window and how large: the layout is made
// in table units for 1018 x 743 pixels, and the window shows it uniformly
// scaled, centred, whatever its size. Only the painting and the clicks
// scale; the table model never knows.
class ScalaTavolo
{
public:
    static constexpr QSize area {1018, 743};
    // The zoom steps of Ctrl++ and Ctrl+-, in percent.
    static constexpr std::array<int, 7> passiZoom {75, 100, 125, 150, 200, 250, 300};

    ScalaTavolo() = default;
    // The largest uniform scale that fits the room, the area centred in it.
    explicit ScalaTavolo(QSize spazio);
    // A fixed scale, the area at the top left: a picture of the table.
    static ScalaTavolo fissa(double scala);

    double scala() const { return m_scala; }
    QPoint origine() const { return m_origine; }
    // The table area on the window.
    QRect areaInFinestra() const;

    // A box in table units on the window: each edge rounded on its own, so
    // that boxes side by side stay side by side.
    QRect inFinestra(const QRect& tavolo) const;
    // The window pixels a change in these table units may touch.
    QRegion daRidisegnare(const QRegion& tavolo) const;
    // The table units that window pixels show, rounded outwards.
    QRegion inTavolo(const QRegion& finestra) const;
    // A point of the window in table units.
    QPoint puntoInTavolo(QPoint finestra) const;

    bool unitaria() const { return m_scala == 1.0 && m_origine.isNull(); }

    // The next zoom step above or below this percent; the same at the ends.
    static int zoomSuccessivo(int percento);
    static int zoomPrecedente(int percento);
    // A saved zoom outside the steps' range becomes 100; one between two
    // steps, where the screen stopped the last step, stays.
    static int zoomValido(int percento);

private:
    double m_scala = 1.0;
    QPoint m_origine;
};

} // namespace zarvo
