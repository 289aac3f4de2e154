/*
 * Drives RicevoGiocoScarto with a payload of a seat byte and a card byte. It checks what the call
 * leaves behind: the hand without the card, the count label, the discard pile, the action text and
 * the recorded pauses and flight. The Tavola fixture joins state, model and the outside world it
 * records, so one call is checked on all of them. The cases cover every seat, an empty pile, a
 * last card, a card the hand lacks, a seat with no place and bad payloads.
 */
#include "support/TavolaDiProva.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace zarvo;

namespace {

using test::Tavola;

void Scarta(Tavola& t, int seat, int carta)
{
    // Seat first, then card, each cast to a single char.
    t.tavolo.RicevoGiocoScarto(std::string {static_cast<char>(seat), static_cast<char>(carta)});
}

// Takes the hand by value, so the caller's copy is untouched, and removes the one-based position.
Mazzo Senza(Mazzo mano, int posizione)
{
    mano.rimuovi(posizione);
    return mano;
}

} // namespace

TEST(RicevoGiocoScartoTest, TheCardLeavesEachPlaceFromBesideItsHand)
{
    // Each discards the second card of the hand. Before the wait the card
    // stands 8 pixels out of its strip; the keep-inside rule then pulls it
    // back into the window before it flies.
    struct Caso
    {
        int seat;
        Mazzo StatoGioco::*mano;
        Etichetta ModelloTavolo::*conta;
        int carta;
        double partenzaLeft, partenzaTop;
        std::string volo;
    };
    // Each hand counts 11, so the label reads 10 and the pile, starting at 42, gains the card. The
    // start is taken before the keep-inside pull: seat 2 moves from -37 to 0, seat 3's top from
    // -62 to 0 and seat 4 from 984 to 949.
    const Caso casi[] = {
        {1, &StatoGioco::ManoMia, &ModelloTavolo::lblCarte, 82, 225, 552, "Volo 82 225 552"},
        {2, &StatoGioco::ManoSinistra, &ModelloTavolo::lblCarteL, 81, 26 - 71 + 8, 56, "Volo 81 0 56"},
        {3, &StatoGioco::ManoCompagno, &ModelloTavolo::lblCarteU, 80, 28 + 26, 26 - 96 + 8, "Volo 80 54 0"},
        {4, &StatoGioco::ManoDestra, &ModelloTavolo::lblCarteR, 79, 992 - 8, 56, "Volo 79 949 56"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE("seat " + std::to_string(caso.seat));
        Tavola t;
        Mazzo& mano = t.stato.*caso.mano;
        ASSERT_EQ(mano(2), caso.carta);
        const Mazzo attesa = Senza(mano, 2);
        Rettangolo partenza;
        // std::exchange yields true only once, so partenza keeps the sprite's place at the first
        // pause.
        t.esterno.durantePausa = [&, prima = true](int) mutable {
            if (std::exchange(prima, false))
                partenza = t.modello.imgC[static_cast<std::size_t>(caso.carta)].posto;
        };

        Scarta(t, caso.seat, caso.carta);

        EXPECT_EQ(t.modello.lblAzione.testo, t.partita.NomiGiocatori(caso.seat) + " ha scartato");
        EXPECT_EQ(mano, attesa);
        EXPECT_EQ((t.modello.*caso.conta).testo, "10");
        EXPECT_EQ(t.stato.Scarti, (Mazzo {42, static_cast<Carta>(caso.carta)}));
        EXPECT_EQ(partenza.left, caso.partenzaLeft);
        EXPECT_EQ(partenza.top, caso.partenzaTop);
        EXPECT_EQ(t.chiamate(), (std::vector<std::string> {"Pausa 600", caso.volo, "FineVolo", "Pausa 600"}));
        // The flight aims one card and 8 pixels right of the previous top
        // card; the redraw then lays the card at its place in the pile.
        EXPECT_NEAR(t.esterno.arrivoLeft, 266 + 71 + 8, 1e-9);
        EXPECT_NEAR(t.esterno.arrivoTop, 448, 1e-9);
        const Sprite& sprite = t.modello.imgC[static_cast<std::size_t>(caso.carta)];
        EXPECT_EQ(sprite.posto.left, 286);
        EXPECT_EQ(sprite.figura.elenco, Figura::Elenco::Faccia);
        EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
    }
}

TEST(RicevoGiocoScartoTest, ADiscardOntoAnEmptyPileAimsAtTheDiscardArea)
{
    Tavola t;
    t.stato.Scarti.svuota();

    t.partita.Mosse.aggiungi(".0152");
    t.tavolo.Step();

    EXPECT_EQ(t.stato.Scarti, Mazzo {0x52});
    // Aims at 258 + 71 + 8 = 337, then lays the card at 266, 448.
    EXPECT_NEAR(t.esterno.arrivoLeft, 258 + 71 + 8, 1e-9);
    EXPECT_NEAR(t.esterno.arrivoTop, 448, 1e-9);
    EXPECT_EQ(t.modello.imgC[0x52].posto.left, 266);
    EXPECT_EQ(t.modello.imgC[0x52].posto.top, 448);
}

TEST(RicevoGiocoScartoTest, DiscardingTheLastCardLeavesAnEmptyHand)
{
    Tavola t;
    t.stato.ManoDestra = Mazzo {79};

    Scarta(t, 4, 79);

    EXPECT_TRUE(t.stato.ManoDestra.vuota());
    EXPECT_EQ(t.modello.lblCarteR.testo, "0");
    EXPECT_EQ(t.stato.Scarti, (Mazzo {42, 79}));
}

TEST(RicevoGiocoScartoTest, ACardTheHandDoesNotHoldStillGoesOnThePile)
{
    Tavola t;
    const Mazzo sinistra = t.stato.ManoSinistra;

    // Card 1 is not in the left hand: nothing is removed and the count stays 11, yet the pile
    // still takes the card.
    Scarta(t, 2, 1);

    EXPECT_EQ(t.stato.ManoSinistra, sinistra);
    EXPECT_EQ(t.modello.lblCarteL.testo, "11");
    EXPECT_EQ(t.stato.Scarti, (Mazzo {42, 1}));
    EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
}

TEST(RicevoGiocoScartoTest, ASeatNoPlaceHoldsFliesTheCardFromWhereItLay)
{
    // Two players seen from seat 1: seat 3 has no hand here.
    Tavola t(2);
    const Mazzo mia = t.stato.ManoMia;
    const Mazzo sinistra = t.stato.ManoSinistra;
    t.modello.lblCarteL.testo = "11";

    // Seat 3 has no place from seat 1 with two players: no hand or label changes, and the card
    // flies from 160, 448 onto a pile starting at 64.
    Scarta(t, 3, 5);

    EXPECT_EQ(t.stato.ManoMia, mia);
    EXPECT_EQ(t.stato.ManoSinistra, sinistra);
    EXPECT_EQ(t.modello.lblCarteL.testo, "11");
    EXPECT_EQ(t.stato.Scarti, (Mazzo {64, 5}));
    EXPECT_EQ(
        t.chiamate(), (std::vector<std::string> {"Pausa 600", "Volo 5 160 448", "FineVolo", "Pausa 600"}));
}

TEST(RicevoGiocoScartoTest, FailuresKeepWhatWasDoneBeforeThem)
{
    struct Caso
    {
        std::string nome;
        std::string dati;
        bool manoVuota;
        std::string azione;
        Mazzo scarti;
    };
    // Short payloads and seats 0 or 5 fail before anything changes; codes 0 and 200 and an empty
    // hand fail after the action text is set and the card is piled.
    const Caso casi[] = {
        {"short payload", std::string {'\2'}, false, "prima", {42}},
        {"seat 0", std::string {'\0', '\x51'}, false, "prima", {42}},
        {"seat 5", std::string {'\5', '\x51'}, false, "prima", {42}},
        // A code no card has: the pile takes it, its face fails.
        {"card 0", std::string {'\2', '\0'}, false, "Bruno ha scartato", {42, 0}},
        {"card 200", std::string {'\2', '\xC8'}, false, "Bruno ha scartato", {42, 200}},
        // Nothing to take out of an empty hand: the card is already on the pile.
        {"empty hand", std::string {'\2', '\x51'}, true, "Bruno ha scartato", {42, 0x51}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Tavola t;
        if (caso.manoVuota)
            t.stato.ManoSinistra.svuota();
        const Mazzo sinistra = t.stato.ManoSinistra;
        t.modello.lblAzione.testo = "prima";
        t.modello.lblCarteL.testo = "prima";

        t.tavolo.RicevoGiocoScarto(caso.dati);

        // Each failure reports only position 123, and none touches the hand or its label or starts
        // a pause or flight.
        EXPECT_EQ(t.posizioniSegnalate(), std::vector<int> {123});
        EXPECT_EQ(t.modello.lblAzione.testo, caso.azione);
        EXPECT_EQ(t.stato.Scarti, caso.scarti);
        EXPECT_EQ(t.stato.ManoSinistra, sinistra);
        EXPECT_EQ(t.modello.lblCarteL.testo, "prima");
        EXPECT_TRUE(t.chiamate().empty());
    }
}
