// The ranking of the library's games against a reference computed apart,
// on matches made to reach its turns: idle days, draws, names in other
// letter cases, a name on both sides, a match never finished.

#include "archivio/Classifica.h"

#include "ClassificaDiRiferimento.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

using test::ClassificaDiRiferimento;
using test::IncontroDiRiferimento;

// Seconds in a day, used to move matches across calendar days.
constexpr std::time_t giorno = 24 * 3600;
// Noon of a day in the year, as the library dates a game.
constexpr std::time_t inizio = 1'700'000'000;

// Turns matches into library rows with only date, players and victory points set; stable_sort puts
// them newest first and keeps matches with the same time in their given order.
std::vector<RigaArchivio> righe(const std::vector<IncontroDiRiferimento>& incontri)
{
    std::vector<RigaArchivio> elenco;
    for (const IncontroDiRiferimento& incontro : incontri) {
        RigaArchivio riga;
        riga.data = incontro.data;
        riga.giocatori = incontro.giocatori;
        riga.victoryPoint = {incontro.vp0, incontro.vp1};
        elenco.push_back(riga);
    }
    // Newest first, as the library lists them.
    std::stable_sort(elenco.begin(), elenco.end(),
        [](const RigaArchivio& a, const RigaArchivio& b) { return a.data > b.data; });
    return elenco;
}

// Checks every ranked row against the reference: the same set of players, the same counts and
// victory points, and a history per row whose last point is the row's own rating and deviation.
void comeIlRiferimento(const std::vector<IncontroDiRiferimento>& incontri)
{
    const auto riferimento = ClassificaDiRiferimento(incontri);
    const std::vector<RigaArchivio> elenco = righe(incontri);
    const Classifica classifica = CalcolaClassifica(elenco);
    ASSERT_EQ(classifica.righe.size(), riferimento.size());
    for (std::size_t i = 0; i < classifica.righe.size(); ++i) {
        const RigaClassifica& riga = classifica.righe[i];
        // Positions count from 1, and no rating may be higher than the one above it.
        EXPECT_EQ(riga.posizione, static_cast<int>(i + 1));
        std::string chiave = riga.nome;
        for (char& c : chiave)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ASSERT_TRUE(riferimento.contains(chiave)) << riga.nome;
        const auto& atteso = riferimento.at(chiave);
        EXPECT_NEAR(riga.valutazione.rating, atteso.r, 1e-6) << riga.nome;
        EXPECT_NEAR(riga.valutazione.deviazione, atteso.rd, 1e-6) << riga.nome;
        EXPECT_NEAR(riga.valutazione.volatilita, atteso.sigma, 1e-9) << riga.nome;
        EXPECT_EQ(riga.partite, atteso.partite) << riga.nome;
        EXPECT_EQ(riga.vinte, atteso.vinte) << riga.nome;
        EXPECT_EQ(riga.pari, atteso.pari) << riga.nome;
        EXPECT_EQ(riga.perse, atteso.perse) << riga.nome;
        EXPECT_EQ(riga.victoryPointFatti, atteso.vpFatti) << riga.nome;
        EXPECT_EQ(riga.victoryPointSubiti, atteso.vpSubiti) << riga.nome;
        if (i > 0) {
            EXPECT_GE(classifica.righe[i - 1].valutazione.rating, riga.valutazione.rating);
        }
        // The chart ends on the last day, where the table stands.
        ASSERT_FALSE(classifica.storie[i].empty());
        // storie is indexed like righe, one history per row.
        EXPECT_DOUBLE_EQ(classifica.storie[i].back().rating, riga.valutazione.rating);
        EXPECT_DOUBLE_EQ(classifica.storie[i].back().deviazione, riga.valutazione.deviazione);
    }
}

struct Caso
{
    const char* nome;
    std::vector<IncontroDiRiferimento> incontri;
};

