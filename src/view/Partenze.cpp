/*
 * Places cards around a flight. The start functions move the sprite itself beside its hand and
 * raise it. The arrival functions leave the sprite where it lies and only write a rounded target
 * into the model's DestinazioneTop and DestinazioneLeft. PartenzaVersoGioco sets only the
 * coordinate that spreads the cards, then hands over to PartenzaDallaMano for the other coordinate
 * and the raise. ArrivoNellaMano also sizes and places the pointer picture imgMano beside the
 * card.
 */
#include "Vista.h"
#include "base/Arrotonda.h"

namespace zarvo {

namespace {

// Each card already in a strip pushes the target of the next one 14 pixels on.
constexpr int passoDellaMano = 14;

// The pointer of each place: its picture in ilVarie and that picture's size.
struct Puntatore
{
    int figura;
    double larghezza;
    double altezza;
};

// Destra, Nessuno and any value outside the switch all fall to picture 3, 135 by 82.
Puntatore PuntatoreDi(Posto posto)
{
    switch (posto) {
    case Posto::Basso:
        return {6, 16, 16};
    case Posto::Sinistra:
        return {5, 135, 82};
    case Posto::Alto:
        return {4, 82, 135};
    case Posto::Destra:
    case Posto::Nessuno:
        break;
    }
    return {3, 135, 82};
}

} // namespace

// Callers must check for nullptr, which Posto::Nessuno returns.
Etichetta* Vista::EtichettaCarte(Posto posto)
{
    switch (posto) {
    case Posto::Basso:
        return &m_modello.lblCarte;
    case Posto::Sinistra:
        return &m_modello.lblCarteL;
    case Posto::Alto:
        return &m_modello.lblCarteU;
    case Posto::Destra:
        return &m_modello.lblCarteR;
    case Posto::Nessuno:
        break;
    }
    return nullptr;
}

void Vista::PartenzaDallaMano(Posto posto, Sprite& sprite)
{
    const Aree& aree = m_modello.aree;
    Rettangolo& partenza = sprite.posto;
    switch (posto) {
    case Posto::Basso:
        // The card rises to the top edge of the viewer's hand where it lies.
        partenza.top = aree.imgAreaCarte.top;
        break;
    case Posto::Sinistra:
        // The card's right edge ends margine beyond the area's right edge: with the area's right
        // at 200 and a card 71 wide, left is 137 and right is 208.
        partenza.left = aree.imgAreaPlayerL.right() - partenza.width + margine;
        break;
    case Posto::Alto:
        // In the same way, the card's bottom edge ends 8 pixels below the partner area's bottom.
        partenza.top = aree.imgAreaPlayerU.bottom() - partenza.height + margine;
        break;
    case Posto::Destra:
        partenza.left = aree.imgAreaPlayerR.left - margine;
        break;
    case Posto::Nessuno:
        // Returning here skips the raise, so the sprite keeps its place in the stacking order.
        return;
    }
    m_modello.alza(sprite);
}

void Vista::PartenzaVersoGioco(Posto posto, Sprite& sprite, int i)
{
    const Aree& aree = m_modello.aree;
    Rettangolo& partenza = sprite.posto;
    // Cards leaving a side hand form a column, those leaving the partner's hand a row.
    if (posto == Posto::Sinistra)
        partenza.top = aree.imgAreaPlayerL.top + passoColonna * i + margine;
    else if (posto == Posto::Alto)
        partenza.left = aree.imgAreaPlayerU.left + passoRiga * i + margine;
    else if (posto == Posto::Destra)
        partenza.top = aree.imgAreaPlayerR.top + passoColonna * i + margine;
    // Basso and Nessuno set no spread coordinate above. From Sinistra with i = 2, top is the
    // area's top + 56 + 8.
    PartenzaDallaMano(posto, sprite);
}

void Vista::ArrivoNelGioco(const Sprite& sprite, bool noi, int passi)
{
    const Rettangolo& area = noi ? m_modello.aree.imgAreaGioco : m_modello.aree.imgAreaGiocoAvversario;
    // The card's bottom edge sits margine above the area's bottom: with the bottom at 400 and a
    // card 96 high, the top is 296.
    m_modello.DestinazioneTop = arrotonda(area.bottom() - sprite.posto.height - margine);
    // With passi = 3, left is the area's left + 39 + 8.
    m_modello.DestinazioneLeft = arrotonda(area.left + passoRiga * passi + margine);
}

void Vista::ArrivoNegliScarti(const Sprite& sprite)
{
    const Rettangolo& area = m_modello.aree.imgAreaScarti;
    // Next to the card now below it, or at the start of an empty pile.
    const int sotto = m_stato.Scarti.conta() - 1;
    // When conta() is 1, sotto is 0 and the area's left edge is the anchor instead of a card.
    const double appoggio = sotto == 0 ? area.left : this->sprite(m_stato.Scarti(sotto)).posto.left;
    m_modello.DestinazioneTop = arrotonda(area.top + margine);
    // The anchor plus this card's width plus 8: an anchor of 300 and a width of 71 give 379.
    m_modello.DestinazioneLeft = arrotonda(appoggio + sprite.posto.width + margine);
}

void Vista::PosaPrimoScarto(Sprite& sprite)
{
    sprite.posto.left = m_modello.aree.imgAreaScarti.left + margine;
    sprite.posto.top = m_modello.aree.imgAreaScarti.top + margine;
    // Unlike the start functions, this one also makes the card visible.
    sprite.visibile = true;
    m_modello.alza(sprite);
}

void Vista::ArrivoNellaMano(Posto posto, const Sprite& sprite, int carteInMano)
{
    const Aree& aree = m_modello.aree;
    const Rettangolo& immagine = sprite.posto; // the card as it lies before the flight
    // 5 cards already held give 70 pixels along the strip.
    const double passi = passoDellaMano * carteInMano;
    const Puntatore puntatore = PuntatoreDi(posto);
    Sprite& imgMano = m_modello.imgMano;
    // Only the picture, size and place are set here; the pointer's visibility is left as it is.
    imgMano.figura = {Figura::Elenco::Varie, puntatore.figura};
    imgMano.posto.width = puntatore.larghezza;
    imgMano.posto.height = puntatore.altezza;

    double top = 0;
    double left = 0;
    switch (posto) {
    case Posto::Basso:
        top = aree.imgAreaCarte.top;
        left = aree.imgAreaCarte.left + passi;
        // The pointer is centred across the card, with its top 70% of the way down the card.
        imgMano.posto.left = immagine.left + (immagine.width - puntatore.larghezza) / 2;
        imgMano.posto.top = immagine.top + 0.7 * immagine.height;
        break;
    case Posto::Sinistra:
        top = aree.imgAreaPlayerL.top + passi;
        left = aree.imgAreaPlayerL.left;
        // The pointer's right edge lies 70% of the way across the card, vertically centred.
        imgMano.posto.left = immagine.left + 0.7 * immagine.width - puntatore.larghezza;
        imgMano.posto.top = immagine.top + (immagine.height - puntatore.altezza) / 2;
        break;
    case Posto::Alto:
        top = aree.imgAreaPlayerU.top;
        left = aree.imgAreaPlayerU.left + passi;
        imgMano.posto.left = immagine.left + (immagine.width - puntatore.larghezza) / 2;
        // The pointer's bottom edge lies 70% of the way down the card.
        imgMano.posto.top = immagine.top + 0.7 * immagine.height - puntatore.altezza;
        break;
    case Posto::Destra:
    // Nessuno takes the right-hand geometry.
    case Posto::Nessuno:
        top = aree.imgAreaPlayerR.top + passi;
        // The card's right edge is flush with the right area's right edge.
        left = aree.imgAreaPlayerR.left + aree.imgAreaPlayerR.width - immagine.width;
        imgMano.posto.left = immagine.left + 0.3 * immagine.width;
        imgMano.posto.top = immagine.top + (immagine.height - puntatore.altezza) / 2;
        break;
    }
    m_modello.DestinazioneTop = arrotonda(top);
    m_modello.DestinazioneLeft = arrotonda(left);
}

} // namespace zarvo
