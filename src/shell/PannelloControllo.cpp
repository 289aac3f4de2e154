/*
 * The replay's control panel: a small stay-on-top window of icon buttons that opens a saved game,
 * steps or plays it, pauses, rotates the seats and quits. It owns the Sessione and the helpers
 * that share it: the waits, the message windows, the replay, in-place opening, the summary offer
 * and the review. Each command goes through comando and esegui, which number it for Protetto,
 * count nested commands and stop at an exit request. Opening runs from cmdFile_Click or apriFile
 * through apriScelto and ApriPartita to MostraPartita, which builds the table window, timeline and
 * keys; an application-wide key filter feeds typed bytes to m_sequenza, which can grow the panel.
 */
#include "PannelloControllo.h"

#include "Avvio.h"
#include "Caratteri.h"
#include "FileTrascinato.h"
#include "FinestraLista.h"
#include "FinestraTavolo.h"
#include "IconeDisegnate.h"
#include "ImmagineTavolo.h"
#include "ImpostazioniZarvo.h"
#include "MenuPartite.h"
#include "PostoPannello.h"
#include "TastiNavigazione.h"
#include "TestiDelNucleo.h"
#include "TestoSemplice.h"
#include "Uscita.h"
#include "VistaTavolo.h"
#include "base/Cp1252.h"
#include "log/Apertura.h"
#include "stats/LetturaPartita.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace zarvo {

namespace {

// The number Protetto receives with each command's work, one per command.
constexpr int posizioneAvvio = 1;
constexpr int posizioneApriPartita = 5;
constexpr int posizioneMostraPartita = 6;
constexpr int posizioneAntiorario = 7;
constexpr int posizioneStep = 8;
constexpr int posizioneStepEnd = 9;
constexpr int posizioneStepGiocatore = 10;

// The panel's fixed client size at start; espandi is the only other place in this file that sets
// it.
constexpr int larghezzaPannello = 256;
constexpr int altezzaPannello = 56;
// The grown panel's outer height, and the client height that still shows the
// three text buttons when the window manager's frame is unknown or tall.
constexpr int altezzaEspansa = 192;
constexpr int altezzaEspansaMinima = 162;
// Title bar and lower border of the panel's fixed single frame where it was drawn first.
constexpr int cornicePredefinita = 29;

// The default m_sceltaFile; QFileDialog returns an empty string when the user cancels, which
// callers take as no choice.
QString dialogoFile(QWidget* pannello, const QString& cartella)
{
    return QFileDialog::getOpenFileName(pannello,
        QCoreApplication::translate("zarvo::PannelloControllo", "Apri una partita salvata"), cartella,
        QCoreApplication::translate("zarvo::PannelloControllo", "Partite salvate (*.zrv)"));
}

// Every panel button is made here at a fixed place; StrongFocus lets Tab and clicks give it the
// focus, which the commands move back to the step or pause button when they end.
QToolButton* pulsanteIcona(QWidget* pannello, const char* nome, IconaPannello icona, QRect posto,
    const QString& suggerimento, bool visibile)
{
    auto* pulsante = new QToolButton(pannello);
    pulsante->setObjectName(QString::fromLatin1(nome));
    pulsante->setIcon(IconaPulsante(icona));
    pulsante->setIconSize(QSize(18, 18));
    pulsante->setGeometry(posto);
    pulsante->setToolTip(suggerimento);
    pulsante->setFocusPolicy(Qt::StrongFocus);
    pulsante->setVisible(visibile);
    return pulsante;
}

} // namespace

