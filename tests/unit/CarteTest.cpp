/*
 * Checks the card helpers: rank and suit from a card code, and the text of a run of cards with
 * upper-case or lower-case suit letters. It also checks the changing of shown event lines to
 * English suit letters. Card runs reach TestoCarte as strings with one character per code, as
 * comeTesto builds them. The last two tests run RigaEventiMostrata over a ListaEventi with a
 * translating callback, and CarteInLettere on bare text, with each of the two letter sets.
 */
#include "log/Carte.h"

#include "base/ErrorReport.h"
#include "log/EventiMostrati.h"
#include "log/ListaEventi.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using namespace zarvo;

namespace {

struct RangoESeme
{
    int codice;
    int valore;
    int seme;

    friend void PrintTo(const RangoESeme& c, std::ostream* os) { *os << "code " << c.codice; }
};

class CartaTest : public testing::TestWithParam<RangoESeme>
{
};

TEST_P(CartaTest, HasTheRankAndSuitOfItsCode)
{
    const auto& caso = GetParam();
    EXPECT_EQ(ValoreCarta(static_cast<Carta>(caso.codice)), caso.valore);
    EXPECT_EQ(SemeCarta(static_cast<Carta>(caso.codice)), caso.seme);
}

// Codes 1 to 52 run ace to king through suits 1 to 4, and 53 and 54 are jokers (rank 14, suit 0).
// The second deck repeats them 54 codes on: 55 is like 1, 66 like 12 and 106 like 52, and 107 and
// 108 are jokers.
INSTANTIATE_TEST_SUITE_P(AcesKingsAndJokersOfBothDecks, CartaTest,
    testing::Values(RangoESeme {1, 1, 1}, RangoESeme {13, 13, 1}, RangoESeme {14, 1, 2},
        RangoESeme {26, 13, 2}, RangoESeme {27, 1, 3}, RangoESeme {39, 13, 3}, RangoESeme {40, 1, 4},
        RangoESeme {52, 13, 4}, RangoESeme {53, 14, 0}, RangoESeme {54, 14, 0}, RangoESeme {55, 1, 1},
        RangoESeme {66, 12, 1}, RangoESeme {106, 13, 4}, RangoESeme {107, 14, 0}, RangoESeme {108, 14, 0}));

// Codes that no deck holds still get a rank and a suit by the same rules.
INSTANTIATE_TEST_SUITE_P(CodesOutsideTheDecks, CartaTest,
    testing::Values(
        RangoESeme {0, 13, 0}, RangoESeme {109, 3, 5}, RangoESeme {161, 3, 9}, RangoESeme {255, 6, 16}));

struct CarteInTesto
{
    std::vector<int> codici;
    std::string testo;

    friend void PrintTo(const CarteInTesto& c, std::ostream* os) { *os << '"' << c.testo << '"'; }
};

// Each code becomes one char of the string, so 255 becomes the byte 0xFF; an empty list gives an
// empty string.
std::string comeTesto(const std::vector<int>& codici)
{
    std::string carte;
    for (const int codice : codici)
        carte += static_cast<char>(codice);
    return carte;
}

class TestoCarteTest : public testing::TestWithParam<CarteInTesto>
{
};

TEST_P(TestoCarteTest, WritesTheCardsSeparatedByOneBlank)
{
    CollectingErrorReport report;
    EXPECT_EQ(TestoCarte(comeTesto(GetParam().codici), report), GetParam().testo);
    EXPECT_TRUE(report.segnalazioni().empty());
}

// Suits 1 to 4 take the letters C, Q, F and P, and ranks 1, 11, 12 and 13 take A, J, Q and K. So
// 14 is AQ, 23 is 10Q, 35 is 9F and 40 is AP.
INSTANTIATE_TEST_SUITE_P(Cards, TestoCarteTest,
    testing::Values(CarteInTesto {{1, 14, 53, 23, 40}, "AC AQ Joker 10Q AP"},
        CarteInTesto {{11, 12, 13, 2, 35}, "JC QC KC 2C 9F"},
        CarteInTesto {{55, 66, 107, 108}, "AC QC Joker Joker"}, CarteInTesto {{}, ""},
        // Code 0 is a king of no suit; codes above 108 have a suit with no letter.
        CarteInTesto {{0}, "K"}, CarteInTesto {{1, 0, 109, 255}, "AC K 3 6"}));

struct CartaBreve
{
    int codice;
    std::string testo;

