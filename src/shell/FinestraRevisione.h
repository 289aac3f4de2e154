#pragma once

#include "review/Revisione.h"

#include <QWidget>

class QTreeWidget;

namespace zarvo {

// "Revisione": every mark of the game, one row each in move order; a double
// click or Enter on a row asks to go to its move.
class FinestraRevisione : public QWidget
{
    Q_OBJECT

public:
    explicit FinestraRevisione(QWidget* parent = nullptr);

    void mostra(const Revisione& revisione);
    // The row of the first mark at a move, or after it, made current.
    void evidenzia(int mossa);

    QTreeWidget* elenco() const { return m_elenco; }

Q_SIGNALS:
    void salto(int mossa);

private:
    QTreeWidget* m_elenco = nullptr;
};

} // namespace zarvo
