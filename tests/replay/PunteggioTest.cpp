/*
 * Checks the scoring rules against hand-built tables. It covers the points of each card in both
 * decks, the clean, semi-clean or dirty grading of one meld and its bonus, each side's itemised
 * score, and the victory-point split of a match. Helpers build a one-meld GrigliaGiochi from a
 * card list and sum its points, so each meld case checks the grading and CalcolaPunteggio on the
 * same cards. The side tests fill a StatoGioco by hand, call CalcolaPunteggioNoi or
 * CalcolaPunteggioLoro, and compare the whole PunteggioSquadra at index 0 or 1.
 */
#include "scoring/Punteggio.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zarvo;

namespace {

// Suits 1..4 as the card codes number them; the second deck is 54 above.
constexpr int C = 1;
constexpr int Q = 2;
constexpr int F = 3;
constexpr Carta J = 53; // joker
constexpr Carta J2 = 107; // the second deck's joker

// Maps a rank 1..13 and a suit 1..4 to a first-deck code as (seme - 1) * 13 + valore: c(2, F) is 2
// * 13 + 2 = 28 and c(13, 4) is 52, just below the joker's 53.
constexpr Carta c(int valore, int seme = C)
{
    return static_cast<Carta>((seme - 1) * 13 + valore);
}

// Adds one meld through aggiungi and fills its slots from 1 in list order, since the grid is
// indexed (slot, meld) from one.
GrigliaGiochi UnGioco(const std::vector<Carta>& carte)
{
    GrigliaGiochi giochi;
    const int gioco = giochi.aggiungi();
    for (int slot = 1; slot <= static_cast<int>(carte.size()); ++slot)
        giochi(slot, gioco) = carte[static_cast<std::size_t>(slot - 1)];
    return giochi;
}

// The meld points CarteScese must equal, whatever bonus the meld earns.
int PuntiDi(const std::vector<Carta>& carte)
{
    int punti = 0;
    for (const Carta carta : carte)
        punti += PuntiCarta(carta);
    return punti;
}

} // namespace

