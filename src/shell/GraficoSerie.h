#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace zarvo {

// A step of 1, 2 or 5 times a power of ten that gives about five grid lines
// over that range of values.
double PassoGriglia(double ampiezza);

// A line chart painted by hand: a few series over the same points, each with
// its name in the legend. Painted rather than drawn with Qt Charts, so that
// the program needs no more than Qt Widgets.
class GraficoSerie : public QWidget
{
    Q_OBJECT

public:
    struct Serie
    {
        QString nome;
        QColor colore;
        std::vector<double> valori; // one per point
    };

    explicit GraficoSerie(QWidget* parent = nullptr);

    // The labels of the points along the bottom, and the series over them.
    void imposta(QStringList punti, std::vector<Serie> serie);
    const std::vector<Serie>& serie() const { return m_serie; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QStringList m_punti;
    std::vector<Serie> m_serie;
};

} // namespace zarvo
