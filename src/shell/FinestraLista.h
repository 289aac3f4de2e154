#pragma once

#include <QAbstractListModel>
#include <QWidget>

class QListView;

namespace zarvo {

class ListaEventi;

// The event list as a list model. It reads the lines only when the view asks
// for them: a long game has millions of lines, too many to copy.
class ModelloEventi : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ModelloEventi(const ListaEventi& righe, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;

    // The analysis filled the list again; a list not shown is left unread.
    void ricarica(bool mostrata);

private:
    const ListaEventi& m_righe;
    int m_conta = 0;
};

// frmLista ("ListaEventi"): the decoded messages of the game, one per line,
// shown only through the panel's hidden key sequence.
class FinestraLista : public QWidget
{
    Q_OBJECT

public:
    explicit FinestraLista(const ListaEventi& righe);

    // After an analysis: the new lines, the last one selected and in view.
    // A hidden window waits until it is shown: the lines are written only
    // when someone reads them.
    void ricarica();

    QListView* lstEventi() const { return m_lista; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    ModelloEventi m_modello;
    QListView* m_lista;
    bool m_daRicaricare = false;
};

} // namespace zarvo
