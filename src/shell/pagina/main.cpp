// zarvo-figure-pagina OUT DECK.svg: the pictures the web page draws the
// table with, made once when the page is built by the same code that draws
// them on the desktop, so that the two faces show one set of pictures.
//
// OUT/figure@R.png holds, at the pixel ratios R 1, 2 and 3, every picture of
// the table that no card deck supplies (markers, indicators, pointing hands,
// move-grid icons, the faces of the table's buttons), and OUT/feltro@R.png
// the felt in its wooden frame under the table area laid out as the viewer
// lays it out. OUT/figure.json tells where each picture lies on the sheets,
// in pixels at ratio 1, and the box each card of the deck is drawn from, as
// the desktop's SVG renderer measures it, in the element's own units, and
// the metrics of the table's fonts as the desktop's font engine gives them.

#include "base/Arrotonda.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "log/Partita.h"
#include "shell/Caratteri.h"
#include "shell/FinestraTavoloScena.h"
#include "shell/Immagini.h"
#include "shell/MazzoCarte.h"
#include "shell/SfondoTavolo.h"
#include "view/ElementiMazzo.h"
#include "view/Pittura.h"
#include "view/Vista.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QThread>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zarvo;

namespace {

constexpr int rapporti[] = {1, 2, 3};
// A clear pixel around each picture, so that a picture drawn smoothly never
// takes colour from its neighbour.
constexpr int margine = 1;
constexpr int larghezzaFoglio = 256;

struct Voce
{
    QString nome;
    std::function<QPixmap(qreal)> figura;
};

QString nome(std::string_view testo)
{
    return QString::fromLatin1(testo.data(), static_cast<qsizetype>(testo.size()));
}

std::vector<Voce> voci(MazzoCarte& mazzo)
{
    std::vector<Voce> elenco;
    const auto segno = [&](Figura figura) {
        if (!pixmapDi(figura, mazzo, 1).isNull())
            elenco.push_back({QString::fromStdString(ElementoSegno(figura)),
                [figura, &mazzo](qreal dpr) { return pixmapDi(figura, mazzo, dpr); }});
    };
    segno({Figura::Elenco::TurnoGiocatore, 1});
    segno({Figura::Elenco::Burraco, 1});
    segno({Figura::Elenco::Pozzetto, 1});
    segno({Figura::Elenco::Chiusura, 1});
    for (int indice = 1; indice <= 19; ++indice)
        segno({Figura::Elenco::Varie, indice});
    for (int icona = 1; icona <= 8; ++icona)
        elenco.push_back({QString::fromStdString(ElementoIconaLog(icona)),
            [icona](qreal dpr) { return immagini::iconaLog(icona, dpr); }});
    elenco.push_back({nome(facciaOrdinaValore), immagini::facciataOrdinaValore});
    elenco.push_back({nome(facciaOrdinaSeme), immagini::facciataOrdinaSeme});
    elenco.push_back({nome(facciaRidisegna), immagini::gomma});
    return elenco;
}

// The pictures in rows, tallest first, at ratio 1.
QJsonObject disponi(const std::vector<Voce>& elenco, QSize& misura)
{
    std::vector<std::pair<QSize, const Voce*>> ordinate;
    for (const Voce& voce : elenco)
        ordinate.emplace_back(voce.figura(1).deviceIndependentSize().toSize(), &voce);
    std::stable_sort(ordinate.begin(), ordinate.end(),
        [](const auto& a, const auto& b) { return a.first.height() > b.first.height(); });
    QJsonObject posti;
    int x = 0;
    int y = 0;
    int altezzaRiga = 0;
    int larghezza = 0;
    for (const auto& [dimensione, voce] : ordinate) {
        if (x > 0 && x + dimensione.width() + 2 * margine > larghezzaFoglio) {
            x = 0;
            y += altezzaRiga;
            altezzaRiga = 0;
        }
        posti.insert(
            voce->nome, QJsonArray {x + margine, y + margine, dimensione.width(), dimensione.height()});
        x += dimensione.width() + 2 * margine;
        larghezza = std::max(larghezza, x);
        altezzaRiga = std::max(altezzaRiga, dimensione.height() + 2 * margine);
    }
    misura = QSize(larghezza, y + altezzaRiga);
    return posti;
}

bool scrivi(const QString& percorso, const QByteArray& dati)
{
    QSaveFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size() && file.commit();
}

bool scriviImmagine(const QImage& immagine, const QString& percorso)
{
    QSaveFile file(percorso);
    return file.open(QIODevice::WriteOnly) && immagine.save(&file, "PNG") && file.commit();
}

// The table as the viewer lays it out.
ModelloTavolo tavoloDisposto()
{
    AmbienteSenzaFinestre esterno;
    const StatoGioco stato;
    const Partita partita;
    ModelloTavolo modello;
    Vista(stato, partita, modello, esterno.ambiente().vista()).DisponiTavolo();
    return modello;
}

// How tall the lines of each font of the labels and of the move grid are,
// by family, pixel size and weight.
QJsonObject metriche(const ModelloTavolo& modello)
{
    QJsonObject caratteri;
    const auto misura = [&](const Carattere& carattere) {
        const QFontMetrics m(carattereDi(carattere));
        caratteri.insert(QStringLiteral("%1|%2|%3")
                             .arg(QString::fromStdString(carattere.famiglia))
                             .arg(std::max(1, arrotonda(carattere.punti * 96 / 72)))
                             .arg(carattere.grassetto ? 1 : 0),
            QJsonObject {{QStringLiteral("ascent"), m.ascent()}, {QStringLiteral("descent"), m.descent()},
                {QStringLiteral("leading"), m.leading()}});
    };
    for (const EtichettaDelTavolo& voce : EtichetteDelTavolo(modello))
        misura(voce.etichetta->carattere);
    misura(grigliaLog::carattere);
    return caratteri;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    if (argc != 3) {
        std::fputs("uso: zarvo-figure-pagina CARTELLA MAZZO.svg\n", stderr);
        return 2;
    }
    SostituisciCaratteriMancanti();
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    QSvgRenderer deck(QString::fromLocal8Bit(argv[2]));
    if (!cartella.mkpath(QStringLiteral(".")) || !deck.isValid()) {
        std::fputs("zarvo-figure-pagina: cartella o mazzo non validi\n", stderr);
        return 1;
    }

    MazzoCarte mazzo;
    const std::vector<Voce> elenco = voci(mazzo);
    QSize misura;
    const QJsonObject posti = disponi(elenco, misura);
    const ModelloTavolo tavolo = tavoloDisposto();
    for (const int rapporto : rapporti) {
        QImage foglio(misura * rapporto, QImage::Format_ARGB32_Premultiplied);
        foglio.fill(Qt::transparent);
        {
            QPainter p(&foglio);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            for (const Voce& voce : elenco) {
                const QJsonArray posto = posti[voce.nome].toArray();
                QPixmap figura = voce.figura(rapporto);
                figura.setDevicePixelRatio(1);
                p.drawPixmap(posto[0].toInt() * rapporto, posto[1].toInt() * rapporto, figura);
            }
        }
        const QImage feltro
            = immagini::immagineSfondoTavolo(tavolo.aree, rapporto, QThread::idealThreadCount());
        if (!scriviImmagine(foglio, cartella.filePath(QStringLiteral("figure@%1.png").arg(rapporto)))
            || !scriviImmagine(feltro, cartella.filePath(QStringLiteral("feltro@%1.png").arg(rapporto)))) {
            std::fputs("zarvo-figure-pagina: immagine non scritta\n", stderr);
            return 1;
        }
    }

    QJsonObject carte;
    const auto limiti = [&](std::string_view elemento) {
        const QRectF r = deck.boundsOnElement(nome(elemento));
        carte.insert(nome(elemento), QJsonArray {r.x(), r.y(), r.width(), r.height()});
    };
    for (int faccia = 1; !ElementoFaccia(faccia).empty(); ++faccia)
        limiti(ElementoFaccia(faccia));
    for (int dorso = 1; !ElementoDorso(dorso).empty(); ++dorso)
        limiti(ElementoDorso(dorso));
    QJsonArray tuttiRapporti;
    for (const int rapporto : rapporti)
        tuttiRapporti.append(rapporto);
    const QJsonObject indice {{QStringLiteral("figure"), posti}, {QStringLiteral("carte"), carte},
        {QStringLiteral("caratteri"), metriche(tavolo)}, {QStringLiteral("rapporti"), tuttiRapporti}};
    if (!scrivi(cartella.filePath(QStringLiteral("figure.json")), QJsonDocument(indice).toJson())) {
        std::fputs("zarvo-figure-pagina: indice non scritto\n", stderr);
        return 1;
    }
    return 0;
}
