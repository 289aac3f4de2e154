#pragma once

#include "AperturaInPosto.h"
#include "AtteseQt.h"
#include "FinestraErrore.h"
#include "FinestreQt.h"
#include "FinestreRaccolta.h"
#include "OffertaRiepilogo.h"
#include "PittoreTavolo.h"
#include "PosizioneMostrata.h"
#include "PulsantiEsportazione.h"
#include "RevisioneMostrata.h"
#include "Riproduzione.h"
#include "SequenzaSegreta.h"
#include "StrisciaTempo.h"
#include "engine/Sessione.h"

#include <QByteArray>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

class QLabel;
class QToolButton;

namespace zarvo {

class FinestraLista;
class FinestraTavolo;
class Uscita;

// frmMain: the small always-on-top control panel that lives for the whole
// run. It opens one game and wires its replay, the keys, the strip and the
// windows of the game together; the replay's state, the key map, the hidden
// key sequence and the exports are each kept by a piece of their own.
class PannelloControllo : public QWidget
{
    Q_OBJECT

public:
    // Opens the statistics window from any window of the program; a function
    // key types no text, so it never counts in the hidden sequence.
    static constexpr int tastoStatistiche = Qt::Key_F3;
    // Opens the library's window, as F3 the statistics.
    static constexpr int tastoArchivio = Qt::Key_F4;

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
    // Another game in place of the one open (Ctrl+O, a drop, "Partite
    // recenti"): once the event loop comes round and whatever waits on the
    // game now is over, the replay stopping after the move in progress, its
    // windows close and the new game is shown. A file that cannot be opened
    // leaves the game open where it was. Before any game, as apriFile.
    void apriInPosto(const QString& percorso) { m_apertura->apri(percorso); }

    // The statistics window and the library's (see FinestreRaccolta).
    void mostraStatistiche(const QString& cartella = {}) { m_raccolta->mostraStatistiche(cartella); }
    void mostraArchivio(const QString& cartella = {}) { m_raccolta->mostraArchivio(cartella); }

    const Partita& partita() const { return m_sessione->partita(); }
    const Sessione& sessione() const { return *m_sessione; }
    SegnalazioneErrori& segnalazione() { return m_segnalazione; }
    FinestreQt& finestre() { return m_finestre; }
    FinestraLista* lista() const { return m_lista.get(); }
    FinestraTavolo* finestraTavolo() const { return m_finestraTavolo.get(); }
    OffertaRiepilogo& riepilogo() { return m_riepilogo; }
    FinestraStatistiche* statistiche() const { return m_raccolta->statistiche(); }
    FinestraArchivio* archivio() const { return m_raccolta->archivio(); }
    bool espanso() const { return m_espanso; }
    StrisciaTempo* striscia() const { return m_striscia; }
    RevisioneMostrata& revisione() { return m_revisione; }
    int totaleTasti() const { return m_sequenza.totale(); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void creaControlli();
    // Full screen, the zoom and the pictures of the table, on its keys and
    // the strip's menu; given the geometry of the table window it replaces,
    // the new one takes its place.
    void offriVista(const QByteArray& sostituita);
    bool fileOfferto() const;

    void cmdFile_Click();
    void apriScelto(const QString& percorso);
    void ApriPartita(const std::string& percorso);
    // The file was not opened: the message, if any, then the open button again.
    void nonAperta(std::string_view messaggio);
    void avvisaNonAperta(std::string_view messaggio);
    // The game's windows close: the table with its strip, the summary, the event list.
    void chiudiPartita();
    // sostituita: the geometry of the table window of the game replaced, if any.
    void MostraPartita(const QByteArray& sostituita = {});
    // Another game opened in place of the one shown takes its place.
    void sostituisciPartita(std::unique_ptr<Sessione> sessione);

    void cmdStep_Click();
    void cmdStepGiocatore_Click();
    void cmdStepEnd_Click();
    void cmdStop_Click();
    void cmdAntiorario_Click();
    void chkFast_Click();

    // The keys and the timeline strip: moves through the game.
    void naviga(ComandoNavigazione comando);
    void salta(std::int32_t mossa);
    void mostraPosizione();
    void scegliVelocita(double fattore);

    void espandi();

    void mostraGruppo(bool visibile);
    // Runs what may wait, so that an exit asked for in the middle stops here;
    // a game asked for meanwhile opens once nothing waits any more.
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
    // The game open: the panel reaches it only through here.
    std::unique_ptr<Sessione> m_sessione;
    // The game file chosen last, opened or refused, as the system names it: the one the repair mends.
    std::string m_ultimoScelto;
    // Read from the settings at start-up; the viewer sits in this player's chair.
    std::string m_nomeUtente;
    Riproduzione m_riproduzione;
    std::unique_ptr<PosizioneMostrata> m_posizione;
    QPointer<StrisciaTempo> m_striscia;
    std::unique_ptr<FinestraLista> m_lista;
    std::unique_ptr<FinestraTavolo> m_finestraTavolo;
    // The table of the session is shown once a game with moves is open.
    bool m_tavoloCaricato = false;
    SceltaFile m_sceltaFile;
    // How many commands that may wait are running, one inside another.
    int m_inEsecuzione = 0;
    std::unique_ptr<AperturaInPosto> m_apertura;
    // The navigation keys on the panel, made with the first game shown.
    bool m_tastiSulPannello = false;
    QPixmap m_sfumatura;
    OffertaRiepilogo m_riepilogo;
    std::unique_ptr<FinestreRaccolta> m_raccolta;
    RevisioneMostrata m_revisione;

    // Form_Load has placed the panel: from then on its place is the user's.
    bool m_collocato = false;

    SequenzaSegreta m_sequenza;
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
    std::unique_ptr<PulsantiEsportazione> m_esportazioni;
};

} // namespace zarvo
