#include "export/Esportazioni.h"

#include "base/ErrorReport.h"
#include "log/Analisi.h"
#include "log/Apertura.h"
#include "log/Partita.h"
#include "support/TempDir.h"
#include "support/ZrvWriter.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace zarvo;
using zarvo::test::LeggiFile;
using zarvo::test::ScriviFile;
using zarvo::test::TempDir;
using zarvo::test::ZrvWriter;

namespace {

using Nomi = std::vector<std::string>;

class Esportazioni : public testing::Test
{
protected:
    // Opens and analyses the game as the open button does.
    void apri(const std::filesystem::path& percorso)
    {
        partita.NomeFile = percorso.string();
        ApriPartita(partita, report);
        Gioco(partita, report);
    }

    TempDir cartella;
    Partita partita;
    CollectingErrorReport report;
};

TEST_F(Esportazioni, WriteTheEventListAndTheStocksNextToTheGameFileWithCrLf)
{
    const std::string tallone = "010203";
    apri(ZrvWriter().messaggio(12, "Nicol\xF2").messaggio(42, tallone).scriviIn(cartella / "x.zrv"));

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    EXPECT_EQ(cartella.contenuto(), (Nomi {"x.txt", "x.zrv", "x_Talloni.txt"}));
    EXPECT_EQ(LeggiFile(cartella / "x.txt"),
        "= Inizio Analisi ==================\r\n"
        "0001 PlayerN [Nicol\xF2]\r\n"
        "0002 Tallone [AC 2C 3C]\r\n"
        "= Fine Analisi ==================\r\n");
    EXPECT_EQ(LeggiFile(cartella / "x_Talloni.txt"), "010203\r\n\r\n\r\n");
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Esportazioni, AStockFileOfTwoHandsHasTwoHexLinesEachFollowedByAnEmptyLineAndOneMore)
{
    const std::string prima = test::TalloneOrdinato();
    const std::string seconda = "6c6b6a";
    apri(
        ZrvWriter().messaggio(42, prima).messaggio("+1").messaggio(42, seconda).scriviIn(cartella / "x.zrv"));

    SalvaTalloni(partita, report);

    EXPECT_EQ(LeggiFile(cartella / "x_Talloni.txt"), prima + "\r\n\r\n" + seconda + "\r\n\r\n\r\n");
}

TEST_F(Esportazioni, CutTheLastFourCharactersWhateverTheyAre)
{
    partita.NomeFile = (cartella / "partita").string();
    partita.lstEventi.aggiungi("riga");
    partita.TestoTalloni = "01\r\n\r\n";

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    EXPECT_EQ(cartella.contenuto(), (Nomi {"par.txt", "par_Talloni.txt"}));
}

TEST_F(Esportazioni, AGameWithNoStockGivesNoStockFile)
{
    apri(ZrvWriter().messaggio("+1").scriviIn(cartella / "x.zrv"));

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    EXPECT_EQ(cartella.contenuto(), (Nomi {"x.txt", "x.zrv"}));
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Esportazioni, AfterARefusedFileTheTextIsEmptyAndThereIsNoStockFile)
{
    partita.NomeFile = ZrvWriter().firma("\xBB").messaggio(42, "0102").scriviIn(cartella / "x.zrv").string();
    partita.TestoTalloni = "0102\r\n\r\n";
    ASSERT_EQ(ApriPartita(partita, report), EsitoApertura::Rifiutato);

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    EXPECT_EQ(cartella.contenuto(), (Nomi {"x.txt", "x.zrv"}));
    EXPECT_EQ(LeggiFile(cartella / "x.txt"), "");
}

TEST_F(Esportazioni, DoNothingBeforeAFileWasChosen)
{
    partita.lstEventi.aggiungi("riga");
    partita.TestoTalloni = "01\r\n\r\n";

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Esportazioni, ReplaceAnEarlierExportAndLeaveNoTemporaryFile)
{
    ScriviFile(cartella / "x.txt", std::string(1000, 'v'));
    ScriviFile(cartella / "x_Talloni.txt", std::string(1000, 'v'));
    partita.NomeFile = (cartella / "x.zrv").string();
    partita.lstEventi.aggiungi("nuova");
    partita.TestoTalloni = "01\r\n\r\n";

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    EXPECT_EQ(LeggiFile(cartella / "x.txt"), "nuova\r\n");
    EXPECT_EQ(LeggiFile(cartella / "x_Talloni.txt"), "01\r\n\r\n\r\n");
    EXPECT_EQ(cartella.contenuto(), (Nomi {"x.txt", "x_Talloni.txt"}));
}

struct Esportazione
{
    std::string caso;
    void (*esporta)(const Partita&, ErrorReport&);
    std::string suffisso;
    int posizione;

