// The review in the viewer: the table as the viewer saw it, the marks on the
// strip, the keys from one mark to the next and the list of the marks.
#include "base/Cp1252.h"
#include "game/StatoGioco.h"
#include "review/TestiRilievi.h"
#include "shell/Caratteri.h"
#include "shell/FinestraRevisione.h"
#include "shell/FinestraRiepilogo.h"
#include "shell/FinestraTavolo.h"
#include "shell/ImpostazioniZarvo.h"
#include "shell/PannelloControllo.h"
#include "shell/Uscita.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <utility>

using namespace zarvo;

namespace {

class PannelloDiProva
{
public:
    explicit PannelloDiProva(const char* file)
        : uscita([] {})
        , pannello(uscita)
    {
        pannello.impostaSceltaFile([file](QWidget*, const QString&) { return QString::fromLatin1(file); });
        pannello.show();
        pannello.findChild<QToolButton*>(QStringLiteral("cmdFile"))->click();
    }

    QString stato() { return pannello.findChild<QLabel*>(QStringLiteral("lblEventi"))->text(); }
    int mossa() { return pannello.sessione().MossaCorrente(); }
    QImage tavolo() { return pannello.finestraTavolo()->grab().toImage(); }
    QCheckBox* casella()
    {
        return pannello.striscia()->findChild<QCheckBox*>(QStringLiteral("chkComeLaVidi"));
    }

    Uscita uscita;
    PannelloControllo pannello;
};

// The hand held at a seat, wherever the viewer sits.
const Mazzo& manoDi(const StatoGioco& stato, std::int32_t seggio)
{
    switch (stato.PostoDi(seggio)) {
    case Posto::Sinistra:
        return stato.ManoSinistra;
    case Posto::Alto:
        return stato.ManoCompagno;
    case Posto::Destra:
        return stato.ManoDestra;
    case Posto::Basso:
    case Posto::Nessuno:
        break;
    }
    return stato.ManoMia;
}

QImage Parte(const QImage& immagine, const QRect& area)
{
    return immagine.copy(area);
}

} // namespace

class RevisioneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SostituisciCaratteriMancanti(); }

    void comeLaVidiCopreSoloGliAltri();
    void tastiDaUnRilievoAllAltro();
    void elencoDeiRilievi();
    void taccheConIlLoroTesto();
    void comeLaVidiDuranteLaPartita();
    void riepilogoConIRilievi();
};

