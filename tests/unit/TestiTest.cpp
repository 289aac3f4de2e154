#include "base/Testi.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

using namespace zarvo;

namespace {

class NumeroScrittoTest : public testing::TestWithParam<int>
{
};

// The labels and the status line write their numbers as std::to_string does.
TEST_P(NumeroScrittoTest, HasTheDigitsStdToStringGivesIt)
{
    const int numero = GetParam();
    EXPECT_EQ(std::string_view(Cifre(numero)), std::to_string(numero));
    EXPECT_EQ(std::string_view(TestoBreve<48>(" Mossa ", numero, " di ", numero)),
        " Mossa " + std::to_string(numero) + " di " + std::to_string(numero));
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumeroScrittoTest, testing::Values(0, 7, -1, 10, 537, INT_MAX, INT_MIN));

TEST(TestoBreve, LeavesOutAPieceThatWouldPassItsCapacityAndKeepsTheRest)
{
    EXPECT_EQ(std::string_view(TestoBreve<8>("abc", "defgh", "ij")), "abcdefgh");
    EXPECT_EQ(std::string_view(TestoBreve<6>("abc", 12345, "de")), "abcde");
}

TEST(Componi, ReplacesTheWholeTextWithItsPiecesWhateverItsLength)
{
    std::string testo = "un testo lungo quanto basta per non stare nella stringa breve";
    Componi(testo, "Anna", " ha scartato");
    EXPECT_EQ(testo, "Anna ha scartato");
    Componi(testo, Cifre(-42));
    EXPECT_EQ(testo, "-42");
}

} // namespace