// The helpers get callbacks into the panel rather than the panel itself: m_attese reads the
// fast-moves button and redraws, m_finestre reports a starting move and redraws, and
// m_riproduzione shows the position or jumps. m_sessione is built from m_ambiente, which holds
// m_attese, m_finestre, m_pittore and m_segnalazione.
PannelloControllo::PannelloControllo(Uscita& uscita)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_uscita(uscita)
    , m_attese(
          uscita, [this] { return chkFast->isChecked(); }, [this] { aggiornaTavolo(); })
    , m_finestre(
          uscita,
          [this](const QString& testo) {
              // Only a move starting writes here: a hurry asked for the one before is over.
              m_attese.nuovaMossa();
              // m_posizione is made only in the body below, so this callback must not be called
              // while the constructor runs.
              m_posizione->mostra(testo);
          },
          [this] { aggiornaTavolo(); })
    , m_ambiente {m_attese, m_finestre, m_pittore, m_segnalazione}
    , m_sessione(std::make_unique<Sessione>(m_ambiente))
    , m_riproduzione(
          m_attese, [this] { mostraPosizione(); }, [this](std::int32_t mossa) { salta(mossa); })
    , m_sceltaFile(dialogoFile)
    , m_sfumatura(SfumaturaPannello())
    , m_riepilogo(this, [this] { return m_sessione->stato().PosizioneMia; })
{
    // At each end of hand the summary is given the hands finished so far.
    m_finestre.impostaFineMano([this] { m_riepilogo.mostraMani(m_sessione->ManiFinite()); });
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Zarvo2021 1.0"));
    setFixedSize(larghezzaPannello, altezzaPannello);
    setAcceptDrops(true);
    creaControlli();
    // The position shown clamps the move to the game's length: a current move of 121 in a game of
    // 120 moves shows as 120.
    m_posizione = std::make_unique<PosizioneMostrata>(*lblEventi, [this] {
        return PosizioneMostrata::Posizione {
            std::min(m_sessione->MossaCorrente(), m_sessione->partita().NumMosse()),
            m_sessione->stato().ManoCorrente};
    });
    m_attese.impostaVelocita(VelocitaSalvata());
    // The list window reads the session's event list; sostituisciPartita makes a new one for each
    // new session.
    m_lista = std::make_unique<FinestraLista>(m_sessione->partita().lstEventi);
    // Application-wide, so these keys act from any of the program's windows, not only the panel.
    auto* statistiche = new QShortcut(QKeySequence(tastoStatistiche), this);
    statistiche->setContext(Qt::ApplicationShortcut);
    connect(statistiche, &QShortcut::activated, this, [this] { mostraStatistiche(); });
    auto* archivio = new QShortcut(QKeySequence(tastoArchivio), this);
    archivio->setContext(Qt::ApplicationShortcut);
    connect(archivio, &QShortcut::activated, this, [this] { mostraArchivio(); });
    // senzaPartita is true while the open button is shown, which holds from start until a game
    // begins loading.
    m_apertura = std::make_unique<AperturaInPosto>(nullptr, m_ambiente,
        AperturaInPosto::Pannello {
            .senzaPartita = [this] { return !cmdFile->isHidden(); },
            .apriPrima = [this](const QString& percorso) { apriFile(percorso); },
            .pulsanteApri =
                [this] {
                    // Ignored while the button is disabled, as it is while its own file dialog is
                    // open.
                    if (cmdFile->isEnabled())
                        cmdFile_Click();
                },
            .occupato = [this] { return m_inEsecuzione > 0; },
            .ferma =
                [this] {
                    m_riproduzione.ferma();
                    cmdStop->hide();
                    m_finestre.chiudi();
                },
            .comando
            = [this](const std::function<void()>& procedura) { comando(posizioneApriPartita, procedura); },
            .mostra = [this](std::unique_ptr<Sessione> sessione) { sostituisciPartita(std::move(sessione)); },
            .scelto
            = [this](const QString& percorso) { m_ultimoScelto = QFile::encodeName(percorso).toStdString(); },
            .avvisa = [this](std::string_view messaggio) { avvisaNonAperta(messaggio); },
            .fileMostrato = [this] { return QFile::decodeName(m_sessione->partita().NomeFile.c_str()); },
            .scegli =
                [this](const QString& cartella) {
                    // Until a table is loaded the dialog starts in the saved-games folder rather
                    // than the one offered.
                    return m_sceltaFile(this, m_tavoloCaricato ? cartella : CartellaPartite());
                },
        });
    m_apertura->creaTasti(this);
    // The collection windows get the user name, the file of the table shown or an empty name
    // without one, and the panel's frame.
    m_raccolta = std::make_unique<FinestreRaccolta>(
        *m_apertura, [this] { return m_nomeUtente; },
        [this] {
            return m_tavoloCaricato ? QFile::decodeName(m_sessione->partita().NomeFile.c_str()) : QString();
        },
        [this] { return frameGeometry(); });
    // A jump asked from the review goes through the replay, the same way as one from the timeline.
    connect(&m_revisione, &RevisioneMostrata::salto, this, [this](int mossa) { m_riproduzione.vaiA(mossa); });
    m_riepilogo.impostaRevisione(&m_revisione.revisione());
    // The open button's menu, where the button is offered.
    QMenu* menu = MenuPartite(cmdFile,
        {.altra = [this] { m_apertura->apriAltra(); },
            .recente = [this](const QString& percorso) { apriInPosto(percorso); },
            .archivio = [this] { mostraArchivio(); },
            .statistiche = [this] { mostraStatistiche(); }});
    cmdFile->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens on a right click only while the open button is offered: shown and enabled.
    connect(cmdFile, &QWidget::customContextMenuRequested, this, [this, menu](QPoint punto) {
        if (fileOfferto())
            menu->popup(cmdFile->mapToGlobal(punto));
    });
    // Key preview: the panel sees every key typed into it, whichever button has the focus.
    qApp->installEventFilter(this);
}

