#pragma once

#include "archivio/Classifica.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <vector>

class QSortFilterProxyModel;
class QTableView;

namespace zarvo {

class GraficoValutazione;

// The ranking's rows for a table view: the rank, the name and the core's
// columns (ColonneClassifica), each sortable by its value.
class ModelloClassifica : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void imposta(Classifica classifica);
    const Classifica& classifica() const { return m_classifica; }

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation verso, int ruolo = Qt::DisplayRole) const override;

private:
    Classifica m_classifica;
};

// "Classifica", the library window's tab: the Glicko-2 ranking of the games
// its list shows, with the list's filters, and for the player chosen his
// rating over time. The ranking is worked out while the tab is shown.
class PannelloClassifica : public QWidget
{
    Q_OBJECT

public:
    explicit PannelloClassifica(QWidget* genitore = nullptr);

    // The games of the list as it stands.
    void imposta(std::vector<RigaArchivio> righe);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void calcola();
    void mostraScelto();

    std::vector<RigaArchivio> m_righe;
    bool m_daCalcolare = false;
    ModelloClassifica* m_modello;
    QSortFilterProxyModel* m_ordinato;
    QTableView* m_tabella;
    GraficoValutazione* m_grafico;
};

} // namespace zarvo
