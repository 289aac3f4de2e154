/*
 * Checks that every window of the replay viewer shows its texts in the language installed, Italian
 * first and English once the catalogue is loaded. testiDi walks one window and all its descendants
 * and collects every string a user can read, including the table scene's painted items. tagliati
 * flags fixed-size texts wider than their widget. italianiRimasti matches what testiDi collects
 * against the Italian sources that the English catalogue translates, either whole or through
 * placeholder patterns. FinestreDiProva builds one of each window from fixed fixtures, and the two
 * Italian slots must run before the English ones switch the catalogue.
 */
#include "base/Cp1252.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "game/StatoGioco.h"
#include "log/Carte.h"
#include "log/Partita.h"
#include "review/TestiRilievi.h"
#include "shell/Caratteri.h"
#include "shell/FinestraArchivio.h"
#include "shell/FinestraErrore.h"
#include "shell/FinestraLista.h"
#include "shell/FinestraMessaggio.h"
#include "shell/FinestraPunteggio.h"
#include "shell/FinestraRevisione.h"
#include "shell/FinestraRiepilogo.h"
#include "shell/FinestraStatistiche.h"
#include "shell/FinestraTavolo.h"
#include "shell/FinestraTavoloScena.h"
#include "shell/ModelloArchivio.h"
#include "shell/PannelloControllo.h"
#include "shell/StrisciaTempo.h"
#include "shell/TestiDelNucleo.h"
#include "shell/Traduzioni.h"
#include "shell/Uscita.h"
#include "view/TestiTavolo.h"
#include "view/Vista.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <memory>

using namespace zarvo;

