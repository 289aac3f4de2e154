/*
 * Checks DecodificaMessaggio, which turns one message (a code byte, then its payload) into its
 * shown text and updates the Partita: moves, player names, Durata and the stock listing. The
 * helper messaggio() builds a message from a numeric code, so codes such as 0 or 0xE8 need no
 * escape. The Decodifica fixture keeps one Partita and one report per test, so several calls in
 * one test accumulate. Bad payloads are reported and shown by name alone, while an empty message
 * throws instead.
 */
#include "log/Catalogo.h"

#include "base/ErrorReport.h"
#include "log/Partita.h"
#include "support/Testi.h"
#include "support/ZrvWriter.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace zarvo;
using zarvo::test::Esadecimale;

namespace {

std::string messaggio(int codice, std::string_view payload)
{
    // Building through std::string(1, ...) keeps code 0 as a real byte instead of ending a C
    // string.
    return std::string(1, static_cast<char>(codice)).append(payload);
}

std::vector<std::string> mosse(const Partita& partita)
{
    return test::Testi(partita.Mosse);
}

class Decodifica : public testing::Test
{
protected:
    // Returns the shown text only; the Token turn change line is the one line it adds to lstEventi
    // itself.
    std::string decodifica(std::string_view testo) { return DecodificaMessaggio(testo, partita, report); }

    Partita partita;
    CollectingErrorReport report;
};

struct Riga
{
    std::string caso;
    std::string messaggio;
    std::string testo;
    // mossa says whether the whole raw message, code byte included, is expected as the one
    // recorded move.
    bool mossa;

