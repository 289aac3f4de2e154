// The marks of small games built move by move, one per rule and edge. The
// deck of every hand is the cards 1..108 in order: with four players and
// seat 1 dealt first, seat 1 holds 86, 82, .., 46, seat 2 85, 81, .., 45,
// seat 3 84, .., 44, seat 4 83, .., 43 and 42 is the first discard; with two
// players seat 1 holds 86, 84, .., 66, seat 2 85, 83, .., 65 and 64 is turned up.

#include "base/Cp1252.h"
#include "base/ErrorReport.h"
#include "log/Analisi.h"
#include "log/Partita.h"
#include "review/Revisione.h"
#include "review/Revisore.h"
#include "support/SessioneDiProva.h"
#include "support/TempDir.h"
#include "support/ZrvWriter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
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
    // The deck move: '*' followed by the ordered deck from which the header's holdings are worked
    // out.
    return "*" + test::TalloneOrdinato();
}
std::string turno(int seggio)
{
    // The seat is written as decimal text after '+', unlike fine below, which writes raw byte
    // values.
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
    // Seat and card, both hex-encoded after '.'.
    return "." + Esadecimale({seggio, carta});
}
std::string apre(int seggio, std::initializer_list<int> carte)
{
    // The seat comes first, then each card in the order given, all hex-encoded after '/'.
    std::string mossa = "/" + Esadecimale({seggio});
    for (const int carta : carte)
        mossa += Esadecimale({carta});
    return mossa;
}
std::string fine(int seggio, bool chiusura)
{
    // Seat and closing flag go in as raw bytes, not digits: fine(1, true) gives '3' followed by
    // the bytes 1 and 1, and a false flag writes a zero byte.
    return std::string("3") + static_cast<char>(seggio) + static_cast<char>(chiusura ? 1 : 0);
}

// Indexed by seat minus one, so the games built here hold at most four players.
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

// A mark of the first hand with no points. In the cases, a pile given off the first discard counts
// 2 cards (the first discard 42 and the discard itself), while a discarded wild counts 1.
Rilievo scartato(int mossa, int seggio, const char* nome, TipoRilievo tipo, Carta carta, int carte)
{
    return {mossa, 1, seggio, nome, tipo, carta, carte, std::nullopt};
}

// A closing mark: no card, the number of cards the caught seat still held, and their points, for
// example 11 cards worth 120 for seat 2 in the four-player cases.
Rilievo preso(int mossa, int mano, int seggio, const char* nome, int carte, int punti)
{
    return {mossa, mano, seggio, nome, chiuso, std::nullopt, carte, punti};
}

// One parameterized case: a name for the report, the player count, the Durata value, the moves of
// the log and the exact marks expected, in order.
struct Caso
{
    const char* nome;
    int giocatori;
    int durata;
    std::vector<std::string> mosse;
    std::vector<Rilievo> attesi;
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const Caso& caso, std::ostream* uscita)
{
    *uscita << caso.nome;
}

class Rilievi : public testing::TestWithParam<Caso>
{
};

TEST_P(Rilievi, AreTheFactsOfTheLog)
{
    const Caso& caso = GetParam();
    // The whole list is compared, so order and duplicates matter: a discard that is both given and
    // melded yields two marks at the same move.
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
            {mazziere(2), tallone(), turno(1), pesca(1),
                apre(2, {85, 83, 81, 79, 77, 75, 73, 71, 69, 67, 65}), scarta(1, 86), fine(1, true)},
            {}},
        Caso {"AClosingOfTwoPlayers", 2, 1,
            {mazziere(2), tallone(), turno(1), pesca(1), scarta(1, 86), fine(1, true)},
            {preso(6, 1, 2, "Bruno", 11, 105)}},
        Caso {"BothSidesClosedAfterTheLastHand", 2, 1,
            {mazziere(2), tallone(), turno(1), pesca(1), scarta(1, 86), fine(1, true), fine(2, true)},
            {preso(6, 1, 2, "Bruno", 11, 105), preso(7, 1, 1, "Anna", 11, 105),
                preso(7, 1, 2, "Bruno", 11, 105)}},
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
            {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), tallone(), turno(2), raccoglie(2)},
            {}},
        Caso {"TheMirroredSeatingNamesTheDiscarder", 4, 1,
            {mazziere(2), tallone(), turno(2), pesca(2), scarta(2, 53)},
            {scartato(5, 2, "Dario", matta, 53, 1)}}));