namespace {

// What a user reads on one widget: its title, tooltip, text and headers.
struct TestoVisto
{
    // The widget's class name and object name, so that a failing check points at the widget that
    // showed the text.
    QString dove;
    QString testo;
};

// Empty strings are dropped, so the list holds only texts a user actually sees, each labelled with
// the widget it came from.
void aggiungi(QList<TestoVisto>& testi, const QWidget& widget, const QString& testo)
{
    if (!testo.isEmpty())
        testi.append({widget.metaObject()->className() + QStringLiteral(" ") + widget.objectName(), testo});
}

QList<TestoVisto> testiDi(const QWidget& finestra)
{
    QList<TestoVisto> testi;
    // The window itself comes first, followed by every descendant that findChildren finds, at any
    // depth.
    QList<const QWidget*> widget {&finestra};
    for (const QWidget* figlio : finestra.findChildren<QWidget*>())
        widget.append(figlio);
    // The table paints its scene items instead of holding them in widgets, so they are collected
    // here and attributed to the window itself.
    if (const auto* tavolo = qobject_cast<const FinestraTavolo*>(&finestra))
        for (const ElementoScena& elemento : tavolo->scena().elementi())
            aggiungi(testi, finestra, elemento.testo);
    for (const QWidget* w : widget) {
        // Only top-level windows contribute a title, because a child widget's window title is
        // never shown.
        aggiungi(testi, *w, w->isWindow() ? w->windowTitle() : QString());
        aggiungi(testi, *w, w->toolTip());
        if (const auto* etichetta = qobject_cast<const QLabel*>(w))
            aggiungi(testi, *w, etichetta->text());
        if (const auto* pulsante = qobject_cast<const QAbstractButton*>(w))
            aggiungi(testi, *w, pulsante->text());
        if (const auto* menu = qobject_cast<const QMenu*>(w))
            for (const QAction* voce : menu->actions()) {
                aggiungi(testi, *w, voce->text());
                // A QAction's tooltip falls back to its text, so a tooltip equal to the text is
                // skipped to avoid listing the same string twice.
                aggiungi(testi, *w, voce->toolTip() == voce->text() ? QString() : voce->toolTip());
            }
        if (const auto* scelta = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < scelta->count(); ++i)
                aggiungi(testi, *w, scelta->itemText(i));
        // Item views contribute their horizontal headers and header tooltips, plus their cells'
        // display and tooltip texts.
        if (const auto* vista = qobject_cast<const QAbstractItemView*>(w); vista && vista->model()) {
            const QAbstractItemModel& modello = *vista->model();
            for (int c = 0; c < modello.columnCount(); ++c) {
                aggiungi(testi, *w, modello.headerData(c, Qt::Horizontal).toString());
                aggiungi(testi, *w, modello.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
                // The cells too, as far as a window shows them at once.
                for (int r = 0; r < std::min(modello.rowCount(), 200); ++r)
                    for (const int ruolo : {Qt::DisplayRole, Qt::ToolTipRole})
                        aggiungi(testi, *w, modello.index(r, c).data(ruolo).toString());
            }
        }
    }
    return testi;
}

// The texts of widgets laid out by hand at a fixed size that do not fit
// their width; a label that wraps, or a widget a layout sizes, grows instead.
QStringList tagliati(const QWidget& finestra)
{
    QStringList tagliati;
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        QString testo;
        // The widget's current width is the room the text must fit in.
        int spazio = w->width();
        if (const auto* etichetta = qobject_cast<const QLabel*>(w); etichetta && !etichetta->wordWrap())
            testo = etichetta->text();
        else if (const auto* pulsante = qobject_cast<const QAbstractButton*>(w))
            testo = pulsante->text();
        // A widget counts as fixed when its minimum and maximum sizes agree, or when its parent
        // has no layout that could resize it.
        const bool fisso = w->minimumSize() == w->maximumSize() || !w->parentWidget()->layout();
        // Rich text is skipped because the width of its markup says nothing about the width
        // actually drawn.
        if (testo.isEmpty() || !fisso || Qt::mightBeRichText(testo))
            continue;
        // Each line is measured on its own, since a multi-line text is only as wide as its longest
        // line.
        for (const QString& riga : testo.split(QLatin1Char('\n')))
            if (w->fontMetrics().horizontalAdvance(riga) > spazio)
                tagliati << w->objectName() + QStringLiteral(": ") + riga;
    }
    return tagliati;
}

// The Italian sources the catalogue gives another English text for.
QSet<QString> sorgentiTradotte();

// The same as patterns, their places (%1, %2...) standing for any piece: a
// text made from one is Italian left untranslated. Patterns with few words
// of their own ("%1 a %2") are left out, as an English text could match them.
QList<QRegularExpression> modelliTradotti()
{
    QList<QRegularExpression> modelli;
    // Matches a single placeholder digit, so %1 through %9.
    const QRegularExpression posto(QStringLiteral("%\\d"));
    for (const QString& sorgente : sorgentiTradotte()) {
        if (!sorgente.contains(posto))
            continue;
        const QStringList parole = sorgente.split(posto);
        // The letters outside the placeholders are counted. For "Mano %1 di %2" the pieces are
        // "Mano ", " di " and "", which give 6 letters, so it is kept. For "%1 a %2" only 1 letter
        // remains, so it is dropped.
        if (parole.join(QString()).count(QRegularExpression(QStringLiteral("\\p{L}"))) < 6)
            continue;
        QStringList pezzi;
        for (const QString& parola : parole)
            pezzi << QRegularExpression::escape(parola);
        modelli << QRegularExpression(
            QStringLiteral("^") + pezzi.join(QStringLiteral(".+")) + QStringLiteral("$"));
    }
    return modelli;
}

// The texts of the catalogue a window still shows in Italian, whole or made from a pattern.
QStringList italianiRimasti(const QList<const QWidget*>& finestre)
{
    // The catalogue is read once for the whole walk instead of once per line checked.
    const QSet<QString> italiani = sorgentiTradotte();
    const QList<QRegularExpression> modelli = modelliTradotti();
    QStringList rimasti;
    for (const QWidget* finestra : finestre)
        for (const TestoVisto& visto : testiDi(*finestra))
            for (const QString& riga : visto.testo.split(QLatin1Char('\n')))
                if (italiani.contains(riga) || std::ranges::any_of(modelli, [&](const QRegularExpression& m) {
                        return m.match(riga).hasMatch();
                    }))
                    rimasti << visto.dove + QStringLiteral(": ") + riga;
    return rimasti;
}

QSet<QString> sorgentiTradotte()
{
    // The path is fixed at build time. If the file cannot be opened the set is empty, and
    // italianiRimasti then reports nothing.
    QFile file(QStringLiteral(ZARVO_CATALOGO_EN));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> sorgenti;
    QXmlStreamReader xml(&file);
    // Keeps the last source read, so each translation is compared with the source that comes
    // before it in the same message.
    QString sorgente;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Sources whose translation equals the text itself are left out, since such a text is
        // correct in either language.
        if (xml.name() == QLatin1String("source"))
            sorgente = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != sorgente)
            sorgenti.insert(sorgente);
    }
    return sorgenti;
}