// The filter is removed first, so no key reaches eventFilter while the panel's members are being
// destroyed.
PannelloControllo::~PannelloControllo()
{
    qApp->removeEventFilter(this);
    // The program ends with the panel: its place is where the user left it.
    if (m_collocato)
        PostoPannello::Ricorda(*this);
}

// Only the open and exit buttons start visible; the others are shown once a game is on the table.
void PannelloControllo::creaControlli()
{
    cmdFile = pulsanteIcona(this, "cmdFile", IconaPannello::Apri, {8, 8, 26, 26},
        tr("Apri un file di una partita salvata"), true);
    cmdStep
        = pulsanteIcona(this, "cmdStep", IconaPannello::Mossa, {40, 10, 26, 21}, tr("Singola mossa"), false);
    cmdStepGiocatore = pulsanteIcona(this, "cmdStepGiocatore", IconaPannello::Turno, {72, 10, 26, 21},
        tr("Tutto il turno di un giocatore"), false);
    cmdStepEnd = pulsanteIcona(
        this, "cmdStepEnd", IconaPannello::Partita, {104, 10, 26, 21}, tr("Tutta la partita"), false);
    cmdStop = pulsanteIcona(this, "cmdStop", IconaPannello::Pausa, {136, 10, 25, 21}, tr("Pausa"), false);
    cmdAntiorario = pulsanteIcona(this, "cmdAntiorario", IconaPannello::Antiorario, {167, 8, 26, 26},
        tr("Ruota i giocatori in senso antiorario"), false);
    chkFast
        = pulsanteIcona(this, "chkFast", IconaPannello::Veloce, {197, 8, 23, 26}, tr("Mosse veloci"), false);
    // Checkable, so it keeps its state; m_attese reads that state through the constructor's
    // callback.
    chkFast->setCheckable(true);
    cmdFine = pulsanteIcona(
        this, "cmdFine", IconaPannello::Esci, {224, 8, 26, 26}, tr("Esci dal programma"), true);

    lblEventi = EtichettaSemplice({}, this);
    lblEventi->setObjectName(QStringLiteral("lblEventi"));
    lblEventi->setGeometry(0, 34, 255, 21);
    // Centred across, at the top as the panel's labels are.
    lblEventi->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblEventi->setFont(Font("Arial", 9.75));
    QPalette colori = lblEventi->palette();
    colori.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xFF));
    lblEventi->setPalette(colori);

    // Exports name their file after the path chosen last, or else after the game's own file name.
    m_esportazioni = std::make_unique<PulsantiEsportazione>(
        *this, [this]() -> const Partita& { return m_sessione->partita(); },
        [this] { return m_ultimoScelto.empty() ? m_sessione->partita().NomeFile : m_ultimoScelto; },
        m_segnalazione, *lblEventi);

    QWidget* const ordine[] = {cmdFile, cmdFine, cmdAntiorario, chkFast, m_esportazioni->cmdWrite,
        m_esportazioni->cmdSalvaTalloni, m_esportazioni->cmdRipara, cmdStep, cmdStepGiocatore, cmdStepEnd,
        cmdStop};
    // Each widget is chained to the one before: for i = 1 Tab goes from cmdFile to cmdFine, and so
    // on down to cmdStop.
    for (std::size_t i = 1; i < std::size(ordine); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    connect(cmdFile, &QToolButton::clicked, this, &PannelloControllo::cmdFile_Click);
    connect(cmdStep, &QToolButton::clicked, this, &PannelloControllo::cmdStep_Click);
    connect(cmdStepGiocatore, &QToolButton::clicked, this, &PannelloControllo::cmdStepGiocatore_Click);
    connect(cmdStepEnd, &QToolButton::clicked, this, &PannelloControllo::cmdStepEnd_Click);
    connect(cmdStop, &QToolButton::clicked, this, &PannelloControllo::cmdStop_Click);
    connect(cmdAntiorario, &QToolButton::clicked, this, &PannelloControllo::cmdAntiorario_Click);
    connect(chkFast, &QToolButton::clicked, this, &PannelloControllo::chkFast_Click);
    // Only asks to quit; closeEvent lets the window close once the request stands.
    connect(cmdFine, &QToolButton::clicked, this, [this] { m_uscita.richiedi(); });
}

