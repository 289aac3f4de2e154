/*
 * Turns the table model into a flat list of paintable elements (the seat panel, labels and
 * pictures), works out which window areas changed since the last list, and paints the elements
 * that meet a region. In ScenaTavolo::fotografa, a Raccolta appends one element per visible model
 * item, each tagged with a key that stays fixed for that item. The list is then sorted by stacking
 * level and key. It is compared key by key with the previous list to build the changed region, and
 * then replaces that list. ScenaTavolo::dipingi walks the stored list bottom to top, so fotografa
 * must run before dipingi can show anything.
 */
#include "FinestraTavoloScena.h"

#include "Immagini.h"
#include "MazzoCarte.h"
#include "TestiDelNucleo.h"
#include "base/Arrotonda.h"
#include "base/Cp1252.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zarvo {

namespace {

// Each kind of element has its own key range: the panel is 0, labels count up from 1 in collection
// order, and card n is 1000 + n. The hand is 1200, the turn signs 1201 to 1203, and the indicators
// 1210 to 1215. The two marker lists start at 100000 and 200000 plus their index.
constexpr int chiaveForma = 0;
constexpr int primaEtichetta = 1;
constexpr int primaCarta = 1000;
constexpr int chiaveMano = 1200;
constexpr int primoSegnoTurno = 1201;
constexpr int primoIndicatore = 1210;
constexpr int primoMarcatoreNoi = 100000;
constexpr int primoMarcatoreLoro = 200000;

// Labels lie just inside their single border.
constexpr int margineBordo = 2;

QColor coloreDi(Colore colore)
{
    return QColor::fromRgb(colore);
}

int allineamentoDi(Allineamento allineamento)
{
    switch (allineamento) {
    case Allineamento::Centro:
        return Qt::AlignHCenter;
    case Allineamento::Destra:
        return Qt::AlignRight;
    case Allineamento::Sinistra:
        break;
    }
    return Qt::AlignLeft;
}

class Raccolta
{
public:
    // Appends to the caller's vector in place; the model and cover are only read.
    Raccolta(std::vector<ElementoScena>& elementi, const ModelloTavolo& modello, const Copertura& copertura)
        : m_elementi(elementi)
        , m_modello(modello)
        , m_copertura(copertura)
    { }

    // The card's key is primaCarta plus its number, so card 5 is key 1005.
    void carta(int carta, const Sprite& sprite)
    {
        figura(primaCarta + carta, sprite);
        // back() is the element just pushed only when the sprite was visible, because figura
        // pushes nothing otherwise. The cover may then swap the picture, for example to a card
        // back.
        if (sprite.visibile)
            m_elementi.back().figura = m_copertura.figura(carta, sprite.figura);
    }

    void figura(int chiave, const Sprite& sprite)
    {
        if (!sprite.visibile)
            return;
        ElementoScena elemento;
        elemento.tipo = ElementoScena::Tipo::Figura;
        elemento.chiave = chiave;
        elemento.livello = sprite.livello;
        elemento.posto = rettangoloDi(sprite.posto);
        elemento.figura = sprite.figura;
        m_elementi.push_back(std::move(elemento));
    }

