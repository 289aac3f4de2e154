
/*
 * Tests the handler that gives a pozzetto to a seat. The taking hand is replaced by the pozzetto,
 * that pozzetto is emptied, the taker's side gets its flag and marker, and a message is announced
 * by the place where the taker is drawn. Before each case the fixture's NuovaMano resets the
 * table, refills both pozzetti with 11 known cards, and clears the log grid and the register, so
 * only the handler's own output is compared. The failure tests check which of these steps had
 * already happened when the report was raised. The last test reaches the handler through Step.
 */
#include "support/TavolaDiProva.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zarvo;

namespace {

class PozzettoTest : public ::testing::Test, protected test::TavolaSeduta
{
protected:
    // Hides the base three-argument Siedi: it seats a two-hand match, then starts a fresh hand.
    void Siedi(int giocatori, int mia)
    {
        TavolaSeduta::Siedi(giocatori, mia, 2);
        NuovaMano();
    }

    // Flags and markers down, two full pozzetti, nothing recorded yet.
    void NuovaMano()
    {
        tavolo.Initialize();
        stato.Pozzetto1.svuota();
        stato.Pozzetto2.svuota();
        // Pozzetto1 gets cards 1..11 and Pozzetto2 gets 107 down to 97 (k = 1 gives 1 and 107), so
        // the two can be told apart by content.
        for (int k = 1; k <= 11; ++k) {
            stato.Pozzetto1.aggiungi(static_cast<Carta>(k));
            stato.Pozzetto2.aggiungi(static_cast<Carta>(108 - k));
        }
        // Cleared last, so the tests see only the handler's rows and calls.
        modello.righeLog.clear();
        esterno.svuotaRegistro();
    }
};

} // namespace

// Four players seen from seat 1: seat 2 on the left, 3 at the top, 4 on the right.
TEST_F(PozzettoTest, EachPlaceGetsThePozzettoItsSideFlagAndItsAnnouncement)
{
    // Each case gives the seat that takes, which pozzetto, member pointers to that place's hand
    // and card-count label, the side (0 the viewer's, 1 the opponents') and the expected register.
    struct Caso
    {
        int seat;
        int numero;
        Mazzo StatoGioco::*mano;
        Etichetta ModelloTavolo::*etichetta;
        int lato;
        std::vector<std::string> registro;
    };
    // Only the left opponent's announcement uses a different duration and adds a 1100 pause.
    const Caso casi[] = {
        {1, 2, &StatoGioco::ManoMia, &ModelloTavolo::lblCarte, 0,
            {"Messaggio 64 2000 modale=0 Hai preso un pozzetto.", "Pausa 600"}},
        {2, 1, &StatoGioco::ManoSinistra, &ModelloTavolo::lblCarteL, 1,
            {"Messaggio 64 1000 modale=0 L'avversario di sinistra ha preso un pozzetto.", "Pausa 1100",
                "Pausa 600"}},
        {3, 1, &StatoGioco::ManoCompagno, &ModelloTavolo::lblCarteU, 0,
            {"Messaggio 64 2000 modale=0 Il tuo compagno ha preso un pozzetto.", "Pausa 600"}},
        {4, 2, &StatoGioco::ManoDestra, &ModelloTavolo::lblCarteR, 1,
            {"Messaggio 64 2000 modale=0 L'avversario di destra ha preso un pozzetto.", "Pausa 600"}},
    };
    Siedi(4, 1);
    for (const Caso& caso : casi) {
        SCOPED_TRACE("seat " + std::to_string(caso.seat));
        NuovaMano();
        // preso is the pozzetto taken and altro the other one; both are copied before the call so
        // they can be compared afterwards.
        Mazzo& preso = caso.numero == 1 ? stato.Pozzetto1 : stato.Pozzetto2;
        const Mazzo& altro = caso.numero == 1 ? stato.Pozzetto2 : stato.Pozzetto1;
        const Mazzo pozzetto = preso;
        const Mazzo altroPrima = altro;
        // The cards still in the hand are dropped.
        stato.*caso.mano = {50, 51, 52};

        // The seat is passed as text and the pozzetto number as an int.
        tavolo.RicevoPresaPozzetto(std::to_string(caso.seat), caso.numero);

        EXPECT_TRUE(esterno.report().segnalazioni().empty());
        EXPECT_EQ(stato.*caso.mano, pozzetto);
        EXPECT_EQ((modello.*caso.etichetta).testo, "11");
        EXPECT_EQ(modello.lblAzione.testo,
            partita.NomiGiocatori(caso.seat) + " ha preso il pozzetto " + std::to_string(caso.numero));
        EXPECT_EQ(modello.righeLog, (std::vector<RigaLog> {{"Presa del pozzetto", 5}}));
        EXPECT_EQ(stato.PozzettoPresoNoi, caso.lato == 0);
        EXPECT_EQ(stato.PozzettoPresoLoro, caso.lato == 1);
        EXPECT_EQ(modello.imgPozzetto[0].visibile, caso.lato == 0);
        EXPECT_EQ(modello.imgPozzetto[1].visibile, caso.lato == 1);
        EXPECT_TRUE(preso.vuota());
        EXPECT_EQ(altro, altroPrima);
        EXPECT_EQ(Registro(), caso.registro);
    }
}