    friend void PrintTo(const CartaBreve& c, std::ostream* os) { *os << "code " << c.codice; }
};

class TestoCartaTest : public testing::TestWithParam<CartaBreve>
{
};

TEST_P(TestoCartaTest, WritesRankThenLowerCaseSuitWithNoBlank)
{
    // These are the same rank letters with the suit in lower case. Jokers still show "Joker", code
    // 0 shows K with no suit and 109 shows 3.
    EXPECT_EQ(TestoCarta(static_cast<Carta>(GetParam().codice)), GetParam().testo);
}

INSTANTIATE_TEST_SUITE_P(Cards, TestoCartaTest,
    testing::Values(CartaBreve {10, "10c"}, CartaBreve {66, "Qc"}, CartaBreve {108, "Joker"},
        CartaBreve {53, "Joker"}, CartaBreve {14, "Aq"}, CartaBreve {37, "Jf"}, CartaBreve {52, "Kp"},
        CartaBreve {0, "K"}, CartaBreve {109, "3"}));

TEST(RigaEventiMostrata, NamesTranslatedAndTheCardsOfCardMessagesInEnglishLetters)
{
    ListaEventi lista;
    lista.aggiungi("= Inizio Analisi ==================");
    lista.aggiungi("0019 Tallone [8Q Joker KP 3P AF 10Q AP J");
    lista.aggiungi("     C 9C 10F 10");
    lista.aggiungi("     P]");
    lista.aggiungi("- Cambio giocatore ------------------");
    lista.aggiungi("0022 Chat [NonnaAssunta: 8C e AP]");
    lista.aggiungi("0026 Legame [2QC QQ QP QF]");
    lista.aggiungi("*** Messaggio non iniziato AP");
    const auto traduci = [](std::string_view italiano) {
        const std::pair<std::string_view, std::string_view> parole[]
            = {{"Tallone", "Stock"}, {"Chat", "Chat"}, {"Legame", "Lay-off"},
                {"= Inizio Analisi ==================", "= Analysis start"},
                {"*** Messaggio non iniziato ", "*** Not started "}};
        for (const auto& [it, en] : parole)
            if (it == italiano)
                return std::string(en);
        return std::string(italiano);
    };
    std::vector<std::string> mostrate;
    for (int i = 1; i <= lista.conta(); ++i)
        mostrate.push_back(RigaEventiMostrata(lista, i, traduci, LettereSemi::Inglesi));
    // Suit letters change only in card messages: the Tallone line and its two continuation lines,
    // where the C continuing the split "J" becomes H, and Legame, where 2QC keeps its meld number
    // 2. The Chat and the unstarted line keep C and P, and the cambio line comes back from the
    // callback unchanged.
    EXPECT_EQ(mostrate,
        (std::vector<std::string> {"= Analysis start", "0019 Stock [8D Joker KS 3S AC 10D AS J",
            "     H 9H 10C 10", "     S]", "- Cambio giocatore ------------------",
            "0022 Chat [NonnaAssunta: 8C e AP]", "0026 Lay-off [2QH QD QS QC]", "*** Not started AP"}));
    // In Italian words and letters, the list's own line.
    const auto italiano = [](std::string_view parola) { return std::string(parola); };
    // With the identity callback and Italian letters every line comes back as stored; both
    // RigaEventiMostrata and lista(i) count from 1.
    for (int i = 1; i <= lista.conta(); ++i)
        EXPECT_EQ(RigaEventiMostrata(lista, i, italiano, LettereSemi::Italiane), lista(i));
}

TEST(CarteInLettere, EnglishSuitsForEveryCardFormAndNothingElse)
{
    // Hearts, diamonds, clubs and spades for cuori, quadri, fiori and picche, in the form's case.
    EXPECT_EQ(CarteInLettere("AC AQ Joker 10Q AP 9F", LettereSemi::Inglesi), "AH AD Joker 10D AS 9C");
    EXPECT_EQ(CarteInLettere(" 10c Qq Jf Kp 2c", LettereSemi::Inglesi), " 10h Qd Jc Ks 2h");
    // Words that are no card's form stay: a king of no suit, a value of none, longer words.
    EXPECT_EQ(CarteInLettere("K 3 1C 11C QQQ Coppe", LettereSemi::Inglesi), "K 3 1C 11C QQQ Coppe");
    // Empty text stays empty, and with Italian letters the text is never changed.
    EXPECT_EQ(CarteInLettere("", LettereSemi::Inglesi), "");
    EXPECT_EQ(CarteInLettere("AC 10q", LettereSemi::Italiane), "AC 10q");
}

} // namespace