    // carte: the label holds cards, which the user's language writes with its suits' letters.
    void etichetta(const Etichetta& etichetta, bool carte = false)
    {
        // The key is taken before the visibility test, so a label keeps the same key whether or
        // not earlier labels are shown.
        const int chiave = m_prossimaEtichetta++;
        if (!etichetta.visibile)
            return;
        // The cover may replace the label's text before it is converted for display.
        const std::string& scritto = m_copertura.testo(m_modello, etichetta);
        const QString testo = carte ? QString::fromStdString(Cp1252ToUtf8(CarteMostrate(scritto)))
                                    : TestoDelTavoloMostrato(scritto, etichetta.forma);
        const QFont carattere = carattereDi(etichetta.carattere);
        const QFontMetrics misure(carattere);
        const int larghezza = misure.horizontalAdvance(testo);
        ElementoScena elemento;
        elemento.tipo = ElementoScena::Tipo::Etichetta;
        elemento.chiave = chiave;
        elemento.livello = etichetta.livello;
        elemento.testo = testo;
        elemento.carattere = carattere;
        elemento.colore = coloreDi(etichetta.colore);
        elemento.trasparente = etichetta.trasparente;
        elemento.sfondo = coloreDi(etichetta.sfondo);
        elemento.bordo = etichetta.bordo;
        if (etichetta.autoDimensione) {
            // Measured here, whenever the window first sees the label: the
            // layout's own text, not whatever the label showed at that moment.
            const int iniziale
                = misure.horizontalAdvance(TestoDelTavoloMostrato(etichetta.testoIniziale, etichetta.forma));
            // Keeps the text anchored where the layout text sat. With an initial width of 100 and
            // a current width of 60, a centred label moves right by 20 and a right-aligned one by
            // 40.
            double left = etichetta.posto.left;
            if (etichetta.allineamento == Allineamento::Centro)
                left += (iniziale - larghezza) / 2.0;
            else if (etichetta.allineamento == Allineamento::Destra)
                left += iniziale - larghezza;
            elemento.posto
                = QRect(arrotonda(left), arrotonda(etichetta.posto.top), larghezza, misure.height());
            // The box is exactly the text's width and one line high, so the alignment is already
            // applied through left.
            elemento.allineamento = Qt::AlignLeft | Qt::AlignTop;
        } else {
            // A fixed box keeps the layout's size; the text wraps only when the label asks for it.
            elemento.posto = rettangoloDi(etichetta.posto);
            elemento.allineamento = allineamentoDi(etichetta.allineamento) | Qt::AlignTop
                | (etichetta.aCapo ? Qt::TextWordWrap : Qt::TextSingleLine);
        }
        m_elementi.push_back(std::move(elemento));
    }

private:
    std::vector<ElementoScena>& m_elementi;
    const ModelloTavolo& m_modello;
    const Copertura& m_copertura;
    int m_prossimaEtichetta = primaEtichetta;
};

void dipingiEtichetta(QPainter& p, const ElementoScena& elemento)
{
    // The text box starts as the whole label and shrinks inside a border.
    QRect testo = elemento.posto;
    if (!elemento.trasparente)
        p.fillRect(elemento.posto, elemento.sfondo);
    if (elemento.bordo) {
        p.setPen(QColor(0x64, 0x64, 0x64));
        p.setBrush(Qt::NoBrush);
        // Centred on the outermost pixels, so that the border grows inwards with the table's scale.
        p.drawRect(QRectF(elemento.posto).adjusted(0.5, 0.5, -0.5, -0.5));
        // Keeps the text 2 pixels clear of the border at the sides and 1 pixel at the top and
        // bottom.
        testo.adjust(margineBordo, 1, -margineBordo, -1);
    }
    if (elemento.testo.isEmpty())
        return;
    p.setFont(elemento.carattere);
    p.setPen(elemento.colore);
    p.drawText(testo, elemento.allineamento, elemento.testo);
}

void dipingiForma(QPainter& p, const ElementoScena& elemento)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(elemento.colore, 2));
    p.setBrush(elemento.sfondo);
    // Inset by one unit so the 2-wide antialiased pen stays inside the panel's box, with corner
    // radius 8.
    p.drawRoundedRect(QRectF(elemento.posto).adjusted(1, 1, -1, -1), 8, 8);
    p.restore();
}

// A picture drawn for the device size of its box lies on whole device
// pixels: at a fractional scale its box does not, and the picture would be
// resampled, blurred and slow, for the sake of a fraction of a pixel.
void dipingiFigura(QPainter& p, const QRect& posto, const QPixmap& figura)
{
    // The world transform maps table units to window pixels, and it is restored after any direct
    // drawing.
    const QTransform tavolo = p.worldTransform();
    const qreal dprFinestra = p.device()->devicePixelRatioF();
    const QRectF inPixel = tavolo.mapRect(QRectF(posto));
    // The pixmap's size in the window's logical pixels: a pixmap 142 device pixels wide on a
    // window with ratio 2 is 71 wide.
    const QSizeF misura = figura.deviceIndependentSize() * figura.devicePixelRatio() / dprFinestra;
    // Rotation, shear or a size difference of a whole pixel or more means the pixmap does not
    // match its box, so it is scaled into the box normally.
    if (tavolo.type() > QTransform::TxScale || std::abs(inPixel.width() - misura.width()) >= 1
        || std::abs(inPixel.height() - misura.height()) >= 1) {
        p.drawPixmap(posto, figura);
        return;
    }
    // Snaps the corner to a device pixel. With ratio 2 and a left edge of 10.3, round(20.6) is 21,
    // which gives 10.5.
    const QPointF angolo(std::round(inPixel.left() * dprFinestra) / dprFinestra,
        std::round(inPixel.top() * dprFinestra) / dprFinestra);
    // With the identity transform, the pixmap is drawn at its own size and is not resampled.
    p.setWorldTransform(QTransform());
    p.drawPixmap(QRectF(angolo, misura), figura, QRectF(QPointF(0, 0), QSizeF(figura.size())));
    p.setWorldTransform(tavolo);
}

} // namespace

