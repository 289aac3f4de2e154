#pragma once

#include "ImportazioneArchivio.h"
#include "SorveglianzaCartelle.h"
#include "archivio/Deposito.h"
#include "archivio/ElencoPartite.h"

#include <QDate>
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
class QMenu;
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

    // utente: the user's name, Windows-1252, whose side comes first. The
    // window opens where it was left, if it was.
    explicit FinestraArchivio(std::string utente, std::filesystem::path database);
    // Remembers where the window was left.
    ~FinestraArchivio() override;

    // The window had a place of its own, from the last time.
    bool ripristinata() const { return m_ripristinata; }

    void impostaSceltaCartella(SceltaCartella scelta) { m_sceltaCartella = std::move(scelta); }
    // Where the control panel lies, which the window keeps clear of when it widens to its columns.
    void impostaPannello(std::function<QRect()> pannello) { m_pannello = std::move(pannello); }

    // Adds the folder to the library, kept in Zarvo's settings at once, and reads it.
    void importa(const QString& cartella);
    // Takes the folder off the library and the settings; its files stay where they are.
    void rimuovi(const QString& cartella);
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
    void hideEvent(QHideEvent* evento) override;

private:
    void importazioneFinita(const EsitoImportazione& esito);
    void interroga();
    void apriScelta();
    // What the last reading did, and how many games the list shows.
    void mostraStato();
    // The columns as wide as the first games shown need, the window widened
    // to show them all where the user has not sized it; on a narrow screen
    // the names give up their room.
    void adattaColonne();
    // The library's folders in the settings: those given added, those the
    // database names added too (it may have had them from before).
    void ricordaCartelle(const QStringList& cartelle);
    void riempiMenuRimozione();

    std::string m_utente;
    std::filesystem::path m_database;
    // The connection of the list, opened once the first reading has made
    // sure the database is sound.
    std::unique_ptr<Archivio> m_archivio;
    ImportazioneArchivio m_importazione;
    SorveglianzaCartelle m_sorveglianza;
    SceltaCartella m_sceltaCartella;
    std::function<QRect()> m_pannello;
    QTimer m_filtroInAttesa;
    std::string m_evidenziata;
    bool m_colonneAdattate = false;
    bool m_ripristinata = false;
    QString m_esito;
    // The library's folders as the database named them last.
    QStringList m_cartelle;
    // The day of the oldest game, where "Dal" starts the first time it is ticked.
    QDate m_primoGiorno;
    bool m_dalDaPrimoGiorno = true;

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
    QPushButton* m_rimuovi;
    QMenu* m_menuRimozione;
    QLabel* m_stato;
    QTableWidget* m_nonLetti;
};

} // namespace zarvo
