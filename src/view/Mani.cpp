/*
 * Lays out the four hands from the replay state. The viewer's hand is drawn face up in an
 * overlapping fan, the other players' cards along the edges of their areas, and the deal as a
 * sequence of card flights. Each public method runs its work inside Protetto with its own position
 * number, so a thrown error is reported under that number. AnimaDistribuzione ends by calling
 * DisegnaAltreMani, so after the deal the other hands take the same layout that method gives them
 * on any later redraw.
 */
#include "Porte.h"
#include "Vista.h"
#include "base/Arrotonda.h"
#include "base/ErrorReport.h"

#include <algorithm>

namespace zarvo {

namespace {

constexpr int posizioneDisegnaMano = 113;
constexpr int posizioneDisegnaAltreMani = 114;
constexpr int posizioneAnimaDistribuzione = 115;

// The fan of the viewer's hand moves in steps of 13 pixels, at most four of them per card.
constexpr double passoMano = 13;
constexpr int moltiplicatoreMassimo = 4;
// The other hands: each card shows 28 rows (left and right) or 13 columns (top) of the next.
constexpr double passoLaterale = 28;
constexpr double passoAlto = 13;
// While dealing, covered cards land half as far apart, then slide out of sight.
constexpr double passoDistribuzione = 14;
constexpr int carteDaDistribuire = 11;
constexpr int passiCartaMia = 30;
constexpr int passiCartaAltrui = 60;
constexpr int pausaDopoCarta = 50;

} // namespace

void Vista::DisegnaMano()
{
    Protetto(m_porte.report, posizioneDisegnaMano, "", [&] {
        const Mazzo& mano = m_stato.ManoMia;
        const int n = mano.conta();
        if (n == 0)
            return;
        // This is integer division. With CapienzaMano 40 and 11 cards, b = 40 / 12 = 3, so card 1
        // sits 8 + 13 = 21 pixels in and card 2 sits at 8 + 13 * 4 = 60. A capacity below n + 1
        // gives b = 0, which puts every card at the same left.
        const int b = std::min(m_modello.CapienzaMano / (n + 1), moltiplicatoreMassimo);
        const Rettangolo& area = m_modello.aree.imgAreaCarte;
        // Cards beyond the area's capacity are left where they are.
        const int ultima = std::min(n, m_modello.CapienzaMano);
        for (int i = 1; i <= ultima; ++i) {
            // After the loop, the destination fields hold the position of the last card placed.
            m_modello.DestinazioneTop = arrotonda(area.top + 18);
            m_modello.DestinazioneLeft = arrotonda(area.left + 8 + passoMano * (b * (i - 1) + 1));
            posaScoperta(mano(i), m_modello.DestinazioneLeft, m_modello.DestinazioneTop);
        }
    });
}

void Vista::DisegnaAltreMani(int seat)
{
    Protetto(m_porte.report, posizioneDisegnaAltreMani, "", [&] {
        // Nobody sits at a place whose seat is 0.
        if (seat < 1)
            return;
        const Aree& aree = m_modello.aree;
        const double larghezza = m_modello.LarghezzaCarta;
        const double altezza = m_modello.AltezzaCarta;
        // A seat that matches none of the three positions draws nothing.
        if (seat == m_stato.PosizioneSinistra) {
            // Placed from the last card up, so that card 1 lies whole on top.
            const Rettangolo& area = aree.imgAreaPlayerL;
            const Mazzo& mano = m_stato.ManoSinistra;
            for (int i = mano.conta(); i >= 1; --i)
                posaScoperta(mano(i), area.right() - larghezza, area.top + passoLaterale * i);
        } else if (seat == m_stato.PosizioneCompagno) {
            const Rettangolo& area = aree.imgAreaPlayerU;
            const Mazzo& mano = m_stato.ManoCompagno;
            for (int i = mano.conta(); i >= 1; --i)
                posaScoperta(mano(i), area.left + passoAlto * i, area.bottom() - altezza);
        } else if (seat == m_stato.PosizioneDestra) {
            const Rettangolo& area = aree.imgAreaPlayerR;
            const Mazzo& mano = m_stato.ManoDestra;
            // The right hand is laid from card 1 onward, the reverse of the order used for the
            // other two sides.
            for (int i = 1; i <= mano.conta(); ++i)
                posaScoperta(mano(i), area.left, area.top + passoLaterale * i);
        }
    });
}

void Vista::AnimaDistribuzione()
{
    Protetto(m_porte.report, posizioneAnimaDistribuzione, "", [&] {
        if (m_stato.ManoMia.vuota())
            return;
        // Unlike DisegnaMano, this rounds and divides by the 11 dealt cards. CapienzaMano 40 gives
        // 40 / 11 = 3.64, rounded to 4, while the fan drawn later for 11 cards uses 3.
        const int a = std::min(arrotonda(m_modello.CapienzaMano / static_cast<double>(carteDaDistribuire)),
            moltiplicatoreMassimo);
        const Aree& aree = m_modello.aree;
        const double larghezza = m_modello.LarghezzaCarta;
        const double altezza = m_modello.AltezzaCarta;

        const auto vola = [&](int carta, double left, double top, int passi) {
            m_modello.DestinazioneLeft = arrotonda(left);
            m_modello.DestinazioneTop = arrotonda(top);
            // MuoviCarta takes top before left.
            MuoviCarta(carta, m_modello.DestinazioneTop, m_modello.DestinazioneLeft, passi);
            m_porte.attese.PausaPrecisa(pausaDopoCarta);
        };
        // Another player's card flies face down to the edge, then slides mostly out of sight.
        const auto daiCoperta = [&](const Mazzo& mano, int i, double left, double top, double leftFinale,
                                    double topFinale, Etichetta& conteggio) {
            const int carta = mano(i);
            MostraDorso(carta);
            Sprite& figura = sprite(carta);
            figura.visibile = true;
            m_modello.alza(figura);
            vola(carta, left, top, passiCartaAltrui);
            // After the flight, the card is moved to its final place with no further frames. It is
            // then raised again so it lies on top.
            figura.posto.left = leftFinale;
            figura.posto.top = topFinale;
            m_modello.alza(figura);
            // The label shows the size of the whole hand, not the number of cards dealt so far.
            conteggio.testo = std::to_string(mano.conta());
        };

        const Rettangolo& mia = aree.imgAreaCarte;
        const Rettangolo& sinistra = aree.imgAreaPlayerL;
        const Rettangolo& alto = aree.imgAreaPlayerU;
        const Rettangolo& destra = aree.imgAreaPlayerR;
        // Each round gives the viewer card i, then the left player, the partner and the right
        // player, in that order. Cards 1..11 of every occupied hand are read.
        for (int i = 1; i <= carteDaDistribuire; ++i) {
            const int carta = m_stato.ManoMia(i);
            MostraFaccia(carta);
            Sprite& figura = sprite(carta);
            figura.visibile = true;
            m_modello.alza(figura);
            vola(carta, mia.left + 8 + passoMano * (a * (i - 1) + 1), mia.top + 18, passiCartaMia);

            // For example, round 3 places the covered cards 42 pixels along their edge.
            const double passo = passoDistribuzione * i;
            if (m_stato.PosizioneSinistra > 0)
                daiCoperta(m_stato.ManoSinistra, i, sinistra.left, sinistra.top + passo,
                    sinistra.right() - larghezza - 8, sinistra.top + passo, m_modello.lblCarteL);
            if (m_stato.PosizioneCompagno > 0)
                daiCoperta(m_stato.ManoCompagno, i, alto.left + passo, alto.top, alto.left + passo,
                    alto.bottom() - altezza - 8, m_modello.lblCarteU);
            if (m_stato.PosizioneDestra > 0)
                daiCoperta(m_stato.ManoDestra, i, destra.right() - larghezza, destra.top + passo,
                    destra.left + 8, destra.top + passo, m_modello.lblCarteR);
        }

        // The other hands turn face up in their usual layout.
        for (const int seat :
            {m_stato.PosizioneSinistra, m_stato.PosizioneCompagno, m_stato.PosizioneDestra}) {
            if (seat > 0)
                DisegnaAltreMani(seat);
        }
    });
}

} // namespace zarvo