// Hand 2 and totals of 1230 to 310. The score window built from this with 4 hands is expected to
// read "Mano 2 di 4", or "Hand 2 of 4" in English.
StatoGioco statoDiProva()
{
    StatoGioco stato;
    stato.ManoCorrente = 2;
    stato.TotaleNoi = 1230;
    stato.TotaleLoro = 310;
    return stato;
}

// The table as the replay lays it out at load, in the middle of a turn.
struct TavoloDiProva
{
    StatoGioco stato;
    Partita partita;
    ModelloTavolo modello;
    AmbienteSenzaFinestre esterno;
    // Declared last, because it is initialised from the four members above it and members are
    // built in declaration order.
    Vista vista {stato, partita, modello, esterno.ambiente().vista()};

    TavoloDiProva()
    {
        // The table is laid out and measured before the labels are written, then filled with the
        // texts that both language tests look for, such as "1230 a 310".
        vista.DisponiTavolo();
        vista.CalcolaMisure();
        modello.lblFase.scrivi(testiTavolo::aperturaOLegame);
        modello.lblAzione.scrivi(testiTavolo::haRaccolto, "Nicol\xF2", "7");
        modello.lblScore.scrivi(testiTavolo::totali, "1230", "310");
        vista.Log(testiTavolo::raccoltiScarti, 2, "7");
    }
};

// A pop-up of the replay, as the core asks for it.
RichiestaMessaggio annuncio(const ModelloTesto& modello, std::string_view parte = {})
{
    // The shell receives both the written text and a pointer to its model, so the model passed in
    // must outlive the request.
    RichiestaMessaggio richiesta;
    richiesta.MessTipo = 64;
    richiesta.MessDurata = 1000;
    richiesta.forma = &modello;
    Scrivi(richiesta.MessTesto, modello, parte);
    return richiesta;
}

// One mark of each kind, as the review list shows them.
Revisione revisioneDiProva()
{
    Revisione revisione;
    // One mark of each of four kinds. The English test reads row 0 (move 212) as "Pile given away"
    // and row 3 (move 260) as "Caught with cards in hand".
    revisione.rilievi = {{212, 3, 1, "Nonna", TipoRilievo::ScartoRegalato, Carta {30}, 9, std::nullopt},
        {230, 3, 2, "Nicol\xF2", TipoRilievo::ScartoUsato, Carta {30}, 1, std::nullopt},
        {241, 3, 1, "Nonna", TipoRilievo::MattaScartata, Carta {105}, 1, std::nullopt},
        {260, 3, 2, "Nicol\xF2", TipoRilievo::ChiusoConCarte, std::nullopt, 4, 35}};
    return revisione;
}

// Two 4-player games and a file refused, as the statistics read them.
Raccolta raccoltaDiProva(const std::vector<std::string>&, const Avanzamento&, const std::atomic<bool>*)
{
    // Has the shape of FinestraStatistiche's reading function and ignores all three arguments, so
    // the window shows these two games whatever folder it reads.
    Raccolta raccolta;
    for (int i = 0; i < 2; ++i) {
        RiassuntoPartita partita;
        partita.file = "/partite/" + std::to_string(i) + ".zrv";
        partita.giocatori = {"Nonna", "Zio", "Nicol\xF2", "Zia"};
        partita.lati[0].giocatori = {"Nonna", "Nicol\xF2"};
        partita.lati[1].giocatori = {"Zio", "Zia"};
        raccolta.partite.push_back(partita);
    }
    // The refused file carries the core's own notice, which the windows show as "Il file scelto è
    // corrotto…" or its English form.
    raccolta.nonLetti.push_back(
        {"/partite/rotta.zrv", std::string(AvvisoApertura(EsitoApertura::Rifiutato))});
    return raccolta;
}

