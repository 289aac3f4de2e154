/*
 * Grows a side's melds, matches seats to places at the table, derives the other seats from the
 * viewer's, and sorts a hand by copying it and refilling it one key at a time.
 */
#include "StatoGioco.h"

namespace zarvo {

namespace {

// A bucket per key, taken in order; 0 marks a card already placed.
void ordina(Mazzo& mano, int (*chiave)(Carta), int prima, int ultima)
{
    // Each pass scans the copy in its original order, so cards that share a key come out in the
    // order they had.
    Mazzo appoggio = mano;
    int k = 0;
    for (int valore = prima; valore <= ultima; ++valore) {
        for (int l = 1; l <= appoggio.conta(); ++l) {
            if (appoggio(l) != 0 && chiave(appoggio(l)) == valore) {
                mano(++k) = appoggio(l);
                appoggio(l) = 0;
            }
        }
    }
}

} // namespace

int GrigliaGiochi::aggiungi()
{
    // {} value-initializes the new meld's slots, and the returned count is the new meld's 1-based
    // number.
    m_giochi.push_back({});
    return conta();
}

Posto StatoGioco::PostoDi(std::int32_t seat) const
{
    if (seat == PosizioneMia)
        return Posto::Basso;
    if (seat == PosizioneSinistra)
        return Posto::Sinistra;
    if (seat == PosizioneCompagno)
        return Posto::Alto;
    if (seat == PosizioneDestra)
        return Posto::Destra;
    return Posto::Nessuno;
}

Mazzo* StatoGioco::ManoDi(Posto posto)
{
    switch (posto) {
    case Posto::Basso:
        return &ManoMia;
    case Posto::Sinistra:
        return &ManoSinistra;
    case Posto::Alto:
        return &ManoCompagno;
    case Posto::Destra:
        return &ManoDestra;
    case Posto::Nessuno:
        break;
    }
    return nullptr;
}

void StatoGioco::DerivaPosizioni(std::int32_t NumGiocatori)
{
    // dopo steps round the four seats and wraps: with PosizioneMia 3, left is 4, partner is 1 and
    // right is 2.
    const auto dopo = [this](int passi) { return (PosizioneMia - 1 + passi) % 4 + 1; };
    if (NumGiocatori == 4) {
        PosizioneSinistra = dopo(1);
        PosizioneCompagno = dopo(2);
        PosizioneDestra = dopo(3);
    } else if (NumGiocatori == 2 && PosizioneMia == 1) {
        PosizioneSinistra = 2;
    } else if (NumGiocatori == 2 && PosizioneMia == 2) {
        PosizioneDestra = 1;
    }
}

void OrdinaPerValore(Mazzo& mano)
{
    // Ace .. king, then the jokers.
    ordina(mano, ValoreCarta, 1, 14);
}

void OrdinaPerSeme(Mazzo& mano)
{
    // The jokers, then hearts, diamonds, clubs, spades.
    ordina(mano, SemeCarta, 0, 4);
}

} // namespace zarvo