QFont carattereDi(const Carattere& carattere)
{
    QFont font(QString::fromStdString(carattere.famiglia));
    // 96/72 converts points to 96-dpi pixels, so 9 points gives 12 pixels. The size is at least 1.
    font.setPixelSize(std::max(1, arrotonda(carattere.punti * 96 / 72)));
    font.setBold(carattere.grassetto);
    return font;
}

QRect rettangoloDi(const Rettangolo& posto)
{
    return {arrotonda(posto.left), arrotonda(posto.top), arrotonda(posto.width), arrotonda(posto.height)};
}

QPixmap pixmapDi(const Figura& figura, MazzoCarte& mazzo, qreal dpr)
{
    // Faces and backs come from the deck, and the other pictures from the shared image set.
    // Nessuna, or any unlisted value, gives a null pixmap.
    switch (figura.elenco) {
    case Figura::Elenco::Faccia:
        return mazzo.faccia(figura.indice, dpr);
    case Figura::Elenco::Dorso:
        return mazzo.dorso(figura.indice, dpr);
    case Figura::Elenco::Varie:
        return immagini::varie(figura.indice, dpr);
    case Figura::Elenco::TurnoGiocatore:
        return immagini::segnoTurno(dpr);
    case Figura::Elenco::Burraco:
        return immagini::indicatoreBurraco(dpr);
    case Figura::Elenco::Pozzetto:
        return immagini::indicatorePozzetto(dpr);
    case Figura::Elenco::Chiusura:
        return immagini::indicatoreChiusura(dpr);
    case Figura::Elenco::Nessuna:
        break;
    }
    return {};
}

