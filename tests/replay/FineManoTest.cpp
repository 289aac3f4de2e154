/*
 * Drives the end-of-hand handler of a seated test table with two-byte payloads and checks what it
 * leaves behind: each side's score for the hand, the totals and victory points, the announcements
 * in the register, the cleared table for the next hand and the rotation of the dealing seats.
 * Siedi takes the player count, the viewer's seat and, as these tests use it, the number of hands
 * in the match. Where the register is compared hand by hand, it is emptied between calls so each
 * comparison covers one hand only. The last test goes through Step, so the move code and its short
 * payload pass through the dispatcher.
 */
#include "scoring/Punteggio.h"
#include "support/TavolaDiProva.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zarvo;

namespace {

class FineManoTest : public ::testing::Test, protected test::TavolaSeduta
{
protected:
    // The end-of-hand payload as the file stores it: two raw bytes.
    static std::string Fine(int chiude, int chiusura)
    {
        // The first byte is the closer's seat and the second the closing byte: Fine(3, 1) gives
        // the chars with values 3 and 1, not the digits.
        return {static_cast<char>(chiude), static_cast<char>(chiusura)};
    }
};

} // namespace

TEST_F(FineManoTest, AClosingCountsForTheSideOfTheCloser)
{
    // One case gives the table size, the closer's seat, the closing byte, and whether the viewer's
    // side (noi) or the other side (loro) should get the 100 for closing.
    struct Caso
    {
        int giocatori;
        int chiude;
        int chiusura;
        bool noi;
        bool loro;
    };
    // Seen from seat 1: with four players 3 is the partner, 2 and 4 the
    // opponents; with two players 2 is the opponent.
    const Caso casi[] = {
        {4, 3, 1, true, false},
        {4, 1, 1, true, false},
        {4, 2, 1, false, true},
        {4, 4, 1, false, true},
        {4, 1, 0, false, false},
        {4, 2, 2, false, false},
        {2, 1, 1, true, false},
        {2, 2, 1, false, true},
    };
    // In these cases only byte 1 counts: closer 1 with byte 0 and closer 2 with byte 2 give nobody
    // the 100.
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::to_string(caso.giocatori) + " players, closer " + std::to_string(caso.chiude)
            + ", closing byte " + std::to_string(caso.chiusura));
        // The whole state is reset for each case so that an earlier case's scores and flags cannot
        // carry over; with four hands this first hand is never the last.
        stato = StatoGioco();
        Siedi(caso.giocatori, 1, 4);

        tavolo.RicevoFineMano(Fine(caso.chiude, caso.chiusura));

        // The next hand has already cleared the flags and markers, but the
        // hand's score keeps the closing.
        EXPECT_EQ(stato.Punteggio[0].Chiusura, caso.noi ? 100 : 0);
        EXPECT_EQ(stato.Punteggio[1].Chiusura, caso.loro ? 100 : 0);
    }
    // No case raises a report.
    EXPECT_TRUE(Segnalazioni().empty());
}

TEST_F(FineManoTest, TheLastHandKeepsItsClosingMarkerAndEndsTheMatch)
{
    // In a one-hand match this end of hand is also the end of the match.
    Siedi(4, 1, 1);
    // The opponents get one new meld column, filled in slots 1..7.
    const int gioco = stato.GiochiLoro.aggiungi();
    for (int slot = 1; slot <= 7; ++slot)
        stato.GiochiLoro(slot, gioco) = static_cast<Carta>(14 + slot); // 2..8 of one suit: 7 cards
    stato.PozzettoPresoLoro = true;
    // The single card left in the viewer's hand costs 10, as the expected total below shows.
    stato.ManoMia = {13};
    stato.TotaleNoi = 300;
    // The grid row, the marker image and the turn label are seeded so the test can see them
    // cleared.
    modello.righeLog.push_back({"Presa dal tallone", 1});
    modello.imgGiocaL.visibile = true;
    modello.lblTurno.testo = "Est";

    // Seat 4 closes, and with the viewer at seat 1 that is side 1, the opponents.
    tavolo.RicevoFineMano(Fine(4, 1));

    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_TRUE(modello.righeLog.empty());
    EXPECT_EQ(modello.lblAzione.testo, "La mano \xE8 terminata");
    EXPECT_FALSE(modello.imgGiocaL.visibile);
    EXPECT_EQ(modello.lblTurno.testo, "");
    EXPECT_EQ(modello.lblFase.testo, "");
    EXPECT_EQ(modello.lblPosizioneL.colore, 0xFFFFFFU);
    // Unlike a hand that is followed by another, the closing flag and marker stay set, because no
    // next hand clears them.
    EXPECT_TRUE(stato.ChiusuraLoro);
    EXPECT_TRUE(modello.imgChiusura[1].visibile);
    EXPECT_FALSE(stato.ChiusuraNoi);

    // The opponents: 2..8 with the 2 wild (55 and a dirty burraco) and the
    // closing; the viewer's side: no pozzetto and a King in hand.
    EXPECT_EQ(stato.Punteggio[1], (PunteggioSquadra {55, 0, 100, 100, 0, 0, 255}));
    EXPECT_EQ(stato.TotaleLoro, 255);
    // 300, less 100 for the pozzetto not taken and 10 for the card in hand, gives 190.
    EXPECT_EQ(stato.TotaleNoi, 300 - 100 - 10);
    EXPECT_EQ(stato.VictoryPointNoi, VictoryPoint(stato.TotaleNoi, stato.TotaleLoro, 1));
    EXPECT_EQ(stato.VictoryPointNoi + stato.VictoryPointLoro, 20);
    // The hand counter does not move past the last hand.
    EXPECT_EQ(stato.ManoCorrente, 1);
    // The match-end message follows the hand-end one, and the score display comes last.
    EXPECT_EQ(Registro(),
        (std::vector<std::string> {"Messaggio 64 1000 modale=0 La mano \xE8 terminata !", "Pausa 1100",
            "Messaggio 48 1000 modale=0 La partita \xE8 terminata !", "Pausa 1100", "Punteggio",
            "Pausa 600"}));
}