void PannelloControllo::Form_Load()
{
    // m_collocato is set only after Ripristina returns, so the destructor saves the place only
    // when Form_Load got that far.
    Protetto(m_segnalazione, posizioneAvvio, "", [&] {
        m_nomeUtente = LeggiNomeUtenteImpostazioni();
        PostoPannello::Ripristina(*this);
        m_collocato = true;
    });
}

// Makes the view controls for a new table window: sostituita, the old table's saved geometry or
// empty, is restored into it, and a saved image is named by the game and the current move.
void PannelloControllo::offriVista(const QByteArray& sostituita)
{
    auto* vista = new VistaTavolo(*m_finestraTavolo);
    vista->ripristina(sostituita);
    m_striscia->aggiungiMenuVista(vista->menu(m_striscia));
    connect(vista, &VistaTavolo::salvaImmagine, this, [this] {
        const QString partita = QFile::decodeName(m_sessione->partita().NomeFile.c_str());
        SalvaImmagineTavolo(
            m_finestraTavolo.get(), *m_finestraTavolo, NomeImmagine(partita, m_sessione->MossaCorrente()));
    });
    connect(vista, &VistaTavolo::copiaImmagine, this, [this] { CopiaImmagineTavolo(*m_finestraTavolo); });
    connect(vista, &VistaTavolo::zoomMostrato, this, [this](int percento, bool limitato) {
        m_posizione->avviso(limitato ? tr(" Ingrandimento %1 %: il massimo per lo schermo").arg(percento)
                                     : tr(" Ingrandimento %1 %").arg(percento));
    });
}

// The counter tells nested commands apart: a command started inside another's wait raises it to 2,
// and only the outermost, on its return to 0, tells m_apertura that commands are over, and not
// once an exit has been asked.
void PannelloControllo::esegui(const std::function<void()>& procedura)
{
    ++m_inEsecuzione;
    try {
        procedura();
    } catch (const UscitaRichiesta&) {
        // The exit button was pressed inside a wait: nothing of the command runs on.
    }
    --m_inEsecuzione;
    if (m_inEsecuzione == 0 && !m_uscita.richiesta())
        m_apertura->comandiFiniti();
}

// The procedure runs inside Protetto with the command's number, and the whole inside esegui's
// count.
void PannelloControllo::comando(int posizione, const std::function<void()>& procedura)
{
    esegui([&] { Protetto(m_segnalazione, posizione, "", procedura); });
}

void PannelloControllo::aggiornaTavolo()
{
    if (m_finestraTavolo)
        m_finestraTavolo->aggiorna();
    mostraPosizione();
}

// Besides the label, the timeline learns whether a hand ends at the current move, whether a replay
// is running and whether a summary can be offered.
void PannelloControllo::mostraPosizione()
{
    m_posizione->aggiorna();
    if (m_striscia) {
        const std::int32_t mossa = std::min(m_sessione->MossaCorrente(), m_sessione->partita().NumMosse());
        m_striscia->mostraDisponibili(
            {m_sessione->indice().ManoFinita(mossa), m_riproduzione.inCorso(), m_riepilogo.disponibile()});
    }
}

