/*
 * Checks ApriPartita, which opens a game file. It checks whether the bytes pass the signature
 * test, what outcome a short or missing file or a folder gives, and what the open resets on the
 * Partita. The Apertura fixture writes the given bytes to partita.zrv in a temporary folder and
 * opens it, so each case is a byte string and an expected EsitoApertura. The notice tests pass the
 * outcome, and whether the open or a following Gioco pass reported anything, to AvvisoDelFile,
 * then check the text DescriviAvviso gives.
 */
#include "log/Apertura.h"

#include "base/ErrorReport.h"
#include "log/Analisi.h"
#include "log/Partita.h"
#include "support/TempDir.h"
#include "support/ZrvWriter.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace zarvo;
using zarvo::test::TempDir;
using zarvo::test::ZrvWriter;

namespace {

class Apertura : public testing::Test
{
protected:
    // Overwrites the same file on each call, so a test may open several byte strings in turn.
    EsitoApertura apri(std::string_view byte)
    {
        partita.NomeFile = (cartella / "partita.zrv").string();
        test::ScriviFile(partita.NomeFile, byte);
        return ApriPartita(partita, report);
    }

    TempDir cartella;
    Partita partita;
    CollectingErrorReport report;
};

struct Disposizione
{
    std::string caso;
    std::string byte;
    EsitoApertura esito;

    friend void PrintTo(const Disposizione& d, std::ostream* os) { *os << d.caso; }
};

class Firma : public Apertura, public testing::WithParamInterface<Disposizione>
{
};

TEST_P(Firma, DependsOnlyOnTheFirstByteAndTheThirdFromTheEnd)
{
    // The first byte must be 0xAB or 0xC2 and the third byte from the end 0xBB; in
    // "\xAB\xBB\x00\x00" that is index 1. "\xAB\x01\xBBz" fails because its 0xBB is second from
    // the end. A rejection is an outcome, never a report.
    EXPECT_EQ(apri(GetParam().byte), GetParam().esito);
    EXPECT_TRUE(report.segnalazioni().empty());
}

// The first case is built with an explicit length of 4 because its NUL bytes would end a plain
// literal early.
INSTANTIATE_TEST_SUITE_P(Layouts, Firma,
    testing::Values(Disposizione {"AB BB and any two bytes", std::string("\xAB\xBB\x00\x00", 4),
                        EsitoApertura::Accettato},
        Disposizione {"C2 BB and any two bytes", "\xC2\xBB\x02\x04", EsitoApertura::Accettato},
        Disposizione {
            "a message stream between", ZrvWriter().messaggio("+1").bytes(), EsitoApertura::Accettato},
        Disposizione {"anything between", "\xAB garbage \x04\x02\xBBzz", EsitoApertura::Accettato},
        Disposizione {"three bytes AB AB AB", "\xAB\xAB\xAB", EsitoApertura::Rifiutato},
        Disposizione {"three bytes BB BB BB", "\xBB\xBB\xBB", EsitoApertura::Rifiutato},
        Disposizione {"three bytes C2 BB BB", "\xC2\xBB\xBB", EsitoApertura::Rifiutato},
        Disposizione {"BB followed by one byte", "\xAB\x01\xBBz", EsitoApertura::Rifiutato},
        Disposizione {"BB as the last byte", ZrvWriter().messaggio("+1").fine("\xBB").bytes(),
            EsitoApertura::Rifiutato},
        Disposizione {"BB followed by three bytes", "\xAB\xBBxyz", EsitoApertura::Rifiutato},
        Disposizione {"first byte BB", "\xBB\xBBxy", EsitoApertura::Rifiutato},
        Disposizione {"first byte C3", "\xC3\xBBxy", EsitoApertura::Rifiutato},
        Disposizione {
            "first byte STX", ZrvWriter().firma("").messaggio("+1").bytes(), EsitoApertura::Rifiutato}));

TEST_F(Apertura, ASignatureOnlyFileOpensAndHoldsNoMoves)
{
    ASSERT_EQ(apri("\xAB\xBBxy"), EsitoApertura::Accettato);

    // The file passes the test but frames nothing, so the pass leaves two lines, inizio and fine,
    // and no moves.
    Gioco(partita, report);

    EXPECT_EQ(partita.NumMosse(), 0);
    EXPECT_EQ(partita.lstEventi.conta(), 2);
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Apertura, AFileShorterThanThreeBytesIsReportedWithPosition5)
{
    // Files of zero, one and two bytes are too short for the test. Each gives Errore with one
    // report at position 5 and an empty parameter; a fresh reportFile per file keeps the count at
    // one each.
    for (const std::string byte : {"", "\xAB", "\xAB\xBB"}) {
        CollectingErrorReport reportFile;
        partita.NomeFile = (cartella / "corta.zrv").string();
        test::ScriviFile(partita.NomeFile, byte);

        EXPECT_EQ(ApriPartita(partita, reportFile), EsitoApertura::Errore) << byte.size() << " bytes";

        ASSERT_EQ(reportFile.segnalazioni().size(), 1u);
        EXPECT_EQ(reportFile.segnalazioni().front().posizione, 5);
        EXPECT_EQ(reportFile.segnalazioni().front().parametro, "");
    }
}

TEST_F(Apertura, AMissingFileStopsTheOpenWithoutAReportAfterSplittingItsName)
{
    partita.NomeFile = (cartella / "sparita.zrv").string();

    // A missing file gives FileAssente with no report, yet NomeFileBreve is already set from the
    // path.
    EXPECT_EQ(ApriPartita(partita, report), EsitoApertura::FileAssente);

    EXPECT_EQ(partita.NomeFileBreve, "sparita.zrv");
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Apertura, AFolderIsNotAGameFile)
{
    partita.NomeFile = cartella.percorso().string();

    // A folder path also gives FileAssente, and EsisteFile agrees that no file stands there.
    EXPECT_EQ(ApriPartita(partita, report), EsitoApertura::FileAssente);
    EXPECT_FALSE(EsisteFile(partita.NomeFile));
}

TEST_F(Apertura, EveryTestedFileEmptiesTheStockListingWhetherItPassesOrNot)
{
    for (const std::string byte : {"\xAB\xBBxy", "\xBB\xBBxy"}) {
        // TestoTalloni as an earlier pass would leave it; the open must empty it for both the
        // accepted and the rejected signature.
        partita.TestoTalloni = "0102\r\n\r\n";

        apri(byte);

        EXPECT_EQ(partita.TestoTalloni, "");
    }
}

struct CasoAvviso
{
    std::string caso;
    std::string byte;
    AvvisoFile avviso;