// Every window the walk covers, freshly made in the language installed.
struct FinestreDiProva
{
    // Members are built in declaration order, not in this list's order. That order puts prova
    // before tavolo, which uses prova.modello; cartella before archivio, whose database lies
    // inside it; and uscita before pannello.
    FinestreDiProva()
        : tavolo(prova.modello)
        , pannello(uscita)
        , punteggio(statoDiProva(), 4)
        , messaggio(annuncio(testiTavolo::nuovaMano), {0, 0, 1024, 768})
        , statistiche("", raccoltaDiProva)
        , archivio("", (cartella.path() + QStringLiteral("/archivio.sqlite")).toStdString())
    {
        pannello.show();
        // Fills the review list and the strip before the walk. The status line is expected to read
        // "Mano 1 di 4 — Mossa 0 di 642".
        revisione.mostra(revisioneDiProva());
        striscia.impostaPartita(642, 4, {0, 120, 300, 480});
        striscia.mostra(0, 1);
        striscia.mostraDisponibili({});
        // The spy is created before leggi, so a finish signalled during the call is still
        // recorded. The wait's result is ignored, so a read that runs too long shows up as missing
        // texts.
        QSignalSpy letta(&statistiche, &FinestraStatistiche::letturaFinita);
        statistiche.leggi(cartella.path());
        if (statistiche.inCorso())
            letta.wait(10000);
    }
    // Ten windows in all. riepilogo and errore are walked as their default constructors leave
    // them.
    QList<const QWidget*> tutte() const
    {
        return {&tavolo, &pannello, &punteggio, &riepilogo, &messaggio, &errore, &statistiche, &archivio,
            &revisione, &striscia};
    }

    TavoloDiProva prova;
    FinestraTavolo tavolo;
    QTemporaryDir cartella;
    Uscita uscita;
    PannelloControllo pannello;
    FinestraPunteggio punteggio;
    FinestraRiepilogo riepilogo;
    FinestraMessaggio messaggio;
    FinestraErrore errore;
    FinestraStatistiche statistiche;
    FinestraArchivio archivio;
    FinestraRevisione revisione;
    StrisciaTempo striscia;
};

// Merges every window's texts and drops their origins, for plain contains checks.
QStringList tuttiITesti(const FinestreDiProva& finestre)
{
    QStringList testi;
    for (const QWidget* finestra : finestre.tutte())
        for (const TestoVisto& visto : testiDi(*finestra))
            testi << visto.testo;
    return testi;
}

} // namespace

class LinguaFinestreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SostituisciCaratteriMancanti(); }
    // In this order: the catalogue, once installed, stays for the rest of the run.
    void inItalianoITestiDiOggi();
    void inItalianoLeParoleDelNucleoRestanoLeSue();
    void inIngleseNessunTestoItalianoNeTagliato();
    void inIngleseUnaPartitaAperta();
};

// Runs with no catalogue installed. It checks the Italian texts, that no fixed text is clipped,
// the Italian partnership joiner, and finally that Qt's own Italian catalogue is found.
void LinguaFinestreTest::inItalianoITestiDiOggi()
{
    const FinestreDiProva finestre;
    const QStringList testi = tuttiITesti(finestre);
    for (const char* atteso : {"Singola mossa", "Esci dal programma", "Riepilogo Punteggi", "Mano 2 di 4",
             "Carte scese", "Avversari", "Riepilogo partita", "Un click per continuare",
             "Si è verificato un errore", "Statistiche", "Rileggi", "Archivio partite", "Aggiungi cartella…",
             "Revisione", "Ordina le carte per Valore", "Ridisegna il tavolo", "Mano",
             "Turno di:", "Apertura o Legame", "Nicolò ha raccolto 7 carte dagli scarti", "1230 a 310",
             "Nuova mano...", "I dati sono stati copiati negli Appunti."})
        QVERIFY2(testi.contains(QString::fromUtf8(atteso)), atteso);
    for (const QWidget* finestra : finestre.tutte())
        QVERIFY2(tagliati(*finestra).isEmpty(), qPrintable(tagliati(*finestra).join(QLatin1Char('\n'))));
    // The cards with their Italian suits' letters, the statistics' partnerships joined by "e".
    QCOMPARE(finestre.revisione.elenco()->topLevelItem(0)->text(4), QStringLiteral("4F"));
    QVERIFY(testi.contains(QStringLiteral("Mano 1 di 4 \u2014 Mossa 0 di 642")));
    QVERIFY(testi.contains(QStringLiteral("Nicol\u00f2 e Nonna")));
    QVERIFY(testi.contains(QStringLiteral("Il file scelto \u00e8 corrotto e non pu\u00f2 essere aperto.")));
    // Qt's own dialogs in Italian too.
    QVERIFY(InstallaTraduzioni(*QCoreApplication::instance(), Lingua::Italiano));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Cerca in:"));
}

