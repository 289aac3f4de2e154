#pragma once

#include <QColor>
#include <QWidget>

namespace zarvo {

// The vertical stock bar pbTallone: a bar of the given colour rising from the
// bottom in proportion to the cards left, on its own background colour.
class BarraTallone : public QWidget
{
    Q_OBJECT

public:
    explicit BarraTallone(QWidget* parent = nullptr);

    void imposta(int valore, QColor barra, QColor sfondo);
    int valore() const { return m_valore; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int m_valore = 0;
    QColor m_barra = Qt::green;
    QColor m_sfondo = Qt::black;
};

} // namespace zarvo