void PannelloControllo::naviga(ComandoNavigazione comando)
{
    // No navigation at all until a table is loaded.
    if (!m_tavoloCaricato)
        return;
    const std::int32_t NumMosse = m_sessione->partita().NumMosse();
    const std::int32_t mossa = std::min(m_sessione->MossaCorrente(), NumMosse);
    // A command that yields a target move from the index or the review is recorded in the review
    // and becomes a replay jump; only the others reach the switch.
    if (const auto meta
        = MossaDelComando(comando, m_sessione->indice(), m_revisione.revisione(), mossa, NumMosse)) {
        m_revisione.chiesto(comando, *meta);
        return m_riproduzione.vaiA(*meta);
    }
    switch (comando) {
    case ComandoNavigazione::Avanti:
        // During a replay, forward is handed to the replay; otherwise it steps one move as the
        // step button does.
        if (m_riproduzione.inCorso())
            return m_riproduzione.avanti();
        cmdStep_Click();
        return;
    case ComandoNavigazione::GiocaOPausa:
        // One key both plays the whole game and pauses it, by whether a replay is running.
        if (m_riproduzione.inCorso())
            cmdStop_Click();
        else
            cmdStepEnd_Click();
        return;
    case ComandoNavigazione::Punteggio:
        // A score is reviewed only with the replay stopped and a score to review, and it runs
        // counted as a command.
        if (const auto punteggio = m_sessione->PunteggioDaRivedere(); !m_riproduzione.inCorso() && punteggio)
            esegui([&] { m_finestre.RivediPunteggio(*punteggio, m_sessione->partita().Durata); });
        return;
    case ComandoNavigazione::Riepilogo:
        return m_riepilogo.offri();
    case ComandoNavigazione::Statistiche:
        return mostraStatistiche();
    case ComandoNavigazione::ComeLaVidi:
        return m_revisione.impostaComeLaVidi(!m_revisione.comeLaVidi());
    case ComandoNavigazione::Revisione:
        return m_revisione.mostraLista(mossa, frameGeometry());
    case ComandoNavigazione::Archivio:
        return mostraArchivio();
    default:
        return;
    }
}

void PannelloControllo::salta(std::int32_t mossa)
{
    // The session moves first, so the summary, the table and the notice all read the new move; the
    // review's marks for that move follow.
    const EsitoSalto esito = m_sessione->VaiAMossa(mossa);
    m_riepilogo.mostraMani(m_sessione->ManiFinite());
    aggiornaTavolo();
    m_posizione->mostraSalto(mossa, m_sessione->partita().NumMosse(), esito);
    if (const auto rilievi = m_revisione.nomeAlSalto(mossa); !rilievi.breve.isEmpty())
        m_posizione->mostraRilievi(mossa, rilievi.breve, rilievi.righe);
}

void PannelloControllo::scegliVelocita(double fattore)
{
    m_attese.impostaVelocita(fattore);
    // The speed is also saved, and MostraPartita shows the saved one on each new timeline.
    SalvaVelocita(fattore);
}

bool PannelloControllo::fileOfferto() const
{
    // Offered means visible and enabled: hidden while a game is loading or shown, disabled while
    // the dialog is open.
    return !cmdFile->isHidden() && cmdFile->isEnabled();
}

void PannelloControllo::cmdFile_Click()
{
    // Disabled while the dialog is open, so apriFile and a second click are refused meanwhile; a
    // cancel, given as an empty string, enables it again.
    cmdFile->setEnabled(false);
    const QString scelto = m_sceltaFile(this, CartellaPartite());
    if (scelto.isEmpty()) {
        cmdFile->setEnabled(true);
        return;
    }
    apriScelto(scelto);
}

void PannelloControllo::apriFile(const QString& percorso)
{
    // Dropped or passed files are refused unless the open button is offered, for example while it
    // is hidden during loading.
    if (!fileOfferto())
        return;
    cmdFile->setEnabled(false);
    apriScelto(percorso);
}

void PannelloControllo::apriScelto(const QString& percorso)
{
    m_posizione->avviso(tr("Caricamento..."));
    // The button stays hidden once a game opens; nonAperta shows it again when opening fails.
    cmdFile->hide();
    // Painted at once, so "Caricamento..." shows before the load runs.
    repaint();
    // The path goes to the core in the file-system encoding; capturing it by reference holds
    // because the command runs before apriScelto returns.
    comando(posizioneApriPartita, [&] { ApriPartita(QFile::encodeName(percorso).toStdString()); });
}