void RevisioneTest::comeLaVidiCopreSoloGliAltri()
{
    SalvaComeLaVidi(false);
    PannelloDiProva s(ZARVO_PARTITA_4);
    QVERIFY(!s.casella()->isChecked());
    // The toggle's box leaves the slider room for its ticks.
    QVERIFY(s.pannello.striscia()->findChild<QSlider*>(QStringLiteral("sldMosse"))->width() >= 60);
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    // Into the first hand: every place holds cards.
    QTest::keyClick(&s.pannello, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&s.pannello, Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(s.mossa() > 0);
    const QImage scoperto = s.tavolo();

    QTest::keyClick(&s.pannello, Qt::Key_V);
    QVERIFY(s.casella()->isChecked());
    QVERIFY(ComeLaVidiSalvato());
    const QImage coperto = s.tavolo();
    const QRect manoMia(152, 552, 800, 120);
    const QRect tallone(152, 440, 104, 110);
    const QRect sinistra(0, 26, 26, 560);
    const QRect destra(992, 26, 26, 560);
    QCOMPARE(Parte(coperto, manoMia), Parte(scoperto, manoMia));
    QVERIFY(Parte(coperto, tallone) != Parte(scoperto, tallone));
    QVERIFY(Parte(coperto, sinistra) != Parte(scoperto, sinistra));
    QVERIFY(Parte(coperto, destra) != Parte(scoperto, destra));
    // The box turns it off again, at once, and a new session starts as left.
    s.casella()->click();
    QVERIFY(!ComeLaVidiSalvato());
    QCOMPARE(Parte(s.tavolo(), tallone), Parte(scoperto, tallone));
    SalvaComeLaVidi(true);
    PannelloDiProva seconda(ZARVO_PARTITA_4);
    QVERIFY(seconda.casella()->isChecked());
    SalvaComeLaVidi(false);
}

void RevisioneTest::tastiDaUnRilievoAllAltro()
{
    PannelloDiProva s(ZARVO_PARTITA_4);
    const Revisione& revisione = s.pannello.revisione().revisione();
    QVERIFY(revisione.rilievi.size() >= 2);
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));

    // N lands on each marked move in turn, and the status line names the
    // mark; a closing shows the move before its end of hand, the hands it
    // caught still held.
    std::vector<int> mosse;
    for (const Rilievo& rilievo : revisione.rilievi) {
        if (mosse.empty() || mosse.back() != MossaMostrata(rilievo))
            mosse.push_back(MossaMostrata(rilievo));
    }
    int chiusure = 0;
    for (const int attesa : mosse) {
        QTest::keyClick(&s.pannello, Qt::Key_N);
        QCOMPARE(s.mossa(), attesa);
        const QString testo = s.stato();
        const QString suggerimento = s.pannello.findChild<QLabel*>(QStringLiteral("lblEventi"))->toolTip();
        QVERIFY2(testo.startsWith(QStringLiteral(" Mossa %1 \u2014 ").arg(attesa)), qPrintable(testo));
        bool primo = true;
        for (const Rilievo& rilievo : revisione.rilievi) {
            if (MossaMostrata(rilievo) != attesa)
                continue;
            if (rilievo.tipo == TipoRilievo::ChiusoConCarte) {
                ++chiusure;
                QCOMPARE(rilievo.mossa, attesa + 1);
                QCOMPARE(static_cast<int>(manoDi(s.pannello.sessione().stato(), rilievo.seggio).conta()),
                    rilievo.carte);
            }
            const QString riga = QString::fromStdString(Cp1252ToUtf8(TestoRilievo(rilievo)));
            QVERIFY2(suggerimento.contains(riga), qPrintable(suggerimento));
            if (std::exchange(primo, false))
                QVERIFY2(
                    testo.contains(QString::fromLatin1(EtichettaRilievo(rilievo.tipo))), qPrintable(testo));
        }
    }
    QVERIFY(chiusure > 0);
    // Past the last mark N stays; Shift+N walks back.
    QTest::keyClick(&s.pannello, Qt::Key_N);
    QCOMPARE(s.mossa(), mosse.back());
    QTest::keyClick(&s.pannello, Qt::Key_N, Qt::ShiftModifier);
    QCOMPARE(s.mossa(), mosse[mosse.size() - 2]);
    // Another jump does not name a mark.
    QTest::keyClick(&s.pannello, Qt::Key_Left);
    QCOMPARE(s.stato(),
        QStringLiteral(" Mossa %1 di %2")
            .arg(mosse[mosse.size() - 2] - 1)
            .arg(s.pannello.partita().NumMosse()));
}

void RevisioneTest::elencoDeiRilievi()
{
    PannelloDiProva s(ZARVO_PARTITA_4);
    const Revisione& revisione = s.pannello.revisione().revisione();
    QVERIFY(!revisione.rilievi.empty());
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    QTest::keyClick(&s.pannello, Qt::Key_F5);
    FinestraRevisione* lista = s.pannello.revisione().lista();
    QVERIFY(lista && lista->isVisible());
    QTreeWidget* elenco = lista->elenco();
    QCOMPARE(elenco->topLevelItemCount(), static_cast<int>(revisione.rilievi.size()));

    // Enter on a row goes to its move (a closing's, the move before it); so does a double click.
    const Rilievo& ultimo = revisione.rilievi.back();
    QTreeWidgetItem* riga = elenco->topLevelItem(elenco->topLevelItemCount() - 1);
    QCOMPARE(riga->text(0).toInt(), ultimo.mossa);
    elenco->setCurrentItem(riga);
    elenco->setFocus();
    QTest::keyClick(elenco, Qt::Key_Return);
    QCOMPARE(s.mossa(), MossaMostrata(ultimo));
    QTreeWidgetItem* prima = elenco->topLevelItem(0);
    elenco->scrollToItem(prima);
    const QRect posto = elenco->visualItemRect(prima);
    // A double click begins with a click, as the user's does.
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {}, posto.center());
    QTest::mouseDClick(elenco->viewport(), Qt::LeftButton, {}, posto.center());
    QCOMPARE(s.mossa(), MossaMostrata(revisione.rilievi.front()));

    // The strip's button opens the same list.
    lista->close();
    s.pannello.striscia()->findChild<QToolButton*>(QStringLiteral("cmdRevisione"))->click();
    QVERIFY(lista->isVisible());
}