    friend void PrintTo(const Riga& riga, std::ostream* os) { *os << riga.caso; }
};

class TestoDecodificato : public Decodifica, public testing::WithParamInterface<Riga>
{
};

TEST_P(TestoDecodificato, ShowsNameAndDataAndRecordsMovesRaw)
{
    const Riga& riga = GetParam();

    EXPECT_EQ(decodifica(riga.messaggio), riga.testo);

    EXPECT_EQ(mosse(partita), riga.mossa ? std::vector {riga.messaggio} : std::vector<std::string> {});
    EXPECT_TRUE(report.segnalazioni().empty());
}

// For seating, the first payload byte picks random, N-S or E-O and the rest is the name. Dealer
// shows only four of its six cards. A discard is two hex digits of seat and then card pairs in
// either case, so "020a" is seat 2 and card 10. An addition glues its meld number to the cards. An
// end of hand with one byte shows that byte twice. An unlisted code shows its own character and
// ignores the payload, with 0xE8 numbered 232.
INSTANTIATE_TEST_SUITE_P(Codes, TestoDecodificato,
    testing::Values(Riga {"payload as data", messaggio(8, "ciao"), "PreChat [ciao]", false},
        Riga {"empty data shows the name alone", messaggio(8, ""), "PreChat", false},
        Riga {"8-bit payload kept byte for byte", messaggio(53, "\xE8 vero"), "Chat [\xE8 vero]", false},
        Riga {"random seating", messaggio(9, "1Anna"), "Posizione [Casuale per Anna]", false},
        Riga {"north-south seating", messaggio(9, "2"), "Posizione [N-S per ]", false},
        Riga {"east-west seating", messaggio(9, "3x"), "Posizione [E-O per x]", false},
        Riga {"other seating kind in decimal",
            messaggio(9,
                "\x0A"
                "ab"),
            "Posizione [0x10 per ab]", false},
        Riga {"player name", messaggio(15, "Bruno"), "PlayerW [Bruno]", false},
        Riga {"match length by character code", messaggio(16, "3"), "Durata [51]", false},
        Riga {"ready with a raw byte", messaggio(40, "\x01"), "Pronto [1]", false},
        Riga {"ready with text", messaggio(10, "si"), "Pronto [si]", false},
        Riga {"dealer shows four cards only", messaggio(41, Esadecimale({1, 14, 53, 23, 3, 1})),
            "Mazziere [AC AQ Joker 10Q]", true},
        Riga {"stock", messaggio(42, Esadecimale({1, 14, 53})), "Tallone [AC AQ Joker]", true},
        Riga {"token", messaggio(43, "3"), "Token [3]", true},
        Riga {"draw", messaggio(44, "2"), "Presa tallone [2]", true},
        Riga {"pick-up", messaggio(45, "4"), "Raccolta scarti [4]", true},
        Riga {"discard in lower-case hex", messaggio(46, "020a"), "Scarto [10C]", true},
        Riga {"discard with no card", messaggio(46, "02"), "Scarto", true},
        Riga {"new meld", messaggio(47, "01" + Esadecimale({1, 2, 3})), "Apertura [AC 2C 3C]", true},
        Riga {"addition shows the meld number glued to the cards",
            messaggio(48, "0105" + Esadecimale({1, 2})), "Legame [5AC 2C]", true},
        Riga {"meld 10 shows as 0", messaggio(48, "010A" + Esadecimale({53})), "Legame [0Joker]", true},
        Riga {"meld 16 shows as 10", messaggio(48, "0110" + Esadecimale({40})), "Legame [10AP]", true},
        Riga {"addition with no card", messaggio(48, "0103"), "Legame [3]", true},
        Riga {"first pozzetto by character code", messaggio(49, "3"), "Pozzo 1 [51]", true},
        Riga {"second pozzetto by character code", messaggio(50, "4"), "Pozzo 2 [52]", true},
        Riga {"end of hand", messaggio(51, "\x03\x01"), "FineSmazzata [3 1]", true},
        Riga {"end of hand with one byte", messaggio(51, "\x02"), "FineSmazzata [2 2]", true},
        Riga {"users in the name", messaggio(60, "Anna,Bruno"), "Utenti [Anna,Bruno]", false},
        Riga {"users with no payload", messaggio(60, ""), "Utenti []", false},
        Riga {"suspension", messaggio(70, "rete"), "Gioco sospeso [rete]", true},
        Riga {"suspension with no reason", messaggio(70, ""), "Gioco sospeso", true},
        Riga {"name-only code ignores its payload", messaggio(28, "xyz"), "KeepAlive", false},
        Riga {"unlisted code shows its own character", messaggio(17, ""), "???????? 17 [\x11]", false},
        Riga {"unlisted code ignores its payload", messaggio(100, "abc"), "???????? 100 [d]", false},
        Riga {"unlisted 8-bit code", messaggio(0xE8, "x"), "???????? 232 [\xE8]", false},
        Riga {"unlisted code 0", messaggio(0, ""), std::string("???????? 0 [") + '\0' + "]", false}));

struct Nome
{
    int codice;
    std::string nome;
};

// Each code shows its name with the payload as text in brackets, and none of them records a move.
TEST_F(Decodifica, CodesThatShowTheirPayloadHaveTheseNames)
{
    const Nome nomi[] = {
        {8, "PreChat"},
        {10, "Pronto"},
        {11, "Non pronto"},
        {20, "Mie info"},
        {21, "Inizio regolare"},
        {22, "Score regolare"},
        {23, "Salvataggio periodico"},
        {24, "Partita valida"},
        {26, "Salvataggio per sospensione"},
        {53, "Chat"},
        {63, "Disconnessione"},
        {64, "Riconnessione"},
        {65, "Devi ripartire"},
        {66, "Gioco salvato"},
        {67, "Gioco riparte"},
        {68, "Gioco non valido"},
        {71, "CAD utente"},
        {72, "Info del gioco"},
        {73, "Utente abbandona"},
        {75, "Dati sospensione"},
        {76, "Utente non voluto"},
        {77, "Chat privata"},
        {78, "CGR torneo"},
        {79, "Utente non attivo"},
        {80, "Chat segnalata"},
    };
    for (const auto& [codice, nome] : nomi)
        EXPECT_EQ(decodifica(messaggio(codice, "dati")), nome + " [dati]") << "code " << codice;
    EXPECT_EQ(partita.NumMosse(), 0);
}

TEST_F(Decodifica, CodesThatShowTheirNameOnlyHaveTheseNames)
{
    const Nome nomi[] = {
        {28, "KeepAlive"},
        {52, "Mischiato"},
        {61, "Master ha chiuso"},
        {62, "Inizia"},
        {69, "Score registrato"},
        {74, "TO sospensione"},
        {81, "Keepalive"},
    };
    // These codes show the name alone, whatever the payload holds; 28 and 81 differ only in the
    // case of their names.
    for (const auto& [codice, nome] : nomi)
        EXPECT_EQ(decodifica(messaggio(codice, "dati")), nome) << "code " << codice;
    EXPECT_EQ(partita.NumMosse(), 0);
}

TEST_F(Decodifica, MovesAccumulateInFileOrder)
{
    decodifica("+1");
    decodifica(messaggio(53, "chat"));
    decodifica(".01"
               "0b");

    // Only the Token and the discard are moves; the Chat between them is not, and moves keep file
    // order.
    EXPECT_EQ(mosse(partita), (std::vector<std::string> {"+1", ".010b"}));
}

TEST_F(Decodifica, PlayerNamesFillTheirSeatAndARepeatedSeatIsReplacedButCountedAgain)
{
    decodifica(messaggio(12, "Anna"));
    decodifica(messaggio(13, "Bruno"));
    decodifica(messaggio(14, "Carla"));
    decodifica(messaggio(15, "Dario"));
    decodifica(messaggio(13, "Ettore"));

    // Codes 12 to 15 fill seats 1 to 4. The second code 13 overwrites Bruno with Ettore, and
    // NumGiocatori counts every name message, giving 5 for 4 seats.
    EXPECT_EQ(partita.NomiGiocatori, (Sequence<std::string> {"Anna", "Ettore", "Carla", "Dario"}));
    EXPECT_EQ(partita.NumGiocatori, 5);
}

TEST_F(Decodifica, MatchLengthIsThePayloadReadAsADecimalNumber)
{
    struct Durata
    {
        std::string payload;
        int mani;
    };
    // Halves go to the even number, as on the platform the files come from.
    const Durata casi[] = {{"3", 3}, {"12 mani", 12}, {"2.7", 3}, {"2.5", 2}, {"3.5", 4}, {"x", 0}};
    for (const auto& [payload, mani] : casi) {
        decodifica(messaggio(16, payload));
        EXPECT_EQ(partita.Durata, mani) << payload;
    }
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Decodifica, EachStockAppendsItsHexPayloadAndTwoLineBreaksToTheListing)
{
    // TalloneOrdinato gives a full 108-card payload in hex. Each stock adds its payload plus
    // "\r\n\r\n" to TestoTalloni, and records the raw message as a move, its code 42 being '*'.
    const std::string primo = test::TalloneOrdinato();
    const std::string secondo = "0a0b0c";

    decodifica(messaggio(42, primo));
    decodifica(messaggio(42, secondo));

    EXPECT_EQ(partita.TestoTalloni, primo + "\r\n\r\n" + secondo + "\r\n\r\n");
    EXPECT_EQ(mosse(partita), (std::vector {"*" + primo, "*" + secondo}));
}

TEST_F(Decodifica, TokenAddsTheTurnChangeLineToTheListBeforeItsOwnLine)
{
    partita.lstEventi.aggiungi("prima");

    EXPECT_EQ(decodifica("+2"), "Token [2]");

    // Only the turn change line was added after "prima"; the token's own text is returned, not
    // added.
    ASSERT_EQ(partita.lstEventi.conta(), 2);
    EXPECT_EQ(partita.lstEventi(2), "- Cambio giocatore ------------------");
}

struct Guasto
{
    std::string caso;
    std::string messaggio;
    std::string nome;
    std::string parametro;