TEST(PuntiCartaTest, PointsFollowTheRankInBothDecks)
{
    struct Caso
    {
        Carta carta;
        int punti;
    };
    // Ace 15, 2 20, 3 to 7 5, 8 to King 10, joker 30; the rows 54 above check that the second deck
    // scores the same.
    const Caso casi[] = {
        {c(1), 15},
        {c(2, F), 20},
        {c(3), 5},
        {c(7, Q), 5},
        {c(8), 10},
        {c(10), 10},
        {c(13, 4), 10},
        {J, 30},
        {static_cast<Carta>(c(1) + 54), 15},
        {static_cast<Carta>(c(2) + 54), 20},
        {static_cast<Carta>(c(7) + 54), 5},
        {J2, 30},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(PuntiCarta(caso.carta), caso.punti) << "card " << int(caso.carta);
}

// Each meld is judged on all its cards, then scored as a side's only meld.
TEST(BurracoTest, MeldsAreGradedCleanSemiCleanOrDirty)
{
    struct Caso
    {
        const char* nome;
        std::vector<Carta> carte;
        bool pulito;
        bool semipulito;
        int puliti;
        int sporchi;
    };
    // A clean meld is also semi-clean, and only the best grade pays: clean gives 200 in
    // BurrachiPuliti, semi-clean 150 and any other 100, both in BurrachiSporchi.
    const Caso casi[] = {
        {"K..7 of one suit", {c(13), c(12), c(11), c(10), c(9), c(8), c(7)}, true, true, 200, 0},
        {"8..2 of one suit, the 2 in its place", {c(8), c(7), c(6), c(5), c(4), c(3), c(2)}, true, true, 200,
            0},
        {"7..2 A of one suit", {c(7), c(6), c(5), c(4), c(3), c(2), c(1)}, true, true, 200, 0},
        {"7..3 then a 2 of another suit and the Ace", {c(7), c(6), c(5), c(4), c(3), c(2, Q), c(1)}, false,
            false, 0, 100},
        {"9..3 natural before a 2 of another suit and the Ace",
            {c(9), c(8), c(7), c(6), c(5), c(4), c(3), c(2, Q), c(1)}, false, true, 0, 150},
        {"5 4 3 2 with the 3 of another suit than the 2", {c(9), c(8), c(7), c(6), c(5), c(4), c(3, Q), c(2)},
            false, true, 0, 150},
        {"seven natural cards and a joker", {c(13), c(12), c(11), c(10), c(9), c(8), c(7), J}, false, true, 0,
            150},
        {"six natural cards and a joker", {c(13), c(12), c(11), J, c(9), c(8), c(7)}, false, false, 0, 100},
        {"joker at 4 of 10, six natural cards after it",
            {c(13), c(12), c(11), J2, c(9), c(8), c(7), c(6), c(5), c(4)}, false, false, 0, 100},
        {"a wild 2 in the middle", {c(9), c(8), c(7), c(2), c(5), c(4), c(3)}, false, false, 0, 100},
        {"two 2s, one in its place", {c(8), c(2, Q), c(6), c(5), c(4), c(3), c(2)}, false, false, 0, 100},
        // The 2 in its own place after a joker: each of the four cases makes the seventh natural card.
        {"joker, 8..3, then 2 last", {J, c(8), c(7), c(6), c(5), c(4), c(3), c(2)}, false, true, 0, 150},
        {"joker, 8..3, 2, Ace", {J, c(8), c(7), c(6), c(5), c(4), c(3), c(2), c(1)}, false, true, 0, 150},
        {"joker, 8..3, 2, joker", {J, c(8), c(7), c(6), c(5), c(4), c(3), c(2), J}, false, true, 0, 150},
        {"joker, 8..3, 2, joker, the 3 of another suit", {J, c(8), c(7), c(6), c(5), c(4), c(3, Q), c(2), J},
            false, false, 0, 100},
        {"7..3, 2, Ace, joker", {c(7), c(6), c(5), c(4), c(3), c(2), c(1), J}, false, true, 0, 150},
        {"7..3, 2, Ace, another 2", {c(7), c(6), c(5), c(4), c(3), c(2), c(1), c(2, F)}, false, true, 0, 150},
        {"joker, 8..3 and a 2 of another suit", {J, c(8), c(7), c(6), c(5), c(4), c(3), c(2, Q)}, false,
            false, 0, 100},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const GrigliaGiochi giochi = UnGioco(caso.carte);
        const int n = static_cast<int>(caso.carte.size());
        EXPECT_EQ(BurracoPulito(giochi, 1, n), caso.pulito);
        EXPECT_EQ(BurracoSemipulito(giochi, 1, n), caso.semipulito);

        const PunteggioSquadra punteggio = CalcolaPunteggio(giochi, false, true, {});
        EXPECT_EQ(punteggio.CarteScese, PuntiDi(caso.carte));
        EXPECT_EQ(punteggio.BurrachiPuliti, caso.puliti);
        EXPECT_EQ(punteggio.BurrachiSporchi, caso.sporchi);
    }
}

TEST(BurracoTest, OnlyTheFirstNSlotsAreJudged)
{
    // The eighth card is a joker: slots 1 to 7 form a clean K..7 run, and taking in slot 8 spoils
    // it.
    const GrigliaGiochi giochi = UnGioco({c(13), c(12), c(11), c(10), c(9), c(8), c(7), J});
    EXPECT_TRUE(BurracoPulito(giochi, 1, 7));
    EXPECT_FALSE(BurracoPulito(giochi, 1, 8));
}

TEST(BurracoTest, ATwoAtTheStartOfAShortMeldReadsNoSlotOutsideIt)
{
    const GrigliaGiochi giochi = UnGioco({c(2), c(1), J});
    for (int n = 1; n <= 3; ++n) {
        EXPECT_NO_THROW(BurracoPulito(giochi, 1, n)) << n;
        EXPECT_FALSE(BurracoSemipulito(giochi, 1, n)) << n;
    }
}

TEST(BurracoTest, AMeldOutsideTheGridIsARunTimeError)
{
    // Meld 2 was never added and 15 slots reach past this grid, so both calls must throw
    // RuntimeError.
    const GrigliaGiochi giochi = UnGioco({c(5), c(6), c(7)});
    EXPECT_THROW(BurracoPulito(giochi, 2, 3), RuntimeError);
    EXPECT_THROW(BurracoPulito(giochi, 1, 15), RuntimeError);
}

TEST(CalcolaPunteggioTest, ASixCardMeldCountsItsPointsWithNoBonus)
{
    // 10 + 10 + 5 * 4 = 40; with six cards no bonus is graded, so CarteScese and the total are
    // both 40.
    const std::vector<Carta> carte {c(9), c(8), c(7), c(6), c(5), c(4)};
    const PunteggioSquadra punteggio = CalcolaPunteggio(UnGioco(carte), false, true, {});
    EXPECT_EQ(punteggio, (PunteggioSquadra {40, 0, 0, 0, 0, 0, 40}));
}

TEST(CalcolaPunteggioTest, ASideWithNothingOnTheTableLosesThePozzettoAndItsHand)
{
    StatoGioco stato;
    stato.PosizioneMia = 1;
    stato.PosizioneSinistra = 2;
    stato.PosizioneCompagno = 3;
    stato.PosizioneDestra = 4;
    stato.ManoSinistra = {c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9), c(10), J};
    // Nonzero values here show that the call overwrites every field rather than adding to them.
    stato.Punteggio[1] = {1, 2, 3, 4, 5, 6, 7};

    CalcolaPunteggioLoro(stato);

    // Ace 15, 2 20, 3..7 at 5 each, 8..10 at 10 each, joker 30: 120 in all.
    const int mano = 15 + 20 + 5 * 5 + 10 * 3 + 30;
    // The 100 pozzetto item and the 120 in hand are both subtracted, giving -220, while our slot
    // stays default.
    EXPECT_EQ(stato.Punteggio[1], (PunteggioSquadra {0, 0, 0, 0, 100, mano, -100 - mano}));
    EXPECT_EQ(stato.Punteggio[0], PunteggioSquadra {});
}