TEST_F(FineManoTest, AMatchOfThreeHandsAnnouncesEachNextHandAndThenTheEnd)
{
    // In a three-hand match the first two ends of hand each announce a next hand, and the third
    // ends the match.
    Siedi(4, 1, 3);
    const std::vector<std::string> nonUltima {"Messaggio 64 1000 modale=0 La mano \xE8 terminata !",
        "Pausa 1100", "Punteggio", "Pausa 1000", "Messaggio 64 1000 modale=0 Nuova mano...", "Pausa 1100"};

    tavolo.RicevoFineMano(Fine(1, 0));
    EXPECT_EQ(Registro(), nonUltima);
    EXPECT_EQ(stato.ManoCorrente, 2);
    // Both hand-number labels show the new hand.
    EXPECT_EQ(modello.lblSmazzata.testo, "2");
    EXPECT_EQ(modello.lblSmazzataOmbra.testo, "2");
    // Nobody took a pozzetto: each side loses 100.
    EXPECT_EQ(modello.lblScore.testo, "-100 a -100");
    EXPECT_EQ(modello.lblScoreOmbra.testo, "-100 a -100");
    // No victory points are given before the last hand.
    EXPECT_EQ(stato.VictoryPointNoi, 0);

    // The register is emptied so the next comparison sees only the second hand's calls.
    esterno.svuotaRegistro();
    tavolo.RicevoFineMano(Fine(1, 0));
    std::vector<std::string> penultima = nonUltima;
    // Before the final hand, only the announcement at index 4 differs.
    penultima[4] = "Messaggio 64 1000 modale=0 Inizio dell'ultima mano...";
    EXPECT_EQ(Registro(), penultima);
    EXPECT_EQ(stato.ManoCorrente, 3);

    esterno.svuotaRegistro();
    // In the third hand only the viewer's side took a pozzetto, so only the opponents lose 100:
    // the viewer stays at -200 and the opponents reach -300.
    stato.PozzettoPresoNoi = true;
    tavolo.RicevoFineMano(Fine(1, 0));
    EXPECT_EQ(esterno.messaggi().back(), (RichiestaMessaggio {"La partita \xE8 terminata !", 48, 1000}));
    EXPECT_EQ(stato.ManoCorrente, 3);
    EXPECT_EQ(stato.TotaleNoi, -200);
    EXPECT_EQ(stato.TotaleLoro, -300);
    EXPECT_EQ(stato.VictoryPointNoi, 11);
    EXPECT_EQ(stato.VictoryPointLoro, 9);
    // The last hand prepares no next one, but the table shows the match's final totals.
    EXPECT_EQ(modello.lblScore.testo, "-200 a -300");
    EXPECT_EQ(modello.lblScoreOmbra.testo, "-200 a -300");
    EXPECT_TRUE(Segnalazioni().empty());
}