// With Italian installed, every shown text must equal the core's Cp1252 text converted to UTF-8,
// for each listed mark, opening outcome and repair outcome.
void LinguaFinestreTest::inItalianoLeParoleDelNucleoRestanoLeSue()
{
    for (const Rilievo& rilievo : revisioneDiProva().rilievi) {
        QCOMPARE(TestoRilievoMostrato(rilievo), QString::fromStdString(Cp1252ToUtf8(TestoRilievo(rilievo))));
        QCOMPARE(EtichettaRilievoMostrata(rilievo.tipo),
            QString::fromStdString(Cp1252ToUtf8(std::string(EtichettaRilievo(rilievo.tipo)))));
    }
    for (EsitoApertura esito : {EsitoApertura::FileAssente, EsitoApertura::Errore, EsitoApertura::Rifiutato,
             EsitoApertura::Accettato})
        QCOMPARE(AvvisoAperturaMostrato(esito), std::string(AvvisoApertura(esito)));
    for (EsitoRiparazione esito : {EsitoRiparazione::Nulla, EsitoRiparazione::NonDanneggiato,
             EsitoRiparazione::NonRiparabile, EsitoRiparazione::Riparato})
        QCOMPARE(
            TestoRiparazioneMostrato(esito), QString::fromStdString(Cp1252ToUtf8(TestoRiparazione(esito))));
    ModelloArchivio archivio("");
    // With players Nonna, Zio, Nicolò and Zia, the Giocatori column joins the first and third
    // players, giving "Nonna e Nicolò".
    archivio.imposta({{1, "a.zrv", 0, 4, 0, {"Nonna", "Zio", "Nicol\xF2", "Zia"}, {}, {}, std::nullopt}});
    QCOMPARE(archivio.data(archivio.index(0, static_cast<int>(ColonnaElenco::Giocatori))).toString(),
        QString::fromUtf8("Nonna e Nicolò"));
}

