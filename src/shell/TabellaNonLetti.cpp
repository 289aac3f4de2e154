/*
 * Builds the read-only, two-column table of files that could not be read as games, and fills it
 * with one row per file. TabellaNonLetti is called once to make the table; MostraNonLetti then
 * replaces its rows each time the list changes and hides the table when the list is empty. The
 * first column's delegate shortens each path through PercorsoMostrato only when it paints, so the
 * item and its tooltip keep the whole path.
 */
#include "TabellaNonLetti.h"

#include "TestiDelNucleo.h"
#include "TestoSemplice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace zarvo {

namespace {

// Paints column 0 from a copy of the style option with only its text changed, so the model never
// holds the shortened path.
class DelegatoPercorso : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(
        QPainter* pittore, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override
    {
        QStyleOptionViewItem cella(opzione);
        initStyleOption(&cella, indice);
        const QStyle* stile = cella.widget ? cella.widget->style() : QApplication::style();
        // Takes away the horizontal focus-frame margin plus one pixel on each side, the room the
        // item view style keeps around the text; with a margin of 2 that is 6 pixels.
        const int margini = 2 * (stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cella.widget) + 1);
        cella.text = PercorsoMostrato(cella.text, cella.fontMetrics, cella.rect.width() - margini);
        stile->drawControl(QStyle::CE_ItemViewItem, &cella, pittore, cella.widget);
    }
};

} // namespace

QTableWidget* TabellaNonLetti(QWidget* padre)
{
    auto* tabella = new QTableWidget(0, 2, padre);
    tabella->setObjectName(QStringLiteral("tabNonLetti"));
    tabella->setHorizontalHeaderLabels(
        {QCoreApplication::translate("zarvo::TabellaNonLetti", "File non letto"),
            QCoreApplication::translate("zarvo::TabellaNonLetti", "Motivo")});
    tabella->setToolTip(QCoreApplication::translate(
        "zarvo::TabellaNonLetti", "I file che non si possono leggere come partite"));
    tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella->setSelectionMode(QAbstractItemView::NoSelection);
    tabella->setWordWrap(false);
    tabella->verticalHeader()->hide();
    // The path takes the room the reasons leave, and gives it up from the middle of its folder.
    tabella->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tabella->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Parented to the table, the delegate is deleted with it.
    tabella->setItemDelegateForColumn(0, new DelegatoPercorso(tabella));
    return tabella;
}

void MostraNonLetti(QTableWidget& tabella, const std::vector<FileNonLetto>& nonLetti)
{
    // Rows left from a longer earlier list are dropped here, and the loop's index runs over the
    // vector one to one.
    tabella.setRowCount(static_cast<int>(nonLetti.size()));
    for (int r = 0; r < tabella.rowCount(); ++r) {
        const FileNonLetto& file = nonLetti[static_cast<std::size_t>(r)];
        // Turns the path's bytes from the local file-name encoding into a QString.
        const QString percorso = QFile::decodeName(file.file.c_str());
        auto* voce = new QTableWidgetItem(percorso);
        voce->setToolTip(SuggerimentoSemplice(percorso));
        tabella.setItem(r, 0, voce);
        tabella.setItem(r, 1, new QTableWidgetItem(MotivoNonLettoMostrato(file.errore)));
    }
    // Hidden when there is nothing to list.
    tabella.setVisible(!nonLetti.empty());
}

// Example: when "partita.zrv — " plus the folder fits the width, both come back whole; with a
// width of 200 and the name part taking 90, the folder is cut in the middle to fit the remaining
// 110.
QString PercorsoMostrato(const QString& percorso, const QFontMetrics& misure, int larghezza)
{
    const QFileInfo file(percorso);
    const QString nome = file.fileName();
    const QString prima = nome + QStringLiteral(" \u2014 ");
    // Native separators, so Windows shows backslashes.
    const QString cartella = QDir::toNativeSeparators(file.path());
    if (misure.horizontalAdvance(prima + cartella) <= larghezza)
        return prima + cartella;
    // Negative when the name part alone is wider than the column, which the next test then
    // catches.
    const int resto = larghezza - misure.horizontalAdvance(prima);
    // Too narrow for a piece of the folder at each end: the name alone, cut at its end.
    if (resto < misure.horizontalAdvance(QStringLiteral("/a\u2026/b")))
        return misure.elidedText(nome, Qt::ElideRight, larghezza);
    return prima + misure.elidedText(cartella, Qt::ElideMiddle, resto);
}

} // namespace zarvo
