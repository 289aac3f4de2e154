/*
 * Tests how the table hands the turn to a seat and marks it. RiceviToken, which a "+" move reaches
 * through Step, counts the turn, names the player in the turn and action labels, and empties the
 * move log. On the first turn of a hand it also greets the player with a message and a pause and
 * shows every card sprite. ShowToken marks the seat in turn with one of three indicator sprites,
 * the seat-label colours and the background colour. Each test builds a fresh Tavola, changes the
 * state, calls one of these methods and compares the model and the recorded outside calls.
 */
#include "support/SessioneDiProva.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zarvo;

namespace {

// Expected colours: giallo marks the viewer's own label when seat 1 is in turn, verde the label of
// another seat in turn, bianco every seat not in turn; verdeScuro and nero are the background for
// the viewer's turn and for anyone else's.
constexpr Colore giallo = 0xFFFF00;
constexpr Colore verde = 0x00FF00;
constexpr Colore bianco = 0xFFFFFF;
constexpr Colore verdeScuro = 0x00C000;
constexpr Colore nero = 0x000000;

// A table of two or four players seen from seat 1.
struct Tavola : test::SessioneDiProva<>
{
    // Only the seats that play get a name, and the count is set before Carica, which reads it
    // together with the names.
    explicit Tavola(int giocatori)
        : SessioneDiProva(true)
    {
        const char* nomi[] = {"Anna", "Bruno", "Carla", "Dario"};
        for (int seat = 1; seat <= giocatori; ++seat)
            partita.NomiGiocatori(seat) = nomi[seat - 1];
        partita.NumGiocatori = giocatori;
        tavolo.Carica("");
        // The load itself writes to the outside log; clearing it leaves each test only the calls
        // made by the action it checks.
        esterno.svuotaRegistro();
    }

    // What the handler asked of the outside, without the frames of the card flights.
    std::vector<std::string> chiamate() const
    {
        std::vector<std::string> righe;
        for (const std::string& riga : esterno.registro()) {
            // One of these waits comes after each frame of a card flight, so dropping them leaves
            // only the handler's own calls, whatever the length of its flights.
            if (riga != "PausaPrecisa 3")
                righe.push_back(riga);
        }
        return righe;
    }
};

} // namespace

// NumToken starts at 0 here, so this handover is the first of the hand.
TEST(RiceviTokenTest, TheFirstTurnOfAHandGreetsThePlayerAndShowsEveryCard)
{
    Tavola t(4);
    // A stale log row, which the handover must clear.
    t.modello.righeLog.push_back({"Presa dal tallone", 1});

    t.partita.Mosse.aggiungi("+3");
    t.tavolo.Step();

    EXPECT_EQ(t.stato.PosizioneToken, 3);
    EXPECT_EQ(t.stato.NumToken, 1);
    EXPECT_EQ(t.modello.lblTurno.testo, "Carla");
    EXPECT_EQ(t.modello.lblFase.testo, "Presa o Raccolta");
    EXPECT_EQ(t.modello.lblAzione.testo, "Il gioco passa a Carla");
    EXPECT_TRUE(t.modello.righeLog.empty());
    // The greeting is a non-modal message followed by a plain Pausa, unlike the PausaPrecisa of
    // the flights, and events are processed only after it.
    EXPECT_EQ(t.chiamate(),
        (std::vector<std::string> {"Stato  Mossa 1 di 1", "Messaggio 64 1000 modale=0 Inizia a giocare Carla",
            "Pausa 1100", "ElaboraEventi"}));
    // Cards run from 1 to numeroCarte, so index 0 is never checked here.
    for (int carta = 1; carta <= ModelloTavolo::numeroCarte; ++carta)
        EXPECT_TRUE(t.modello.imgC[static_cast<std::size_t>(carta)].visibile) << carta;
}

TEST(RiceviTokenTest, LaterTurnsNeitherGreetNorWaitNorShowHiddenCards)
{
    Tavola t(4);
    t.stato.PosizioneToken = 2;
    // This first handover uses up the greeting, so the one checked below is a later turn.
    t.tavolo.RiceviToken();
    // Hidden after the first turn, so a later turn that showed every card again would make it
    // visible.
    t.modello.imgC[5].visibile = false;
    t.modello.righeLog.push_back({"Raccolti 3 scarti", 2});
    t.esterno.svuotaRegistro();

    t.stato.PosizioneToken = 4;
    t.tavolo.RiceviToken();

    EXPECT_EQ(t.stato.NumToken, 2);
    EXPECT_EQ(t.modello.lblTurno.testo, "Dario");
    EXPECT_EQ(t.modello.lblAzione.testo, "Il gioco passa a Dario");
    EXPECT_TRUE(t.modello.righeLog.empty());
    // Neither a message nor a pause nor event processing is asked for.
    EXPECT_TRUE(t.chiamate().empty());
    EXPECT_FALSE(t.modello.imgC[5].visibile);
}

