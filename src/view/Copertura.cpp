#include "Copertura.h"

#include "game/StatoGioco.h"

#include <algorithm>

namespace zarvo {

namespace {

constexpr int carteDelMazzo = 54;

bool valida(Carta carta)
{
    return carta >= 1 && carta <= ModelloTavolo::numeroCarte;
}

bool tiene(const Mazzo& mazzo, Carta carta)
{
    return std::find(mazzo.begin(), mazzo.end(), carta) != mazzo.end();
}

bool siToccano(const Rettangolo& a, const Rettangolo& b)
{
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// The other players' hands, each with the strip it is drawn along; a place
// nobody sits at hides nothing.
struct ManoNascosta
{
    const Mazzo& mano;
    const Rettangolo& striscia;
    bool occupata;
};

// A face turned over: the two decks have backs of different colours, as the table deals them.
Figura dorso(int carta, const Figura& figura)
{
    if (figura.elenco != Figura::Elenco::Faccia)
        return figura;
    return {Figura::Elenco::Dorso, carta <= carteDelMazzo ? 1 : 2};
}

} // namespace

Copertura Copertura::DallaSedia(const StatoGioco& stato, const ModelloTavolo& modello)
{
    Copertura copertura;
    copertura.m_attiva = true;
    const Aree& aree = modello.aree;
    const ManoNascosta altre[] = {
        {stato.ManoSinistra, aree.imgAreaPlayerL, stato.PosizioneSinistra > 0},
        {stato.ManoCompagno, aree.imgAreaPlayerU, stato.PosizioneCompagno > 0},
        {stato.ManoDestra, aree.imgAreaPlayerR, stato.PosizioneDestra > 0},
    };
    auto& carte = copertura.m_carte;
    const auto copri = [&](Carta carta) {
        if (valida(carta))
            carte.set(static_cast<std::size_t>(carta));
    };

    for (const Carta carta : stato.Tallone)
        copri(carta);
    // A pozzetto taken by the viewer is the viewer's hand until it is emptied.
    for (const Mazzo* pozzetto : {&stato.Pozzetto1, &stato.Pozzetto2}) {
        for (const Carta carta : *pozzetto) {
            if (!tiene(stato.ManoMia, carta))
                copri(carta);
        }
    }
    for (const ManoNascosta& altra : altre) {
        if (!altra.occupata)
            continue;
        // While a hand takes the discard pile, the pile stays face up until its top card flies.
        for (const Carta carta : altra.mano) {
            if (!tiene(stato.Scarti, carta))
                copri(carta);
        }
    }
    for (int carta = 1; carta <= ModelloTavolo::numeroCarte; ++carta) {
        const Sprite& sprite = modello.imgC[static_cast<std::size_t>(carta)];
        if (!sprite.visibile || carte[static_cast<std::size_t>(carta)] || tiene(stato.ManoMia, carta))
            continue;
        for (const ManoNascosta& altra : altre) {
            if (altra.occupata && siToccano(sprite.posto, altra.striscia))
                copri(carta);
        }
    }
    return copertura;
}

Figura Copertura::figura(int carta, const Figura& figura) const
{
    return coperta(carta) ? dorso(carta, figura) : figura;
}

Figura Copertura::figuraInVolo(const StatoGioco& stato, int carta, const Figura& figura) const
{
    return voloCoperto(stato, carta) ? dorso(carta, figura) : figura;
}

const std::string& Copertura::testo(const ModelloTavolo& modello, const Etichetta& etichetta) const
{
    static const std::string vuoto;
    if (m_attiva && (&etichetta == &modello.lblTopTallone || &etichetta == &modello.lblDumpTallone))
        return vuoto;
    return etichetta.testo;
}

bool Copertura::voloCoperto(const StatoGioco& stato, int carta) const
{
    if (!m_attiva)
        return false;
    if (coperta(carta) || tiene(stato.Tallone, carta))
        return true;
    const std::int32_t altre[] = {stato.PosizioneSinistra, stato.PosizioneCompagno, stato.PosizioneDestra};
    const Mazzo* mani[] = {&stato.ManoSinistra, &stato.ManoCompagno, &stato.ManoDestra};
    for (std::size_t i = 0; i < 3; ++i) {
        if (altre[i] > 0 && tiene(*mani[i], carta))
            return true;
    }
    return false;
}

} // namespace zarvo
