// Glicko-2 against Glickman's worked example and the rows where the paper's
// steps take another turn: a period without games, a draw, a first game.

#include "stats/Glicko2.h"

#include <gtest/gtest.h>
#include <vector>

namespace zarvo {
namespace {

TEST(Glicko2, ThePapersExample)
{
    // "Example of the Glicko-2 system": 1500, 200, 0.06 against three
    // opponents, a win and two losses.
    const std::vector<IncontroGlicko2> incontri {{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}};
    const Glicko2 dopo = AggiornaGlicko2({1500, 200, 0.06}, incontri);
    // The paper rounds its steps and prints 1464.06; the exact figure is 1464.05.
    EXPECT_NEAR(dopo.rating, 1464.06, 0.01);
    EXPECT_NEAR(dopo.rating, 1464.0507, 0.0005);
    EXPECT_NEAR(dopo.deviazione, 151.52, 0.01);
    EXPECT_NEAR(dopo.volatilita, 0.05999, 0.00001);
}

struct Riga
{
    const char* nome;
    Glicko2 prima;
    std::vector<IncontroGlicko2> incontri;
    Glicko2 attesa;
};

// The expected figures worked out apart from the code, from the paper's formulas.
const Riga righe[] = {
    // No game: only the deviation grows, to sqrt(phi^2 + sigma^2) on Glicko-2's scale.
    {"IdlePeriod", {1700, 50, 0.06}, {}, {1700, 51.0749, 0.06}},
    {"IdleNewcomer", {}, {}, {1500, 350.1552, 0.06}},
    // A draw between equals moves no rating and narrows both deviations alike.
    {"DrawBetweenEquals", {1500, 100, 0.06}, {{1500, 100, 0.5}}, {1500, 96.9224, 0.059997}},
    // A newcomer's first game, a win over a settled player: a large step up.
    {"FirstGameWon", {}, {{1500, 50, 1}}, {1675.0757, 248.1705, 0.059999}},
    {"FirstGameLost", {}, {{1500, 50, 0}}, {1324.9243, 248.1705, 0.059999}},
};

class Glicko2Righe : public testing::TestWithParam<Riga>
{
};

TEST_P(Glicko2Righe, FollowThePapersSteps)
{
    const Riga& riga = GetParam();
    const Glicko2 dopo = AggiornaGlicko2(riga.prima, riga.incontri);
    EXPECT_NEAR(dopo.rating, riga.attesa.rating, 0.001);
    EXPECT_NEAR(dopo.deviazione, riga.attesa.deviazione, 0.001);
    EXPECT_NEAR(dopo.volatilita, riga.attesa.volatilita, 0.000001);
}

INSTANTIATE_TEST_SUITE_P(Righe, Glicko2Righe, testing::ValuesIn(righe),
    [](const testing::TestParamInfo<Riga>& riga) { return std::string(riga.param.nome); });

TEST(Glicko2, ManyIdlePeriodsAtOnceAreTheSameAsOneByOne)
{
    Glicko2 unoAllaVolta {1620, 80, 0.07};
    for (int i = 0; i < 30; ++i)
        unoAllaVolta = AggiornaGlicko2(unoAllaVolta, {});
    const Glicko2 insieme = InattivoGlicko2({1620, 80, 0.07}, 30);
    EXPECT_NEAR(insieme.deviazione, unoAllaVolta.deviazione, 1e-9);
    EXPECT_EQ(insieme.rating, 1620);
    EXPECT_EQ(InattivoGlicko2({1620, 80, 0.07}, 0).deviazione, 80);
}

} // namespace
} // namespace zarvo
