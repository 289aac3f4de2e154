/*
 * Backs the hidden event-list window with a model that reads lines from the shared ListaEventi
 * only when the view asks for a row. The window's ricarica sets how many rows the model reports:
 * the full count when visible, zero when hidden. showEvent then performs the reload that a hidden
 * window put off. ListaEventi numbers its lines from 1, the view from 0.
 */
#include "FinestraLista.h"

#include "Caratteri.h"
#include "Traduzioni.h"
#include "base/Cp1252.h"
#include "log/EventiMostrati.h"
#include "log/ListaEventi.h"

#include <QCoreApplication>
#include <QListView>

namespace zarvo {

ModelloEventi::ModelloEventi(const ListaEventi& righe, QObject* parent)
    : QAbstractListModel(parent)
    , m_righe(righe)
{ }

int ModelloEventi::rowCount(const QModelIndex& parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : m_conta;
}

QVariant ModelloEventi::data(const QModelIndex& indice, int ruolo) const
{
    // m_conta, not the list's present count, bounds the rows. The list may have grown since the
    // last reset, and such rows stay empty until the next ricarica.
    if (ruolo != Qt::DisplayRole || !indice.isValid() || indice.row() >= m_conta)
        return {};
    // The list's own words in Italian; in another language the names and the cards as its reader reads them.
    if (LinguaInstallata() == Lingua::Italiano)
        return QString::fromStdString(Cp1252ToUtf8(m_righe(indice.row() + 1)));
    const auto traduci = [](std::string_view italiano) {
        return Utf8ToCp1252(
            QCoreApplication::translate("Catalogo", Cp1252ToUtf8(italiano).c_str()).toStdString());
    };
    return QString::fromStdString(
        Cp1252ToUtf8(RigaEventiMostrata(m_righe, indice.row() + 1, traduci, LettereSemi::Inglesi)));
}

void ModelloEventi::ricarica(bool mostrata)
{
    beginResetModel();
    // Zero rows while hidden: the view then asks for nothing, so no line is read or translated.
    m_conta = mostrata ? m_righe.conta() : 0;
    endResetModel();
}

FinestraLista::FinestraLista(const ListaEventi& righe)
    : QWidget(nullptr, Qt::Window)
    , m_modello(righe)
{
    setWindowTitle(tr("ListaEventi"));
    setFixedSize(826, 413);
    m_lista = new QListView(this);
    m_lista->setObjectName(QStringLiteral("lstEventi"));
    m_lista->setGeometry(8, 8, 809, 396);
    m_lista->setFont(Font("Courier New", 8.25));
    // Every row as tall as the first: the view then never measures millions of rows.
    m_lista->setUniformItemSizes(true);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setModel(&m_modello);
}

void FinestraLista::ricarica()
{
    m_daRicaricare = !isVisible();
    m_modello.ricarica(!m_daRicaricare);
    // An empty list, or one held back while hidden, has no last row to select.
    if (m_modello.rowCount() == 0)
        return;
    const QModelIndex ultima = m_modello.index(m_modello.rowCount() - 1);
    m_lista->setCurrentIndex(ultima);
    m_lista->scrollTo(ultima);
}

void FinestraLista::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (m_daRicaricare)
        ricarica();
}

} // namespace zarvo
