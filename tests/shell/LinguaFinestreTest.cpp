#include "base/Cp1252.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "game/StatoGioco.h"
#include "log/Carte.h"
#include "log/Partita.h"
#include "review/TestiRilievi.h"
#include "shell/Caratteri.h"
#include "shell/FinestraArchivio.h"
#include "shell/FinestraErrore.h"
#include "shell/FinestraMessaggio.h"
#include "shell/FinestraPunteggio.h"
#include "shell/FinestraRevisione.h"
#include "shell/FinestraRiepilogo.h"
#include "shell/FinestraStatistiche.h"
#include "shell/FinestraTavolo.h"
#include "shell/FinestraTavoloScena.h"
#include "shell/ModelloArchivio.h"
#include "shell/PannelloControllo.h"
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
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

using namespace zarvo;

namespace {

// What a user reads on one widget: its title, tooltip, text and headers.
struct TestoVisto
{
    QString dove;
    QString testo;
};

void aggiungi(QList<TestoVisto>& testi, const QWidget& widget, const QString& testo)
{
    if (!testo.isEmpty())
        testi.append({widget.metaObject()->className() + QStringLiteral(" ") + widget.objectName(), testo});
}

QList<TestoVisto> testiDi(const QWidget& finestra)
{
    QList<TestoVisto> testi;
    QList<const QWidget*> widget {&finestra};
    for (const QWidget* figlio : finestra.findChildren<QWidget*>())
        widget.append(figlio);
    if (const auto* tavolo = qobject_cast<const FinestraTavolo*>(&finestra))
        for (const ElementoScena& elemento : tavolo->scena().elementi())
            aggiungi(testi, finestra, elemento.testo);
    for (const QWidget* w : widget) {
        aggiungi(testi, *w, w->isWindow() ? w->windowTitle() : QString());
        aggiungi(testi, *w, w->toolTip());
        if (const auto* etichetta = qobject_cast<const QLabel*>(w))
            aggiungi(testi, *w, etichetta->text());
        if (const auto* pulsante = qobject_cast<const QAbstractButton*>(w))
            aggiungi(testi, *w, pulsante->text());
        if (const auto* scelta = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < scelta->count(); ++i)
                aggiungi(testi, *w, scelta->itemText(i));
        if (const auto* vista = qobject_cast<const QAbstractItemView*>(w); vista && vista->model()) {
            const QAbstractItemModel& modello = *vista->model();
            for (int c = 0; c < modello.columnCount(); ++c) {
                aggiungi(testi, *w, modello.headerData(c, Qt::Horizontal).toString());
                aggiungi(testi, *w, modello.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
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
        int spazio = w->width();
        if (const auto* etichetta = qobject_cast<const QLabel*>(w); etichetta && !etichetta->wordWrap())
            testo = etichetta->text();
        else if (const auto* pulsante = qobject_cast<const QAbstractButton*>(w))
            testo = pulsante->text();
        const bool fisso = w->minimumSize() == w->maximumSize() || !w->parentWidget()->layout();
        if (testo.isEmpty() || !fisso || Qt::mightBeRichText(testo))
            continue;
        for (const QString& riga : testo.split(QLatin1Char('\n')))
            if (w->fontMetrics().horizontalAdvance(riga) > spazio)
                tagliati << w->objectName() + QStringLiteral(": ") + riga;
    }
    return tagliati;
}

// The Italian sources the catalogue gives another English text for.
QSet<QString> sorgentiTradotte()
{
    QFile file(QStringLiteral(ZARVO_CATALOGO_EN));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> sorgenti;
    QXmlStreamReader xml(&file);
    QString sorgente;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            sorgente = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != sorgente)
            sorgenti.insert(sorgente);
    }
    return sorgenti;
}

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
    Vista vista {stato, partita, modello, esterno.ambiente().vista()};

    TavoloDiProva()
    {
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
    revisione.rilievi = {{212, 3, 1, "Nonna", TipoRilievo::ScartoRegalato, Carta {30}, 9, std::nullopt},
        {230, 3, 2, "Nicol\xF2", TipoRilievo::ScartoUsato, Carta {30}, 1, std::nullopt},
        {241, 3, 1, "Nonna", TipoRilievo::MattaScartata, Carta {105}, 1, std::nullopt},
        {260, 3, 2, "Nicol\xF2", TipoRilievo::ChiusoConCarte, std::nullopt, 4, 35}};
    return revisione;
}

// Every window the walk covers, freshly made in the language installed.
struct FinestreDiProva
{
    FinestreDiProva()
        : tavolo(prova.modello)
        , pannello(uscita)
        , punteggio(statoDiProva(), 4)
        , messaggio(annuncio(testiTavolo::nuovaMano), {0, 0, 1024, 768})
        , statistiche("")
        , archivio("", (cartella.path() + QStringLiteral("/archivio.sqlite")).toStdString())
    {
        pannello.show();
        revisione.mostra(revisioneDiProva());
    }
    QList<const QWidget*> tutte() const
    {
        return {&tavolo, &pannello, &punteggio, &riepilogo, &messaggio, &errore, &statistiche, &archivio,
            &revisione};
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
};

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
};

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
}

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
    archivio.imposta({{1, "a.zrv", 0, 4, 0, {"Nonna", "Zio", "Nicol\xF2", "Zia"}, {}, {}, std::nullopt}});
    QCOMPARE(archivio.data(archivio.index(0, static_cast<int>(ColonnaElenco::Giocatori))).toString(),
        QString::fromUtf8("Nonna e Nicolò"));
}

