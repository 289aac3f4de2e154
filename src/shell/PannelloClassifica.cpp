/*
 * ModelloClassifica lays a Classifica out as two leading columns, rank and name, followed by the
 * core's columns, and answers Qt::UserRole with a sort key: the name as text, every other cell as
 * a number. PannelloClassifica puts it behind a sorting proxy in a table above a
 * GraficoValutazione. Working out the ranking is deferred: imposta stores the games and flags
 * them, and calcola runs at once when the panel is visible or else at its next show. The current
 * row, mapped back through the proxy, chooses whose history the chart draws.
 */
#include "PannelloClassifica.h"

#include "GraficoValutazione.h"
#include "base/Cp1252.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace zarvo {

namespace {

// The core's titles with accented bytes, which lupdate cannot read there.
[[maybe_unused]] const char* const titoliAccentati[] = {
    QT_TRANSLATE_NOOP("ColonneClassifica", "Volatilità"),
};

// Two columns before the core's: the rank and the name.
constexpr int colonnePrima = 2;

// The core's texts are Windows-1252, so they are converted to UTF-8 before the lookup; the list
// above lets lupdate see the accented ones.
QString tradotto(const char* cp1252)
{
    return QCoreApplication::translate("ColonneClassifica", Cp1252ToUtf8(cp1252).c_str());
}

} // namespace

void ModelloClassifica::imposta(Classifica classifica)
{
    beginResetModel();
    m_classifica = std::move(classifica);
    endResetModel();
}

int ModelloClassifica::rowCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : static_cast<int>(m_classifica.righe.size());
}

int ModelloClassifica::columnCount(const QModelIndex& genitore) const
{
    // With N core columns the table has N + 2, the core's column i landing at i + 2.
    return genitore.isValid() ? 0 : colonnePrima + static_cast<int>(ColonneClassifica().size());
}

QVariant ModelloClassifica::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    const RigaClassifica& riga = m_classifica.righe[static_cast<std::size_t>(indice.row())];
    const int colonna = indice.column();
    // The name gives the same text for display and for sorting, and the proxy compares it without
    // regard to case.
    if (colonna == 1) {
        if (ruolo == Qt::DisplayRole || ruolo == Qt::UserRole)
            return QString::fromStdString(Cp1252ToUtf8(riga.nome));
        return {};
    }
    if (ruolo == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Column 0 is the rank; the others index the core's columns past the two leading ones.
    const std::string valore = colonna == 0 ? std::to_string(riga.posizione)
                                            : ColonneClassifica()[colonna - colonnePrima].valore(riga);
    if (ruolo == Qt::DisplayRole)
        return QString::fromStdString(valore);
    // Numbers sort as numbers.
    if (ruolo == Qt::UserRole)
        return std::stod(valore);
    return {};
}

QVariant ModelloClassifica::headerData(int sezione, Qt::Orientation verso, int ruolo) const
{
    if (verso != Qt::Horizontal || sezione < 0 || sezione >= columnCount())
        return {};
    if (sezione < colonnePrima) {
        if (ruolo != Qt::DisplayRole)
            return {};
        return sezione == 0 ? QStringLiteral("#")
                            : QCoreApplication::translate("zarvo::PannelloClassifica", "Giocatore");
    }
    const ColonnaClassifica& colonna = ColonneClassifica()[sezione - colonnePrima];
    if (ruolo == Qt::DisplayRole)
        return tradotto(colonna.titolo);
    if (ruolo == Qt::ToolTipRole)
        return tradotto(colonna.descrizione);
    return {};
}

PannelloClassifica::PannelloClassifica(QWidget* genitore)
    : QWidget(genitore)
{
    setObjectName(QStringLiteral("pnlClassifica"));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    auto* divisione = new QSplitter(Qt::Vertical, this);
    m_modello = new ModelloClassifica(this);
    m_ordinato = new QSortFilterProxyModel(this);
    m_ordinato->setSourceModel(m_modello);
    m_ordinato->setSortRole(Qt::UserRole);
    m_ordinato->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_tabella = new QTableView(divisione);
    m_tabella->setObjectName(QStringLiteral("tabClassifica"));
    m_tabella->setModel(m_ordinato);
    m_tabella->setSortingEnabled(true);
    // The table starts in rank order.
    m_tabella->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    m_tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabella->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabella->setWordWrap(false);
    m_tabella->verticalHeader()->hide();
    m_tabella->horizontalHeader()->setStretchLastSection(true);
    m_tabella->setToolTip(tr("Il rating Glicko-2 di ogni giocatore delle partite dell'elenco: ogni giorno "
                             "\u00e8 un periodo, ogni partita finita conta contro ogni avversario"));
    m_grafico = new GraficoValutazione(divisione);
    m_grafico->setObjectName(QStringLiteral("grfValutazione"));
    divisione->addWidget(m_tabella);
    divisione->addWidget(m_grafico);
    colonna->addWidget(divisione);
    // Every change of the current row redraws the chart for the player now chosen.
    connect(m_tabella->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &PannelloClassifica::mostraScelto);
}

// While the tab is hidden nothing is worked out; the flag makes showEvent do it later, and several
// calls while hidden cost one calculation.
void PannelloClassifica::imposta(std::vector<RigaArchivio> righe)
{
    m_righe = std::move(righe);
    m_daCalcolare = true;
    if (isVisible())
        calcola();
}

void PannelloClassifica::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (m_daCalcolare)
        calcola();
}

void PannelloClassifica::calcola()
{
    m_daCalcolare = false;
    // The player chosen stays chosen, where the games still rank him.
    QString scelto;
    // The chosen player is remembered by the name in the proxy's column 1, since the rows are
    // about to be rebuilt.
    if (const QModelIndex corrente = m_tabella->currentIndex(); corrente.isValid())
        scelto = m_ordinato->index(corrente.row(), 1).data().toString();
    m_modello->imposta(CalcolaClassifica(m_righe));
    // If the name is gone, the loop finds nothing and the first row in the proxy's order is
    // chosen.
    int riga = 0;
    for (int r = 0; r < m_ordinato->rowCount(); ++r)
        if (m_ordinato->index(r, 1).data().toString() == scelto)
            riga = r;
    // With no rows there is nothing to select, and the chart would keep the old player, so it is
    // cleared directly.
    if (m_ordinato->rowCount() > 0)
        m_tabella->selectRow(riga);
    else
        mostraScelto();
    // Columns are fitted only while the name column is under 100 pixels, so widths set after that
    // survive later recalculations.
    if (m_tabella->horizontalHeader()->sectionSize(1) < 100)
        m_tabella->resizeColumnsToContents();
}

void PannelloClassifica::mostraScelto()
{
    const QModelIndex corrente = m_tabella->currentIndex();
    if (!corrente.isValid()) {
        m_grafico->imposta({}, {});
        return;
    }
    // The proxy's order differs from the model's, so the row is mapped back; righe and storie
    // share that row index.
    const auto riga = static_cast<std::size_t>(m_ordinato->mapToSource(corrente).row());
    m_grafico->imposta(QString::fromStdString(Cp1252ToUtf8(m_modello->classifica().righe[riga].nome)),
        m_modello->classifica().storie[riga]);
}

} // namespace zarvo
