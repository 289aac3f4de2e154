#include "Tavolo.h"
#include "base/Arrotonda.h"
#include "base/Testi.h"
#include "log/Numeri.h"
#include "log/Partita.h"

namespace zarvo {

namespace {

constexpr int posizioneRicevoPresaTallone = 121;
// Each card already in a strip pushes the target of the next one 14 pixels on.
constexpr int passoDellaMano = 14;

// The pointer of each place: its picture in ilVarie and that picture's size.
struct Puntatore
{
    int figura;
    double larghezza;
    double altezza;
};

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

void Tavolo::AggiungiAllaMano(Posto posto, Carta carta)
{
    Mazzo* mano = m_stato.ManoDi(posto);
    if (!mano)
        return;
    mano->aggiungi(carta);
    Componi(m_vista.EtichettaCarte(posto)->testo, Cifre(mano->conta()));
}

void Tavolo::MostraPresa(std::int32_t seat, Posto posto, Carta carta)
{
    Sprite& sprite = m_vista.sprite(carta);
    Mazzo* mano = m_stato.ManoDi(posto);
    // A seat no place holds (a damaged log) takes the card into a hand the
    // table does not show: the card leaves the table, with no pointer and no flight.
    if (!mano) {
        sprite.visibile = false;
        return;
    }

    const Aree& aree = m_modello.aree;
    const Rettangolo immagine = sprite.posto; // the card as it lies before the flight
    const int n = mano->conta();
    const Puntatore puntatore = PuntatoreDi(posto);
    Sprite& imgMano = m_modello.imgMano;
    imgMano.figura = {Figura::Elenco::Varie, puntatore.figura};
    imgMano.posto.width = puntatore.larghezza;
    imgMano.posto.height = puntatore.altezza;

    double top = 0;
    double left = 0;
    switch (posto) {
    case Posto::Basso:
        top = aree.imgAreaCarte.top;
        left = aree.imgAreaCarte.left + passoDellaMano * n;
        imgMano.posto.left = immagine.left + (immagine.width - puntatore.larghezza) / 2;
        imgMano.posto.top = immagine.top + 0.7 * immagine.height;
        break;
    case Posto::Sinistra:
        top = aree.imgAreaPlayerL.top + passoDellaMano * n;
        left = aree.imgAreaPlayerL.left;
        imgMano.posto.left = immagine.left + 0.7 * immagine.width - puntatore.larghezza;
        imgMano.posto.top = immagine.top + (immagine.height - puntatore.altezza) / 2;
        break;
    case Posto::Alto:
        top = aree.imgAreaPlayerU.top;
        left = aree.imgAreaPlayerU.left + passoDellaMano * n;
        imgMano.posto.left = immagine.left + (immagine.width - puntatore.larghezza) / 2;
        imgMano.posto.top = immagine.top + 0.7 * immagine.height - puntatore.altezza;
        break;
    case Posto::Destra:
    case Posto::Nessuno:
        top = aree.imgAreaPlayerR.top + passoDellaMano * n;
        left = aree.imgAreaPlayerR.left + aree.imgAreaPlayerR.width - immagine.width;
        imgMano.posto.left = immagine.left + 0.3 * immagine.width;
        imgMano.posto.top = immagine.top + (immagine.height - puntatore.altezza) / 2;
        break;
    }
    m_modello.DestinazioneTop = arrotonda(top);
    m_modello.DestinazioneLeft = arrotonda(left);

    // The pointer stands where the stock indicator would cover it.
    m_modello.pbTallone.visibile = false;
    imgMano.visibile = true;
    m_modello.alza(imgMano);
    m_ambiente.attese.Pausa(800);
    imgMano.visibile = false;
    m_modello.pbTallone.visibile = true;

    m_modello.alza(sprite);
    m_vista.MuoviCarta(carta, m_modello.DestinazioneTop, m_modello.DestinazioneLeft, Vista::passiDelVolo);
    m_ambiente.attese.Pausa(600);

    if (seat == m_stato.PosizioneMia)
        m_vista.DisegnaMano();
    else
        m_vista.DisegnaAltreMani(seat);
}

void Tavolo::RicevoPresaTallone(std::string_view payload)
{
    Protetto(m_ambiente.report, posizioneRicevoPresaTallone, "", [&] {
        m_vista.Log("Presa dal tallone", 1);
        const std::int32_t seat = NumeroDecimale(payload);
        Componi(m_modello.lblAzione.testo, m_partita.NomiGiocatori(seat), " ha pescato dal tallone");

        // A draw from a stock already empty fails here, before any card moves.
        const Carta carta = m_stato.Tallone(m_stato.Tallone.conta());
        const Posto posto = m_stato.PostoDi(seat);
        AggiungiAllaMano(posto, carta);
        MostraPresa(seat, posto, carta);

        // Drawing the last card leaves the stock at 0: the count shows "0",
        // the indicator is empty and AggiornaTallone blanks the stock texts.
        m_stato.Tallone.rimuovi(m_stato.Tallone.conta());
        m_modello.lblTallone.testo = std::to_string(m_stato.Tallone.conta());
        m_modello.alza(m_modello.lblTallone);
        m_modello.pbTallone.valore = NumeroDecimale(m_modello.lblTallone.testo);
        AggiornaTallone();
        m_modello.lblFase.testo = "Apertura o Legame";
    });
}

} // namespace zarvo
