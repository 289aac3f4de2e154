#pragma once

#include <QAbstractListModel>
#include <QWidget>

class QListView;

namespace zarvo {

class ListaTesti;

// The event list as a list model. It reads the lines only when the view asks
// for them: a long game has millions of lines, too many to copy.
class ModelloEventi : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ModelloEventi(const ListaTesti& righe, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;

    // The analysis filled the list again.
    void ricarica();

private:
    const ListaTesti& m_righe;
    int m_conta = 0;
};

// frmLista ("ListaEventi"): the decoded messages of the game, one per line,
// shown only through the panel's hidden key sequence.
class FinestraLista : public QWidget
{
    Q_OBJECT

public:
    explicit FinestraLista(const ListaTesti& righe);

    // After an analysis: the new lines, the last one selected and in view.
    void ricarica();

    QListView* lstEventi() const { return m_lista; }

private:
    ModelloEventi m_modello;
    QListView* m_lista;
};

} // namespace zarvo