TEST_F(PozzettoTest, WithTwoPlayersTheOpponentIsAnnouncedByWhereItIsDrawn)
{
    // Two players seen from seat 1: the opponent at seat 2 is drawn on the left.
    Siedi(2, 1);
    tavolo.RicevoPresaPozzetto("2", 1);
    EXPECT_EQ(esterno.messaggi().back().MessTesto, "L'avversario di sinistra ha preso un pozzetto.");
    EXPECT_EQ(stato.ManoSinistra.conta(), 11);

    // After Carica with Est, seat 1 is the opponent and is drawn on the right; NuovaMano refills
    // the pozzetti first.
    tavolo.Carica("Est");
    NuovaMano();
    tavolo.RicevoPresaPozzetto("1", 2);
    EXPECT_EQ(esterno.messaggi().back().MessTesto, "L'avversario di destra ha preso un pozzetto.");
    EXPECT_EQ(stato.ManoDestra.conta(), 11);
    EXPECT_TRUE(stato.PozzettoPresoLoro);
    EXPECT_TRUE(esterno.report().segnalazioni().empty());
}

TEST_F(PozzettoTest, AnEmptyPozzettoFailsAfterTheHandWasResized)
{
    Siedi(4, 1);
    // Pozzetto 2 is emptied while the partner holds two cards.
    stato.Pozzetto2.svuota();
    stato.ManoCompagno = {7, 8};

    tavolo.RicevoPresaPozzetto("3", 2);

    ASSERT_EQ(esterno.report().segnalazioni().size(), 1U);
    EXPECT_EQ(esterno.report().segnalazioni()[0].posizione, 126);
    // The partner's hand has already been resized to 11 cards when the failure comes, but no flag,
    // marker or message follows, and Pozzetto 1 is untouched.
    EXPECT_EQ(stato.ManoCompagno, Mazzo(11));
    EXPECT_EQ(modello.lblCarteU.testo, "11");
    EXPECT_FALSE(stato.PozzettoPresoNoi);
    EXPECT_FALSE(modello.imgPozzetto[0].visibile);
    EXPECT_TRUE(esterno.messaggi().empty());
    EXPECT_EQ(stato.Pozzetto1.conta(), 11);
}

TEST_F(PozzettoTest, ASeatOutsideTheTableFailsBeforeAnythingChanges)
{
    Siedi(4, 1);
    const std::string azione = modello.lblAzione.testo;

    // Seat 5 fails after the log row is written and before the action label changes.
    tavolo.RicevoPresaPozzetto("5", 1);

    ASSERT_EQ(esterno.report().segnalazioni().size(), 1U);
    EXPECT_EQ(esterno.report().segnalazioni()[0].posizione, 126);
    EXPECT_EQ(modello.lblAzione.testo, azione);
    EXPECT_EQ(stato.Pozzetto1.conta(), 11);
    EXPECT_EQ(modello.righeLog, (std::vector<RigaLog> {{"Presa del pozzetto", 5}}));
}

TEST_F(PozzettoTest, TheDispatcherPassesTheRawSeatAndThePozzettoOfTheCode)
{
    Siedi(4, 3);
    // Code 2 is followed by seat 3 as text. The code picks Pozzetto 2, and seat 3 is the viewer's,
    // so the pozzetto goes into ManoMia.
    partita.Mosse.aggiungi("23");
    const Mazzo pozzetto = stato.Pozzetto2;

    EXPECT_EQ(tavolo.Step(), '2');

    EXPECT_EQ(stato.ManoMia, pozzetto);
    EXPECT_TRUE(stato.Pozzetto2.vuota());
    EXPECT_TRUE(stato.PozzettoPresoNoi);
}
