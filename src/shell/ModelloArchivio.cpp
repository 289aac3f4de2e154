#include "ModelloArchivio.h"

#include "base/Cp1252.h"

#include <QFile>

namespace zarvo {

ModelloArchivio::ModelloArchivio(std::string utente, QObject* genitore)
    : QAbstractTableModel(genitore)
    , m_elenco(std::move(utente))
{ }

void ModelloArchivio::imposta(std::vector<RigaArchivio> righe)
{
    beginResetModel();
    m_elenco.imposta(std::move(righe));
    endResetModel();
}

int ModelloArchivio::rowCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : static_cast<int>(m_elenco.size());
}

int ModelloArchivio::columnCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : colonneElenco;
}

QVariant ModelloArchivio::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    const auto riga = static_cast<std::size_t>(indice.row());
    const auto colonna = static_cast<ColonnaElenco>(indice.column());
    switch (ruolo) {
    case Qt::DisplayRole:
        return QString::fromStdString(Cp1252ToUtf8(m_elenco.testo(riga, colonna)));
    case Qt::ToolTipRole:
        return QFile::decodeName(m_elenco.riga(riga).file.c_str());
    case Qt::TextAlignmentRole:
        return ElencoPartite::numerica(colonna) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant ModelloArchivio::headerData(int sezione, Qt::Orientation verso, int ruolo) const
{
    if (verso != Qt::Horizontal || sezione < 0 || sezione >= colonneElenco)
        return {};
    const auto colonna = static_cast<ColonnaElenco>(sezione);
    if (ruolo == Qt::DisplayRole)
        return QString::fromUtf8(TitoloColonna(colonna));
    if (ruolo == Qt::ToolTipRole)
        return QString::fromUtf8(DescrizioneColonna(colonna));
    return {};
}

void ModelloArchivio::sort(int colonna, Qt::SortOrder ordine)
{
    if (colonna < 0 || colonna >= colonneElenco)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList prima = persistentIndexList();
    std::vector<std::int64_t> ids;
    for (const QModelIndex& indice : prima)
        ids.push_back(m_elenco.riga(static_cast<std::size_t>(indice.row())).id);
    m_elenco.ordina(static_cast<ColonnaElenco>(colonna), ordine == Qt::AscendingOrder);
    QModelIndexList dopo;
    for (qsizetype i = 0; i < prima.size(); ++i) {
        const auto riga = m_elenco.indiceDi(ids[static_cast<std::size_t>(i)]);
        dopo << (riga ? index(static_cast<int>(*riga), prima[i].column()) : QModelIndex());
    }
    changePersistentIndexList(prima, dopo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace zarvo
