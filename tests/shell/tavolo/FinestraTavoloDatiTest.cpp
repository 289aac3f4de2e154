// The faces agree: what the table window paints, label by label and card by
// card, is what the table as data says ("zarvo-cli table", the page), in
// Italian and in English, as the viewer saw it or not.

#include "base/Arrotonda.h"
#include "forme/TavoloJson.h"
#include "shell/Caratteri.h"
#include "shell/FinestraTavolo.h"
#include "shell/FinestraTavoloScena.h"
#include "shell/MazzoCarte.h"
#include "support/SessioneDiProva.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>
#include <algorithm>

using namespace zarvo;

namespace {

// Turns a JSON string value into a QString. nlohmann's get throws if the value is not a string.
QString testo(const nlohmann::json& valore)
{
    return QString::fromStdString(valore.get<std::string>());
}

// Names a painted card by its element: the back element for back figures and the face element
// otherwise, in the same form as the JSON cards' "element" field.
QString elementoDi(const Figura& figura)
{
    return figura.elenco == Figura::Elenco::Dorso ? MazzoCarte::elementoDorso(figura.indice)
                                                  : MazzoCarte::elementoFaccia(figura.indice);
}

} // namespace

class FinestraTavoloDatiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SostituisciCaratteriMancanti(); }
    void laFinestraDipingeIlTavoloDeiDati_data();
    void laFinestraDipingeIlTavoloDeiDati();
};

void FinestraTavoloDatiTest::laFinestraDipingeIlTavoloDeiDati_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("inglese");
    QTest::addColumn<bool>("comeLaVide");
    // Crosses two sample games, two languages and both views into eight rows, named like
    // "partita-2-giocatori.zrv en as seen".
    for (const char* file : {"partita-2-giocatori.zrv", "partita-4-giocatori.zrv"})
        for (const bool inglese : {false, true})
            for (const bool comeLaVide : {false, true})
                QTest::addRow("%s %s%s", file, inglese ? "en" : "it", comeLaVide ? " as seen" : "")
                    << QStringLiteral(ZARVO_SAMPLES_DIR "/") + QLatin1String(file) << inglese << comeLaVide;
}

void FinestraTavoloDatiTest::laFinestraDipingeIlTavoloDeiDati()
{
    QFETCH(QString, file);
    QFETCH(bool, inglese);
    QFETCH(bool, comeLaVide);
    QTranslator traduttore;
    // The translator is installed before the window and the JSON are built, so both take the
    // English strings.
    if (inglese) {
        QVERIFY(traduttore.load(QStringLiteral(":/traduzioni/zarvo_en")));
        QCoreApplication::installTranslator(&traduttore);
    }
    test::SessioneDiProva<> prova;
    prova.esterno.saltaVoli();
    QCOMPARE(prova.sessione.Apri(file.toStdString()), EsitoApertura::Accettato);
    prova.sessione.Carica("");
    FinestraTavolo finestra(prova.modello);
    const std::int32_t mosse = prova.partita.NumMosse();
    // Checks five points of the game. When the game is short, a repeated value simply repeats the
    // same check.
    for (const std::int32_t mossa : {0, 1, 60, mosse / 2, mosse}) {
        prova.sessione.VaiAMossa(mossa);
        // The window gets the game state only in the "as seen" rows and null otherwise, matching
        // the comeLaVide flag passed to TavoloDellaSessione.
        finestra.copri(comeLaVide ? &prova.stato : nullptr);
        const nlohmann::json tavolo
            = TavoloDellaSessione(prova.sessione, comeLaVide, inglese ? Lingua::Inglese : Lingua::Italiano);

        QStringList dipinte;
        QStringList carteDipinte;
        std::vector<const ElementoScena*> elementi;
        for (const ElementoScena& elemento : finestra.scena().elementi())
            elementi.push_back(&elemento);
        // Sorting the scene by key fixes the order in which it is compared with the JSON's labels
        // and cards, so the JSON lists must come in that same key order.
        std::sort(elementi.begin(), elementi.end(), [](auto* a, auto* b) { return a->chiave < b->chiave; });
        for (const ElementoScena* elemento : elementi) {
            // Elements that are neither labels nor face or back figures go into neither list.
            if (elemento->tipo == ElementoScena::Tipo::Etichetta)
                dipinte << elemento->testo;
            else if (elemento->figura.elenco == Figura::Elenco::Faccia
                || elemento->figura.elenco == Figura::Elenco::Dorso)
                carteDipinte << QStringLiteral("%1 %2,%3")
                                    .arg(elementoDi(elemento->figura))
                                    .arg(elemento->posto.left())
                                    .arg(elemento->posto.top());
        }
        QStringList scritte;
        for (const auto& etichetta : tavolo["labels"])
            scritte << testo(etichetta["text"]);
        QStringList carte;
        for (const auto& carta : tavolo["cards"])
            carte << QStringLiteral("%1 %2,%3")
                         .arg(testo(carta["element"]))
                         .arg(arrotonda(carta["box"][0].get<double>()))
                         .arg(arrotonda(carta["box"][1].get<double>()));
        QCOMPARE(dipinte, scritte);
        QCOMPARE(carteDipinte, carte);
    }
    // Removing the translator leaves the application without it for the rows that follow.
    QCoreApplication::removeTranslator(&traduttore);
}

QTEST_MAIN(FinestraTavoloDatiTest)
#include "FinestraTavoloDatiTest.moc"
