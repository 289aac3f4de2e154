/*
 * Checks Cp1252ToUtf8 against a table of byte strings and the UTF-8 each must become. Plain ASCII
 * must stay unchanged, high bytes must become multi-byte characters, and embedded zero bytes must
 * be kept.
 */
#include "base/Cp1252.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace zarvo;

namespace {

struct Conversione
{
    std::string cp1252;
    std::string utf8;

    // Test output names each case by its expected UTF-8 text, which prints readably, rather than
    // by the single-byte input.
    friend void PrintTo(const Conversione& c, std::ostream* os) { *os << '"' << c.utf8 << '"'; }
};

class Cp1252ToUtf8Test : public testing::TestWithParam<Conversione>
{
};

TEST_P(Cp1252ToUtf8Test, TurnsEachByteIntoItsCharacter)
{
    EXPECT_EQ(Cp1252ToUtf8(GetParam().cp1252), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Cp1252ToUtf8Test,
    testing::Values(Conversione {"Partita", "Partita"}, Conversione {"pu\xF2", "pu\u00F2"},
        Conversione {"\xAB\xBB", "\u00AB\u00BB"}, Conversione {"\x80", "\u20AC"},
        Conversione {"\x9F", "\u0178"},
        // The five bytes with no character keep their C1 code point.
        Conversione {"\x81\x9D", "\u0081\u009D"},
        Conversione {std::string("\x00\x02", 2), std::string("\x00\x02", 2)}));

} // namespace
