#pragma once

#include "stats/RiepilogoMani.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

class QGridLayout;

namespace zarvo {

class GraficoSerie;

// "Riepilogo partita": every row of the score window for each finished hand
// and for the whole match, and a chart of both sides' running totals. It is
// a window of its own and never modal: the replay goes on while it is open.
class FinestraRiepilogo : public QWidget
{
    Q_OBJECT

public:
    explicit FinestraRiepilogo(QWidget* parent = nullptr);

    // Shows the hands as the viewer at PosizioneMia sees them, and below the
    // score the marks of the review found in them, a row per kind and player.
    void aggiorna(const RiepilogoMani& mani, std::int32_t PosizioneMia, const Revisione& revisione = {});

private:
    QPointer<QWidget> m_tabella;
    QGridLayout* m_contenuto;
    GraficoSerie* m_grafico;
};

} // namespace zarvo