TEST(CalcolaPunteggioTest, EveryItemOfAFullHandAddsUp)
{
    StatoGioco stato;
    stato.PosizioneMia = 2;
    stato.PosizioneSinistra = 3;
    stato.PosizioneCompagno = 4;
    stato.PosizioneDestra = 1;
    // Meld points 65 + 85 + 15 = 165; the joker meld has six natural cards, so it is graded dirty.
    const std::vector<std::vector<Carta>> giochi {
        {c(13), c(12), c(11), c(10), c(9), c(8), c(7)}, // clean: 65 + 200
        {c(13, Q), c(12, Q), c(11, Q), J, c(9, Q), c(8, Q), c(7, Q)}, // dirty: 85 + 100
        {c(5, F), c(5), c(5, Q)}, // 15
    };
    for (const auto& carte : giochi) {
        const int gioco = stato.GiochiNoi.aggiungi();
        for (int slot = 1; slot <= static_cast<int>(carte.size()); ++slot)
            stato.GiochiNoi(slot, gioco) = carte[static_cast<std::size_t>(slot - 1)];
    }
    stato.ChiusuraNoi = true;
    stato.PozzettoPresoNoi = true;
    stato.ManoMia = {c(1, F)};
    stato.ManoCompagno = {c(2, F), c(3, F)};

    CalcolaPunteggioNoi(stato);

    // Ace 15, 2 20 and 3 5 leave 40 in hand; the total is 165 + 200 + 100 + 100 - 40 = 525, and
    // the fourth item's 100 comes with ChiusuraNoi set.
    EXPECT_EQ(stato.Punteggio[0], (PunteggioSquadra {165, 200, 100, 100, 0, 40, 525}));
}