void PannelloControllo::ApriPartita(const std::string& percorso)
{
    // Recorded before the attempt, so exports name their file after it even if the game does not
    // open.
    m_ultimoScelto = percorso;
    const EsitoApertura esito = m_sessione->Apri(percorso);
    if (esito != EsitoApertura::Accettato)
        return nonAperta(AvvisoAperturaMostrato(esito));
    // Only a game that was accepted is added to the recent games.
    RicordaPartita(QFile::decodeName(percorso.c_str()));
    MostraPartita();
    // MostraPartita shows the step button only when the game has moves, so the focus moves only
    // then.
    if (!cmdStep->isHidden())
        cmdStep->setFocus();
}

void PannelloControllo::nonAperta(std::string_view messaggio)
{
    // Clears the loading notice and offers the open button again.
    m_posizione->avviso({});
    cmdFile->show();
    cmdFile->setEnabled(true);
    avvisaNonAperta(messaggio);
}

void PannelloControllo::avvisaNonAperta(std::string_view messaggio)
{
    // An empty message shows nothing and waits for nothing.
    if (messaggio.empty())
        return;
    m_finestre.MostraMessaggio({std::string(messaggio), 16, 4000}, false);
    m_attese.Pausa(4100);
}

void PannelloControllo::sostituisciPartita(std::unique_ptr<Sessione> sessione)
{
    // The old table window's geometry is taken before it is closed, and handed on to the new
    // table's view.
    const QByteArray posto = m_finestraTavolo ? m_finestraTavolo->saveGeometry() : QByteArray();
    // The old table was built on the old session's model, so it goes before the session is
    // replaced.
    chiudiPartita();
    m_sessione = std::move(sessione);
    m_lista = std::make_unique<FinestraLista>(m_sessione->partita().lstEventi);
    lblEventi->setToolTip({});
    // The panel as the first game left it: the rotation and the fast moves come with the first move.
    cmdAntiorario->hide();
    chkFast->hide();
    MostraPartita(posto);
    if (!cmdStep->isHidden())
        cmdStep->setFocus();
}

void PannelloControllo::chiudiPartita()
{
    // Everything that points at the table is detached before the table window is destroyed.
    m_finestre.impostaTavolo(nullptr);
    m_pittore.imposta(nullptr);
    // With the flag false, navigation and the step commands do nothing until a new table is made.
    m_tavoloCaricato = false;
    m_revisione.chiudi();
    m_finestraTavolo.reset();
    m_riepilogo.nuovaPartita();
}