void LinguaFinestreTest::inIngleseNessunTestoItalianoNeTagliato()
{
    QVERIFY(InstallaTraduzioni(*QCoreApplication::instance(), Lingua::Inglese));
    const QSet<QString> italiani = sorgentiTradotte();
    QVERIFY(italiani.contains(QStringLiteral("Singola mossa")));
    const FinestreDiProva finestre;
    QStringList rimasti;
    for (const QWidget* finestra : finestre.tutte())
        for (const TestoVisto& visto : testiDi(*finestra))
            if (italiani.contains(visto.testo))
                rimasti << visto.dove + QStringLiteral(": ") + visto.testo;
    QVERIFY2(rimasti.isEmpty(), qPrintable(rimasti.join(QLatin1Char('\n'))));
    const QStringList testi = tuttiITesti(finestre);
    for (const char* atteso : {"Single move", "Quit", "Score Summary", "Hand 2 of 4", "Cards melded",
             "Opponents", "Match summary", "Click to continue", "An error occurred", "Statistics", "Reload",
             "Game library", "Add folder…", "Review", "Sort the cards by rank", "Redraw the table"})
        QVERIFY2(testi.contains(QString::fromUtf8(atteso)), atteso);
    // The review list: the core's labels and lines, and the library's names.
    const QTreeWidget& elenco = *finestre.revisione.elenco();
    QCOMPARE(elenco.topLevelItem(0)->text(3), QStringLiteral("Pile given away"));
    QCOMPARE(elenco.topLevelItem(0)->toolTip(3),
        QStringLiteral("Move 212 \u2014 Pile given away: %1 by Nonna, 9 cards")
            .arg(QString::fromStdString(Cp1252ToUtf8(TestoCarta(30)))));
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
        const FinestraMessaggio messaggio(annuncio(modello, parte), {0, 0, 1024, 768});
        QCOMPARE(messaggio.findChild<QLabel*>(QStringLiteral("lblMess"))->text(), QString::fromUtf8(inglese));
        QVERIFY2(tagliati(messaggio).isEmpty(), inglese);
    }
    Etichetta fine;
    fine.scrivi(testiTavolo::laManoETerminata);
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
    for (const QWidget* finestra : finestre.tutte())
        QVERIFY2(tagliati(*finestra).isEmpty(), qPrintable(tagliati(*finestra).join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    // The windows may keep settings: in a folder of the test's own, set before Qt reads it.
    QTemporaryDir configurazione;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configurazione.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(configurazione.path() + QStringLiteral("/data")));
    QApplication applicazione(argc, argv);
    LinguaFinestreTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "LinguaFinestreTest.moc"