void LinguaFinestreTest::inIngleseNessunTestoItalianoNeTagliato()
{
    // From here on the English catalogue stays installed for the rest of the run.
    QVERIFY(InstallaTraduzioni(*QCoreApplication::instance(), Lingua::Inglese));
    const QSet<QString> italiani = sorgentiTradotte();
    // Guards against an unread catalogue, whose empty set would let the leftover check below pass
    // with nothing to find.
    QVERIFY(italiani.contains(QStringLiteral("Singola mossa")));
    // Built after the catalogue is installed, since the windows take their texts when they are
    // constructed.
    const FinestreDiProva finestre;
    const QStringList rimasti = italianiRimasti(finestre.tutte());
    QVERIFY2(rimasti.isEmpty(), qPrintable(rimasti.join(QLatin1Char('\n'))));
    const QStringList testi = tuttiITesti(finestre);
    for (const char* atteso : {"Single move", "Quit", "Score Summary", "Hand 2 of 4", "Cards melded",
             "Opponents", "Match summary", "Click to continue", "An error occurred", "Statistics", "Reload",
             "Game library", "Add folder…", "Review", "Sort the cards by rank", "Redraw the table"})
        QVERIFY2(testi.contains(QString::fromUtf8(atteso)), atteso);
    // The review list: the core's labels and lines, and the library's names.
    const QTreeWidget& elenco = *finestre.revisione.elenco();
    QCOMPARE(elenco.topLevelItem(0)->text(3), QStringLiteral("Pile given away"));
    // The cards with English suits' letters: code 30 is the four of fiori, clubs.
    QCOMPARE(elenco.topLevelItem(0)->toolTip(3),
        QStringLiteral("Move 212 \u2014 Pile given away: 4c by Nonna, 9 cards"));
    QCOMPARE(elenco.topLevelItem(0)->text(4), QStringLiteral("4C"));
    QCOMPARE(elenco.topLevelItem(3)->toolTip(3),
        QString::fromUtf8("Move 260 — Caught with cards in hand: Nicolò, 4 cards, 35 points"));
    QCOMPARE(
        AvvisoAperturaMostrato(EsitoApertura::Rifiutato), "The chosen file is damaged and cannot be opened.");
    ModelloArchivio archivio("");
    archivio.imposta({{1, "a.zrv", 0, 4, 0, {"Nonna", "Zio", "Nicol\xF2", "Zia"}, {}, {}, std::nullopt}});
    QCOMPARE(archivio.data(archivio.index(0, static_cast<int>(ColonnaElenco::Giocatori))).toString(),
        QString::fromUtf8("Nonna and Nicolò"));
    // The replay's announcements, as the core words them; the accented ones
    // are in the catalogue through the viewer's own copy of their text.
    const std::tuple<const ModelloTesto&, const char*, const char*> annunci[]
        = {{testiTavolo::laManoETerminataAvviso, "", "The hand is over!"},
            {testiTavolo::laPartitaETerminata, "", "The match is over!"},
            {testiTavolo::iniziaAGiocare, "Nicol\xF2", "Nicolò starts to play"},
            {testiTavolo::sinistraHaPresoUnPozzetto, "", "The opponent on your left took a pozzetto."}};
    for (const auto& [modello, parte, inglese] : annunci) {
        // A fresh pop-up for each announcement, checked both for its wording and that its
        // fixed-size label still fits the English text.
        const FinestraMessaggio messaggio(annuncio(modello, parte), {0, 0, 1024, 768});
        QCOMPARE(messaggio.findChild<QLabel*>(QStringLiteral("lblMess"))->text(), QString::fromUtf8(inglese));
        QVERIFY2(tagliati(messaggio).isEmpty(), inglese);
    }
    Etichetta fine;
    fine.scrivi(testiTavolo::laManoETerminata);
    // The table's version of this text has no "!", unlike the pop-up's laManoETerminataAvviso.
    QCOMPARE(TestoDelTavoloMostrato(fine.testo, fine.forma), QStringLiteral("The hand is over"));
    // The table's own texts, painted from the core's model.
    const QStringList tavolo = [&] {
        QStringList testi;
        for (const TestoVisto& visto : testiDi(finestre.tavolo))
            testi << visto.testo;
        return testi;
    }();
    for (const char* atteso : {"Hand", " of ", "Turn:", "Meld or Lay\u00a0off", "Score: ", "1230 to 310",
             "Nicolò picked up 7 cards from the discard pile", "Stock", "Action"})
        QVERIFY2(tavolo.contains(QString::fromUtf8(atteso)), atteso);
    // A text that has moved on from its pattern is shown as it is, never as the stale pattern.
    fine.testo = "Nicol\xF2";
    QCOMPARE(TestoDelTavoloMostrato(fine.testo, fine.forma), QString::fromUtf8("Nicolò"));
    // Repeats the clipping check with the English wording, which is often longer or shorter than
    // the Italian.
    for (const QWidget* finestra : finestre.tutte())
        QVERIFY2(tagliati(*finestra).isEmpty(), qPrintable(tagliati(*finestra).join(QLatin1Char('\n'))));
    // Uses testi, which was collected from all the windows before the checks on single texts.
    for (const char* atteso : {"Hand 1 of 4 \u2014 Move 0 of 642", "Score", "Summary", "Games",
             "Nicol\u00f2 and Nonna", "The chosen file is damaged and cannot be opened.", "0.5\u00d7"})
        QVERIFY2(testi.contains(QString::fromUtf8(atteso)), atteso);
    // The seats' letters: the west is W.
    Etichetta ovest;
    ovest.scrivi(testiTavolo::ovest);
    QCOMPARE(TestoDelTavoloMostrato(ovest.testo, ovest.forma), QStringLiteral("W"));
}

