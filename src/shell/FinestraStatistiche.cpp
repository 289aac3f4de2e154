/*
 * Reads saved games on a worker QThread and shows the figures per player and per partnership, the
 * files that could not be read, and a chart of victory points. leggi and leggiCon first stop any
 * reading still running, then call avvia. avvia creates a Lavoro that the thread and the window
 * share. The thread's progress is posted back to the window's thread. When the thread finishes,
 * fine shows the result, but only if that Lavoro is still the current one. ferma raises the
 * Lavoro's annulla flag, joins the thread and forgets the Lavoro, so late callbacks from it are
 * ignored. mostraFigure keeps the last Raccolta and Figure, so that mostraGrafico can draw the
 * chart for any player.
 */
#include "FinestraStatistiche.h"

#include "Centratura.h"
#include "GraficoSerie.h"
#include "StilePunteggio.h"
#include "TabellaNonLetti.h"
#include "TestiDelNucleo.h"
#include "TestoSemplice.h"
#include "base/Cp1252.h"
#include "stats/ColonneFigure.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace zarvo {

// The state of one reading, shared by the worker thread and the window through a shared_ptr. The
// window reads raccolta and figure only after it has waited for the thread.
struct FinestraStatistiche::Lavoro
{
    // Atomic because the window's thread sets it while the reader polls it on the worker thread.
    std::atomic<bool> annulla = false;
    Raccolta raccolta;
    Figure figure;
};

namespace {

QString testo(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// The default folder chooser. It uses the class's translation context, so its text shares the
// catalogue of the class's own tr() strings.
QString dialogoCartella(QWidget* finestra, const QString& cartella)
{
    return QFileDialog::getExistingDirectory(finestra,
        QCoreApplication::translate("zarvo::FinestraStatistiche", "Scegli la cartella delle partite"),
        cartella);
}

// A table with no rows and one column per title. It cannot be edited or selected, and each column
// takes the width of its contents.
QTableWidget* tabella(QWidget* padre, const char* nome, const QStringList& titoli)
{
    auto* t = new QTableWidget(0, static_cast<int>(titoli.size()), padre);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(titoli);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return t;
}

// Both loops walk ColonneFigure in the same order, so header item c + 1 gets the tooltip of the
// column it was titled from.
QTableWidget* tabellaFigure(
    QWidget* padre, const char* nome, const QString& primo, const QString& suggerimento)
{
    QStringList titoli {primo};
    for (const ColonnaFigure& colonna : ColonneFigure())
        titoli << QCoreApplication::translate("ColonneFigure", colonna.titolo);
    QTableWidget* t = tabella(padre, nome, titoli);
    t->horizontalHeaderItem(0)->setToolTip(suggerimento);
    int c = 1;
    for (const ColonnaFigure& colonna : ColonneFigure())
        t->horizontalHeaderItem(c++)->setToolTip(
            QCoreApplication::translate("ColonneFigure", colonna.descrizione));
    return t;
}

void riempi(QTableWidget* t, const std::vector<FigureGiocatore>& elenco)
{
    // Setting the row count first drops the rows left over from a longer previous list; setItem
    // replaces and deletes any item already in a cell.
    t->setRowCount(static_cast<int>(elenco.size()));
    for (int r = 0; r < t->rowCount(); ++r) {
        const FigureGiocatore& figure = elenco[static_cast<std::size_t>(r)];
        // A partnership's names joined in the user's language.
        t->setItem(r, 0, new QTableWidgetItem(NomiUnitiMostrati(figure.giocatori)));
        int c = 1;
        for (const ColonnaFigure& colonna : ColonneFigure()) {
            // Each value is text already formatted by the column's own valore function; it is
            // right-aligned like a number.
            auto* voce = new QTableWidgetItem(QString::fromStdString(colonna.valore(figure)));
            voce->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(r, c++, voce);
        }
    }
}

// The side of the game the player sat on, if he played it.
std::optional<std::size_t> latoDi(const RiassuntoPartita& partita, const std::string& nome)
{
    // Names are compared exactly as stored, in Windows-1252, and the first side that holds the
    // name wins.
    for (std::size_t lato = 0; lato < 2; ++lato) {
        const auto& giocatori = partita.lati[lato].giocatori;
        if (std::find(giocatori.begin(), giocatori.end(), nome) != giocatori.end())
            return lato;
    }
    return std::nullopt;
}

// The width of a table that shows every column whole, at its contents' widths.
int larghezzaTabella(const QTableWidget& tabella)
{
    // sizeHintForColumn is protected in QTableView, so it is called through the public
    // QAbstractItemView interface.
    const QAbstractItemView& vista = tabella;
    // Room for both frame edges and a vertical scroll bar, so that a long list does not cover the
    // last column.
    int larghezza = tabella.frameWidth() * 2 + tabella.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < tabella.columnCount(); ++c)
        larghezza += std::max(tabella.horizontalHeader()->sectionSizeHint(c), vista.sizeHintForColumn(c));
    return larghezza;
}

} // namespace