// With four players seat 5 has no name; the count still goes up, but the labels and the log keep
// their old values.
TEST(RiceviTokenTest, ASeatOutsideTheTableFailsAfterCountingTheTurn)
{
    Tavola t(4);
    t.modello.lblTurno.testo = "Anna";
    t.modello.righeLog.push_back({"Presa dal tallone", 1});

    t.stato.PosizioneToken = 5;
    t.tavolo.RiceviToken();

    EXPECT_EQ(t.stato.NumToken, 1);
    EXPECT_EQ(t.modello.lblTurno.testo, "Anna");
    EXPECT_EQ(t.modello.righeLog.size(), 1u);
    EXPECT_TRUE(t.chiamate().empty());
    ASSERT_EQ(t.esterno.report().segnalazioni().size(), 1u);
    // The failure is reported once, at position 119.
    EXPECT_EQ(t.esterno.report().segnalazioni().front().posizione, 119);
}

TEST(ShowTokenTest, MarksThePlaceOfThePlayerInTurn)
{
    struct Caso
    {
        int giocatori;
        int seat;
        bool L, U, R;
        Colore basso, sinistra, alto, destra;
        Colore sfondo;
    };
    // In every case with four players, exactly one indicator or none is shown. Seat 1 is the
    // viewer, who has no indicator but a yellow label on the dark green background; seats 2, 3 and
    // 4 light the left, upper and right indicator and turn their label green on black.
    const Caso casi[] = {
        {4, 1, false, false, false, giallo, bianco, bianco, bianco, verdeScuro},
        {4, 2, true, false, false, bianco, verde, bianco, bianco, nero},
        {4, 3, false, true, false, bianco, bianco, verde, bianco, nero},
        {4, 4, false, false, true, bianco, bianco, bianco, verde, nero},
        // Two players, the viewer in seat 1: the opponent sits on the left.
        {2, 2, true, false, false, bianco, verde, bianco, bianco, nero},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::to_string(caso.giocatori) + " players, seat " + std::to_string(caso.seat));
        Tavola t(caso.giocatori);
        // The marker of the previous turn, which the new one must clear.
        t.modello.imgGiocaL.visibile = t.modello.imgGiocaU.visibile = t.modello.imgGiocaR.visibile = true;
        // Level 0, so a shown indicator above level 0 proves that ShowToken raised it.
        t.modello.imgGiocaL.livello = t.modello.imgGiocaU.livello = t.modello.imgGiocaR.livello = 0;

        t.stato.PosizioneToken = caso.seat;
        t.tavolo.ShowToken();

        const ModelloTavolo& m = t.modello;
        EXPECT_EQ(m.imgGiocaL.visibile, caso.L);
        EXPECT_EQ(m.imgGiocaU.visibile, caso.U);
        EXPECT_EQ(m.imgGiocaR.visibile, caso.R);
        for (const Sprite* indicatore : {&m.imgGiocaL, &m.imgGiocaU, &m.imgGiocaR}) {
            if (indicatore->visibile) {
                EXPECT_GT(indicatore->livello, 0u);
            }
        }
        EXPECT_EQ(m.lblPosizione.colore, caso.basso);
        EXPECT_EQ(m.lblPosizioneL.colore, caso.sinistra);
        EXPECT_EQ(m.lblPosizioneU.colore, caso.alto);
        EXPECT_EQ(m.lblPosizioneR.colore, caso.destra);
        EXPECT_EQ(m.shPosizioneSfondo, caso.sfondo);
    }
}

TEST(ShowTokenTest, ASeatNoPlaceHoldsChangesNothing)
{
    // Two players seen from seat 1: seat 3 sits nowhere at this table.
    Tavola t(2);
    t.stato.PosizioneToken = 2;
    // Seat 2 sets a known marking first, so it is clear when nothing changes afterwards.
    t.tavolo.ShowToken();

    t.stato.PosizioneToken = 3;
    // With two players seat 3 has no place, so the marking of seat 2 must stay as it was and no
    // failure is reported.
    t.tavolo.ShowToken();

    EXPECT_TRUE(t.modello.imgGiocaL.visibile);
    EXPECT_EQ(t.modello.lblPosizioneL.colore, verde);
    EXPECT_EQ(t.modello.shPosizioneSfondo, nero);
    EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
}
