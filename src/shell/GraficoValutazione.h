#pragma once

#include "archivio/Classifica.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace zarvo {

// One player's rating over time, painted by hand as GraficoSerie is: the
// rating as a line over the days, each point where the day falls, and the
// band of two deviations either side, where his strength lies 95 times in 100.
class GraficoValutazione : public QWidget
{
    Q_OBJECT

public:
    explicit GraficoValutazione(QWidget* genitore = nullptr);

    // nome: the player's, shown over the chart; no points, no chart.
    void imposta(QString nome, std::vector<PuntoClassifica> storia);
    const std::vector<PuntoClassifica>& storia() const { return m_storia; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString m_nome;
    std::vector<PuntoClassifica> m_storia;
};

} // namespace zarvo