FinestraStatistiche::FinestraStatistiche(std::string utente, Lettore lettore)
    : QWidget(nullptr, Qt::Window)
    , m_utente(std::move(utente))
    , m_lettore(std::move(lettore))
    , m_sceltaCartella(dialogoCartella)
{
    setObjectName(QStringLiteral("frmStatistiche"));
    setWindowTitle(tr("Statistiche"));

    // The top row is the path and its buttons. Below come the progress bar, the status line, the
    // three tables and the chart chooser. The stretch factors share the height 2:1:1:2 among the
    // player table, partnership table, unread-file table and chart.
    auto* colonna = new QVBoxLayout(this);
    auto* riga = new QHBoxLayout;
    riga->addWidget(EtichettaSemplice(tr("Cartella:"), this));
    m_percorso = new QLineEdit(this);
    m_percorso->setObjectName(QStringLiteral("txtCartella"));
    m_percorso->setToolTip(tr(
        "Le partite salvate in questa cartella e nelle sue sottocartelle; Invio legge la cartella scritta"));
    riga->addWidget(m_percorso, 1);
    m_scegli = new QPushButton(tr("Scegli..."), this);
    m_scegli->setObjectName(QStringLiteral("cmdScegli"));
    m_scegli->setToolTip(tr("Scegli un'altra cartella di partite salvate"));
    riga->addWidget(m_scegli);
    m_rileggi = new QPushButton(tr("Rileggi"), this);
    m_rileggi->setObjectName(QStringLiteral("cmdRileggi"));
    m_rileggi->setToolTip(tr("Rilegge le partite della cartella"));
    riga->addWidget(m_rileggi);
    colonna->addLayout(riga);

    auto* avanzamento = new QHBoxLayout;
    m_barra = new QProgressBar(this);
    m_barra->setObjectName(QStringLiteral("barAvanzamento"));
    m_barra->setToolTip(tr("Partite lette finora"));
    avanzamento->addWidget(m_barra, 1);
    m_annulla = new QPushButton(tr("Annulla"), this);
    m_annulla->setObjectName(QStringLiteral("cmdAnnulla"));
    m_annulla->setToolTip(tr("Ferma la lettura delle partite"));
    avanzamento->addWidget(m_annulla);
    colonna->addLayout(avanzamento);

    m_stato = EtichettaSemplice({}, this);
    m_stato->setObjectName(QStringLiteral("lblStato"));
    m_stato->setWordWrap(true);
    colonna->addWidget(m_stato);

    m_giocatori = tabellaFigure(
        this, "tabGiocatori", tr("Giocatore"), tr("Prima l'utente, poi chi ha giocato più partite"));
    colonna->addWidget(m_giocatori, 2);
    m_coppie = tabellaFigure(this, "tabCoppie", tr("Coppia"), tr("Le coppie delle partite a quattro"));
    colonna->addWidget(m_coppie, 1);
    m_nonLetti = TabellaNonLetti(this);
    colonna->addWidget(m_nonLetti, 1);

    auto* sceltaGrafico = new QHBoxLayout;
    sceltaGrafico->addWidget(EtichettaSemplice(tr("Victory point nel tempo di:"), this));
    m_giocatoreGrafico = new QComboBox(this);
    m_giocatoreGrafico->setObjectName(QStringLiteral("cmbGiocatoreGrafico"));
    m_giocatoreGrafico->setToolTip(tr("Il giocatore del grafico, contro i suoi avversari"));
    sceltaGrafico->addWidget(m_giocatoreGrafico);
    sceltaGrafico->addStretch(1);
    colonna->addLayout(sceltaGrafico);
    m_grafico = new GraficoSerie(this);
    m_grafico->setObjectName(QStringLiteral("graficoVictoryPoint"));
    m_grafico->setToolTip(tr("I victory point partita per partita, dalla pi\u00f9 vecchia, con la data"));
    colonna->addWidget(m_grafico, 2);
    connect(m_giocatoreGrafico, &QComboBox::currentIndexChanged, this, &FinestraStatistiche::mostraGrafico);

    connect(m_scegli, &QPushButton::clicked, this, [this] {
        // An empty string means the dialog was cancelled, and nothing is read.
        const QString scelta = m_sceltaCartella(this, m_cartella);
        if (!scelta.isEmpty())
            leggi(scelta);
    });
    connect(m_rileggi, &QPushButton::clicked, this, [this] {
        // Empty until the first reading, so the button does nothing before then.
        if (m_rilettura)
            m_rilettura();
    });
    connect(m_percorso, &QLineEdit::returnPressed, this, [this] {
        const QString scritta = m_percorso->text().trimmed();
        // An empty field stands for what was read last, the library's list maybe.
        if (!scritta.isEmpty())
            leggi(QDir::fromNativeSeparators(scritta));
        else if (m_rilettura)
            m_rilettura();
    });
    connect(m_annulla, &QPushButton::clicked, this, &FinestraStatistiche::annulla);

    // This starting width counts as the window's own, so adattaLarghezza may still widen it.
    resize(960, 720);
    m_larghezzaPropria = width();
    // Starts in the idle state: the bar is hidden, Annulla is disabled, the tables are empty, and
    // the partnership table and player chooser are hidden.
    mostraFigure({}, {}, {});
}

