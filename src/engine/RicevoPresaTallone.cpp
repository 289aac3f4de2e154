#include "Tavolo.h"
#include "base/Testi.h"
#include "log/Numeri.h"
#include "log/Partita.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneRicevoPresaTallone = 121;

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

    m_vista.ArrivoNellaMano(posto, sprite, mano->conta());

    // The pointer stands where the stock indicator would cover it.
    m_modello.pbTallone.visibile = false;
    Sprite& imgMano = m_modello.imgMano;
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
    Gestore(posizioneRicevoPresaTallone, [&] {
        m_vista.Log(testiTavolo::presaDalTallone, 1);
        const std::int32_t seat = NumeroDecimale(payload);
        m_modello.lblAzione.scrivi(testiTavolo::haPescato, m_partita.NomiGiocatori(seat));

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
        m_modello.lblFase.scrivi(testiTavolo::aperturaOLegame);
    });
}

} // namespace zarvo