// IdleDaysGrowTheDeviation leaves gaps of 9 and 21 days; the three matches of
// SameDayMatchesAreOnePeriod fall within two minutes and share one period; NamesMatchInAnyCase
// swaps seats and case, so ANNA and BRUNO each play twice; in AnEmptyNameIsNoPlayer, Anna and
// Carla face Dario alone.
const Caso casi[] = {
    {"OneMatchOfTwo", {{inizio, {"Anna", "Bruno"}, 12, 8}}},
    {"FourPlayersEachPlaysBothOpponents", {{inizio, {"Anna", "Bruno", "Carla", "Dario"}, 15, 5}}},
    {"ADraw", {{inizio, {"Anna", "Bruno", "Carla", "Dario"}, 10, 10}}},
    {"IdleDaysGrowTheDeviation",
        {{inizio, {"Anna", "Bruno"}, 12, 8}, {inizio + 9 * giorno, {"Anna", "Carla"}, 3, 17},
            {inizio + 30 * giorno, {"Carla", "Dario"}, 11, 9}}},
    {"SameDayMatchesAreOnePeriod",
        {{inizio, {"Anna", "Bruno"}, 12, 8}, {inizio + 60, {"Anna", "Bruno"}, 6, 14},
            {inizio + 120, {"Bruno", "Carla", "Anna", "Dario"}, 20, 0}}},
    {"NamesMatchInAnyCase",
        {{inizio, {"Anna", "Bruno"}, 12, 8}, {inizio + giorno, {"BRUNO", "anna"}, 12, 8}}},
    {"AnUnfinishedMatchCountsForNothing",
        {{inizio, {"Anna", "Bruno"}, 12, 8},
            {inizio + 5 * giorno, {"Anna", "Elio"}, std::nullopt, std::nullopt}}},
    {"ANameOnBothSidesPlaysNoOneThere", {{inizio, {"Anna", "Bruno", "Carla", "anna"}, 15, 5}}},
    {"AnEmptyNameIsNoPlayer", {{inizio, {"Anna", "", "Carla", "Dario"}, 7, 13}}},
};

class ClassificaCasi : public testing::TestWithParam<Caso>
{
};

TEST_P(ClassificaCasi, AgreesWithTheReference)
{
    comeIlRiferimento(GetParam().incontri);
}

INSTANTIATE_TEST_SUITE_P(Casi, ClassificaCasi, testing::ValuesIn(casi),
    [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nome); });

TEST(Classifica, ASeasonOfManyPlayersAgreesWithTheReference)
{
    // 300 matches of 12 players over four months, some days without games.
    const char* const nomi[] = {
        "Anna", "Bruno", "Carla", "Dario", "Elio", "Fede", "Gino", "Ilda", "Lino", "Marta", "Nico", "Olga"};
    std::vector<IncontroDiRiferimento> incontri;
    unsigned stato = 7;
    // A linear congruential generator seeded with 7, so the season is the same on every run; the
    // low 8 bits are shifted away before the modulus.
    const auto caso = [&](unsigned n) {
        stato = stato * 1103515245u + 12345u;
        return (stato >> 8) % n;
    };
    for (int i = 0; i < 300; ++i) {
        IncontroDiRiferimento incontro;
        // A day among the 120 after inizio plus up to an hour, so days that are never drawn are
        // left without matches.
        incontro.data = inizio + static_cast<std::time_t>(caso(120)) * giorno + caso(3600);
        // About a third of the matches have two players and the rest four.
        const int quanti = caso(3) == 0 ? 2 : 4;
        // Names are drawn until enough distinct ones are found.
        while (static_cast<int>(incontro.giocatori.size()) < quanti) {
            const std::string nome = nomi[caso(12)];
            if (std::find(incontro.giocatori.begin(), incontro.giocatori.end(), nome)
                == incontro.giocatori.end())
                incontro.giocatori.push_back(nome);
        }
        // vp is 0 to 20 and the sides always sum to 20, so 10 gives a draw and 13 gives 13 against
        // 7.
        const int vp = static_cast<int>(caso(21));
        incontro.vp0 = vp;
        incontro.vp1 = 20 - vp;
        incontri.push_back(incontro);
    }
    comeIlRiferimento(incontri);
}

// Checks the column keys in order and the text of the first three values: rating and deviation
// with two decimals, volatility with six.
TEST(Classifica, TheJsonMembersAndTheirRounding)
{
    RigaClassifica riga;
    // E.g. 151.5165241 must round up to 151.52.
    riga.valutazione = {1464.0506705, 151.5165241, 0.0599959843};
    std::vector<std::string> chiavi;
    std::vector<std::string> valori;
    for (const ColonnaClassifica& c : ColonneClassifica()) {
        chiavi.push_back(c.chiave);
        valori.push_back(c.valore(riga));
    }
    EXPECT_EQ(chiavi,
        (std::vector<std::string> {"rating", "deviation", "volatility", "matches", "wins", "draws", "losses",
            "victory_points_for", "victory_points_against"}));
    EXPECT_EQ(valori[0], "1464.05");
    EXPECT_EQ(valori[1], "151.52");
    EXPECT_EQ(valori[2], "0.059996");
}

// A match without scores gives an empty ranking, not a row for a player with no matches.
TEST(Classifica, NoFinishedMatchNoRow)
{
    EXPECT_TRUE(
        CalcolaClassifica(righe({{inizio, {"Anna", "Bruno"}, std::nullopt, std::nullopt}})).righe.empty());
}

} // namespace
} // namespace zarvo