FinestraStatistiche::~FinestraStatistiche()
{
    // The thread's lambdas capture this, so it must be joined before any member is destroyed.
    ferma();
}

void FinestraStatistiche::adattaLarghezza()
{
    // Widened to show every column of the figures read, as far as the
    // screen allows; a width the user chose is his.
    if (width() != m_larghezzaPropria)
        return;
    const QMargins margini = layout()->contentsMargins();
    int larghezza = std::max(larghezzaTabella(*m_giocatori), larghezzaTabella(*m_coppie)) + margini.left()
        + margini.right();
    if (const QScreen* schermo = screen())
        larghezza = std::min(larghezza, schermo->availableGeometry().width());
    if (larghezza > width()) {
        resize(larghezza, height());
        DentroLoSchermo(*this);
    }
    // Recorded even when nothing changed, so the next check compares against this width.
    m_larghezzaPropria = width();
}

void FinestraStatistiche::leggi(const QString& scelta)
{
    // Stops any running reading before m_cartella and m_rilettura change.
    ferma();
    // A game file stands for the folder it is in.
    const QFileInfo file(scelta);
    const QString cartella = file.isFile() ? file.absolutePath() : scelta;
    m_cartella = cartella;
    // Reads m_cartella at the time "Rileggi" is pressed, which is always the folder set last by
    // leggi.
    m_rilettura = [this] { leggi(m_cartella); };
    m_percorso->setText(QDir::toNativeSeparators(cartella));
    // Clears any description that leggiCon left as the placeholder.
    m_percorso->setPlaceholderText({});
    // A missing folder ends here without a thread, but it still emits letturaFinita, just as a
    // finished reading does.
    if (!QDir(cartella).exists()) {
        mostraFigure(tr("La cartella non esiste."), {}, {});
        emit letturaFinita();
        return;
    }

    // encodeName gives the folder's bytes in the local file-name encoding that the reader gets.
    avvia({QFile::encodeName(cartella).toStdString()}, m_lettore);
}

