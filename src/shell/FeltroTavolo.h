#pragma once

#include "view/ModelloTavolo.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <functional>

namespace zarvo {

// The felt under the table window. The felt of the table's scale is drawn on
// another thread once the size has rested a moment: a window being dragged
// passes many scales, and each felt is a core's work for a good part of a
// second. Meanwhile the felt at the screen's own ratio stands in, stretched.
// Only these two are kept: two large felts would double the memory at the
// largest zoom.
class FeltroTavolo : public QObject
{
    Q_OBJECT

public:
    // dprScena gives the table's pixel ratio when a felt is begun.
    explicit FeltroTavolo(std::function<qreal()> dprScena);

    // The felt to paint now, for these outlines and ratios: drawn at once
    // when there is none for them. A picture (fisso) has no stand-in.
    const QImage& daDipingere(const Aree& aree, qreal dprSchermo, qreal dprScena, bool fisso);
    // A picture's felt, drawn on the other cores while intanto runs here.
    void preparaAccanto(const Aree& aree, qreal dpr, const std::function<void()>& intanto);
    // The scale changed: the new felt waits until the size rests.
    void scalaCambiata();
    // The outlines the felts were drawn with; a model with others needs new ones.
    const Aree& aree() const { return m_aree; }

signals:
    // The felt of the table's scale is there: the window repaints.
    void arrivato();

private:
    void inizia();

    std::function<qreal()> m_dprScena;
    QImage m_feltro; // drawn straight from the image: no copy for the screen
    QImage m_riserva;
    Aree m_aree;
    QFutureWatcher<QImage> m_inArrivo;
    Aree m_areeInArrivo;
    bool m_atteso = false;
    QTimer m_rimandato;
};

} // namespace zarvo