TEST(RevisioneTest, TalliesEachPlayerInSeatOrderWholeGameOrHandByHand)
{
    // Hand 1: Anna gives the pile (86, 2 cards) and Bruno melds it, then
    // Anna closes with Bruno and Dario holding cards; hand 2: Bruno
    // discards a joker that Carla takes with the pile of 2.
    const Revisione revisione = RivediPartita(partita(4, 2,
        {mazziere(4), tallone(), turno(1), pesca(1), scarta(1, 86), turno(2), raccoglie(2),
            apre(2, {86, 87, 88}), scarta(2, 85), turno(3), pesca(3), scarta(3, 84), fine(1, true), tallone(),
            turno(2), pesca(2), scarta(2, 53), turno(3), raccoglie(3)}));

    // Pairs a name with its tally, read here in the order the simulated test compares them:
    // discards, discards given, cards given, discards used, wilds, caught with cards, and points
    // in hand.
    const auto conteggio = [](const char* nome, ConteggioRilievi c) { return ConteggioGiocatore {nome, c}; };
    // Counting moves from 1, Anna's 86 is move 5, Carla's 84 is move 12 and is followed by the end
    // of the hand, so it gives nothing, and Bruno's 53 is move 17. Bruno's row sums both hands:
    // the joker he gave Carla with a pile of 2, and his 120 points caught at the closing.
    EXPECT_EQ(revisione.Conteggi(),
        (std::vector<ConteggioGiocatore> {conteggio("Anna", {1, 1, 2, 1, 0, 0, 0}),
            conteggio("Bruno", {2, 1, 2, 0, 1, 1, 120}), conteggio("Carla", {1, 0, 0, 0, 0, 0, 0}),
            conteggio("Dario", {0, 0, 0, 0, 0, 1, 95})}));
    // Hand 2 alone: only Bruno's gift of the joker counts, and players with no mark still appear
    // in seat order with all-zero tallies.
    EXPECT_EQ(revisione.Conteggi(2),
        (std::vector<ConteggioGiocatore> {conteggio("Anna", {}), conteggio("Bruno", {1, 1, 2, 0, 1, 0, 0}),
            conteggio("Carla", {}), conteggio("Dario", {})}));

    // The marks stand at moves 5, 13 and 17: the jumps go from one to the
    // next. The closings of move 13, the end of the hand that clears the
    // table, show move 12, where the hands they caught are still held.
    ASSERT_NE(revisione.Successivo(0), nullptr);
    EXPECT_EQ(revisione.Successivo(0)->mossa, 5);
    // From the first mark at 5 the next is a closing; two of them sit at move 13, one for Bruno
    // and one for Dario.
    const Rilievo* chiusura = revisione.Successivo(5);
    ASSERT_NE(chiusura, nullptr);
    EXPECT_EQ(chiusura->tipo, TipoRilievo::ChiusoConCarte);
    EXPECT_EQ(chiusura->mossa, 13);
    // A closing is shown one move earlier, 13 - 1 = 12, because the end of the hand clears the
    // table.
    EXPECT_EQ(MossaMostrata(*chiusura), 12);
    // Landed on 12, the next jump goes on past both closings, and back from 12 before them.
    EXPECT_EQ(revisione.Successivo(12)->mossa, 17);
    EXPECT_EQ(revisione.Precedente(12)->mossa, 5);
    // Going back from 17 lands on a closing, whose shown move 12 lies before 17.
    EXPECT_EQ(revisione.Precedente(17)->tipo, TipoRilievo::ChiusoConCarte);
    EXPECT_EQ(revisione.Successivo(16)->mossa, 17);
    // There is no mark after the last one or before the first, so both jumps give nullptr.
    EXPECT_EQ(revisione.Successivo(17), nullptr);
    EXPECT_EQ(revisione.Precedente(5), nullptr);
    // A start past the end finds the last mark, the joker discard, which unlike a closing is shown
    // at its own move, 17.
    EXPECT_EQ(revisione.Precedente(100)->tipo, TipoRilievo::MattaScartata);
    EXPECT_EQ(MossaMostrata(*revisione.Precedente(100)), 17);
}