void FinestraStatistiche::leggiCon(Lettore lettore, const QString& descrizione)
{
    ferma();
    // The reader and the description are copied into the lambda, so "Rileggi" repeats this exact
    // reading; m_cartella is left as it was.
    m_rilettura = [this, lettore, descrizione] { leggiCon(lettore, descrizione); };
    // Named where a folder would be, but no folder: the field stays free for one.
    m_percorso->clear();
    m_percorso->setPlaceholderText(descrizione);
    // No paths are given, so the reader decides on its own where the games come from.
    avvia({}, lettore);
}

void FinestraStatistiche::avvia(const std::vector<std::string>& percorsi, const Lettore& lettoreScelto)
{
    mostraFigure(tr("Lettura delle partite..."), {}, {});
    // A range of 0 to 0 shows a busy bar until the first progress report gives a real total.
    m_barra->setRange(0, 0);
    m_barra->show();
    m_annulla->setEnabled(true);

    auto lavoro = std::make_shared<Lavoro>();
    m_lavoro = lavoro;
    // The thread ends before the window does (the destructor waits for it),
    // so what it posts to the window always finds it.
    m_thread = QThread::create([this, lavoro, percorsi, lettore = lettoreScelto, utente = m_utente] {
        lavoro->raccolta = lettore(
            percorsi,
            [this, lavoro](std::size_t fatti, std::size_t totale) {
                // The reader calls this on the worker thread; the queued call runs it on the
                // window's thread.
                QMetaObject::invokeMethod(
                    this,
                    [this, lavoro, fatti, totale] {
                        // A report from a reading that has since been stopped or replaced no
                        // longer matches m_lavoro and is dropped.
                        if (lavoro == m_lavoro)
                            avanzamento(fatti, totale);
                    },
                    Qt::QueuedConnection);
            },
            &lavoro->annulla);
        // Figures are computed only for a reading that was not cancelled.
        if (!lavoro->annulla)
            lavoro->figure = CalcolaFigure(lavoro->raccolta.partite, utente);
    });
    // With this as the context, finished, which is emitted on the worker thread, reaches fine on
    // the window's thread.
    connect(m_thread, &QThread::finished, this, [this, lavoro] { fine(lavoro); });
    m_thread->start();
}

void FinestraStatistiche::annulla()
{
    // Does nothing when no reading is running, so closing an idle window keeps the figures it
    // shows.
    if (!m_thread)
        return;
    ferma();
    mostraFigure(tr("Lettura annullata: nessuna figura. \"Rileggi\" la ricomincia."), {}, {});
    emit letturaFinita();
}

void FinestraStatistiche::ferma()
{
    if (!m_thread)
        return;
    // The reading stops after the games already started, a few milliseconds.
    m_lavoro->annulla = true;
    // Blocks the window's thread until the reader returns.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // With m_lavoro reset, a finished or progress call from this reading that is already queued
    // finds no match and is ignored.
    m_lavoro.reset();
}

void FinestraStatistiche::avanzamento(std::size_t fatti, std::size_t totale)
{
    // The counts are cast to int because that is the type QProgressBar takes.
    m_barra->setRange(0, static_cast<int>(totale));
    m_barra->setValue(static_cast<int>(fatti));
}

