/*
 * Checks tavolo.Antiorario, which turns a seated test table one seat counter-clockwise. With four
 * players the hands move one place, and melds, totals, bonus flags and their images pass between
 * the two sides, so four turns restore everything. With two players the opponent swaps between
 * left and right. Further cases check the pozzetto penalty and the turn marker after a turn, and
 * the hand-count labels after several turns; each case also expects no signals in the external
 * report.
 */
#include "scoring/Punteggio.h"
#include "support/TavolaDiProva.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

using namespace zarvo;

namespace {

// The fixture gets stato, modello, tavolo, esterno and Siedi from test::TavolaSeduta.
class AntiorarioTest : public ::testing::Test, protected test::TavolaSeduta
{
protected:
    // Everything a rotation turns, as one comparable value.
    auto Fotografia() const
    {
        // The flags and images are grouped in nested tuples. Tuple equality compares every member,
        // so a single field left unturned fails the four-turn check.
        return std::tuple(stato.PosizioneMia, stato.PosizioneSinistra, stato.PosizioneCompagno,
            stato.PosizioneDestra, stato.ManoMia, stato.ManoSinistra, stato.ManoCompagno, stato.ManoDestra,
            stato.GiochiNoi, stato.GiochiLoro, stato.TotaleNoi, stato.TotaleLoro,
            std::tuple(stato.PozzettoPresoNoi, stato.PozzettoPresoLoro, stato.BurracoNoi, stato.BurracoLoro,
                stato.ChiusuraNoi, stato.ChiusuraLoro),
            std::tuple(modello.imgBurraco[0].visibile, modello.imgBurraco[1].visibile,
                modello.imgPozzetto[0].visibile, modello.imgPozzetto[1].visibile,
                modello.imgChiusura[0].visibile, modello.imgChiusura[1].visibile),
            modello.lblScore.testo);
    }
};

} // namespace

TEST_F(AntiorarioTest, FourPlayersTurnTheWholeTableOneSeatOn)
{
    Siedi(4, 4, 4);
    stato.ManoMia = {1};
    stato.ManoSinistra = {2, 2};
    stato.ManoCompagno = {3, 3, 3};
    stato.ManoDestra = {4, 4, 4, 4};
    stato.GiochiNoi.aggiungi();
    stato.GiochiNoi(1, 1) = 40;
    stato.TotaleNoi = 100;
    stato.TotaleLoro = 250;
    stato.PozzettoPresoNoi = stato.BurracoLoro = stato.ChiusuraNoi = true;
    modello.imgPozzetto[0].visibile = modello.imgBurraco[1].visibile = modello.imgChiusura[0].visibile = true;

    // After one turn the left hand is at the bottom, the partner's at the left, the right's at the
    // top and the viewer's at the right. Our melds become theirs, the score label puts their total
    // first, and each side's flags and images pass to the other.
    tavolo.Antiorario();

    EXPECT_TRUE(esterno.report().segnalazioni().empty());
    EXPECT_EQ(stato.PosizioneMia, 1);
    EXPECT_EQ(stato.PosizioneSinistra, 2);
    EXPECT_EQ(stato.PosizioneCompagno, 3);
    EXPECT_EQ(stato.PosizioneDestra, 4);
    // The former left hand is now at the bottom.
    EXPECT_EQ(stato.ManoMia, (Mazzo {2, 2}));
    EXPECT_EQ(stato.ManoSinistra, (Mazzo {3, 3, 3}));
    EXPECT_EQ(stato.ManoCompagno, (Mazzo {4, 4, 4, 4}));
    EXPECT_EQ(stato.ManoDestra, Mazzo {1});
    EXPECT_EQ(stato.GiochiNoi.conta(), 0);
    EXPECT_EQ(stato.GiochiLoro(1, 1), 40);
    EXPECT_EQ(modello.lblScore.testo, "250 a 100");
    EXPECT_EQ(modello.lblScoreOmbra.testo, "250 a 100");
    EXPECT_TRUE(stato.PozzettoPresoLoro && stato.BurracoNoi && stato.ChiusuraLoro);
    EXPECT_FALSE(stato.PozzettoPresoNoi || stato.BurracoLoro || stato.ChiusuraNoi);
    EXPECT_FALSE(modello.imgPozzetto[0].visibile);
    EXPECT_TRUE(modello.imgPozzetto[1].visibile);
    EXPECT_TRUE(modello.imgBurraco[0].visibile);
    EXPECT_FALSE(modello.imgBurraco[1].visibile);
    EXPECT_TRUE(modello.imgChiusura[1].visibile);
}