void PannelloControllo::MostraPartita(const QByteArray& sostituita)
{
    Protetto(m_segnalazione, posizioneMostraPartita, "", [&] {
        // Called again here, it finds nothing to close when the caller already closed the game.
        chiudiPartita();
        Partita& partita = m_sessione->partita();
        m_lista->ricarica();
        // A file with no moves gets no table: the notice stays and the step buttons stay hidden.
        if (partita.NumMosse() < 1) {
            m_posizione->avviso(tr("Nessuna mossa trovata nel file selezionato"));
            return;
        }
        m_finestraTavolo = std::make_unique<FinestraTavolo>(m_sessione->modello());
        m_finestre.impostaTavolo(m_finestraTavolo.get());
        m_pittore.imposta(m_finestraTavolo.get());
        m_tavoloCaricato = true;
        Tavolo& tavolo = m_sessione->tavolo();
        // Sorting the hand runs as a counted command, then the table is redrawn.
        connect(m_finestraTavolo.get(), &FinestraTavolo::ordinaPerValore, this, [this, &tavolo] {
            esegui([&] { tavolo.OrdinaPerValore(); });
            aggiornaTavolo();
        });
        connect(m_finestraTavolo.get(), &FinestraTavolo::ordinaPerSeme, this, [this, &tavolo] {
            esegui([&] { tavolo.OrdinaPerSeme(); });
            aggiornaTavolo();
        });
        connect(m_finestraTavolo.get(), &FinestraTavolo::chiusuraRichiesta, this,
            [this] { m_uscita.richiedi(); });
        connect(m_finestraTavolo.get(), &FinestraTavolo::fileRilasciato, this,
            [this](const QString& percorso) { apriInPosto(percorso); });
        // The in-place opening keys go on each new table window as well as the panel.
        m_apertura->creaTasti(m_finestraTavolo.get());
        m_sessione->Carica(m_nomeUtente);
        m_striscia = new StrisciaTempo;
        // The timeline gets the move count, the duration and where each hand starts, then is tied
        // to the position label and the table.
        m_striscia->impostaPartita(partita.NumMosse(), partita.Durata, m_sessione->indice().iniziMano());
        m_striscia->mostraVelocita(VelocitaSalvata());
        m_posizione->impostaStriscia(m_striscia);
        m_finestraTavolo->aggiungiStriscia(m_striscia);
        offriVista(sostituita);
        m_revisione.nuovaPartita(partita, *m_finestraTavolo, *m_striscia, m_sessione->stato());
        // The timeline's commands, jumps and speed choices take the same paths as the keys and the
        // panel's buttons.
        connect(m_striscia, &StrisciaTempo::comando, this, &PannelloControllo::naviga);
        connect(m_striscia, &StrisciaTempo::salto, this, [this](int mossa) { m_riproduzione.vaiA(mossa); });
        connect(m_striscia, &StrisciaTempo::velocitaScelta, this, &PannelloControllo::scegliVelocita);
        connect(m_striscia, &StrisciaTempo::apriAltra, m_apertura.get(), &AperturaInPosto::apriAltra);
        connect(m_striscia, &StrisciaTempo::recenteScelta, this,
            [this](const QString& percorso) { apriInPosto(percorso); });
        // On the panel only once there is a game: until then Space still presses the focused button.
        const auto naviga = [this](ComandoNavigazione comando) { this->naviga(comando); };
        // std::exchange sets the flag and returns its old value, so the panel gets its keys only
        // with the first game, while each new table window gets its own.
        if (!std::exchange(m_tastiSulPannello, true))
            CreaTastiNavigazione(this, naviga);
        CreaTastiNavigazione(m_finestraTavolo.get(), naviga);
        mostraPosizione();
        m_finestraTavolo->aggiorna();
        m_finestraTavolo->show();
        // Stacked above the table even where no window manager honours the stay-on-top hint.
        raise();
        // For a game of 120 moves this reads " Mossa 0 di 120".
        m_posizione->mostra(tr(" Mossa 0 di %1").arg(partita.NumMosse()));
        cmdStep->show();
        cmdStepGiocatore->show();
        cmdStepEnd->show();
    });
    // Outside Protetto, so the panel takes the focus however showing the game ended.
    setFocus();
}

void PannelloControllo::mostraGruppo(bool visibile)
{
    for (QWidget* pulsante : {static_cast<QWidget*>(cmdStep), static_cast<QWidget*>(cmdStepGiocatore),
             static_cast<QWidget*>(cmdStepEnd), static_cast<QWidget*>(cmdAntiorario),
             static_cast<QWidget*>(chkFast)})
        pulsante->setVisible(visibile);
}

void PannelloControllo::cmdStep_Click()
{
    comando(posizioneStep, [&] {
        // The buttons are hidden while the step runs, so none can be pressed again until it
        // returns.
        mostraGruppo(false);
        if (m_tavoloCaricato)
            m_riproduzione.unaMossa([&] { m_sessione->tavolo().Step(); });
        mostraGruppo(true);
        cmdStep->setFocus();
    });
}

void PannelloControllo::cmdStepGiocatore_Click()
{
    comando(posizioneStepGiocatore, [&] {
        mostraGruppo(false);
        if (m_tavoloCaricato)
            m_riproduzione.gioca([&] { m_sessione->tavolo().StepGiocatore(m_riproduzione.stopRichiesto()); });
        mostraGruppo(true);
        cmdStep->setFocus();
    });
}

void PannelloControllo::cmdStepEnd_Click()
{
    comando(posizioneStepEnd, [&] {
        mostraGruppo(false);
        // During a whole-game replay the pause button is the only step control shown, and it takes
        // the focus.
        cmdStop->show();
        cmdStop->setFocus();
        if (m_tavoloCaricato)
            m_riproduzione.gioca([&] { m_sessione->tavolo().StepEnd(m_riproduzione.stopRichiesto()); });
        mostraGruppo(true);
        cmdStop->hide();
        cmdStep->setFocus();
    });
}