    friend void PrintTo(const Guasto& guasto, std::ostream* os) { *os << guasto.caso; }
};

class MessaggioGuasto : public Decodifica, public testing::WithParamInterface<Guasto>
{
};

TEST_P(MessaggioGuasto, IsReportedWithItsCodeAndShowsTheNameAloneWithoutRecordingAnything)
{
    const Guasto& guasto = GetParam();
    // Durata is set beforehand so the checks below show that a failed match length leaves it as it
    // was.
    partita.Durata = 7;

    EXPECT_EQ(decodifica(guasto.messaggio), guasto.nome);

    ASSERT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(report.segnalazioni().front().posizione, 201);
    // The parameter is the message code in decimal text, so code 46 gives "46".
    EXPECT_EQ(report.segnalazioni().front().parametro, guasto.parametro);
    EXPECT_EQ(partita.NumMosse(), 0);
    EXPECT_EQ(partita.TestoTalloni, "");
    EXPECT_EQ(partita.Durata, 7);
}

// The cases are payloads too short for their fixed fields, card pairs that are no hex byte, a
// match length missing or too large, and payloads missing where a code needs one.
INSTANTIATE_TEST_SUITE_P(Payloads, MessaggioGuasto,
    testing::Values(Guasto {"discard shorter than its seat", messaggio(46, "1"), "Scarto", "46"},
        Guasto {"meld with no seat", messaggio(47, ""), "Apertura", "47"},
        Guasto {"addition shorter than seat and meld number", messaggio(48, "010"), "Legame", "48"},
        Guasto {"discard with a pair above 255", messaggio(46, "01G0"), "Scarto", "46"},
        Guasto {"meld with a pair above 255", messaggio(47, "01ZZ"), "Apertura", "47"},
        Guasto {"addition with a pair above 255", messaggio(48, "0102FG"), "Legame", "48"},
        Guasto {"dealer with a pair above 255", messaggio(41, "GG"), "Mazziere", "41"},
        Guasto {"stock with a pair above 255", messaggio(42, "01ZZ"), "Tallone", "42"},
        Guasto {"match length with no payload", messaggio(16, ""), "Durata", "16"},
        Guasto {"match length too large", messaggio(16, "99999999999"), "Durata", "16"},
        Guasto {"ready with no payload", messaggio(40, ""), "Pronto", "40"},
        Guasto {"first pozzetto with no payload", messaggio(49, ""), "Pozzo 1", "49"},
        Guasto {"second pozzetto with no payload", messaggio(50, ""), "Pozzo 2", "50"},
        Guasto {"end of hand with no payload", messaggio(51, ""), "FineSmazzata", "51"},
        Guasto {"seating with no payload", messaggio(9, ""), "Posizione", "9"}));

TEST_F(Decodifica, AnEmptyMessageIsAnErrorForTheCallerNotAReport)
{
    // An empty message throws RuntimeError and adds no report; in a pass over a file it instead
    // ends the pass with one report, as the empty-frame cases show.
    EXPECT_THROW(decodifica(""), RuntimeError);
    EXPECT_TRUE(report.segnalazioni().empty());
}

} // namespace