TEST_F(FineManoTest, TheNextHandStartsFromABareTable)
{
    // Four hands, so a next hand is prepared and its bare table can be checked.
    Siedi(4, 1, 4);
    stato.GiochiNoi.aggiungi();
    stato.GiochiLoro.aggiungi();
    stato.BurracoNoi = stato.PozzettoPresoLoro = true;
    modello.imgBurraco[0].visibile = modello.imgPozzetto[1].visibile = true;
    stato.NumToken = 9;
    // Every card image 1..108 is made visible so the test can see each one hidden again.
    for (int carta = 1; carta <= 108; ++carta)
        modello.imgC[static_cast<std::size_t>(carta)].visibile = true;
    // The burraco marker vectors are grown so that indexes 2 and 1 exist.
    modello.imgBurracoGioco.resize(3);
    modello.imgBurracoGioco[2].visibile = true;
    modello.imgBurracoGiocoAvversario.resize(2);
    modello.imgBurracoGiocoAvversario[1].visibile = true;
    modello.lblScoreTavolo[0].testo = "250";

    // Seat 3, the viewer's partner, closes, yet the next hand's reset leaves ChiusuraNoi false.
    tavolo.RicevoFineMano(Fine(3, 1));

    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_EQ(stato.GiochiNoi.conta(), 0);
    EXPECT_EQ(stato.GiochiLoro.conta(), 0);
    EXPECT_FALSE(stato.BurracoNoi || stato.PozzettoPresoLoro || stato.ChiusuraNoi);
    for (int lato = 0; lato <= 1; ++lato) {
        EXPECT_FALSE(modello.imgBurraco[static_cast<std::size_t>(lato)].visibile);
        EXPECT_FALSE(modello.imgPozzetto[static_cast<std::size_t>(lato)].visibile);
        EXPECT_FALSE(modello.imgChiusura[static_cast<std::size_t>(lato)].visibile);
        EXPECT_EQ(modello.lblScoreTavolo[static_cast<std::size_t>(lato)].testo, "0");
    }
    EXPECT_EQ(stato.NumToken, 0);
    for (int carta = 1; carta <= 108; ++carta)
        EXPECT_FALSE(modello.imgC[static_cast<std::size_t>(carta)].visibile) << carta;
    EXPECT_FALSE(modello.imgBurracoGioco[2].visibile);
    EXPECT_FALSE(modello.imgBurracoGiocoAvversario[1].visibile);
    // Red names until the first turn of the next hand.
    EXPECT_EQ(modello.lblPosizione.colore, 0xFF0000U);
    EXPECT_EQ(modello.lblPosizioneR.colore, 0xFF0000U);
    EXPECT_EQ(modello.shPosizioneSfondo, 0x000000U);
}

TEST_F(FineManoTest, TheDealingSeatsMoveOn)
{
    // Each case holds the dealing and dealer seats before one end of hand and after it.
    struct Caso
    {
        int giocatori;
        int distribuzione;
        int mazziere;
        int distribuzioneDopo;
        int mazziereDopo;
    };
    // Each seat moves on by one and wraps around. With four players 4 becomes 1 and 3 becomes 4;
    // with two players the seats swap, 2 to 1 and 1 to 2.
    const Caso casi[] = {
        {4, 4, 3, 1, 4},
        {4, 1, 4, 2, 1},
        {2, 2, 1, 1, 2},
        {2, 1, 2, 2, 1},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::to_string(caso.giocatori) + " players, " + std::to_string(caso.distribuzione) + "/"
            + std::to_string(caso.mazziere));
        // The state is fresh for each case, and both seats are set after Siedi, so these are the
        // values the handler reads.
        stato = StatoGioco();
        Siedi(caso.giocatori, 1, 4);
        stato.PosizioneDistribuzione = caso.distribuzione;
        stato.PosizioneMazziere = caso.mazziere;

        tavolo.RicevoFineMano(Fine(1, 0));

        EXPECT_EQ(stato.PosizioneDistribuzione, caso.distribuzioneDopo);
        EXPECT_EQ(stato.PosizioneMazziere, caso.mazziereDopo);
    }
}

TEST_F(FineManoTest, AShortPayloadFailsAfterTheGridWasEmptied)
{
    Siedi(4, 1, 4);
    modello.righeLog.push_back({"Presa dal tallone", 1});
    const std::string azione = modello.lblAzione.testo;
    // Move code 3 comes with a one-byte payload, one byte short of the two that Fine builds.
    partita.Mosse.aggiungi("3\x01");

    // Step returns the move's code even when handling the move fails.
    EXPECT_EQ(tavolo.Step(), '3');

    ASSERT_EQ(Segnalazioni().size(), 1U);
    EXPECT_EQ(Segnalazioni()[0].posizione, 127);
    // The log grid is emptied before the payload fails, while the action label and the hand
    // counter are left as they were.
    EXPECT_TRUE(modello.righeLog.empty());
    EXPECT_EQ(modello.lblAzione.testo, azione);
    EXPECT_EQ(stato.ManoCorrente, 1);
}
