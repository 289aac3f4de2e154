// The marks of small games built move by move, one per rule and edge. The
// deck of every hand is the cards 1..108 in order: with four players and
// seat 1 dealt first, seat 1 holds 86, 82, .., 46, seat 2 85, 81, .., 45,
// seat 3 84, .., 44, seat 4 83, .., 43 and 42 is the first discard; with two
// players seat 1 holds 86, 84, .., 66, seat 2 85, 83, .., 65 and 64 is turned up.

#include "log/Partita.h"
#include "review/Revisione.h"
#include "support/ZrvWriter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zarvo {
namespace {

using test::Esadecimale;

// The dealer move: seat 1 is dealt first; with four players a dealer in seat
// 2 rather than 4 mirrors the seating (seats 2 and 4 swap their players).
std::string mazziere(int mazziere)
{
    return ")" + Esadecimale({1, 2, 3, 4, 1, mazziere});
}
std::string tallone()
{
    return "*" + test::TalloneOrdinato();
}
std::string turno(int seggio)
{
    return "+" + std::to_string(seggio);
}
std::string pesca(int seggio)
{
    return "," + std::to_string(seggio);
}
std::string raccoglie(int seggio)
{
    return "-" + std::to_string(seggio);
}
std::string scarta(int seggio, int carta)
{
    return "." + Esadecimale({seggio, carta});
}
std::string apre(int seggio, std::initializer_list<int> carte)
{
    std::string mossa = "/" + Esadecimale({seggio});
    for (const int carta : carte)
        mossa += Esadecimale({carta});
    return mossa;
}
std::string fine(int seggio, bool chiusura)
{
    return std::string("3") + static_cast<char>(seggio) + static_cast<char>(chiusura ? 1 : 0);
}

const char* const nomi[] = {"Anna", "Bruno", "Carla", "Dario"};

Partita partita(int giocatori, int durata, const std::vector<std::string>& mosse)
{
    Partita p;
    p.NumGiocatori = giocatori;
    p.Durata = durata;
    for (int seggio = 1; seggio <= giocatori; ++seggio)
        p.NomiGiocatori(seggio) = nomi[seggio - 1];
    for (const std::string& mossa : mosse)
        p.Mosse.aggiungi(mossa);
    return p;
}

constexpr auto regalato = TipoRilievo::ScartoRegalato;
constexpr auto usato = TipoRilievo::ScartoUsato;
constexpr auto matta = TipoRilievo::MattaScartata;
constexpr auto chiuso = TipoRilievo::ChiusoConCarte;

Rilievo scartato(int mossa, int seggio, const char* nome, TipoRilievo tipo, Carta carta, int carte)
{
    return {mossa, 1, seggio, nome, tipo, carta, carte, std::nullopt};
}

Rilievo preso(int mossa, int mano, int seggio, const char* nome, int carte, int punti)
{
    return {mossa, mano, seggio, nome, chiuso, std::nullopt, carte, punti};
}

struct Caso
{
    const char* nome;
    int giocatori;
    int durata;
    std::vector<std::string> mosse;
    std::vector<Rilievo> attesi;
};

void PrintTo(const Caso& caso, std::ostream* uscita)
{
    *uscita << caso.nome;
}

class Rilievi : public testing::TestWithParam<Caso>
{ };

TEST_P(Rilievi, AreTheFactsOfTheLog)
{
    const Caso& caso = GetParam();
    EXPECT_EQ(RivediPartita(partita(caso.giocatori, caso.durata, caso.mosse)).rilievi, caso.attesi);
}

// Seat 2 holds 85 81 77 73 69 65 61 57 53 49 45: 120 points; seat 4 83 79 .. 43: 95.
// With two players seat 2 holds 85 83 .. 65: 105 points, and so does seat 1 once it
// has drawn 63 and discarded 86.
INSTANTIATE_TEST_SUITE_P(Partitelle, Rilievi,
    testing::Values(
        Caso {"PileTakenByTheNextOpponent", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), turno(2), raccoglie(2), turno(3)},
            {scartato(5, 1, "Anna", regalato, 86, 2)}},
        Caso {"DiscardMeldedByTheTaker", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), turno(2), raccoglie(2),
                apre(2, {86, 87, 88}), scarta(2, 85), turno(3)},
            {scartato(5, 1, "Anna", regalato, 86, 2), scartato(5, 1, "Anna", usato, 86, 2)}},
        Caso {"DiscardMeldedByTheTakerAsTheReplayEnds", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), turno(2), raccoglie(2),
                apre(2, {86, 87, 88})},
            {scartato(5, 1, "Anna", regalato, 86, 2), scartato(5, 1, "Anna", usato, 86, 2)}},
        Caso {"DiscardTakenBackToThePile", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), turno(2), raccoglie(2), scarta(2, 86),
                turno(3), apre(3, {86, 87, 88}), turno(4)},
            {scartato(5, 1, "Anna", regalato, 86, 2)}},
        Caso {"PileTakenByThePartner", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), turno(3), raccoglie(3),
                apre(3, {86, 87, 88}), turno(4)},
            {}},
        Caso {"PileTakenAfterADrawFromTheStock", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), turno(2), pesca(2), scarta(2, 85),
                turno(3), raccoglie(3)},
            {scartato(8, 2, "Bruno", regalato, 85, 3)}},
        Caso {"ATwoDiscardedGivenAndMelded", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 82), turno(2), raccoglie(2),
                apre(2, {82, 83, 84}), turno(3)},
            {scartato(5, 1, "Anna", regalato, 82, 2), scartato(5, 1, "Anna", usato, 82, 2),
                scartato(5, 1, "Anna", matta, 82, 1)}},
        Caso {"AJokerDiscarded", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 54), turno(2), pesca(2)},
            {scartato(5, 1, "Anna", matta, 54, 1)}},
        Caso {"TheDiscardThatClosesAHand", 4, 2,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), fine(1, true), tallone(), turno(2),
                raccoglie(2)},
            {preso(6, 1, 2, "Bruno", 11, 120), preso(6, 1, 4, "Dario", 11, 95)}},
        Caso {"AHandEndedWithoutAClosing", 4, 2,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), fine(1, false)}, {}},
        Caso {"AClosingWithAnEmptyHandedOpponent", 2, 1,
            {mazziere(2), tallone(), turno(1), pesca(1), apre(2, {85, 83, 81, 79, 77, 75, 73, 71, 69, 67, 65}),
                scarta(1, 86), fine(1, true)},
            {}},
        Caso {"AClosingOfTwoPlayers", 2, 1,
            {mazziere(2), tallone(), turno(1), pesca(1), scarta(1, 86), fine(1, true)},
            {preso(6, 1, 2, "Bruno", 11, 105)}},
        Caso {"BothSidesClosedAfterTheLastHand", 2, 1,
            {mazziere(2), tallone(), turno(1), pesca(1), scarta(1, 86), fine(1, true), fine(2, true)},
            {preso(6, 1, 2, "Bruno", 11, 105), preso(7, 1, 1, "Anna", 11, 105), preso(7, 1, 2, "Bruno", 11, 105)}},
        Caso {"APileGivenBetweenTwoPlayers", 2, 1,
            {mazziere(2), tallone(), turno(1), pesca(1), scarta(1, 86), turno(2), raccoglie(2)},
            {scartato(5, 1, "Anna", regalato, 86, 2)}},
        Caso {"AFailedDiscardIsNoDiscard", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), "." + Esadecimale({1}), turno(2), raccoglie(2)}, {}},
        Caso {"AFailedPickUpIsNoPickUp", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), turno(2), raccoglie(9), raccoglie(2)},
            {scartato(5, 1, "Anna", regalato, 86, 2)}},
        Caso {"AFailedTurnMoveEndsNoTurn", 4, 1,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), turno(2), raccoglie(2), turno(9),
                apre(2, {86, 87, 88})},
            {scartato(5, 1, "Anna", regalato, 86, 2), scartato(5, 1, "Anna", usato, 86, 2)}},
        Caso {"ALostEndOfHandEndsAtTheNextDeal", 4, 2,
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), tallone(), turno(2), raccoglie(2)}, {}},
        Caso {"TheMirroredSeatingNamesTheDiscarder", 4, 1,
            {mazziere(2), tallone(), turno(2), pesca(2), scarta(2, 53)},
            {scartato(5, 2, "Dario", matta, 53, 1)}}));

