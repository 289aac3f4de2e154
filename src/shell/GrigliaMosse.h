#pragma once

#include "view/ModelloTavolo.h"
#include "view/Pittura.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

namespace zarvo {

// The move grid MSFGLog: the current turn's moves, an icon and a short text
// per row. The newest row is scrolled to the top, even when that leaves
// empty space below it, which a stock table view does not allow.
class GrigliaMosse : public QWidget
{
    Q_OBJECT

public:
    static constexpr int altezzaRiga = grigliaLog::altezzaRiga;

    explicit GrigliaMosse(QWidget* parent = nullptr);

    // Shows these rows with these column widths; does nothing when they are
    // already shown.
    void mostra(const std::vector<RigaLog>& righe, std::array<int, 2> colonne);
    // The grid is drawn in table units, scaled with the table; its icons at this pixel ratio.
    void impostaScala(double scala, qreal dprIcone);

    int numeroRighe() const { return static_cast<int>(m_righe.size()); }
    int primaRigaVisibile() const { return m_primaRiga; }
    QString testo(int riga) const;
    int larghezzaColonna(int colonna) const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    int larghezzaInUnita() const;

    std::vector<RigaLog> m_righe;
    QStringList m_testi;
    std::array<int, 2> m_colonne {};
    int m_primaRiga = 0;
    double m_scala = 1;
    qreal m_dprIcone = 0;
};

} // namespace zarvo
