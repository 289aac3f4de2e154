/*
 * The game library window: filter fields, a sortable list of games with a ranking tab, and buttons
 * that add, remove or share folders. Folder reading runs through m_importazione, and its finita
 * signal lands in importazioneFinita. That method updates the watched and remembered folders,
 * opens the Archivio on the first success, refills the name completions and the oldest day, then
 * calls interroga. interroga builds a Filtro from the fields, queries the library, feeds the list
 * and the ranking, and restores a chosen row. Edits to text and dates reach interroga through a
 * short single-shot timer, while the result box and the tick boxes call it at once.
 */
#include "FinestraArchivio.h"

#include "ArchivioCondiviso.h"
#include "Centratura.h"
#include "ImpostazioniZarvo.h"
#include "ModelloArchivio.h"
#include "PannelloClassifica.h"
#include "TabellaNonLetti.h"
#include "TestoSemplice.h"
#include "archivio/Archivio.h"
#include "base/Cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>
#include <utility>

namespace zarvo {

namespace {

// The wait after a key typed in a field before the list follows it.
constexpr int attesaFiltro = 150;
// The narrowest a column of names gets on a screen too narrow for the list.
constexpr int colonnaNomiMinima = 160;
const QString nomeFinestra = QStringLiteral("Archivio");

// The library holds CP1252 text; it is turned into UTF-8 before it becomes a QString.
QString testo(std::string_view cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Paths go to the library as bytes in the local file-name encoding; QFile::decodeName reverses
// this where paths come back.
std::string byte(const QString& percorso)
{
    return QFile::encodeName(percorso).toStdString();
}

// A folder as the library keeps it: absolute, without "." or ".." or a slash at the end.
QString cartellaArchiviata(const QString& cartella)
{
    // Folders are compared in this form, so "a/b/" and "a/./b" count as one.
    return QDir::cleanPath(QFileInfo(cartella).absoluteFilePath());
}

QString dialogoCartella(QWidget* finestra, const QString& cartella)
{
    // Returns an empty string when the user cancels, and the add button then does nothing.
    return QFileDialog::getExistingDirectory(finestra,
        QCoreApplication::translate(
            "zarvo::FinestraArchivio", "Aggiungi una cartella di partite all'archivio"),
        cartella);
}

QLineEdit* campoNome(QWidget* padre, const char* nome, const QString& suggerimento, QStringListModel* nomi)
{
    auto* campo = new QLineEdit(padre);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setToolTip(suggerimento);
    campo->setClearButtonEnabled(true);
    // One name list model serves all three fields. Matching ignores case and looks anywhere in the
    // name, so "abc" offers "xAbcx".
    auto* completamento = new QCompleter(nomi, campo);
    completamento->setCaseSensitivity(Qt::CaseInsensitive);
    completamento->setFilterMode(Qt::MatchContains);
    campo->setCompleter(completamento);
    return campo;
}

std::optional<std::string> giorno(const QCheckBox* attivo, const QDateEdit* data)
{
    // An unticked box gives no day; a ticked one gives the date in year-month-day form.
    if (!attivo->isChecked())
        return std::nullopt;
    return data->date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

} // namespace

FinestraArchivio::FinestraArchivio(std::string utente, std::filesystem::path database)
    : QWidget(nullptr, Qt::Window)
    , m_utente(std::move(utente))
    , m_database(std::move(database))
    , m_importazione(m_database)
    , m_sceltaCartella(dialogoCartella)
{
    setObjectName(QStringLiteral("frmArchivio"));
    setWindowTitle(tr("Archivio partite"));

    auto* colonna = new QVBoxLayout(this);
    auto* filtri = new QGridLayout;
    m_nomi = new QStringListModel(this);
    m_giocatore = campoNome(this, "txtGiocatore",
        tr("Solo le partite di questo giocatore; compagno, avversario e risultato sono i suoi"), m_nomi);
    m_compagno = campoNome(
        this, "txtCompagno", tr("Solo le partite con questo compagno del giocatore, o dell'utente"), m_nomi);
    m_avversario = campoNome(this, "txtAvversario",
        tr("Solo le partite contro questo avversario del giocatore, o dell'utente"), m_nomi);
    m_risultato = new QComboBox(this);
    m_risultato->setObjectName(QStringLiteral("cmbRisultato"));
    m_risultato->setToolTip(tr("Il risultato del giocatore, o dell'utente, ai victory point"));
    // "Tutte" has no item data, so currentData is invalid and filtro leaves the result unset.
    m_risultato->addItem(tr("Tutte"));
    m_risultato->addItem(tr("Vinte"), static_cast<int>(Filtro::Risultato::Vinta));
    m_risultato->addItem(tr("Pari"), static_cast<int>(Filtro::Risultato::Pari));
    m_risultato->addItem(tr("Perse"), static_cast<int>(Filtro::Risultato::Persa));
    m_risultato->addItem(tr("Non finite"), static_cast<int>(Filtro::Risultato::NonFinita));
    // Builds a tick box and date field pair. The field starts on today, disabled, and is enabled
    // and disabled by the box through toggled.
    const auto data = [this](const char* nomeScelta, const QString& etichetta, const char* nomeData,
                          const QString& suggerimento, QCheckBox*& scelta, QDateEdit*& campo) {
        scelta = new QCheckBox(etichetta, this);
        scelta->setObjectName(QString::fromLatin1(nomeScelta));
        scelta->setToolTip(suggerimento);
        campo = new QDateEdit(QDate::currentDate(), this);
        campo->setObjectName(QString::fromLatin1(nomeData));
        campo->setCalendarPopup(true);
        campo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        campo->setEnabled(false);
        campo->setToolTip(suggerimento);
        connect(scelta, &QCheckBox::toggled, campo, &QWidget::setEnabled);
    };
    data("chkDal", tr("Dal"), "datDal", tr("Solo le partite salvate da questo giorno in poi"), m_conDal,
        m_dal);
    data("chkAl", tr("Al"), "datAl", tr("Solo le partite salvate fino a questo giorno compreso"), m_conAl,
        m_al);
    filtri->addWidget(EtichettaSemplice(tr("Giocatore:"), this), 0, 0);
    filtri->addWidget(m_giocatore, 0, 1);
    filtri->addWidget(EtichettaSemplice(tr("Compagno:"), this), 0, 2);
    filtri->addWidget(m_compagno, 0, 3);
    filtri->addWidget(EtichettaSemplice(tr("Avversario:"), this), 0, 4);
    filtri->addWidget(m_avversario, 0, 5);
    filtri->addWidget(EtichettaSemplice(tr("Risultato:"), this), 1, 0);
    filtri->addWidget(m_risultato, 1, 1);
    filtri->addWidget(m_conDal, 1, 2);
    filtri->addWidget(m_dal, 1, 3);
    filtri->addWidget(m_conAl, 1, 4);
    filtri->addWidget(m_al, 1, 5);
    colonna->addLayout(filtri);

    m_modello = new ModelloArchivio(m_utente, this);
    m_tabella = new QTableView(this);
    m_tabella->setObjectName(QStringLiteral("tabPartite"));
    m_tabella->setModel(m_modello);
    m_tabella->setSortingEnabled(true);
    // Newest first, as the library gives them, until a header is clicked.
    m_tabella->horizontalHeader()->setSortIndicator(
        static_cast<int>(ColonnaElenco::Data), Qt::DescendingOrder);
    m_tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabella->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of moving between cells.
    m_tabella->setTabKeyNavigation(false);
    m_tabella->setWordWrap(false);
    m_tabella->verticalHeader()->hide();
    m_tabella->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_tabella->horizontalHeader()->setStretchLastSection(true);
    m_tabella->setToolTip(tr("Invio o un doppio clic apre la partita scelta"));
    // The filter lets Enter open the chosen game, in eventFilter.
    m_tabella->installEventFilter(this);
    auto* schede = new QTabWidget(this);
    schede->setObjectName(QStringLiteral("tabSchede"));
    schede->addTab(m_tabella, tr("Partite"));
    m_classifica = new PannelloClassifica(schede);
    schede->addTab(m_classifica, tr("Classifica"));
    colonna->addWidget(schede, 1);

    auto* comandi = new QHBoxLayout;
    m_barra = new QProgressBar(this);
    m_barra->setObjectName(QStringLiteral("barAvanzamento"));
    m_barra->setToolTip(tr("Partite lette finora"));
    comandi->addWidget(m_barra, 1);
    m_annulla = new QPushButton(tr("Annulla"), this);
    m_annulla->setObjectName(QStringLiteral("cmdAnnulla"));
    m_annulla->setToolTip(tr("Ferma la lettura delle partite; quelle lette restano nell'archivio"));
    comandi->addWidget(m_annulla);
    m_aggiungi = new QPushButton(tr("Aggiungi cartella\u2026"), this);
    m_aggiungi->setObjectName(QStringLiteral("cmdAggiungiCartella"));
    m_aggiungi->setToolTip(
        tr("Aggiunge all'archivio le partite di un'altra cartella e delle sue sottocartelle"));
    comandi->addWidget(m_aggiungi);
    m_rimuovi = new QPushButton(tr("Togli cartella\u2026"), this);
    m_rimuovi->setObjectName(QStringLiteral("cmdTogliCartella"));
    m_rimuovi->setToolTip(
        tr("Toglie dall'archivio una sua cartella con le sue partite; i file restano dove sono"));
    // The menu is refilled each time it opens, from m_cartelle. The button stays disabled until a
    // reading reports at least one folder.
    m_menuRimozione = new QMenu(m_rimuovi);
    m_menuRimozione->setObjectName(QStringLiteral("menuTogliCartella"));
    m_rimuovi->setMenu(m_menuRimozione);
    m_rimuovi->setEnabled(false);
    comandi->addWidget(m_rimuovi);
    auto* statistiche = new QPushButton(tr("Statistiche"), this);
    statistiche->setObjectName(QStringLiteral("cmdStatisticheArchivio"));
    statistiche->setToolTip(tr("Le statistiche delle partite dell'elenco, con i suoi filtri"));
    comandi->addWidget(statistiche);
    auto* condiviso = new QPushButton(tr("Archivio condiviso\u2026"), this);
    condiviso->setObjectName(QStringLiteral("cmdArchivioCondiviso"));
    condiviso->setToolTip(tr("L'archivio di un circolo su un server PostgreSQL, al posto di quello di questo "
                             "computer"));
    comandi->addWidget(condiviso);
    colonna->addLayout(comandi);

    // The status line, the unread-games table, the progress bar and the cancel button stay idle
    // until a reading starts.
    m_stato = EtichettaSemplice({}, this);
    m_stato->setObjectName(QStringLiteral("lblStato"));
    m_stato->setWordWrap(true);
    colonna->addWidget(m_stato);
    m_nonLetti = TabellaNonLetti(this);
    m_nonLetti->hide();
    colonna->addWidget(m_nonLetti);
    m_barra->hide();
    m_annulla->setEnabled(false);

    m_filtroInAttesa.setSingleShot(true);
    m_filtroInAttesa.setInterval(attesaFiltro);
    connect(&m_filtroInAttesa, &QTimer::timeout, this, &FinestraArchivio::interroga);
    for (QLineEdit* campo : {m_giocatore, m_compagno, m_avversario})
        connect(campo, &QLineEdit::textChanged, &m_filtroInAttesa, qOverload<>(&QTimer::start));
    // A choice in the result box queries at once, without waiting.
    connect(m_risultato, &QComboBox::currentIndexChanged, this, &FinestraArchivio::interroga);
    // Ticked the first time, "Dal" starts from the oldest game: the list stays whole until a day is moved.
    connect(m_conDal, &QCheckBox::toggled, this, [this](bool attivo) {
        // std::exchange clears the flag as it reads it, so only the first tick moves the date, and
        // only once the oldest day is known. The blocker keeps dateChanged from restarting the
        // timer. This slot is connected before the interroga connection below, so the date is
        // already set when that query runs.
        if (attivo && m_primoGiorno.isValid() && std::exchange(m_dalDaPrimoGiorno, false)) {
            const QSignalBlocker fermo(m_dal);
            m_dal->setDate(m_primoGiorno);
        }
    });
    for (QCheckBox* scelta : {m_conDal, m_conAl})
        connect(scelta, &QCheckBox::toggled, this, &FinestraArchivio::interroga);
    for (QDateEdit* campo : {m_dal, m_al})
        connect(campo, &QDateEdit::dateChanged, &m_filtroInAttesa, qOverload<>(&QTimer::start));
    connect(m_tabella, &QTableView::doubleClicked, this, &FinestraArchivio::apriScelta);
    connect(m_aggiungi, &QPushButton::clicked, this, [this] {
        // The folder dialog opens in the home folder.
        const QString scelta = m_sceltaCartella(this, QDir::homePath());
        if (!scelta.isEmpty())
            importa(scelta);
    });
    connect(m_annulla, &QPushButton::clicked, &m_importazione, &ImportazioneArchivio::annulla);
    connect(statistiche, &QPushButton::clicked, this, &FinestraArchivio::statisticheRichieste);
    connect(condiviso, &QPushButton::clicked, this, [this] {
        DialogoArchivioCondiviso dialogo(this);
        // archivioCambiato is emitted only when the accepted dialog leaves a database path
        // different from the one this window was built with.
        if (dialogo.exec() == QDialog::Accepted && DatabaseArchivio() != m_database)
            emit archivioCambiato();
    });
    connect(&m_importazione, &ImportazioneArchivio::avanzamento, this, [this](qint64 fatti, qint64 totale) {
        // setRange(0, 0), used where a reading starts, shows a busy bar until the first progress
        // report sets real bounds.
        m_barra->setRange(0, static_cast<int>(totale));
        m_barra->setValue(static_cast<int>(fatti));
    });
    connect(&m_importazione, &ImportazioneArchivio::finita, this, &FinestraArchivio::importazioneFinita);
    // A change in a watched folder starts a reading with no new folders.
    connect(&m_sorveglianza, &SorveglianzaCartelle::cambiate, this, [this] { m_importazione.avvia(); });
    connect(m_menuRimozione, &QMenu::aboutToShow, this, &FinestraArchivio::riempiMenuRimozione);

    resize(900, 600);
    if (const QByteArray geometria = GeometriaSalvata(nomeFinestra); !geometria.isEmpty())
        m_ripristinata = restoreGeometry(geometria);
    setFocusProxy(m_tabella);
    // With an empty list this only hands the saved folders to the import object.
    ricordaCartelle({});
}

FinestraArchivio::~FinestraArchivio()
{
    // A hidden window already saved its geometry in hideEvent.
    if (isVisible())
        SalvaGeometria(nomeFinestra, saveGeometry());
}

void FinestraArchivio::hideEvent(QHideEvent* evento)
{
    SalvaGeometria(nomeFinestra, saveGeometry());
    QWidget::hideEvent(evento);
}

void FinestraArchivio::ricordaCartelle(const QStringList& cartelle)
{
    QStringList tutte = CartelleArchivio();
    for (const QString& cartella : cartelle)
        if (std::ranges::none_of(tutte, [&](const QString& nota) {
                return cartellaArchiviata(nota) == cartellaArchiviata(cartella);
            }))
            tutte << cartellaArchiviata(cartella);
    // The settings are written only when the list actually changed.
    if (tutte != CartelleArchivio())
        SalvaCartelleArchivio(tutte);
    std::vector<std::string> note;
    for (const QString& cartella : tutte)
        note.push_back(byte(cartella));
    m_importazione.impostaCartelleNote(std::move(note));
}

void FinestraArchivio::importa(const QString& cartella)
{
    // Kept before it is read: a viewer killed meanwhile still has it next time.
    ricordaCartelle({cartellaArchiviata(cartella)});
    // The bar stays busy, with no bounds, until the import reports progress.
    m_barra->setRange(0, 0);
    m_barra->show();
    m_annulla->setEnabled(true);
    m_stato->setText(tr("Lettura delle partite..."));
    m_importazione.avvia({byte(cartella)});
}

void FinestraArchivio::rimuovi(const QString& cartella)
{
    QStringList cartelle = CartelleArchivio();
    // Every saved entry equal to the folder after normalizing is dropped, not just the first.
    cartelle.removeIf(
        [&](const QString& altra) { return cartellaArchiviata(altra) == cartellaArchiviata(cartella); });
    SalvaCartelleArchivio(cartelle);
    // Hands the shortened list to the import object before the removal starts.
    ricordaCartelle({});
    m_barra->setRange(0, 0);
    m_barra->show();
    m_annulla->setEnabled(true);
    m_importazione.rimuovi(byte(cartella));
}

void FinestraArchivio::riempiMenuRimozione()
{
    m_menuRimozione->clear();
    // Each action captures its own folder string by value, so each entry removes its own folder.
    for (const QString& cartella : std::as_const(m_cartelle)) {
        QAction* voce = m_menuRimozione->addAction(VoceSemplice(QDir::toNativeSeparators(cartella)));
        voce->setData(cartella);
        connect(voce, &QAction::triggered, this, [this, cartella] { rimuovi(cartella); });
    }
}

void FinestraArchivio::aggiorna(const QString& predefinita)
{
    m_barra->setRange(0, 0);
    m_barra->show();
    m_annulla->setEnabled(true);
    // The reading message is shown only while no library is open yet; otherwise the current status
    // stays.
    if (!m_archivio)
        m_stato->setText(tr("Lettura delle partite..."));
    // An empty predefinita is passed as an empty string.
    m_importazione.avvia({}, predefinita.isEmpty() ? std::string() : byte(predefinita));
}

void FinestraArchivio::evidenzia(const QString& file)
{
    // The file is remembered so that interroga can choose it again after the list changes. With
    // single selection, the last matching row ends up chosen.
    m_evidenziata = byte(file);
    const ElencoPartite& elenco = m_modello->elenco();
    for (std::size_t i = 0; i < elenco.size(); ++i)
        if (elenco.riga(i).file == m_evidenziata)
            m_tabella->selectRow(static_cast<int>(i));
}

QString FinestraArchivio::vicina(const QString& percorso, int verso) const
{
    const auto file = m_modello->elenco().vicina(byte(percorso), verso);
    // With no neighbour the result is an empty QString.
    return file ? QFile::decodeName(file->c_str()) : QString();
}

Filtro FinestraArchivio::filtro() const
{
    CampiFiltro campi;
    campi.giocatore = m_giocatore->text().toStdString();
    campi.compagno = m_compagno->text().toStdString();
    campi.avversario = m_avversario->text().toStdString();
    // An unticked day box gives an empty string.
    campi.dal = giorno(m_conDal, m_dal).value_or("");
    campi.al = giorno(m_conAl, m_al).value_or("");
    if (const QVariant risultato = m_risultato->currentData(); risultato.isValid())
        campi.risultato = static_cast<Filtro::Risultato>(risultato.toInt());
    return FiltroDaCampi(campi, m_utente);
}

void FinestraArchivio::importazioneFinita(const EsitoImportazione& esito)
{
    // Another reading may still be running; the bar and the cancel button stay until none is.
    if (!m_importazione.inCorso()) {
        m_barra->hide();
        m_annulla->setEnabled(false);
    }
    // On an error the previous list, folders and names stay as they were.
    if (!esito.errore.isEmpty()) {
        m_stato->setText(tr("L'archivio non si pu\u00f2 usare: %1").arg(esito.errore));
        return;
    }
    const EsitoScansione& scansione = esito.scansione;
    QStringList cartelle;
    for (const std::string& cartella : esito.cartelle)
        cartelle << QFile::decodeName(cartella.c_str());
    // The folders the reading reports become the ones watched for changes.
    m_sorveglianza.sorveglia(cartelle);
    const bool cartelleCambiate = cartelle != m_cartelle;
    m_cartelle = cartelle;
    m_rimuovi->setEnabled(!m_cartelle.isEmpty());
    ricordaCartelle(cartelle);
    // A look that found nothing new leaves the list as the user has it, scrolled and chosen.
    const bool cambiato = !m_archivio || esito.ricostruito || cartelleCambiate || scansione.aggiunte
        || scansione.aggiornate || scansione.rimosse || scansione.annullata;
    // For example, a rescan with no additions, updates or removals over the same folders only
    // refreshes the status line with the previous m_esito.
    if (!cambiato)
        return mostraStato();
    QString stato;
    if (scansione.annullata)
        stato += tr("Lettura annullata: le partite lette restano nell'archivio. ");
    if (scansione.aggiunte || scansione.aggiornate || scansione.rimosse)
        stato += tr("Aggiunte: %1. Aggiornate: %2. Rimosse: %3. ")
                     .arg(scansione.aggiunte)
                     .arg(scansione.aggiornate)
                     .arg(scansione.rimosse);
    m_esito = stato;
    MostraNonLetti(*m_nonLetti, scansione.nonLetti);
    // The library is opened once and kept until a failed query in interroga drops it.
    try {
        if (!m_archivio)
            m_archivio = std::make_unique<Archivio>(Archivio::ApriDeposito(m_database.string()));
    } catch (const std::exception& errore) {
        m_stato->setText(tr("L'archivio non si pu\u00f2 usare: %1").arg(TestoErroreArchivio(errore)));
        return;
    }
    // The names the fields offer, from every game.
    const std::vector<RigaArchivio> tutte = m_archivio->Righe();
    std::set<std::string> nomi;
    for (const RigaArchivio& riga : tutte)
        nomi.insert(riga.giocatori.begin(), riga.giocatori.end());
    QStringList elenco;
    for (const std::string& nome : nomi)
        elenco << testo(nome);
    m_nomi->setStringList(elenco);
    // A day string that is not in ISO form gives an invalid date, and ticking "Dal" then leaves
    // the date alone.
    m_primoGiorno = QDate::fromString(QString::fromStdString(GiornoPiuVecchio(tutte)), Qt::ISODate);
    // Said once the rebuilding is done, with what it found.
    if (esito.ricostruito)
        m_esito = tr("Archivio ricostruito: %1 partite.").arg(tutte.size()) + QLatin1Char(' ') + m_esito;
    interroga();
}

void FinestraArchivio::interroga()
{
    // Stops a pending timer, so a direct call is not followed by a second, identical query.
    m_filtroInAttesa.stop();
    if (!m_archivio)
        return;
    // The row chosen stays chosen, where the filter keeps it.
    std::optional<std::int64_t> scelta;
    if (const QModelIndex corrente = m_tabella->currentIndex(); corrente.isValid())
        scelta = m_modello->elenco().riga(static_cast<std::size_t>(corrente.row())).id;
    try {
        const Filtro scelto = filtro();
        std::vector<RigaArchivio> righe = m_archivio->Righe(scelto);
        // The ranking gets a copy of the rows before they are moved into the model.
        m_classifica->imposta(righe);
        m_modello->imposta(std::move(righe), scelto.giocatore);
    } catch (const std::exception& errore) {
        m_modello->imposta({});
        m_classifica->imposta({});
        m_stato->setText(tr("L'archivio non si pu\u00f2 leggere: %1").arg(TestoErroreArchivio(errore)));
        // A server lost is found again by the next reading.
        m_archivio.reset();
        return;
    }
    const ElencoPartite& elenco = m_modello->elenco();
    int riga = -1;
    // The row to choose is, in order: the previously chosen game if it is still listed, then the
    // highlighted file, then the first row. An empty list chooses none.
    if (const auto trovata = scelta ? elenco.indiceDi(*scelta) : std::nullopt)
        riga = static_cast<int>(*trovata);
    for (std::size_t i = 0; i < elenco.size() && riga < 0 && !m_evidenziata.empty(); ++i)
        if (elenco.riga(i).file == m_evidenziata)
            riga = static_cast<int>(i);
    if (riga < 0 && elenco.size() > 0)
        riga = 0;
    if (riga >= 0)
        m_tabella->selectRow(riga);
    // The columns fit the first games shown; after that their widths are the user's.
    if (!m_colonneAdattate && elenco.size() > 0) {
        m_colonneAdattate = true;
        adattaColonne();
    }
    mostraStato();
    emit elencoAggiornato();
}

void FinestraArchivio::mostraStato()
{
    m_stato->setText(m_esito + tr("Partite nell'elenco: %1.").arg(m_modello->rowCount()));
}

void FinestraArchivio::adattaColonne()
{
    m_tabella->resizeColumnsToContents();
    QHeaderView& testata = *m_tabella->horizontalHeader();
    // What lies around the list across the window: the margins and the tabs' frame.
    layout()->activate();
    const int attorno = width() - m_tabella->width();
    const auto larghezzaElenco = [&] {
        // A few pixels to spare: the view takes its own from the room it is given.
        int larghezza
            = m_tabella->frameWidth() * 2 + m_tabella->verticalScrollBar()->sizeHint().width() + attorno + 4;
        for (int c = 0; c < colonneElenco; ++c)
            larghezza += std::max(testata.sectionSize(c), testata.sectionSizeHint(c));
        return larghezza;
    };
    const QScreen* schermo = screen();
    // The room is the screen's free width minus the frame's extra width. With no screen it equals
    // the list's width, so no column shrinks.
    const int libera = schermo ? schermo->availableGeometry().width() - (frameGeometry().width() - width())
                               : larghezzaElenco();
    // Avversari shrinks first, and Giocatori only if the list is still too wide; neither goes
    // below 160. With 300 too many pixels, Avversari goes from 400 to 160, and the 60 left come
    // off Giocatori.
    for (const ColonnaElenco nomi : {ColonnaElenco::Avversari, ColonnaElenco::Giocatori}) {
        const int eccesso = larghezzaElenco() - libera;
        const int colonna = static_cast<int>(nomi);
        if (eccesso > 0 && testata.sectionSize(colonna) > colonnaNomiMinima)
            testata.resizeSection(
                colonna, std::max(colonnaNomiMinima, testata.sectionSize(colonna) - eccesso));
    }
    // Only when no saved geometry was restored, the window widens up to the free width and is
    // placed again clear of the panel, if m_pannello is set.
    if (!m_ripristinata && larghezzaElenco() > width()) {
        resize(std::min(larghezzaElenco(), libera), height());
        Colloca(*this, m_pannello ? m_pannello() : QRect());
    }
}

void FinestraArchivio::apriScelta()
{
    // Only a row the user can see chosen: the current one may be left from before.
    const QModelIndex corrente = m_tabella->currentIndex();
    // A current index can exist while no row is selected.
    if (!corrente.isValid() || !m_tabella->selectionModel()->isRowSelected(corrente.row()))
        return;
    const std::string& file = m_modello->elenco().riga(static_cast<std::size_t>(corrente.row())).file;
    // The opened file becomes the highlighted one for later queries.
    m_evidenziata = file;
    emit partitaScelta(QFile::decodeName(file.c_str()));
}

bool FinestraArchivio::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == m_tabella && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            apriScelta();
            // Enter is consumed, so the table does not also handle it.
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace zarvo