TEST(RevisioneTest, TalliesEachPlayerInSeatOrderWholeGameOrHandByHand)
{
    // Hand 1: Anna gives the pile (86, 2 cards) and Bruno melds it, then
    // Anna closes with Bruno and Dario holding cards; hand 2: Bruno
    // discards a joker that Carla takes with the pile of 2.
    const Revisione revisione = RivediPartita(partita(4, 2,
        {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), turno(2), raccoglie(2), apre(2, {86, 87, 88}),
            scarta(2, 85), turno(3), pesca(3), scarta(3, 84), fine(1, true), tallone(), turno(2), pesca(2),
            scarta(2, 53), turno(3), raccoglie(3)}));

    const auto conteggio = [](const char* nome, ConteggioRilievi c) { return ConteggioGiocatore {nome, c}; };
    EXPECT_EQ(revisione.Conteggi(),
        (std::vector<ConteggioGiocatore> {conteggio("Anna", {1, 1, 2, 1, 0, 0, 0}),
            conteggio("Bruno", {2, 1, 2, 0, 1, 1, 120}), conteggio("Carla", {1, 0, 0, 0, 0, 0, 0}),
            conteggio("Dario", {0, 0, 0, 0, 0, 1, 95})}));
    EXPECT_EQ(revisione.Conteggi(2),
        (std::vector<ConteggioGiocatore> {conteggio("Anna", {}), conteggio("Bruno", {1, 1, 2, 0, 1, 0, 0}),
            conteggio("Carla", {}), conteggio("Dario", {})}));

    // The marks stand at moves 5, 13 and 17: the jumps go from one to the next.
    ASSERT_NE(revisione.Successivo(0), nullptr);
    EXPECT_EQ(revisione.Successivo(0)->mossa, 5);
    EXPECT_EQ(revisione.Successivo(5)->mossa, 13);
    EXPECT_EQ(revisione.Successivo(16)->mossa, 17);
    EXPECT_EQ(revisione.Successivo(17), nullptr);
    EXPECT_EQ(revisione.Precedente(5), nullptr);
    EXPECT_EQ(revisione.Precedente(13)->mossa, 5);
    EXPECT_EQ(revisione.Precedente(100)->tipo, TipoRilievo::MattaScartata);
}

} // namespace
} // namespace zarvo