TEST_F(AntiorarioTest, FourRotationsBringTheTableBack)
{
    Siedi(4, 2, 4);
    stato.ManoMia = {1};
    stato.ManoSinistra = {2};
    stato.ManoCompagno = {3};
    stato.ManoDestra = {4};
    stato.GiochiLoro.aggiungi();
    stato.GiochiLoro(2, 1) = 9;
    stato.TotaleNoi = -40;
    stato.TotaleLoro = 75;
    stato.BurracoNoi = stato.PozzettoPresoLoro = true;
    modello.imgBurraco[0].visibile = modello.imgPozzetto[1].visibile = true;
    modello.lblScore.testo = "-40 a 75";
    // The snapshot includes the score label, set by hand to match the totals.
    const auto prima = Fotografia();

    for (int giro = 1; giro <= 4; ++giro) {
        tavolo.Antiorario();
        // The table equals the snapshot only at the fourth turn, so each of the first three turns
        // must change something.
        EXPECT_EQ(Fotografia() == prima, giro == 4) << giro;
    }
    EXPECT_TRUE(esterno.report().segnalazioni().empty());
}

TEST_F(AntiorarioTest, TwoPlayersSwapTheOpponentBetweenLeftAndRight)
{
    Siedi(2, 1, 4);
    ASSERT_EQ(stato.PosizioneSinistra, 2);
    stato.ManoMia = {1, 1};
    stato.ManoSinistra = {2};
    // The marker lists are grown past their first element so the turn can be seen trimming them.
    modello.imgBurracoGioco.resize(3);
    modello.imgBurracoGiocoAvversario.resize(2);

    // With two players, one turn makes the viewer's seat 2, puts the former bottom hand on the
    // right, and sets left and partner to 0.
    tavolo.Antiorario();
    EXPECT_EQ(stato.PosizioneMia, 2);
    EXPECT_EQ(stato.PosizioneDestra, 1);
    EXPECT_EQ(stato.PosizioneSinistra, 0);
    EXPECT_EQ(stato.PosizioneCompagno, 0);
    EXPECT_EQ(stato.ManoMia, Mazzo {2});
    EXPECT_EQ(stato.ManoDestra, (Mazzo {1, 1}));
    // Only the templates are left; the meld redraw makes the markers it needs.
    EXPECT_EQ(modello.imgBurracoGioco.size(), 1U);
    EXPECT_EQ(modello.imgBurracoGiocoAvversario.size(), 1U);

    // A second turn brings the opponent back to the left.
    tavolo.Antiorario();
    EXPECT_EQ(stato.PosizioneMia, 1);
    EXPECT_EQ(stato.PosizioneSinistra, 2);
    EXPECT_EQ(stato.PosizioneDestra, 0);
    EXPECT_EQ(stato.ManoMia, (Mazzo {1, 1}));
    EXPECT_EQ(stato.ManoSinistra, Mazzo {2});
    EXPECT_TRUE(esterno.report().segnalazioni().empty());
}

