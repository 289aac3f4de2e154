// A game's identity is what every copy of it holds alike: the players by
// seat and the cards of every stock. What one seat's file adds (a chat line,
// the case of the stock's hex) leaves it; another deal or another seating
// changes it.

#include "stats/LetturaPartita.h"
#include "support/TempDir.h"
#include "support/ZrvWriter.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// A stock of 108 cards, each code once, shuffled by the seed.
std::string tallone(unsigned seme, bool minuscolo = false)
{
    // Starts from the codes 1 to 108 in order, one char each, so the shuffle below can only move
    // them and never repeat or drop one.
    std::string carte;
    for (int c = 1; c <= 108; ++c)
        carte += static_cast<char>(c);
    // Walks from the last place down to 1 and swaps each place with one at or before it, so every
    // code stays exactly once.
    for (std::size_t i = carte.size() - 1; i > 0; --i) {
        // The seed advances by a linear congruential step that wraps modulo 2^32 in unsigned
        // arithmetic; the index is taken from the bits above the lowest eight.
        seme = seme * 1103515245u + 12345u;
        std::swap(carte[i], carte[(seme >> 8) % (i + 1)]);
    }
    const char* cifre = minuscolo ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string esadecimale;
    // Each code becomes two hex digits, high nibble first, giving 216 characters; code 108 (0x6C)
    // becomes "6C", or "6c" in lower case.
    for (const char c : carte) {
        esadecimale += cifre[static_cast<unsigned char>(c) >> 4];
        esadecimale += cifre[static_cast<unsigned char>(c) & 15];
    }
    return esadecimale;
}

struct Partita
{
    std::vector<std::string> nomi = {"Anna", "Bruno"};
    std::vector<std::string> talloni = {tallone(1)};
    std::string chiacchiera;
    int turni = 2;

    // Names go out by seat as messages 12, 13 and so on, then each stock as message 42, then the
    // chat as 53 only when there is one, then the turns alternating "+1" and "+2".
    std::string byte() const
    {
        test::ZrvWriter file;
        for (std::size_t i = 0; i < nomi.size(); ++i)
            file.messaggio(12 + static_cast<int>(i), nomi[i]);
        for (const std::string& t : talloni)
            file.messaggio(42, t);
        if (!chiacchiera.empty())
            file.messaggio(53, chiacchiera);
        for (int i = 0; i < turni; ++i)
            file.messaggio(i % 2 ? "+2" : "+1");
        return file.bytes();
    }
};

// The game is written to a fresh temporary folder and read back; if the read does not give a
// summary, the EXPECT records it and std::get then throws bad_variant_access.
std::string identita(const Partita& partita)
{
    test::TempDir dir;
    test::ScriviFile(dir / "p.zrv", partita.byte());
    const auto letta = LeggiPartita((dir / "p.zrv").string());
    EXPECT_TRUE(std::holds_alternative<RiassuntoPartita>(letta));
    return std::get<RiassuntoPartita>(letta).identita;
}

// The game above with one thing changed.
Partita con(void (*cambia)(Partita&))
{
    Partita partita;
    cambia(partita);
    return partita;
}

struct Caso
{
    const char* nome;
    Partita altra;
    bool stessa;
};

// stessa says whether the changed game must keep the identity of the unchanged one.
const Caso casi[] = {
    {"AChatLine", con([](Partita& p) { p.chiacchiera = "Anna: ciao"; }), true},
    {"MoreTurnsOfTheSameDeal", con([](Partita& p) { p.turni = 6; }), true},
    {"TheStockInLowerCase", con([](Partita& p) { p.talloni = {tallone(1, true)}; }), true},
    {"AnotherDeal", con([](Partita& p) { p.talloni = {tallone(2)}; }), false},
    {"AnotherHandDealt", con([](Partita& p) {
         p.talloni = {tallone(1), tallone(3)};
     }),
        false},
    {"SeatsExchanged", con([](Partita& p) {
         p.nomi = {"Bruno", "Anna"};
     }),
        false},
    {"AnotherPlayer", con([](Partita& p) {
         p.nomi = {"Anna", "Carla"};
     }),
        false},
};

class Identita : public testing::TestWithParam<Caso>
{
};

TEST_P(Identita, IsTheSameForEveryCopyOfAGameAndOnlyForIt)
{
    const std::string una = identita(Partita {});
    ASSERT_EQ(una.size(), 32u);
    EXPECT_EQ(identita(GetParam().altra) == una, GetParam().stessa);
}

INSTANTIATE_TEST_SUITE_P(Casi, Identita, testing::ValuesIn(casi),
    [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nome); });

TEST(Identita, WithNoDealTheMovesTellGamesApart)
{
    // With the stocks removed, two reads of the same file must agree, but three turns instead of
    // two must change the identity, unlike MoreTurnsOfTheSameDeal where a stock is present.
    const Partita senza = con([](Partita& p) { p.talloni.clear(); });
    EXPECT_EQ(identita(senza), identita(senza));
    EXPECT_NE(identita(senza), identita(con([](Partita& p) {
        p.talloni.clear();
        p.turni = 3;
    })));
}

} // namespace
} // namespace zarvo