void RevisioneTest::taccheConIlLoroTesto()
{
    PannelloDiProva s(ZARVO_PARTITA_4);
    const Revisione& revisione = s.pannello.revisione().revisione();
    QVERIFY(!revisione.rilievi.empty());
    auto* cursore = s.pannello.striscia()->findChild<QSlider*>(QStringLiteral("sldMosse"));
    // Hovering along the slider shows the lines of the marks whose ticks lie there.
    QStringList mostrati;
    for (int x = 0; x < cursore->width(); ++x) {
        QHelpEvent aiuto(QEvent::ToolTip, QPoint(x, 3), cursore->mapToGlobal(QPoint(x, 3)));
        QApplication::sendEvent(cursore, &aiuto);
        mostrati << QToolTip::text();
    }
    const QString primo = QString::fromStdString(Cp1252ToUtf8(TestoRilievo(revisione.rilievi.front())));
    const QString ultimo = QString::fromStdString(Cp1252ToUtf8(TestoRilievo(revisione.rilievi.back())));
    QVERIFY(mostrati.join(QLatin1Char('\n')).contains(primo));
    QVERIFY(mostrati.join(QLatin1Char('\n')).contains(ultimo));
    // The first mark lies left of the last.
    const auto dove = [&](const QString& riga) {
        for (qsizetype x = 0; x < mostrati.size(); ++x) {
            if (mostrati[x].contains(riga))
                return x;
        }
        return qsizetype(-1);
    };
    QVERIFY(dove(primo) < dove(ultimo));
}

void RevisioneTest::comeLaVidiDuranteLaPartita()
{
    SalvaComeLaVidi(false);
    PannelloDiProva s(ZARVO_PARTITA_4);
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    QTest::keyClick(&s.pannello, Qt::Key_N);
    const int partenza = s.mossa();
    QVERIFY(partenza > 0);
    const QRect manoMia(152, 552, 800, 120);
    const QRect tallone(152, 440, 104, 110);
    QImage prima;
    QImage dopo;
    // Turned while the first move of the run waits: the table changes at once.
    QTimer::singleShot(0, [&] {
        prima = s.tavolo();
        QTest::keyClick(&s.pannello, Qt::Key_V);
        dopo = s.tavolo();
        s.pannello.findChild<QToolButton*>(QStringLiteral("cmdStop"))->click();
    });
    s.pannello.findChild<QToolButton*>(QStringLiteral("cmdStepEnd"))->click();
    QVERIFY(s.casella()->isChecked());
    QCOMPARE(s.mossa(), partenza + 1);
    QCOMPARE(Parte(dopo, manoMia), Parte(prima, manoMia));
    QVERIFY(Parte(dopo, tallone) != Parte(prima, tallone));
    SalvaComeLaVidi(false);
}

void RevisioneTest::riepilogoConIRilievi()
{
    PannelloDiProva s(ZARVO_PARTITA_4);
    const Revisione& revisione = s.pannello.revisione().revisione();
    s.pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.pannello));
    QTest::keyClick(&s.pannello, Qt::Key_End);
    s.pannello.striscia()->findChild<QToolButton*>(QStringLiteral("cmdRiepilogoStriscia"))->click();
    FinestraRiepilogo* riepilogo = s.pannello.riepilogo().finestra();
    QVERIFY(riepilogo);
    // The first rows are the piles given, one per player in the review's order, over the whole match.
    const std::vector<ConteggioGiocatore> conteggi = revisione.Conteggi();
    for (std::size_t i = 0; i < conteggi.size(); ++i) {
        const auto* nome = riepilogo->findChild<QLabel*>(QStringLiteral("lblRilievi%1").arg(i + 1));
        const auto* totale = riepilogo->findChild<QLabel*>(QStringLiteral("rilievi_%1_partita").arg(i + 1));
        QVERIFY(nome && totale);
        QCOMPARE(nome->text(),
            QStringLiteral("Scarto regalato \u2014 %1")
                .arg(QString::fromStdString(Cp1252ToUtf8(conteggi[i].nome))));
        QCOMPARE(totale->text().toInt(), conteggi[i].conteggio.scartiRegalati);
    }
    // Each hand's counts add up to the match's.
    int mani = 0;
    for (int mano = 1; riepilogo->findChild<QLabel*>(QStringLiteral("rilievi_1_%1").arg(mano)); ++mano)
        mani += riepilogo->findChild<QLabel*>(QStringLiteral("rilievi_1_%1").arg(mano))->text().toInt();
    QCOMPARE(mani, conteggi[0].conteggio.scartiRegalati);
}

int main(int argc, char** argv)
{
    QTemporaryDir configurazione;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configurazione.path()));
    QApplication applicazione(argc, argv);
    RevisioneTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "RevisioneTest.moc"