QRegion ScenaTavolo::fotografa(const ModelloTavolo& modello, int cartaEsclusa, const Copertura& copertura)
{
    std::vector<ElementoScena> nuovi;
    nuovi.reserve(m_elementi.size() + 8);

    // The panel is always added first, with key 0, and has no visibility test.
    ElementoScena pannello;
    pannello.tipo = ElementoScena::Tipo::Forma;
    pannello.chiave = chiaveForma;
    pannello.posto = rettangoloDi(modello.shPosizione);
    pannello.colore = coloreDi(modello.shPosizioneBordo);
    pannello.sfondo = coloreDi(modello.shPosizioneSfondo);
    nuovi.push_back(pannello);

    Raccolta raccolta(nuovi, modello, copertura);
    // Only the top-of-stock and discard labels hold card text and go through the card-suit
    // conversion.
    for (const Etichetta* etichetta :
        {&modello.Label1, &modello.Label2, &modello.Label3, &modello.Label4, &modello.lblSmazzata,
            &modello.lblSmazzataOmbra, &modello.lblDi, &modello.lblSmazzate, &modello.lblSmazzateOmbra,
            &modello.lblTurno, &modello.lblFase, &modello.lblPunti, &modello.lblScore, &modello.lblScoreOmbra,
            &modello.lblScoreTavolo[0], &modello.lblScoreTavolo[1], &modello.lblTallone, &modello.lblCarte,
            &modello.lblCarteL, &modello.lblCarteU, &modello.lblCarteR, &modello.lblPosL, &modello.lblPosU,
            &modello.lblPosR, &modello.lblPosizione, &modello.lblPosizioneL, &modello.lblPosizioneU,
            &modello.lblPosizioneR, &modello.lblTopTallone, &modello.lblDumpTallone, &modello.lblAzione})
        raccolta.etichetta(
            *etichetta, etichetta == &modello.lblTopTallone || etichetta == &modello.lblDumpTallone);

    // Counts through numeroCarte inclusive. Card 0 is never excluded, because a cartaEsclusa of 0
    // means no card is in flight.
    for (int carta = 0; carta <= ModelloTavolo::numeroCarte; ++carta)
        if (carta != cartaEsclusa || carta == 0)
            raccolta.carta(carta, modello.imgC[static_cast<std::size_t>(carta)]);
    raccolta.figura(chiaveMano, modello.imgMano);
    raccolta.figura(primoSegnoTurno, modello.imgGiocaL);
    raccolta.figura(primoSegnoTurno + 1, modello.imgGiocaU);
    raccolta.figura(primoSegnoTurno + 2, modello.imgGiocaR);
    for (int lato = 0; lato < 2; ++lato) {
        const auto i = static_cast<std::size_t>(lato);
        raccolta.figura(primoIndicatore + lato, modello.imgBurraco[i]);
        raccolta.figura(primoIndicatore + 2 + lato, modello.imgPozzetto[i]);
        raccolta.figura(primoIndicatore + 4 + lato, modello.imgChiusura[i]);
    }
    for (std::size_t j = 0; j < modello.imgBurracoGioco.size(); ++j)
        raccolta.figura(primoMarcatoreNoi + static_cast<int>(j), modello.imgBurracoGioco[j]);
    for (std::size_t j = 0; j < modello.imgBurracoGiocoAvversario.size(); ++j)
        raccolta.figura(primoMarcatoreLoro + static_cast<int>(j), modello.imgBurracoGiocoAvversario[j]);

    // Stable sort by level, then by key, so dipingi can paint in vector order from bottom to top.
    std::stable_sort(nuovi.begin(), nuovi.end(), [](const ElementoScena& a, const ElementoScena& b) {
        return a.livello != b.livello ? a.livello < b.livello : a.chiave < b.chiave;
    });

    // The previous elements are indexed by key. These pointers point into m_elementi, so the
    // comparison must finish before m_elementi is replaced.
    QHash<int, const ElementoScena*> prima;
    prima.reserve(static_cast<qsizetype>(m_elementi.size()));
    for (const ElementoScena& elemento : m_elementi)
        prima.insert(elemento.chiave, &elemento);
    QRegion cambiata;
    for (const ElementoScena& elemento : nuovi) {
        // take removes each matched key, so the entries left in prima at the end are items that
        // vanished.
        const ElementoScena* vecchio = prima.take(elemento.chiave);
        if (vecchio && *vecchio == elemento)
            continue;
        // Both the new box and the old box are added, so a moved element repaints the place it
        // left as well as the place it reached.
        cambiata += elemento.posto;
        if (vecchio)
            cambiata += vecchio->posto;
    }
    // Elements that are no longer visible repaint the area they used to cover.
    for (const ElementoScena* scomparso : std::as_const(prima))
        cambiata += scomparso->posto;

    m_elementi = std::move(nuovi);
    return cambiata;
}

void ScenaTavolo::dipingi(QPainter& p, const QRegion& regione, MazzoCarte& mazzo, qreal dpr) const
{
    // The cheap bounding-rectangle test rules out most elements before the exact region test runs.
    const QRect limiti = regione.boundingRect();
    for (const ElementoScena& elemento : m_elementi) {
        if (!elemento.posto.intersects(limiti) || !regione.intersects(elemento.posto))
            continue;
        switch (elemento.tipo) {
        case ElementoScena::Tipo::Forma:
            dipingiForma(p, elemento);
            break;
        case ElementoScena::Tipo::Etichetta:
            dipingiEtichetta(p, elemento);
            break;
        case ElementoScena::Tipo::Figura: {
            // The pixmap is fetched at the window's current ratio on every paint, and null
            // pictures are skipped.
            const QPixmap figura = pixmapDi(elemento.figura, mazzo, dpr);
            if (!figura.isNull())
                dipingiFigura(p, elemento.posto, figura);
            break;
        }
        }
    }
}

} // namespace zarvo
