/*
 * Checks the pass that frames a game file's bytes into messages, numbers and decodes them into the
 * event list, and records the moves. Bytes come either from memory through GiocoDaDati or from a
 * file through Gioco. The Analisi fixture holds one Partita and one CollectingErrorReport that
 * every pass in a test writes into, so tests that run several passes also check what each pass
 * resets. After a normal end, expected lists open with the inizio line and close with the fine
 * line, with a turn change line before each Token line. The noisy-stream test compares the pass
 * with mosseLetteUnByteAllaVolta, a plain byte-by-byte model of the same framing rules.
 */
#include "log/Analisi.h"

#include "base/ErrorReport.h"
#include "log/Partita.h"
#include "support/TempDir.h"
#include "support/Testi.h"
#include "support/ZrvWriter.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

using namespace zarvo;
using zarvo::test::ZrvWriter;

namespace {

// Lines the pass writes as they stand: inizio first, fine last after a normal end, cambio before
// every Token line.
const std::string inizio = "= Inizio Analisi ==================";
const std::string fine = "= Fine Analisi ==================";
const std::string cambio = "- Cambio giocatore ------------------";

// A free function so that a second Partita, such as the in-memory one in the read tests, can be
// compared with the fixture's; the member righe() forwards here.
std::vector<std::string> righe(const Partita& partita)
{
    return test::Testi(partita.lstEventi);
}

class Analisi : public testing::Test
{
protected:
    // The pass does nothing before a file was chosen, even over bytes in memory.
    Analisi() { partita.NomeFile = "partita.zrv"; }

    // Every call reuses the same partita and report, so a second analizza in one test sees the
    // state of the first pass, and reports add up.
    void analizza(const ZrvWriter& file) { GiocoDaDati(file.bytes(), partita, report); }
    std::vector<std::string> righe() const { return ::righe(partita); }
    std::vector<std::string> mosse() const { return test::Testi(partita.Mosse); }