// With two players the partner's and the missing opponent's places are
// empty; whatever their hands still hold from an earlier point of view is not counted.
TEST(CalcolaPunteggioTest, TwoPlayersCountOnlyTheHandsOfOccupiedPlaces)
{
    // Partner and right positions are not assigned here, so their filled hands must not count.
    StatoGioco stato;
    stato.PosizioneMia = 1;
    stato.PosizioneSinistra = 2;
    stato.PozzettoPresoNoi = true;
    stato.PozzettoPresoLoro = true;
    stato.ManoMia = {c(8)};
    stato.ManoSinistra = {c(1)};
    stato.ManoCompagno = {J, J2};
    stato.ManoDestra = {c(2), c(2, Q)};

    CalcolaPunteggioNoi(stato);
    CalcolaPunteggioLoro(stato);
    // Ours counts only the 8 (10), not the two jokers; theirs only the Ace (15), not the two 2s.
    EXPECT_EQ(stato.Punteggio[0].CarteRimaste, 10);
    EXPECT_EQ(stato.Punteggio[1].CarteRimaste, 15);

    // From seat 2 the opponent at the right is seat 1, so the two 2s in ManoDestra (40) now count.
    stato.PosizioneMia = 2;
    stato.PosizioneSinistra = 0;
    stato.PosizioneDestra = 1;
    CalcolaPunteggioLoro(stato);
    EXPECT_EQ(stato.Punteggio[1].CarteRimaste, 40);
}

TEST(VictoryPointTest, BandEdgesGiveBothSidesPointsThatAddUpToTwenty)
{
    struct Caso
    {
        std::int32_t primo;
        std::int32_t secondo;
        std::int32_t mani;
        int puntiPrimo;
    };
    // The edges of each scale: with 4 hands a gap of 100 gives 10 and 105 gives 11, 2000 gives 19
    // and 2005 gives 20; 3 hands use 50, 55, 1500, 1505 and 2 hands 40, 45, 1000, 1005.
    const Caso casi[] = {
        {1250, 1150, 4, 10},
        {1255, 1150, 4, 11},
        {2000, 0, 4, 19},
        {2005, 0, 4, 20},
        {500, 500, 4, 10},
        {50, 0, 3, 10},
        {55, 0, 3, 11},
        {1500, 0, 3, 19},
        {1505, 0, 3, 20},
        {0, 0, 3, 10},
        {40, 0, 2, 10},
        {45, 0, 2, 11},
        {1000, 0, 2, 19},
        {1005, 0, 2, 20},
        {-70, -70, 2, 10},
        // Negative totals: only the difference and who is ahead count.
        {-200, -300, 2, 11},
        {-300, 200, 3, 6},
        // A difference between two bands belongs to the band it reaches first.
        {102, 0, 4, 11},
        // Other lengths take the nearest scale: 2 hands below it, 4 hands above.
        {45, 0, 1, 11},
        {1005, 0, 0, 20},
        {300, 0, 5, 11},
        {2005, 0, 8, 20},
        {INT32_MAX, INT32_MIN, 4, 20},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::to_string(caso.primo) + " vs " + std::to_string(caso.secondo) + ", "
            + std::to_string(caso.mani) + " hands");
        // In the last row the gap exceeds the int32 range, so the difference must not wrap for the
        // result to be 20.
        EXPECT_EQ(VictoryPoint(caso.primo, caso.secondo, caso.mani), caso.puntiPrimo);
        // Swapping the sides must give the rest of 20: -300 against 200 over 3 hands gives 6, and
        // the reverse gives 14.
        EXPECT_EQ(VictoryPoint(caso.secondo, caso.primo, caso.mani), 20 - caso.puntiPrimo);
    }
}