    friend void PrintTo(const CasoAvviso& c, std::ostream* os) { *os << c.caso; }
};

class Avviso : public Apertura, public testing::WithParamInterface<CasoAvviso>
{
};

// The notice follows the open as the viewer runs it: the analysis only once the file was accepted.
TEST_P(Avviso, TellsFirstWhyAFileIsNoGameToShow)
{
    const EsitoApertura esito = apri(GetParam().byte);
    if (esito == EsitoApertura::Accettato)
        Gioco(partita, report);

    // The third argument says whether any report came from the open or the pass; DescriviAvviso
    // must give text exactly for the notices other than Nessuno.
    const AvvisoFile avviso = AvvisoDelFile(esito, partita, !report.segnalazioni().empty());

    EXPECT_EQ(avviso, GetParam().avviso);
    EXPECT_EQ(DescriviAvviso(avviso).testo.empty(), avviso == AvvisoFile::Nessuno);
}

// An empty file gives Vuoto rather than the Errore of a one-byte file, and "abc" fails the
// signature. A stock "*ZZZZ" (code 42 with non-hex cards) makes the pass report, which turns a
// file that has a move into Errore.
INSTANTIATE_TEST_SUITE_P(Files, Avviso,
    testing::Values(CasoAvviso {"no bytes", "", AvvisoFile::Vuoto},
        CasoAvviso {"too short to test", "\xAB", AvvisoFile::Errore},
        CasoAvviso {"another signature", "abc", AvvisoFile::NonPartita},
        CasoAvviso {"a signature and no move", "\xAB\xBBxy", AvvisoFile::NessunaMossa},
        CasoAvviso {"a move", ZrvWriter().messaggio("+1").bytes(), AvvisoFile::Nessuno},
        CasoAvviso {"a move and a stock that is not hex",
            ZrvWriter().messaggio("+1").messaggio("*ZZZZ").bytes(), AvvisoFile::Errore}));

TEST_F(Apertura, AFileGoneBeforeItWasReadIsSaidToBeMissing)
{
    partita.NomeFile = (cartella / "sparita.zrv").string();

    // With no file on disk, the FileAssente outcome becomes the Assente notice, whose text is
    // testoFileInesistente.
    EXPECT_EQ(AvvisoDelFile(ApriPartita(partita, report), partita, false), AvvisoFile::Assente);
    EXPECT_EQ(DescriviAvviso(AvvisoFile::Assente).testo, testoFileInesistente);
}

struct Percorso
{
    std::string nomeFile;
    std::string breve;

    friend void PrintTo(const Percorso& p, std::ostream* os) { *os << '"' << p.nomeFile << '"'; }
};

class NomeBreve : public testing::TestWithParam<Percorso>
{
};

TEST_P(NomeBreve, IsThePathAfterItsLastSeparator)
{
    // A path that ends in a separator gives an empty name, and so does an empty path.
    EXPECT_EQ(NomeFileBreve(GetParam().nomeFile), GetParam().breve);
}

INSTANTIATE_TEST_SUITE_P(Paths, NomeBreve,
    testing::Values(Percorso {"/home/anna/Le mie partite/x.zrv", "x.zrv"}, Percorso {"x.zrv", "x.zrv"},
        Percorso {"/x.zrv", "x.zrv"}, Percorso {"partite/", ""}, Percorso {"", ""}));

} // namespace
