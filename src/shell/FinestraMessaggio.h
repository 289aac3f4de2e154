#pragma once

#include "engine/Ambiente.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace zarvo {

// frmMess: a one-line announcement over the middle of the table, coloured by
// its kind, that closes on its timer or at the first click on it. It deletes
// itself when it closes.
class FinestraMessaggio : public QWidget
{
    Q_OBJECT

public:
    // area: the outer rectangle of the table window it is centred over.
    FinestraMessaggio(const RichiestaMessaggio& richiesta, const QRect& area);

    static constexpr int margine = 64; // lblMess's left offset, repeated on the right
    static constexpr int altezza = 54;
    static constexpr int bordo = 1;

    // The place the table window takes when it opens: 1024 x 768 centred on the screen.
    static QRect areaTavoloPredefinita();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    QLabel* imgType;
    QLabel* lblMess;
    QLabel* lblClick;
    QTimer tmrClose;
    QColor m_sfondo;
};

} // namespace zarvo