    Partita partita;
    CollectingErrorReport report;
};

TEST_F(Analisi, NumbersEveryMessageAndPutsTheTurnChangeLineBeforeToken)
{
    analizza(ZrvWriter()
                 .messaggio(12, "Anna")
                 .messaggio(14, "Carla")
                 .messaggio(16, "1")
                 .messaggio("+3")
                 .messaggio(",3"));

    // Code 16 with payload "1" shows the payload's character code, 49, yet sets Durata to the
    // decimal value 1. The two name messages count two players, and "+3" and ",3" (codes 43 and
    // 44) are the only moves.
    EXPECT_EQ(righe(),
        (std::vector<std::string> {inizio, "0001 PlayerN [Anna]", "0002 PlayerS [Carla]", "0003 Durata [49]",
            cambio, "0004 Token [3]", "0005 Presa tallone [3]", fine}));
    EXPECT_EQ(mosse(), (std::vector<std::string> {"+3", ",3"}));
    EXPECT_EQ(partita.NumGiocatori, 2);
    EXPECT_EQ(partita.Durata, 1);
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Analisi, AFileOfNoiseAndTextOutsideFramesGivesOnlyTheOpeningAndClosingLines)
{
    // The bytes hold no STX or EOT, so no message is framed, and the "+1" outside a frame is never
    // read as a move.
    analizza(ZrvWriter().rumore("fuori \xAB\xBB testo +1 \xBB").fine("\xBB\xAB\xBB"));

    EXPECT_EQ(righe(), (std::vector {inizio, fine}));
    EXPECT_EQ(partita.NumMosse(), 0);
}

TEST_F(Analisi, AnUnterminatedMessageIsShownWhenTheNextStxComesAndItsMoveIsRecorded)
{
    analizza(ZrvWriter().nonTerminato("+1").messaggio("+2"));

    // The STX of "+2" closes the open "+1". Its decoded text is wrapped in a numberless non
    // terminato line, preceded by its own turn change line because it is a Token, and its move
    // still counts; numbering starts at the next framed message.
    EXPECT_EQ(righe(),
        (std::vector<std::string> {
            inizio, cambio, "*** Messaggio non terminato [Token [1]]", cambio, "0001 Token [2]", fine}));
    EXPECT_EQ(mosse(), (std::vector<std::string> {"+1", "+2"}));
}

TEST_F(Analisi, BytesBeforeAnEotWithNoStxAreShownAsAnUnstartedMessageWithoutANumber)
{
    // firma("") drops the leading 0xAB so "xy" starts the file. EOT closes it as an unstarted
    // message whose code is 'x' (120), an unlisted code shown with its own character. The later
    // ",4" after the EOT of "+2" is also unstarted, yet its move is recorded.
    analizza(ZrvWriter().firma("").nonIniziato("xy").messaggio("+2").nonIniziato(",4"));

    EXPECT_EQ(righe(),
        (std::vector<std::string> {inizio, "*** Messaggio non iniziato ???????? 120 [x]", cambio,
            "0001 Token [2]", "*** Messaggio non iniziato Presa tallone [4]", fine}));
    EXPECT_EQ(mosse(), (std::vector<std::string> {"+2", ",4"}));
}

TEST_F(Analisi, BytesBetweenFramesAreThrownAwayByTheNextStx)
{
    // After the EOT of "+1", the bytes ",2 zz\r\n" stand outside any frame; the next STX discards
    // them, so ",2" is neither shown nor recorded.
    analizza(ZrvWriter().messaggio("+1").rumore(",2 zz\r\n").messaggio("+3"));

    EXPECT_EQ(righe(),
        (std::vector<std::string> {inizio, cambio, "0001 Token [1]", cambio, "0002 Token [3]", fine}));
    EXPECT_EQ(mosse(), (std::vector<std::string> {"+1", "+3"}));
}

TEST_F(Analisi, AMessageStillOpenAtTheEndIsDroppedWithoutBeingDecoded)
{
    // fine("") ends the file right after ",1", so its frame is still open when the bytes run out.
    // No line, number or move comes from it, and the fine line still closes the list.
    analizza(ZrvWriter().messaggio("+1").nonTerminato(",1").fine(""));

    EXPECT_EQ(righe(), (std::vector<std::string> {inizio, cambio, "0001 Token [1]", fine}));
    EXPECT_EQ(mosse(), (std::vector<std::string> {"+1"}));
}

TEST_F(Analisi, TheBytesAbAndBbVanishFromInsideAFrameWhereverTheyStand)
{
    // Each variant puts 0xAB or 0xBB at another place in ".0105" (code 46, seat 01, card 05 shown
    // as 5C), and messaggioSporco puts them between all characters. The literals are split after
    // \xAB so that the following hex digits are not swallowed by the escape.
    const ZrvWriter frames[] = {
        ZrvWriter().messaggio("\xAB.0105"),
        ZrvWriter().messaggio(".01\xAB"
                              "05"),
        ZrvWriter().messaggio(".\xBB\xAB"
                              "0105"),
        ZrvWriter().messaggio(".0105\xBB"),
        ZrvWriter().messaggioSporco(".0105"),
    };
    // The fixture's partita is reused across iterations, so getting the same lines and single move
    // each time also shows that every pass resets the list and the moves.
    for (const ZrvWriter& frame : frames) {
        analizza(frame);

        EXPECT_EQ(righe(), (std::vector<std::string> {inizio, "0001 Scarto [5C]", fine}));
        EXPECT_EQ(mosse(), (std::vector<std::string> {".0105"}));
    }
}

TEST_F(Analisi, TheTenThousandthMessageIsNumbered0000AndNumberingGoesOn)
{
    ZrvWriter file;
    // 10001 KeepAlive messages (code 28) plus inizio and fine give 10003 lines. The number is four
    // digits modulo 10000, so message 10000 at index 10000 reads 0000 and message 10001 reads
    // 0001.
    for (int i = 0; i < 10001; ++i)
        file.messaggio(28, "");

    analizza(file);

    const auto lista = righe();
    ASSERT_EQ(lista.size(), 10003u);
    EXPECT_EQ(lista[1], "0001 KeepAlive");
    EXPECT_EQ(lista[999], "0999 KeepAlive");
    EXPECT_EQ(lista[9999], "9999 KeepAlive");
    EXPECT_EQ(lista[10000], "0000 KeepAlive");
    EXPECT_EQ(lista[10001], "0001 KeepAlive");
    EXPECT_EQ(lista[10002], fine);
}

// One long-chat case: the payload of a code 53 message and the lines expected between inizio and
// fine; PrintTo names the case in test output.
struct TestoLungo
{
    std::string caso;
    std::string chat;
    std::vector<std::string> righe;