// Opens a real four-player game through the panel's file button, with the file chooser replaced so
// no dialog appears, then steps one move.
void LinguaFinestreTest::inIngleseUnaPartitaAperta()
{
    // A game open and played in English: the status lines, the table's seats and
    // stock, the strip and the windows it opens.
    Uscita uscita;
    PannelloControllo pannello(uscita);
    // The chooser ignores its parent and its second argument and always returns the game compiled
    // in.
    pannello.impostaSceltaFile([](QWidget*, const QString&) { return QStringLiteral(ZARVO_PARTITA_4); });
    pannello.show();
    pannello.findChild<QToolButton*>(QStringLiteral("cmdFile"))->click();
    QVERIFY(pannello.finestraTavolo());
    const auto stato = [&] { return pannello.findChild<QLabel*>(QStringLiteral("lblEventi"))->text(); };
    // The status line starts with a space before "Move".
    QVERIFY2(stato().startsWith(QStringLiteral(" Move 0 of ")), qPrintable(stato()));
    pannello.findChild<QToolButton*>(QStringLiteral("cmdStep"))->click();
    // Retried until it holds or times out, since the step may complete through the event loop.
    QTRY_VERIFY2(stato().startsWith(QStringLiteral(" Move 1 of ")), qPrintable(stato()));
    QStringList tavolo;
    for (const ElementoScena& elemento : pannello.finestraTavolo()->scena().elementi())
        tavolo << elemento.testo;
    // Seat 1 is North: West sits on the right.
    QVERIFY2(tavolo.contains(QStringLiteral("W")), qPrintable(tavolo.join(QLatin1Char('|'))));
    // An "O" on the table would be the Italian letter for the west seat.
    QVERIFY(!tavolo.contains(QStringLiteral("O")));
    // The strip's menus, filled as they open.
    for (QMenu* menu : pannello.finestraTavolo()->findChildren<QMenu*>())
        emit menu->aboutToShow();
    const QStringList rimasti = italianiRimasti({&pannello, pannello.finestraTavolo(), pannello.striscia()});
    QStringList voci;
    for (const TestoVisto& visto : testiDi(*pannello.finestraTavolo()))
        voci << visto.testo;
    for (const char* atteso : {"Open another game...\tCtrl+O", "Full screen", "Automatic"})
        QVERIFY2(voci.contains(QString::fromUtf8(atteso)), atteso);
    QVERIFY2(rimasti.isEmpty(), qPrintable(rimasti.join(QLatin1Char('\n'))));
    // The stock's cards with English suits' letters: no quadri, fiori or picche left.
    pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pannello));
    QTest::keyClick(&pannello, Qt::Key_PageDown);
    QStringList carte;
    // One rank (10, 2 to 9, A, J, Q or K) followed by one lowercase letter. "10h" matches, and
    // "Kq" also matches but then fails the suit check below.
    const QRegularExpression carta(QStringLiteral("^(10|[2-9AJQK])[a-z]$"));
    for (const ElementoScena& elemento : pannello.finestraTavolo()->scena().elementi())
        for (const QString& parola : elemento.testo.split(QLatin1Char(' ')))
            if (carta.match(parola).hasMatch())
                carte << parola;
    QVERIFY2(!carte.isEmpty(), "the stock shows no card");
    for (const QString& forma : carte)
        QVERIFY2(QStringLiteral("hdcs").contains(forma.back()), qPrintable(forma));
    // The event list: the messages' names and their cards in English, the list itself Italian.
    const QAbstractItemModel& eventi = *pannello.lista()->findChild<QListView*>()->model();
    pannello.lista()->show();
    QStringList righe;
    for (int r = 0; r < eventi.rowCount(); ++r)
        righe << eventi.index(r, 0).data().toString();
    QVERIFY2(righe.contains(QStringLiteral("= Analysis start ==================")),
        qPrintable(righe.mid(0, 5).join(QLatin1Char('\n'))));
    // Dealer lines begin with four digits. Their cards must not use the uppercase Italian suit
    // letters Q, F or P, so for example "4F" would fail.
    const QStringList mazziere = righe.filter(QRegularExpression(QStringLiteral("^\\d{4} Dealer \\[")));
    QVERIFY(!mazziere.isEmpty());
    QVERIFY2(!mazziere.first().contains(QRegularExpression(QStringLiteral("\\b(10|[2-9AJQK])[QFP]\\b"))),
        qPrintable(mazziere.first()));
    // The game's own event text stays in Italian; the English form appears only in what the list
    // displays.
    QCOMPARE(pannello.partita().lstEventi(1), std::string_view("= Inizio Analisi =================="));
}

int main(int argc, char** argv)
{
    // The windows may keep settings: in a folder of the test's own, set before Qt reads it.
    QTemporaryDir configurazione;
    // Settings and data go to separate subfolders of one temporary folder. It is declared first,
    // so it is removed only after the application and the test object are gone.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configurazione.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(configurazione.path() + QStringLiteral("/data")));
    QApplication applicazione(argc, argv);
    LinguaFinestreTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "LinguaFinestreTest.moc"
