#include "Vista.h"
#include "base/Arrotonda.h"

namespace zarvo {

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
        partenza.left = aree.imgAreaPlayerL.right() - partenza.width + margine;
        break;
    case Posto::Alto:
        partenza.top = aree.imgAreaPlayerU.bottom() - partenza.height + margine;
        break;
    case Posto::Destra:
        partenza.left = aree.imgAreaPlayerR.left - margine;
        break;
    case Posto::Nessuno:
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
    PartenzaDallaMano(posto, sprite);
}

void Vista::ArrivoNelGioco(const Sprite& sprite, bool noi, int passi)
{
    const Rettangolo& area = noi ? m_modello.aree.imgAreaGioco : m_modello.aree.imgAreaGiocoAvversario;
    m_modello.DestinazioneTop = arrotonda(area.bottom() - sprite.posto.height - margine);
    m_modello.DestinazioneLeft = arrotonda(area.left + passoRiga * passi + margine);
}

} // namespace zarvo
