// The match summary against the score windows of the same hands, while a
// whole match is replayed, before and after a rotation of the viewpoint.
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "log/Analisi.h"
#include "shell/Caratteri.h"
#include "shell/FinestraPunteggio.h"
#include "shell/FinestraRiepilogo.h"
#include "shell/FinestreQt.h"
#include "shell/GraficoSerie.h"
#include "shell/OffertaRiepilogo.h"
#include "shell/StilePunteggio.h"
#include "shell/Uscita.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zarvo;

namespace {

// The nine values of both sides, as one window shows them.
using Valori = std::array<std::array<QString, 9>, 2>;

Valori valoriPunteggio(const QWidget& finestra)
{
    Valori valori;
    for (std::size_t lato = 0; lato < 2; ++lato)
        for (std::size_t r = 0; r < 9; ++r)
            valori[lato][r]
                = finestra
                      .findChild<QLabel*>(
                          QStringLiteral("%1%2").arg(QLatin1String(RighePunteggio()[r].nomeValori)).arg(lato))
                      ->text();
    return valori;
}

// One column of the summary; a value it does not show is empty.
Valori valoriRiepilogo(const QWidget& finestra, const QString& colonna)
{
    Valori valori;
    for (std::size_t lato = 0; lato < 2; ++lato) {
        for (std::size_t r = 0; r < 9; ++r) {
            const auto* label
                = finestra.findChild<QLabel*>(QStringLiteral("%1_%2_%3")
                                                  .arg(QLatin1String(RighePunteggio()[r].nomeValori), colonna)
                                                  .arg(lato));
            valori[lato][r] = label ? label->text() : QString();
        }
    }
    return valori;
}

Valori scambiati(Valori valori)
{
    std::swap(valori[0], valori[1]);
    return valori;
}

// The score window rows a hand column repeats: all but the victory points.
Valori senzaVictoryPoint(Valori valori)
{
    valori[0][8].clear();
    valori[1][8].clear();
    return valori;
}

} // namespace

class RiepilogoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SostituisciCaratteriMancanti(); }
    void colonneComeLeFinestreDelPunteggio();
};

void RiepilogoTest::colonneComeLeFinestreDelPunteggio()
{
    // The real score windows and the offer, as the panel wires them; the
    // rest of the outside is headless, so that no card flies and no wait runs.
    AmbienteSenzaFinestre senzaFinestre;
    senzaFinestre.saltaVoli();
    Uscita uscita;
    FinestreQt finestre(
        uscita, [](const QString&) {}, [] {});
    QWidget pannello;
    Ambiente ambiente {senzaFinestre, finestre, senzaFinestre, senzaFinestre.ambiente().report};
    Sessione sessione(ambiente);
    const StatoGioco& stato = sessione.stato();
    OffertaRiepilogo offerta(&pannello, [&] { return stato.PosizioneMia; });
    finestre.impostaFineMano([&] { offerta.mostraMani(sessione.ManiFinite()); });
    Partita& partita = sessione.partita();
    partita.NomeFile = ZARVO_PARTITA_4;
    Gioco(partita, ambiente.report);
    Tavolo& tavolo = sessione.tavolo();
    sessione.Carica("");

    // Every score window is read and closed as soon as it opens.
    std::vector<Valori> punteggi;
    QTimer osservatore;
    QObject::connect(&osservatore, &QTimer::timeout, [&] {
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            if (auto* punteggio = qobject_cast<FinestraPunteggio*>(finestra);
                punteggio && punteggio->isVisible()) {
                punteggi.push_back(valoriPunteggio(*punteggio));
                punteggio->accept();
            }
        }
    });
    osservatore.start(5);
    QVERIFY(!offerta.pulsante()->isVisible());

    while (punteggi.empty() && tavolo.Step() != Tavolo::nessunaMossa) { }
    QVERIFY(offerta.pulsante()->isVisible());
    offerta.pulsante()->click();
    FinestraRiepilogo* riepilogo = offerta.finestra();
    QVERIFY(riepilogo && riepilogo->isVisible() && !riepilogo->isModal());
    QCOMPARE(
        senzaVictoryPoint(valoriRiepilogo(*riepilogo, QStringLiteral("1"))), senzaVictoryPoint(punteggi[0]));

    // The viewer changes side: the summary turns with the table, hand 1 included.
    tavolo.Antiorario();
    offerta.ruotato();
    QCOMPARE(senzaVictoryPoint(valoriRiepilogo(*riepilogo, QStringLiteral("1"))),
        senzaVictoryPoint(scambiati(punteggi[0])));

    // The replay goes on with the summary open.
    tavolo.StepEnd();
    osservatore.stop();
    const int mani = static_cast<int>(punteggi.size());
    QCOMPARE(mani, partita.Durata);
    for (int mano = 1; mano <= mani; ++mano) {
        const Valori atteso
            = mano == 1 ? scambiati(punteggi[0]) : punteggi[static_cast<std::size_t>(mano - 1)];
        QCOMPARE(
            senzaVictoryPoint(valoriRiepilogo(*riepilogo, QString::number(mano))), senzaVictoryPoint(atteso));
    }
    // The match: the last totals and the victory points of the final score window.
    const Valori colonnaPartita = valoriRiepilogo(*riepilogo, QStringLiteral("partita"));
    for (std::size_t lato = 0; lato < 2; ++lato) {
        QCOMPARE(colonnaPartita[lato][7], punteggi.back()[lato][7]);
        QCOMPARE(colonnaPartita[lato][8], punteggi.back()[lato][8]);
        int totaleMani = 0;
        for (int mano = 1; mano <= mani; ++mano)
            totaleMani += valoriRiepilogo(*riepilogo, QString::number(mano))[lato][6].toInt();
        QCOMPARE(colonnaPartita[lato][6].toInt(), totaleMani);
    }
    const auto* grafico = riepilogo->findChild<GraficoSerie*>();
    QCOMPARE(grafico->serie().size(), 2U);
    QCOMPARE(grafico->serie()[0].valori.back(), punteggi.back()[0][7].toDouble());

    // Back to the first side: hand 1 as its score window showed it, the others turned.
    for (int giro = 0; giro < 3; ++giro)
        tavolo.Antiorario();
    offerta.ruotato();
    QCOMPARE(
        senzaVictoryPoint(valoriRiepilogo(*riepilogo, QStringLiteral("1"))), senzaVictoryPoint(punteggi[0]));
    QCOMPARE(senzaVictoryPoint(valoriRiepilogo(*riepilogo, QStringLiteral("2"))),
        senzaVictoryPoint(scambiati(punteggi[1])));
    QVERIFY(senzaFinestre.report().segnalazioni().empty());
}

QTEST_MAIN(RiepilogoTest)
#include "RiepilogoTest.moc"