TEST(RevisioneTest, AFailedRedrawLeavesTheMovePlayed)
{
    // Place 45 of the deck, the last card dealt to seat 2, holds a code no
    // card has: the deal and every redraw of seat 2's hand fail on their own
    // traps, and the moves still count.
    std::string mazzo = test::TalloneOrdinato();
    // Each card takes two characters, so place 45 (index 44) starts at character 44 * 2 = 88.
    mazzo.replace(44 * 2, 2, "C8");
    test::SessioneDiProva<> prova;
    prova.partita = partita(4, 1,
        {mazziere(4), "*" + mazzo, turno(1), pesca(1), scarta(1, 86), turno(2), pesca(2), scarta(2, 85),
            turno(3), raccoglie(3)});
    Revisore revisore;
    // The largest int32 is passed as the limit, so no move count stops the replay early.
    Riproduci(prova.sessione, "", prova.esterno, std::numeric_limits<std::int32_t>::max(), &revisore);

    const auto& segnalazioni = prova.esterno.report().segnalazioni();
    // At least one report must land at that position; on failure the number of reports is printed.
    EXPECT_TRUE(std::any_of(segnalazioni.begin(), segnalazioni.end(), [](const Segnalazione& s) {
        return s.posizione == 114;
    })) << segnalazioni.size();
    // Risultato is called on the moved revisore, so it is not used afterwards. The marks equal
    // those of PileTakenAfterADrawFromTheStock: Bruno's 85 is still given to Carla with a pile of
    // 3 (42, 86 and 85).
    EXPECT_EQ(std::move(revisore).Risultato(prova.partita).rilievi,
        std::vector<Rilievo> {scartato(8, 2, "Bruno", regalato, 85, 3)});
}

// Each player's tally worked out from the simulator's own record of every
// turn (who took the pile and how big it was, what was laid, what was
// discarded) and of every hand's end (who closed, what each seat still held).
std::map<std::string, ConteggioRilievi> dallaVerita(const nlohmann::json& verita)
{
    // Names are keyed by the seat written as a string.
    const auto nome = [&](int seggio) { return verita["names"][std::to_string(seggio)].get<std::string>(); };
    // Partners share parity: seats 1 and 3 give 1, and seats 2 and 4 give 0. With two players the
    // two seats are on different sides.
    const auto lato = [](int seggio) { return seggio % 2; };
    const auto punti = [](int carta) {
        // Cards 55..108 fold onto 1..54, so 86 becomes 32.
        const int c = carta > 54 ? carta - 54 : carta;
        // Within 1..52 the value is c mod 13, with 0 read as 13, while 53 and 54 get 14; for
        // example 82 folds to 28, value 2.
        const int valore = c >= 53 ? 14 : (c % 13 == 0 ? 13 : c % 13);
        // 14 scores 30, 2 scores 20, 1 scores 15, 8 to 13 score 10 and the rest score 5. Summed
        // over seat 2's cards 85, 81, .., 45 this gives 5+15+10+5+20+10+5+5+30+10+5 = 120.
        return valore == 14 ? 30 : valore == 2 ? 20 : valore == 1 ? 15 : valore >= 8 ? 10 : 5;
    };
    std::map<std::string, ConteggioRilievi> conteggi;
    for (const auto& mano : verita["hands"]) {
        const auto& turni = mano["turns"];
        for (std::size_t t = 0; t < turni.size(); ++t) {
            const auto& turno = turni[t];
            const int seggio = turno["seat"];
            // A turn without a discard adds nothing to its seat.
            if (turno["discard"].is_null())
                continue;
            const int carta = turno["discard"];
            ConteggioRilievi& suo = conteggi[nome(seggio)];
            ++suo.scarti;
            const int valore = punti(carta);
            // A discarded two or joker counts as a wild, found by its 20 or 30 points.
            suo.matteScartate += valore == 20 || valore == 30;
            // A discard is given only when the very next turn takes the pile; the last turn of a
            // hand, or a next turn that draws from the stock, gives nothing.
            if (t + 1 == turni.size() || turni[t + 1]["pile"].is_null())
                continue;
            const auto& dopo = turni[t + 1];
            // A pile taken by the partner, on the same side, is not a gift.
            if (lato(dopo["seat"]) == lato(seggio))
                continue;
            ++suo.scartiRegalati;
            // The cards given are the size of the pile the next turn took.
            suo.carteRegalate += dopo["pile"].get<int>();
            const auto calate = dopo["laid"].get<std::vector<int>>();
            // Counted as used when the exact card number is among the cards the taker laid; its
            // twin from the other deck does not match.
            suo.scartiUsati += std::find(calate.begin(), calate.end(), carta) != calate.end();
        }
        // chiude 0 checks the team of seats 1 and 3, and chiude 1 the team of seats 2 and 4; both
        // teams can have closed in the same hand.
        for (int chiude = 0; chiude < 2; ++chiude) {
            const char* squadra = chiude == 0 ? "team13" : "team24";
            // A Chiusura score of zero means that team did not close this hand.
            if (mano["score"][squadra]["Chiusura"] == 0)
                continue;
            for (int seggio = 1; seggio <= verita["players"].get<int>(); ++seggio) {
                const auto carte = mano["hands"][std::to_string(seggio)].get<std::vector<int>>();
                // Skips the closing team's own seats and any seat left with no cards, as in
                // AClosingWithAnEmptyHandedOpponent.
                if (lato(seggio) == (chiude == 0 ? 1 : 0) || carte.empty())
                    continue;
                ConteggioRilievi& suo = conteggi[nome(seggio)];
                ++suo.chiusoConCarte;
                for (const int carta : carte)
                    suo.puntiInMano += punti(carta);
            }
        }
    }
    return conteggi;
}

