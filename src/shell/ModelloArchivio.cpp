/*
 * Hands an ElencoPartite to Qt's views as a flat table. The list works in Windows-1252, so cell
 * texts are converted to UTF-8 on the way out, while the result column and the headers are looked
 * up as translations in the "ElencoPartite" context. Sorting is left to the list, and persistent
 * indexes are moved by game id so that selections follow their game.
 */
#include "ModelloArchivio.h"

#include "TestoSemplice.h"
#include "base/Cp1252.h"

#include <QCoreApplication>
#include <QFile>

namespace zarvo {

// The conjunction is translated once, then turned back into Windows-1252 so that the list can join
// names in its own encoding.
ModelloArchivio::ModelloArchivio(std::string utente, QObject* genitore)
    : QAbstractTableModel(genitore)
    , m_elenco(std::move(utente))
    , m_congiunzione(Utf8ToCp1252(
          QCoreApplication::translate("ElencoPartite", ElencoPartite::congiunzioneNomi()).toStdString()))
{ }

void ModelloArchivio::imposta(std::vector<RigaArchivio> righe, const std::string& giocatore)
{
    // A full reset: every index a view held becomes invalid.
    beginResetModel();
    m_elenco.imposta(std::move(righe), giocatore);
    endResetModel();
}

int ModelloArchivio::rowCount(const QModelIndex& genitore) const
{
    // A flat table: a valid parent has no children.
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
        // The result is one of the core's words; the other columns are names, dates and numbers.
        if (colonna == ColonnaElenco::Risultato)
            return QCoreApplication::translate("ElencoPartite", m_elenco.testo(riga, colonna).c_str());
        // Only the two name columns take the conjunction, to join a side of several players.
        if (colonna == ColonnaElenco::Giocatori || colonna == ColonnaElenco::Avversari)
            return QString::fromStdString(Cp1252ToUtf8(m_elenco.testo(riga, colonna, m_congiunzione)));
        return QString::fromStdString(Cp1252ToUtf8(m_elenco.testo(riga, colonna)));
    case Qt::ToolTipRole:
        // The tooltip is the row's whole file path, decoded from the file-system encoding.
        return SuggerimentoSemplice(QFile::decodeName(m_elenco.riga(riga).file.c_str()));
    case Qt::TextAlignmentRole:
        return ElencoPartite::numerica(colonna) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant ModelloArchivio::headerData(int sezione, Qt::Orientation verso, int ruolo) const
{
    // Rows and other orientations have no header; an out-of-range section gives nothing.
    if (verso != Qt::Horizontal || sezione < 0 || sezione >= colonneElenco)
        return {};
    const auto colonna = static_cast<ColonnaElenco>(sezione);
    // The core's texts end where their views do: each is a whole literal.
    if (ruolo == Qt::DisplayRole)
        return QCoreApplication::translate("ElencoPartite", TitoloColonna(colonna).data());
    if (ruolo == Qt::ToolTipRole)
        return QCoreApplication::translate("ElencoPartite", DescrizioneColonna(colonna).data());
    return {};
}

void ModelloArchivio::sort(int colonna, Qt::SortOrder ordine)
{
    if (colonna < 0 || colonna >= colonneElenco)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList prima = persistentIndexList();
    // The ids are read before ordina, since afterwards the rows hold other games. For example, a
    // selection on row 3, game id 42, that sorts to row 0 is moved to row 0; an id the list no
    // longer finds leaves an invalid index.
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
