#pragma once

#include "archivio/ElencoPartite.h"

#include <QAbstractTableModel>
#include <string>
#include <vector>

namespace zarvo {

// The library's list of games for a table view; sorting and what each cell
// shows are the list's (ElencoPartite), this only hands them to Qt.
class ModelloArchivio : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModelloArchivio(std::string utente, QObject* genitore = nullptr);

    // giocatore: the filter's player (Windows-1252), whose side comes first; empty for none.
    void imposta(std::vector<RigaArchivio> righe, const std::string& giocatore = {});
    const ElencoPartite& elenco() const { return m_elenco; }

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation verso, int ruolo = Qt::DisplayRole) const override;
    void sort(int colonna, Qt::SortOrder ordine = Qt::AscendingOrder) override;

private:
    ElencoPartite m_elenco;
    // The word between a side's names, in the language of this run (Windows-1252).
    std::string m_congiunzione;
};

} // namespace zarvo