    friend void PrintTo(const TestoLungo& testo, std::ostream* os) { *os << testo.caso; }
};

// "Chat [" takes six characters, so 97 of the payload end the first piece.
const std::string primoPezzo = "Chat [" + std::string(97, 'a');

class RigheLunghe : public Analisi, public testing::WithParamInterface<TestoLungo>
{
};

TEST_P(RigheLunghe, AreCutInto103CharacterPiecesOnIndentedLines)
{
    // The limit counts the text after the five-character number prefix. 96 a's make "Chat [" (6) +
    // 96 + "]" = 103 and fit one line; 97 a's make 104 and push "]" onto a continuation line
    // indented with five blanks.
    analizza(ZrvWriter().messaggio(53, GetParam().chat));

    auto attese = GetParam().righe;
    attese.insert(attese.begin(), inizio);
    attese.push_back(fine);
    EXPECT_EQ(righe(), attese);
}

// Blanks that start a continuation piece are dropped, so "   x y]" becomes "x y]". A piece of 103
// blanks becomes empty, leaving a line of the indent alone, and "]" moves to the line after it.
INSTANTIATE_TEST_SUITE_P(Texts, RigheLunghe,
    testing::Values(TestoLungo {"exactly 103 characters", std::string(96, 'a'),
                        {"0001 Chat [" + std::string(96, 'a') + "]"}},
        TestoLungo {"104 characters", std::string(97, 'a'), {"0001 " + primoPezzo, "     ]"}},
        TestoLungo {"leading blanks of a piece removed", std::string(97, 'a') + "   x y",
            {"0001 " + primoPezzo, "     x y]"}},
        TestoLungo {"three pieces", std::string(97, 'a') + std::string(103, 'b') + " c",
            {"0001 " + primoPezzo, "     " + std::string(103, 'b'), "     c]"}},
        TestoLungo {"a piece of blanks only", std::string(97, 'a') + std::string(103, ' '),
            {"0001 " + primoPezzo, "     ", "     ]"}}));

// A file that reaches an empty message right after Anna's name and the move "+1", followed by a
// "+2" that must never be read.
struct MessaggioVuoto
{
    std::string caso;
    ZrvWriter file;