void PannelloControllo::cmdStop_Click()
{
    // Only asks the replay to stop; the running cmdStepEnd_Click shows the buttons again when it
    // returns.
    cmdStop->hide();
    m_riproduzione.ferma();
}

void PannelloControllo::cmdAntiorario_Click()
{
    comando(posizioneAntiorario, [&] {
        // The rotation hides four buttons, not mostraGruppo's five, so the fast-moves button stays
        // as it was.
        for (QWidget* pulsante : {cmdStep, cmdStepGiocatore, cmdStepEnd, cmdAntiorario})
            pulsante->hide();
        if (m_tavoloCaricato)
            m_sessione->Antiorario();
        aggiornaTavolo();
        // An open summary turns too, after the table has been redrawn.
        m_riepilogo.ruotato();
        for (QWidget* pulsante : {cmdStep, cmdStepGiocatore, cmdStepEnd, cmdAntiorario})
            pulsante->show();
        cmdStep->setFocus();
    });
}

void PannelloControllo::chkFast_Click()
{
    // The button toggles itself; the click only moves the focus back to the step or pause button,
    // whichever is shown.
    if (!cmdStep->isHidden())
        cmdStep->setFocus();
    else if (!cmdStop->isHidden())
        cmdStop->setFocus();
}

void PannelloControllo::espandi()
{
    m_espanso = true;
    // The frame is the outer height minus the client height. With 29 the client gets 192 - 29 =
    // 163; with 40 it would get 152, raised to 162; with no frame known, the default 29 gives 163.
    const int cornice = frameGeometry().height() - height();
    const int altezza
        = std::max(altezzaEspansa - (cornice > 0 ? cornice : cornicePredefinita), altezzaEspansaMinima);
    setFixedSize(larghezzaPannello, altezza);
    m_lista->show();
}

bool PannelloControllo::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress || !oggetto->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(oggetto);
    if (widget->window() != this)
        return false;
    // The same key event, passed up to a parent after a child ignored it, is seen again; it counts
    // only once, at the widget first given it.
    const bool risalita = evento == m_ultimoTasto && m_destinatarioTasto && m_destinatarioTasto != oggetto
        && widget->isAncestorOf(static_cast<QWidget*>(m_destinatarioTasto.data()));
    if (risalita)
        return false;
    m_ultimoTasto = evento;
    m_destinatarioTasto = oggetto;
    // The key's text is fed to m_sequenza byte by byte in Windows-1252, and when premi reports a
    // match the panel grows.
    const QString testo = static_cast<QKeyEvent*>(evento)->text();
    // Tab moves the focus and types nothing.
    for (const char byte : Utf8ToCp1252(testo.toStdString())) {
        if (byte != '\t')
            if (m_sequenza.premi(static_cast<unsigned char>(byte)))
                espandi();
    }
    // Always false: the keys still reach the widgets they were typed into.
    return false;
}

void PannelloControllo::closeEvent(QCloseEvent* evento)
{
    // Only the exit button ends the program.
    if (m_uscita.richiesta())
        evento->accept();
    else
        evento->ignore();
}

void PannelloControllo::paintEvent(QPaintEvent*)
{
    // The light fill shows wherever the gradient pixmap does not cover.
    QPainter p(this);
    p.fillRect(rect(), QColor(0xC0, 0xC0, 0xFF));
    p.drawPixmap(0, 0, m_sfumatura);
}

void PannelloControllo::dragEnterEvent(QDragEnterEvent* evento)
{
    // Before a game, while the open button is offered; then in place of the game.
    if ((fileOfferto() || cmdFile->isHidden()) && !FileTrascinato(evento->mimeData()).isEmpty())
        evento->acceptProposedAction();
}

void PannelloControllo::dropEvent(QDropEvent* evento)
{
    const QString percorso = FileTrascinato(evento->mimeData());
    if (percorso.isEmpty())
        return;
    evento->acceptProposedAction();
    // With the open button hidden a game is shown or loading, so the drop replaces it in place;
    // otherwise it opens as from the button.
    if (cmdFile->isHidden())
        apriInPosto(percorso);
    else
        apriFile(percorso);
}

} // namespace zarvo
