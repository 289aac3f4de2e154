#pragma once

#include "ImportazioneArchivio.h"
#include "SorveglianzaCartelle.h"
#include "archivio/Deposito.h"
#include "archivio/ElencoPartite.h"

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStringListModel;
class QTableView;
class QTableWidget;

namespace zarvo {

class Archivio;
class ModelloArchivio;
class PannelloClassifica;

// "Archivio partite": every game under the library's folders, one row each,
// newest first, sortable by every column and filtered by the fields above
// it. Enter or a double click on a row asks for its game. The folders are
// read on a thread of their own and watched while the program runs, so
// that new and changed games show up by themselves.
class FinestraArchivio : public QWidget
{
    Q_OBJECT

public:
    // The folder dialog, given the folder it starts in; empty when cancelled.
    using SceltaCartella = std::function<QString(QWidget* finestra, const QString& cartella)>;

    // utente: the user's name, Windows-1252, whose side comes first.
    explicit FinestraArchivio(std::string utente, std::filesystem::path database);
    ~FinestraArchivio() override;

    void impostaSceltaCartella(SceltaCartella scelta) { m_sceltaCartella = std::move(scelta); }

    // Adds the folder to the library and reads it.
    void importa(const QString& cartella);
    // Reads the library's folders again; a library with none gets predefinita, when given.
    void aggiorna(const QString& predefinita = {});
    // The row of this game is chosen whenever the list shows it.
    void evidenzia(const QString& file);

    // The game after (verso 1) or before (verso -1) the one at percorso in
    // the list as sorted and filtered now; empty at either end or when the
    // list does not show it.
    QString vicina(const QString& percorso, int verso) const;
    // The filter of the fields as they are now.
    Filtro filtro() const;
    const std::filesystem::path& database() const { return m_database; }
    bool inCorso() const { return m_importazione.inCorso(); }
    const ModelloArchivio& modello() const { return *m_modello; }

signals:
    void partitaScelta(const QString& percorso);
    // The statistics of the games the list shows.
    void statisticheRichieste();
    // The list shows what the library holds now.
    void elencoAggiornato();
    // "Archivio condiviso" now names another library than this window's.
    void archivioCambiato();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void importazioneFinita(const EsitoImportazione& esito);
    void interroga();
    void apriScelta();
    void mostraNonLetti(const std::vector<FileNonLetto>& nonLetti);
    // What the last reading did, and how many games the list shows.
    void mostraStato();

    std::string m_utente;
    std::filesystem::path m_database;
    // The connection of the list, opened once the first reading has made
    // sure the database is sound.
    std::unique_ptr<Archivio> m_archivio;
    ImportazioneArchivio m_importazione;
    SorveglianzaCartelle m_sorveglianza;
    SceltaCartella m_sceltaCartella;
    QTimer m_filtroInAttesa;
    std::string m_evidenziata;
    bool m_ricostruzioneDetta = false;
    bool m_colonneAdattate = false;
    QString m_esito;

    QLineEdit* m_giocatore;
    QLineEdit* m_compagno;
    QLineEdit* m_avversario;
    QComboBox* m_risultato;
    QCheckBox* m_conDal;
    QDateEdit* m_dal;
    QCheckBox* m_conAl;
    QDateEdit* m_al;
    QStringListModel* m_nomi;
    ModelloArchivio* m_modello;
    QTableView* m_tabella;
    PannelloClassifica* m_classifica;
    QProgressBar* m_barra;
    QPushButton* m_annulla;
    QPushButton* m_aggiungi;
    QLabel* m_stato;
    QTableWidget* m_nonLetti;
};

} // namespace zarvo
