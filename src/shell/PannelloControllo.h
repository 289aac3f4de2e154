#pragma once

#include "AtteseQt.h"
#include "FinestraErrore.h"
#include "FinestreQt.h"
#include "OffertaRiepilogo.h"
#include "PittoreTavolo.h"
#include "PosizioneMostrata.h"
#include "StrisciaTempo.h"
#include "engine/Sessione.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QLabel;
class QPushButton;
class QToolButton;

namespace zarvo {

class FinestraLista;
class FinestraStatistiche;
class FinestraTavolo;
class Uscita;

// frmMain: the small always-on-top control panel that lives for the whole
// run. It opens one game, drives its replay, hosts the fast-mode toggle,
// the rotation and the exit button, and behind a hidden key sequence the
// exports, the repair and the event list.
class PannelloControllo : public QWidget
{
    Q_OBJECT

public:
    // The hidden key sequence: the reset key sets the total to its own code,
    // every other key adds its code; the total 663 ("z" then "lista") grows the panel.
    static constexpr unsigned char tastoAzzeramento = 'z';
    static constexpr int totaleSegreto = 663;
    // Opens the statistics window from any window of the program; a function
    // key types no text, so it never counts in the hidden sequence.
    static constexpr int tastoStatistiche = Qt::Key_F3;

    explicit PannelloControllo(Uscita& uscita);
    ~PannelloControllo() override;

    // The start-up of the panel: the user's name, then the place in the middle of the screen.
    void Form_Load();

    // The dialog of the open button, given the folder it starts in; an empty
    // text means it was cancelled. Tests put a choice of their own.
    using SceltaFile = std::function<QString(QWidget* pannello, const QString& cartella)>;
    void impostaSceltaFile(SceltaFile scelta) { m_sceltaFile = std::move(scelta); }

    // A file named on the command line or dropped on the panel opens as if
    // chosen in the dialog, while the open button is offered.
    void apriFile(const QString& percorso);

    // Opens the statistics window, or brings it to the front; with a folder
    // it reads that one, otherwise the first time the open game's, or with
    // none the open dialog's.
    void mostraStatistiche(const QString& cartella = {});

    const Partita& partita() const { return m_sessione.partita(); }
    const Sessione& sessione() const { return m_sessione; }
    SegnalazioneErrori& segnalazione() { return m_segnalazione; }
    FinestreQt& finestre() { return m_finestre; }
    FinestraLista* lista() const { return m_lista.get(); }
    FinestraTavolo* finestraTavolo() const { return m_finestraTavolo.get(); }
    OffertaRiepilogo& riepilogo() { return m_riepilogo; }
    FinestraStatistiche* statistiche() const { return m_statistiche.get(); }
    bool espanso() const { return m_espanso; }
    StrisciaTempo* striscia() const { return m_striscia; }
    int totaleTasti() const { return m_totaleTasti; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void creaControlli();
    QString cartellaDellaPartita() const;
    bool fileOfferto() const;

    void cmdFile_Click();
    void apriScelto(const QString& percorso);
    void ApriPartita();
    // The file was not opened: the message, if any, then the open button again.
    void nonAperta(std::string_view messaggio);
    void MostraPartita();

    void cmdStep_Click();
    void cmdStepGiocatore_Click();
    void cmdStepEnd_Click();
    void cmdStop_Click();
    void cmdAntiorario_Click();
    void chkFast_Click();
    void cmdWrite_Click();
    void cmdSalvaTalloni_Click();
    void cmdRipara_Click();

    // The keys and the timeline strip: moves through the game.
    void creaTasti(QWidget* finestra);
    void naviga(ComandoNavigazione comando);
    // Jumps at once, or once the move in progress is over.
    void vaiA(std::int32_t mossa);
    // The key for the next move, pressed while moves play: the move in
    // progress ends at once and, after a single move, the next one plays.
    void avantiDuranteLaMossa();
    // Runs moves forward; a jump asked meanwhile stops them and runs after.
    void riproduci(const std::function<void()>& passi);
    void mostraPosizione();
    void scegliVelocita(double fattore);

    void Form_KeyPress(unsigned char carattere);
    void espandi();

    void mostraGruppo(bool visibile);
    // Runs what may wait, so that an exit asked for in the middle stops here.
    void esegui(const std::function<void()>& procedura);
    // Runs a command: an error goes to the report with its position, and an
    // exit asked for in the middle unwinds to here and no further.
    void comando(int posizione, const std::function<void()>& procedura);
    void aggiornaTavolo();

    Uscita& m_uscita;
    SegnalazioneErrori m_segnalazione;
    AtteseQt m_attese;
    FinestreQt m_finestre;
    PittoreTavolo m_pittore;
    Ambiente m_ambiente;
    // The one game of the run: the panel reaches it only through here.
    Sessione m_sessione;
    // Read from the settings at start-up; the viewer sits in this player's chair.
    std::string m_nomeUtente;
    // Set by the stop command, read by a run to the end between moves.
    bool m_stopRichiesto = false;
    // Moves are being played forward; a jump asked now waits here.
    bool m_inRiproduzione = false;
    std::optional<std::int32_t> m_saltoInAttesa;
    // The replay going on plays a single move; the key asked for one more after it.
    bool m_unPasso = false;
    bool m_avantiInAttesa = false;
    std::unique_ptr<PosizioneMostrata> m_posizione;
    QPointer<StrisciaTempo> m_striscia;
    std::unique_ptr<FinestraLista> m_lista;
    std::unique_ptr<FinestraTavolo> m_finestraTavolo;
    // The table of the session is shown once a game with moves is open.
    bool m_tavoloCaricato = false;
    SceltaFile m_sceltaFile;
    QPixmap m_sfumatura;
    OffertaRiepilogo m_riepilogo;
    std::unique_ptr<FinestraStatistiche> m_statistiche;

    // Form_Load has placed the panel: from then on its place is the user's.
    bool m_collocato = false;

    int m_totaleTasti = 0;
    bool m_espanso = false;
    // A key event is offered to the filter again at every parent it climbs to; counted once.
    const QEvent* m_ultimoTasto = nullptr;
    QPointer<QObject> m_destinatarioTasto;

    QToolButton* cmdFile = nullptr;
    QToolButton* cmdStep = nullptr;
    QToolButton* cmdStepGiocatore = nullptr;
    QToolButton* cmdStepEnd = nullptr;
    QToolButton* cmdStop = nullptr;
    QToolButton* cmdAntiorario = nullptr;
    QToolButton* chkFast = nullptr;
    QToolButton* cmdFine = nullptr;
    QLabel* lblEventi = nullptr;
    QPushButton* cmdWrite = nullptr;
    QPushButton* cmdSalvaTalloni = nullptr;
    QPushButton* cmdRipara = nullptr;
};

} // namespace zarvo
