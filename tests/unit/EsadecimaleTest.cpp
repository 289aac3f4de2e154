/*
 * Tests DaEsadecimale, which turns a hex string into bytes, one byte for each pair of digits, in
 * either letter case. It also tests ByteDaEsadecimale, which does the same for a single pair. A
 * pair whose value falls outside one byte is an invalid-argument RuntimeError.
 */
#include "log/Esadecimale.h"

#include "base/RuntimeError.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace zarvo;

namespace {

struct Decodifica
{
    std::string esadecimale;
    std::string byte;

    // Cases are named by their hex input, since the decoded bytes may not print.
    friend void PrintTo(const Decodifica& d, std::ostream* os) { *os << '"' << d.esadecimale << '"'; }
};

class DaEsadecimaleTest : public testing::TestWithParam<Decodifica>
{
};

TEST_P(DaEsadecimaleTest, GivesOneCharacterPerPairOfDigits)
{
    EXPECT_EQ(DaEsadecimale(GetParam().esadecimale), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(Texts, DaEsadecimaleTest,
    testing::Values(Decodifica {"0a1B", "\x0A\x1B"}, Decodifica {"0A1b", "\x0A\x1B"}, Decodifica {"", ""},
        Decodifica {"00FFff", std::string("\x00\xFF\xFF", 3)}, Decodifica {"356c", "5l"},
        // An odd last digit stands for both digits of its byte.
        Decodifica {"ABC", "\xAB\xCC"}, Decodifica {"7", "\x77"},
        // Letters past F are not refused while the value stays a byte.
        Decodifica {"0G", "\x10"}));

class ByteFuoriIntervalloTest : public testing::TestWithParam<std::string>
{
};

TEST_P(ByteFuoriIntervalloTest, IsAnInvalidArgumentError)
{
    try {
        DaEsadecimale(GetParam());
        FAIL() << "no error for " << GetParam();
    } catch (const RuntimeError& errore) {
        EXPECT_EQ(errore.numero(), RuntimeError::argomentoNonValido().numero());
    }
}

INSTANTIATE_TEST_SUITE_P(PairsAbove255OrBelow0, ByteFuoriIntervalloTest,
    testing::Values("G0", "FG", "G", "ZZ", "01zz", "-1", " 0"));

TEST(ByteDaEsadecimale, ReadsBothDigitsOfAPairAndOneDigitTwice)
{
    EXPECT_EQ(ByteDaEsadecimale("e8"), '\xE8');
    // A single digit is used for both halves of the byte, so "C" gives 0xCC.
    EXPECT_EQ(ByteDaEsadecimale("C"), '\xCC');
}

} // namespace
