#include "support/ZrvWriter.h"

#include <gtest/gtest.h>

using zarvo::test::Esadecimale;
using zarvo::test::ZrvWriter;

namespace {

// The other tests trust these bytes, so they are pinned here once.
TEST(ZrvWriter, FramesEachKindOfMessageBetweenSignatureAndEndBytes)
{
    const std::string byte = ZrvWriter()
                                 .messaggio("+3")
                                 .messaggio(12, "Anna")
                                 .messaggioSporco("-1")
                                 .rumore("zz")
                                 .nonTerminato("a")
                                 .nonIniziato("b")
                                 .vuoto()
                                 .bytes();

    EXPECT_EQ(byte,
        "\xAB"
        "\x02+3\x04"
        "\x02\x0C"
        "Anna\x04"
        "\x02\xAB-\xBB"
        "1\xBB\x04"
        "zz"
        "\x02"
        "a"
        "b\x04"
        "\x02\x04"
        "\xBB\r\n");
}

TEST(ZrvWriter, TakesAnySignatureAndEndBytesIncludingNone)
{
    EXPECT_EQ(ZrvWriter().firma("").fine("").messaggio("+1").bytes(), "\x02+1\x04");
    EXPECT_EQ(ZrvWriter().firma("\xC2").fine("\xBBxy").bytes(), "\xC2\xBBxy");
}

TEST(Esadecimale, WritesTwoUpperCaseDigitsPerByte)
{
    EXPECT_EQ(Esadecimale({1, 10, 108, 255}), "010A6CFF");
    EXPECT_EQ(zarvo::test::TalloneOrdinato().substr(0, 6), "010203");
    EXPECT_EQ(zarvo::test::TalloneOrdinato().size(), 216u);
}

} // namespace