void FinestraStatistiche::fine(const std::shared_ptr<Lavoro>& lavoro)
{
    // A reading stopped before its end has been dealt with already.
    if (lavoro != m_lavoro)
        return;
    // finished can arrive before the thread has fully returned, so it is joined before being
    // deleted.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_lavoro.reset();

    const Raccolta& raccolta = lavoro->raccolta;
    const auto nonLetti = static_cast<int>(raccolta.nonLetti.size());
    QString stato;
    // Three cases: no games and no failures, for example an empty folder; only failures, for
    // example 0 games and 3 files, giving "Nessuna partita letta: 3 file…"; or some games read.
    if (raccolta.partite.empty() && nonLetti == 0)
        stato = tr("Nessuna partita salvata in questa cartella.");
    else if (raccolta.partite.empty())
        stato = tr("Nessuna partita letta: %1 file non si possono leggere.").arg(nonLetti);
    else
        stato = tr("Partite lette: %1. File non letti: %2.")
                    .arg(static_cast<int>(raccolta.partite.size()))
                    .arg(nonLetti);
    mostraFigure(stato, raccolta, lavoro->figure);
    emit letturaFinita();
}

void FinestraStatistiche::mostraFigure(const QString& stato, const Raccolta& raccolta, const Figure& figure)
{
    m_stato->setText(stato);
    m_barra->hide();
    m_annulla->setEnabled(false);
    riempi(m_giocatori, figure.giocatori);
    riempi(m_coppie, figure.coppie);
    // The partnership table is hidden when no partnership has figures.
    m_coppie->setVisible(!figure.coppie.empty());
    MostraNonLetti(*m_nonLetti, raccolta.nonLetti);
    adattaLarghezza();

    // Copied, because the chart is redrawn from these whenever another player is chosen.
    m_raccolta = raccolta;
    m_figure = figure;
    // The chart follows whoever heads the table, the user when he played,
    // until another player is chosen.
    const QSignalBlocker fermo(m_giocatoreGrafico);
    m_giocatoreGrafico->clear();
    for (const FigureGiocatore& giocatore : figure.giocatori)
        m_giocatoreGrafico->addItem(testo(giocatore.nome));
    m_giocatoreGrafico->setVisible(!figure.giocatori.empty());
    mostraGrafico();
}

void FinestraStatistiche::mostraGrafico()
{
    // The games of the player that got to their victory points, oldest first.
    const int scelto = m_giocatoreGrafico->currentIndex();
    // An empty chooser gives index -1, which clears the chart.
    if (scelto < 0 || scelto >= static_cast<int>(m_figure.giocatori.size()))
        return m_grafico->imposta({}, {});
    const std::string& giocatore = m_figure.giocatori[static_cast<std::size_t>(scelto)].nome;
    std::vector<const RiassuntoPartita*> partite;
    for (const RiassuntoPartita& partita : m_raccolta.partite)
        if (partita.lati[0].victoryPoint && latoDi(partita, giocatore))
            partite.push_back(&partita);
    if (partite.empty())
        return m_grafico->imposta({}, {});
    // A stable sort keeps games with the same date in the order they were read.
    std::stable_sort(partite.begin(), partite.end(),
        [](const RiassuntoPartita* a, const RiassuntoPartita* b) { return a->data < b->data; });
    QStringList punti;
    std::vector<double> suoi;
    std::vector<double> avversari;
    // About a dozen dates along the bottom, however many games.
    const std::size_t passo = std::max<std::size_t>(1, (partite.size() + 11) / 12);
    for (std::size_t i = 0; i < partite.size(); ++i) {
        const RiassuntoPartita& partita = *partite[i];
        const std::size_t lato = *latoDi(partita, giocatore);
        suoi.push_back(*partita.lati[lato].victoryPoint);
        avversari.push_back(*partita.lati[1 - lato].victoryPoint);
        // Points between labelled dates get an empty label, but they still count as points.
        punti << (i % passo == 0
                ? QDateTime::fromSecsSinceEpoch(partita.data).toString(QStringLiteral("dd/MM/yy"))
                : QString());
    }
    m_grafico->imposta(punti,
        {{testo(giocatore), QColor(0x00, 0x00, 0xC0), suoi},
            {tr("Avversari"), QColor(0xC0, 0x00, 0x00), avversari}});
}

void FinestraStatistiche::closeEvent(QCloseEvent* evento)
{
    // Closing stops any running reading and drops what it had read, before the base class handles
    // the close.
    annulla();
    QWidget::closeEvent(evento);
}

} // namespace zarvo
