// SHA-256 against FIPS 180-4's examples, fed whole and in pieces.

#include "base/Sha256.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

std::string esadecimale(const std::string& byte)
{
    static constexpr char cifre[] = "0123456789abcdef";
    std::string testo;
    for (const char c : byte) {
        testo += cifre[static_cast<unsigned char>(c) >> 4];
        testo += cifre[static_cast<unsigned char>(c) & 15];
    }
    return testo;
}

struct Esempio
{
    std::string messaggio;
    const char* digest;
};

TEST(Sha256, TheStandardsExamplesWholeAndInPieces)
{
    const Esempio esempi[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Esempio& esempio : esempi) {
        Sha256 intero;
        intero.aggiungi(esempio.messaggio);
        EXPECT_EQ(esadecimale(intero.fine()), esempio.digest) << esempio.messaggio.size();
        // Pieces of 1, 63 and 64 bytes cross every edge of a block.
        for (const std::size_t pezzo : {std::size_t {1}, std::size_t {63}, std::size_t {64}}) {
            Sha256 aPezzi;
            for (std::size_t i = 0; i < esempio.messaggio.size(); i += pezzo)
                aPezzi.aggiungi(std::string_view(esempio.messaggio).substr(i, pezzo));
            EXPECT_EQ(esadecimale(aPezzi.fine()), esempio.digest) << pezzo;
        }
    }
}

} // namespace
} // namespace zarvo