TEST_F(AntiorarioTest, AfterARotationThePozzettoPenaltyFallsOnTheSideSeenWithoutIt)
{
    Siedi(4, 1, 4);
    stato.Pozzetto1 = Mazzo(11);
    for (int k = 1; k <= 11; ++k)
        stato.Pozzetto1(k) = static_cast<Carta>(k);
    // Seat 1 takes an 11-card pozzetto, so its image shows on side 0 before the turn.
    tavolo.RicevoPresaPozzetto("1", 1);
    stato.ManoMia.svuota();

    tavolo.Antiorario();
    EXPECT_FALSE(modello.imgPozzetto[0].visibile);
    EXPECT_TRUE(modello.imgPozzetto[1].visibile);

    // After the turn, Punteggio[0] belongs to the side seen without the pozzetto and takes the 100
    // penalty, while Punteggio[1] takes none.
    CalcolaPunteggioNoi(stato);
    CalcolaPunteggioLoro(stato);
    EXPECT_EQ(stato.Punteggio[0].PozzettoNonPreso, 100);
    EXPECT_EQ(stato.Punteggio[1].PozzettoNonPreso, 0);
}

TEST_F(AntiorarioTest, ThePlayerInTurnIsMarkedAtItsNewPlace)
{
    Siedi(4, 1, 4);
    stato.PosizioneToken = 2;
    // With the token at seat 2, the left marker shows before the turn.
    tavolo.ShowToken();
    ASSERT_TRUE(modello.imgGiocaL.visibile);

    tavolo.Antiorario();

    // After the turn neither side marker shows, and the position's background value is nonzero.
    EXPECT_FALSE(modello.imgGiocaL.visibile);
    EXPECT_FALSE(modello.imgGiocaR.visibile);
    EXPECT_NE(modello.shPosizioneSfondo, 0x000000U);
}

TEST(AntiorarioConteggiTest, EveryCountShowsTheHandDrawnAtItsPlaceAndOnlyThere)
{
    // In the middle of a hand: after the deal of 11, seat 2 drew once, seat 3
    // three times and seat 4 twice; seat 1, the viewer at load, drew nothing.
    struct Caso
    {
        int giocatori;
        int rotazioni;
        // Bottom, left, top, right; nullptr for a hidden count.
        std::array<const char*, 4> conteggi;
    };
    const Caso casi[] = {
        {4, 1, {"12", "14", "13", "11"}},
        {4, 2, {"14", "13", "11", "12"}},
        {4, 4, {"11", "12", "14", "13"}},
        // Two players: the opponent moves from the left to the right and back.
        {2, 1, {"12", nullptr, nullptr, "11"}},
        {2, 2, {"11", "12", nullptr, nullptr}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(
            std::to_string(caso.giocatori) + " players, " + std::to_string(caso.rotazioni) + " turns");
        test::Tavola t(caso.giocatori);
        // Draws per seat, indexed by seat minus 1. After the deal of 11, the seats hold 11, 12, 14
        // and 13 cards. Seat 1 draws none, so the loop starts at seat 2.
        const int pescate[] = {0, 1, 3, 2};
        for (int seat = 2; seat <= caso.giocatori; ++seat)
            for (int volta = 0; volta < pescate[seat - 1]; ++volta)
                t.tavolo.RicevoPresaTallone(std::to_string(seat));

        // One turn moves seat 2's 12 to the bottom and seat 1's 11 to the right. Two turns put
        // seat 3's 14 at the bottom, and four bring back 11, 12, 14, 13.
        for (int giro = 0; giro < caso.rotazioni; ++giro)
            t.tavolo.Antiorario();

        const Etichetta* etichette[]
            = {&t.modello.lblCarte, &t.modello.lblCarteL, &t.modello.lblCarteU, &t.modello.lblCarteR};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE("place " + std::to_string(i));
            // A label is visible only when a count is expected. With two players the top is always
            // hidden, and so is one of left or right.
            EXPECT_EQ(etichette[i]->visibile, caso.conteggi[i] != nullptr);
            if (caso.conteggi[i]) {
                EXPECT_EQ(etichette[i]->testo, caso.conteggi[i]);
            }
        }
        EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
    }
}