    friend void PrintTo(const Esportazione& e, std::ostream* os) { *os << e.caso; }
};

const Esportazione testoInChiaro {"plain text", SalvaPartitaInChiaro, ".txt", 2};
const Esportazione talloni {"stocks", SalvaTalloni, "_Talloni.txt", 3};

enum class Luogo
{
    CartellaMancante,
    GenitoreFileNormale,
    Proc,
    NomeCorto,
};

std::string_view descrizione(Luogo luogo)
{
    switch (luogo) {
    case Luogo::CartellaMancante:
        return "missing folder";
    case Luogo::GenitoreFileNormale:
        return "folder that is a regular file";
    case Luogo::Proc:
        return "/proc";
    case Luogo::NomeCorto:
        return "name shorter than its extension";
    }
    return {};
}

struct LuogoNonScrivibile
{
    Luogo luogo;
    Esportazione esportazione;

    friend void PrintTo(const LuogoNonScrivibile& l, std::ostream* os)
    {
        *os << descrizione(l.luogo) << ", " << l.esportazione.caso;
    }
};

class EsportazioneImpossibile : public Esportazioni, public testing::WithParamInterface<LuogoNonScrivibile>
{
protected:
    std::string nomeFile(Luogo luogo)
    {
        switch (luogo) {
        case Luogo::CartellaMancante:
            return (cartella / "manca" / "x.zrv").string();
        case Luogo::GenitoreFileNormale:
            ScriviFile(cartella / "file", "");
            return (cartella / "file" / "x.zrv").string();
        case Luogo::Proc:
            return "/proc/x.zrv";
        case Luogo::NomeCorto:
            return "zrv";
        }
        return {};
    }
};

TEST_P(EsportazioneImpossibile, IsReportedWithItsPositionAndLeavesNothingBehind)
{
    const auto& [luogo, esportazione] = GetParam();
    partita.NomeFile = nomeFile(luogo);
    partita.lstEventi.aggiungi("riga");
    partita.TestoTalloni = "01\r\n\r\n";
    const Nomi prima = cartella.contenuto();

    esportazione.esporta(partita, report);

    const Segnalazione& segnalazione = report.segnalazioni().at(0);
    EXPECT_EQ(segnalazione.posizione, esportazione.posizione);
    EXPECT_EQ(segnalazione.parametro, "");
    EXPECT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(cartella.contenuto(), prima);
}

INSTANTIATE_TEST_SUITE_P(Places, EsportazioneImpossibile,
    testing::Values(LuogoNonScrivibile {Luogo::CartellaMancante, testoInChiaro},
        LuogoNonScrivibile {Luogo::CartellaMancante, talloni},
        LuogoNonScrivibile {Luogo::GenitoreFileNormale, testoInChiaro},
        LuogoNonScrivibile {Luogo::GenitoreFileNormale, talloni},
        LuogoNonScrivibile {Luogo::Proc, testoInChiaro}, LuogoNonScrivibile {Luogo::Proc, talloni},
        LuogoNonScrivibile {Luogo::NomeCorto, testoInChiaro},
        LuogoNonScrivibile {Luogo::NomeCorto, talloni}));

class ScritturaInterrotta : public Esportazioni, public testing::WithParamInterface<Esportazione>
{
};

// A write that fails part-way, as on a full disk, must not cost the user the
// export written last time.
TEST_P(ScritturaInterrotta, LeavesTheEarlierFileUntouchedAndNoTemporaryFile)
{
    const Esportazione& esportazione = GetParam();
    const auto destinazione = cartella / ("x" + esportazione.suffisso);
    const std::string vecchio = "esportazione precedente\r\n";
    ScriviFile(destinazione, vecchio);
    partita.NomeFile = (cartella / "x.zrv").string();
    for (int i = 0; i < 2000; ++i) {
        partita.lstEventi.aggiungi(std::string(100, 'r'));
        partita.TestoTalloni += test::TalloneOrdinato() + "\r\n\r\n";
    }

    {
        const test::LimiteDimensioneFile limite(4096);
        esportazione.esporta(partita, report);
    }

    ASSERT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(report.segnalazioni().front().posizione, esportazione.posizione);
    EXPECT_EQ(LeggiFile(destinazione), vecchio);
    EXPECT_EQ(cartella.contenuto(), (Nomi {destinazione.filename().string()}));
}

INSTANTIATE_TEST_SUITE_P(Exports, ScritturaInterrotta, testing::Values(testoInChiaro, talloni));

class Riparazione : public Esportazioni
{
protected:
    bool ripara() { return RiparaPartita(partita, report); }
};

TEST_F(Riparazione, AppendsExactlyOneEndByteEachTime)
{
    const std::string originale = ZrvWriter().messaggio("+1").fine("").bytes();
    partita.NomeFile = (cartella / "x.zrv").string();
    ScriviFile(partita.NomeFile, originale);

    EXPECT_TRUE(ripara());
    EXPECT_EQ(LeggiFile(partita.NomeFile), originale + "\xBB");
    EXPECT_TRUE(ripara());
    EXPECT_EQ(LeggiFile(partita.NomeFile), originale + "\xBB\xBB");
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Riparazione, MakesALostEndByteGoodButLeavesTheFirstByteAsItWas)
{
    struct Caso
    {
        std::string firma;
        EsitoApertura dopo;
    };
    for (const auto& [firma, dopo] :
        {Caso {"\xAB", EsitoApertura::Accettato}, Caso {"\xBB", EsitoApertura::Rifiutato}}) {
        partita.NomeFile
            = ZrvWriter().firma(firma).messaggio("+1").fine("\xBBz").scriviIn(cartella / "x.zrv").string();
        ASSERT_EQ(ApriPartita(partita, report), EsitoApertura::Rifiutato);

        ripara();

        EXPECT_EQ(ApriPartita(partita, report), dopo)
            << "first byte " << +static_cast<unsigned char>(firma[0]);
    }
}

TEST_F(Riparazione, DoesNothingBeforeAFileWasChosenOrWhenTheFileIsGone)
{
    EXPECT_FALSE(ripara());

    partita.NomeFile = (cartella / "sparita.zrv").string();
    EXPECT_FALSE(ripara());

    EXPECT_TRUE(cartella.contenuto().empty());
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Riparazione, AFailedAppendIsReportedWithPosition4AndChangesNothing)
{
    const std::string originale(5000, 'x');
    partita.NomeFile = (cartella / "x.zrv").string();
    ScriviFile(partita.NomeFile, originale);

    bool riparato = true;
    {
        const test::LimiteDimensioneFile limite(4096);
        riparato = ripara();
    }

    EXPECT_FALSE(riparato);
    ASSERT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(report.segnalazioni().front().posizione, 4);
    EXPECT_EQ(report.segnalazioni().front().parametro, "");
    EXPECT_EQ(LeggiFile(partita.NomeFile), originale);
}

} // namespace