class PartiteSimulate : public testing::TestWithParam<const char*>
{
};

TEST_P(PartiteSimulate, TallyWhatTheSimulatorRecorded)
{
    test::TempDir cartella;
    const auto zrv = cartella.percorso() / "partita.zrv";
    const auto json = cartella.percorso() / "partita.json";
    // ZARVO_SIM names the simulator, which writes the log to zrv and its own record of the game to
    // json.
    const std::string comando
        = std::string(ZARVO_SIM) + " " + GetParam() + " -o " + zrv.string() + " --truth " + json.string();
    // A non-zero exit stops the test and prints the command.
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
    std::ifstream file(json);
    const auto verita = nlohmann::json::parse(file);

    Partita analisi;
    analisi.NomeFile = zrv.string();
    CollectingErrorReport report;
    // Gioco reads the log named by NomeFile into analisi before it is reviewed.
    Gioco(analisi, report);
    const Revisione revisione = RivediPartita(analisi);

    std::map<std::string, ConteggioRilievi> trovati;
    // Log names are Cp1252 and the record's JSON is UTF-8, so each name is converted before it is
    // used as a key.
    for (const ConteggioGiocatore& giocatore : revisione.Conteggi())
        trovati[Cp1252ToUtf8(giocatore.nome)] = giocatore.conteggio;
    const auto attesi = dallaVerita(verita);
    // Conteggi lists every player, while dallaVerita adds a name only when that player discards or
    // is caught by a closing, so the sizes agree only when each player has one of these.
    ASSERT_EQ(trovati.size(), attesi.size());
    for (const auto& [nome, conteggio] : attesi) {
        SCOPED_TRACE(nome);
        // operator[] inserts an all-zero tally for a missing name, so a missing player shows up as
        // mismatched counts rather than a crash.
        const ConteggioRilievi& trovato = trovati[nome];
        EXPECT_EQ(trovato.scarti, conteggio.scarti);
        EXPECT_EQ(trovato.scartiRegalati, conteggio.scartiRegalati);
        EXPECT_EQ(trovato.carteRegalate, conteggio.carteRegalate);
        EXPECT_EQ(trovato.scartiUsati, conteggio.scartiUsati);
        EXPECT_EQ(trovato.matteScartate, conteggio.matteScartate);
        EXPECT_EQ(trovato.chiusoConCarte, conteggio.chiusoConCarte);
        EXPECT_EQ(trovato.puntiInMano, conteggio.puntiInMano);
    }
    // Something to compare: the games are long enough to give piles away.
    EXPECT_GT(
        std::count_if(attesi.begin(), attesi.end(), [](const auto& c) { return c.second.scartiUsati > 0; }),
        0);
}

// Fixed seeds make each simulated game repeat; the four runs vary the player count, the number of
// hands, the seating and the style.
INSTANTIATE_TEST_SUITE_P(Simulatore, PartiteSimulate,
    testing::Values("--players 2 --hands 3 --seed 31", "--players 4 --hands 4 --seed 32 --seating mirror",
        "--players 4 --hands 3 --seed 33 --style pickup --seating plain",
        "--players 2 --hands 5 --seed 34 --style pickup"));

} // namespace
} // namespace zarvo