    friend void PrintTo(const MessaggioVuoto& vuoto, std::ostream* os) { *os << vuoto.caso; }
};

class MessaggiVuoti : public Analisi, public testing::WithParamInterface<MessaggioVuoto>
{
};

TEST_P(MessaggiVuoti, StopThePassWithAReportAndKeepWhatWasCollected)
{
    analizza(GetParam().file);

    // An empty message stops the pass where it stands. The lines gathered so far stay, but no fine
    // line follows, "+2" is not recorded and Anna keeps her seat. Exactly one report comes, with
    // position 200, the argomentoNonValido number and description, and an empty parameter.
    EXPECT_EQ(righe(), (std::vector<std::string> {inizio, "0001 PlayerN [Anna]", cambio, "0002 Token [1]"}));
    EXPECT_EQ(mosse(), (std::vector<std::string> {"+1"}));
    EXPECT_EQ(partita.NomiGiocatori(1), "Anna");
    const Segnalazione attesa {200, RuntimeError::argomentoNonValido().numero(),
        RuntimeError::argomentoNonValido().descrizione(), ""};
    EXPECT_EQ(report.segnalazioni(), std::vector {attesa});
}

ZrvWriter inizioPartita()
{
    // The common start of each empty-message file: a code 12 name, which fills seat 1, and one
    // Token move.
    return ZrvWriter().messaggio(12, "Anna").messaggio("+1");
}

// The three ways of framing an empty message: STX then EOT, an STX while a frame is still open
// with nothing in it, and an EOT right after the EOT of "+1".
INSTANTIATE_TEST_SUITE_P(Frames, MessaggiVuoti,
    testing::Values(MessaggioVuoto {"an empty frame", inizioPartita().vuoto().messaggio("+2")},
        MessaggioVuoto {"an STX right after an STX", inizioPartita().nonTerminato("").messaggio("+2")},
        MessaggioVuoto {"an EOT right after an EOT", inizioPartita().nonIniziato("").messaggio("+2")}));

TEST_F(Analisi, ResetsTheMatchLengthMovesAndListButKeepsThePlayersOfAnEarlierPass)
{
    partita.lstEventi.aggiungi("vecchia");
    partita.Durata = 5;
    partita.Mosse.aggiungi("+9");
    partita.NomiGiocatori(1) = "Anna";
    partita.NumGiocatori = 2;

    // The pass replaces the list and zeroes Durata and the moves, but earlier names stay: Bruno
    // takes seat 2 (code 13) beside Anna. NumGiocatori goes from 2 to 3 because each name message
    // adds one to it and the pass does not reset it.
    analizza(ZrvWriter().messaggio(13, "Bruno").messaggio("+1"));

    EXPECT_EQ(righe().front(), inizio);
    EXPECT_EQ(partita.Durata, 0);
    EXPECT_EQ(mosse(), (std::vector<std::string> {"+1"}));
    EXPECT_EQ(partita.NomiGiocatori, (Sequence<std::string> {"Anna", "Bruno", "", ""}));
    EXPECT_EQ(partita.NumGiocatori, 3);
}

TEST_F(Analisi, DoesNothingButResetWhenNoFileWasChosen)
{
    partita.NomeFile.clear();
    partita.lstEventi.aggiungi("vecchia");
    partita.Durata = 4;
    partita.Mosse.aggiungi("+1");

    // With an empty NomeFile, Gioco still zeroes Durata and the moves, but it leaves the list
    // untouched and reports nothing.
    Gioco(partita, report);

    EXPECT_EQ(righe(), (std::vector<std::string> {"vecchia"}));
    EXPECT_EQ(partita.Durata, 0);
    EXPECT_EQ(partita.NumMosse(), 0);
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Analisi, ReadsAFileOfManyReadsWithFramesAcrossTheReadBoundaries)
{
    test::TempDir cartella;
    ZrvWriter file;
    const int messaggi = 12000;
    for (int i = 1; i <= messaggi; ++i)
        file.messaggio("5" + std::string(static_cast<std::size_t>(i % 37), 'x'));
    partita.NomeFile = file.scriviIn(cartella / "lunga.zrv").string();

    Gioco(partita, report);

    const auto lista = righe();
    ASSERT_EQ(lista.size(), messaggi + 2u);
    EXPECT_EQ(lista[1], "0001 Chat [x]");
    // Message i shows i % 37 x's. Message 12000 is numbered 2000 (12000 mod 10000) and shows 12000
    // % 37 = 12 x's.
    EXPECT_EQ(lista[messaggi], "2000 Chat [" + std::string(12000 % 37, 'x') + "]");
    EXPECT_EQ(lista.back(), fine);
    EXPECT_TRUE(report.segnalazioni().empty());

    Partita inMemoria;
    inMemoria.NomeFile = partita.NomeFile;
    // The same bytes analysed in memory must give the same lines as the file read, so reading in
    // several pieces must change no line.
    GiocoDaDati(file.bytes(), inMemoria, report);
    EXPECT_EQ(righe(), ::righe(inMemoria));
}

TEST_F(Analisi, TellsHowFarItReadAFileOfManyReads)
{
    test::TempDir cartella;
    ZrvWriter file;
    for (int i = 0; i < 5000; ++i)
        file.messaggio("5" + std::string(40, 'x'));
    partita.NomeFile = file.scriviIn(cartella / "lunga.zrv").string();
    const std::size_t lunghezza = file.bytes().size();
    std::vector<std::size_t> letti;

    // The callback gets the bytes read so far and the file's total length: 5000 frames of 43 bytes
    // plus the signature byte and the three ending bytes. It must be called at least three times,
    // never go backwards, start below the total and end exactly on it.
    Gioco(partita, report, [&](std::size_t fatti, std::size_t totale) {
        EXPECT_EQ(totale, lunghezza);
        letti.push_back(fatti);
    });

    ASSERT_GE(letti.size(), 3u);
    EXPECT_TRUE(std::is_sorted(letti.begin(), letti.end()));
    EXPECT_LT(letti.front(), lunghezza);
    EXPECT_EQ(letti.back(), lunghezza);
}

TEST_F(Analisi, AFileThatVanishedIsReportedAndLeavesOnlyTheOpeningLine)
{
    test::TempDir cartella;
    partita.NomeFile = (cartella / "sparita.zrv").string();

    // A path with no file behind it gives only the inizio line and one report, at position 200
    // with an empty parameter.
    Gioco(partita, report);

    EXPECT_EQ(righe(), (std::vector {inizio}));
    ASSERT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(report.segnalazioni().front().posizione, 200);
    EXPECT_EQ(report.segnalazioni().front().parametro, "");
}

// The lines are written when the list is first read; the reports belong to
// the pass and come once, whether the list is ever read or not.
TEST_F(Analisi, ReportsComeDuringThePassAndReadingTheListLaterAddsNone)
{
    // Code 46 with payload "1" is a discard shorter than its seat, so decoding it reports position
    // 201 during the pass, and its line shows the name alone.
    analizza(ZrvWriter().messaggio(12, "Anna").messaggio(46, "1").messaggio("+1"));

    ASSERT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(report.segnalazioni().front().posizione, 201);
    EXPECT_EQ(mosse(), (std::vector<std::string> {"+1"}));

    EXPECT_EQ(righe(),
        (std::vector<std::string> {
            inizio, "0001 PlayerN [Anna]", "0002 Scarto", cambio, "0003 Token [1]", fine}));
    // Reading the lines above must not decode anything again or add a second report.
    EXPECT_EQ(report.segnalazioni().size(), 1u);
}

TEST_F(Analisi, ASecondPassReplacesTheUnreadLinesOfTheFirst)
{
    // The first pass's lines are never read; only the second pass's list is shown, and Anna's line
    // does not appear.
    analizza(ZrvWriter().messaggio(12, "Anna"));
    analizza(ZrvWriter().messaggio(13, "Bruno"));

    EXPECT_EQ(righe(), (std::vector<std::string> {inizio, "0001 PlayerE [Bruno]", fine}));
}

// The moves a plain byte-by-byte reading frames: 0xAB and 0xBB dropped, STX
// and EOT ending pieces, up to the first empty message, which stops the pass.
std::vector<std::string> mosseLetteUnByteAllaVolta(std::string_view byte)
{
    std::vector<std::string> mosse;
    std::string messaggio;
    // aperto tells whether an STX came since the last EOT; messaggio gathers the bytes since the
    // last STX or EOT.
    bool aperto = false;
    // Returns false on an empty message, which stops the model. Otherwise it keeps the message as
    // a move only when it starts with '+', the one move code the noisy alphabets hold.
    const auto registra = [&] {
        if (messaggio.empty())
            return false;
        if (messaggio.front() == '+')
            mosse.push_back(messaggio);
        return true;
    };
    for (const char c : byte) {
        if (c == '\xAB' || c == '\xBB')
            continue;
        // An STX inside an open frame ends that frame as unterminated, and an empty one stops the
        // model. Outside a frame, the STX only discards the bytes gathered since the last EOT.
        if (c == '\x02') {
            if (aperto && !registra())
                break;
            aperto = true;
        } else if (c == '\x04') {
            // An EOT always ends what was gathered, framed or not, as the pass does with unstarted
            // messages; an EOT right after an EOT is an empty message and stops the model.
            if (!registra())
                break;
            aperto = false;
        } else {
            messaggio += c;
            continue;
        }
        // After the loop, a frame still open is dropped without being registered, as the pass
        // drops it.
        messaggio.clear();
    }
    return mosse;
}

// Streams dense with framing bytes, so that frames, dropped bytes and empty
// messages fall on every place of the scan's blocks and of the file's reads.
std::string flussoRumoroso(std::mt19937& caso, std::size_t lunghezza, std::string_view alfabeto)
{
    // Each byte is drawn uniformly from alfabeto, so repeating a character weights it: "++++"
    // makes '+' four picks in ten.
    std::uniform_int_distribution<std::size_t> scelta(0, alfabeto.size() - 1);
    std::string byte;
    for (std::size_t i = 0; i < lunghezza; ++i)
        byte += alfabeto[scelta(caso)];
    return byte;
}

TEST_F(Analisi, FramesNoisyStreamsAsAByteByByteReadingDoes)
{
    // A fixed seed makes every run draw the same streams, and the failure message gives the length
    // and the trial to find the failing one.
    std::mt19937 caso(2026);
    for (const std::size_t lunghezza : {1u, 15u, 63u, 64u, 65u, 200u, 1000u, 5000u}) {
        for (int prova = 0; prova < 40; ++prova) {
            // Every stream opens with a move, so that the pass finds at least one.
            const std::string byte = "\x02+\x04" + flussoRumoroso(caso, lunghezza, "\x02\x04\xAB\xBB++++xy");
            Partita inMemoria;
            inMemoria.NomeFile = "partita.zrv";
            // report is shared by all trials. Only the moves are compared, and both the pass and
            // the model stop at the first empty message.
            GiocoDaDati(byte, inMemoria, report);
            ASSERT_EQ(test::Testi(inMemoria.Mosse), mosseLetteUnByteAllaVolta(byte))
                << lunghezza << " " << prova;
        }
    }

    // Frames with dropped bytes inside and no empty message, read from a
    // file in many reads.
    std::string lungo;
    while (lungo.size() < 300000)
        lungo += "\xAB\x02+" + flussoRumoroso(caso, lungo.size() % 97, "\xAB\xBB+xy") + "\x04\xBB";
    test::TempDir cartella;
    partita.NomeFile = (cartella / "rumorosa.zrv").string();
    // The temporary ofstream writes the stream in binary and closes at the end of the statement,
    // before Gioco opens the file.
    std::ofstream(partita.NomeFile, std::ios::binary) << lungo;
    Gioco(partita, report);
    EXPECT_EQ(mosse(), mosseLetteUnByteAllaVolta(lungo));
}

} // namespace
