#include "Tavolo.h"
#include "base/Arrotonda.h"
#include "base/Testi.h"
#include "log/Partita.h"

namespace zarvo {

namespace {

constexpr int posizioneRicevoGiocoApertura = 124;
constexpr int passiDelVolo = 60;
// How far beyond its hand strip a card shows before it flies.
constexpr double margine = 8;
// Cards leaving a side hand form a column this far apart, those leaving the
// partner's hand a row, and each card of a new meld lands this far right of the previous one.
constexpr double passoColonna = 28;
constexpr double passoRiga = 13;

} // namespace

void Tavolo::PartenzaVersoGioco(Posto posto, Sprite& sprite, int i)
{
    const Aree& aree = m_modello.aree;
    Rettangolo& partenza = sprite.posto;
    switch (posto) {
    case Posto::Basso:
        // The card rises to the top edge of the viewer's hand where it lies.
        partenza.top = aree.imgAreaCarte.top;
        break;
    case Posto::Sinistra:
        partenza.top = aree.imgAreaPlayerL.top + passoColonna * i + margine;
        partenza.left = aree.imgAreaPlayerL.right() - partenza.width + margine;
        break;
    case Posto::Alto:
        partenza.top = aree.imgAreaPlayerU.bottom() - partenza.height + margine;
        partenza.left = aree.imgAreaPlayerU.left + passoRiga * i + margine;
        break;
    case Posto::Destra:
        partenza.top = aree.imgAreaPlayerR.top + passoColonna * i + margine;
        partenza.left = aree.imgAreaPlayerR.left - margine;
        break;
    case Posto::Nessuno:
        return;
    }
    m_modello.alza(sprite);
}

void Tavolo::PrimoBurraco(std::int32_t seat, int carte)
{
    if (carte < 7)
        return;
    // Two separate tests: a seat no place holds belongs to neither team.
    if (m_stato.DellaNostraSquadra(seat) && !m_stato.BurracoNoi) {
        m_stato.BurracoNoi = true;
        m_modello.imgBurraco[0].visibile = true;
        m_vista.Log("Burraco !", 6);
    }
    if ((seat == m_stato.PosizioneSinistra || seat == m_stato.PosizioneDestra) && !m_stato.BurracoLoro) {
        m_stato.BurracoLoro = true;
        m_modello.imgBurraco[1].visibile = true;
        m_vista.Log("Burraco !", 6);
    }
}

void Tavolo::RicevoGiocoApertura(std::string_view dati)
{
    Protetto(m_ambiente.report, posizioneRicevoGiocoApertura, "", [&] {
        const std::int32_t seat = ByteDati(dati, 1);
        const bool noi = m_stato.DellaNostraSquadra(seat);
        GrigliaGiochi& giochi = noi ? m_stato.GiochiNoi : m_stato.GiochiLoro;
        const int gioco = giochi.aggiungi();

        const int n = static_cast<int>(dati.size()) - 1;
        m_vista.Log(TestoBreve<32>("Gioco di ", n, " carte"), 3);
        Componi(m_modello.lblAzione.testo, m_partita.NomiGiocatori(seat), " ha aperto un gioco di ", Cifre(n),
            " carte");
        PrimoBurraco(seat, n);

        const Posto posto = m_stato.PostoDi(seat);
        Mazzo* mano = m_stato.ManoDi(posto);
        for (int i = 1; i <= n; ++i) {
            const Carta carta = static_cast<Carta>(ByteDati(dati, i + 1));
            m_vista.MostraFaccia(carta);
            // A seat no place holds has no hand to take the card from: the
            // card still joins the meld, flying from wherever it lay.
            if (mano) {
                if (mano->vuota())
                    throw RuntimeError::indiceFuoriIntervallo();
                // A card the hand does not hold leaves the hand as it was.
                TogliCarta(*mano, carta);
                Componi(EtichettaCarte(posto)->testo, Cifre(mano->conta()));
                PartenzaVersoGioco(posto, m_vista.sprite(carta), i);
            }
            giochi(i, gioco) = carta;
        }

        m_ambiente.attese.Pausa(600);

        const Rettangolo& area = noi ? m_modello.aree.imgAreaGioco : m_modello.aree.imgAreaGiocoAvversario;
        for (int i = 1; i <= n; ++i) {
            const Carta carta = static_cast<Carta>(ByteDati(dati, i + 1));
            Sprite& sprite = m_vista.sprite(carta);
            m_modello.DestinazioneTop = arrotonda(area.bottom() - sprite.posto.height - margine);
            m_modello.DestinazioneLeft = arrotonda(area.left + passoRiga * i + margine);
            m_vista.TieniDentro(sprite);
            m_vista.MuoviCarta(carta, m_modello.DestinazioneTop, m_modello.DestinazioneLeft, passiDelVolo);
        }

        m_ambiente.attese.Pausa(600);

        // The hand keeps the gaps of the laid cards until the discard redraws it.
        if (noi)
            m_vista.DisegnaGiochiNoi();
        else
            m_vista.DisegnaGiochiLoro();
    });
}

} // namespace zarvo
