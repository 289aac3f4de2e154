/*
 * Tests the exports of an open game. SalvaPartitaInChiaro writes the event list and SalvaTalloni
 * writes the stocks, each next to the game file, with the name's last four characters replaced and
 * CRLF line ends. Each export replaces an earlier one and leaves no temporary file. Parametrised
 * suites check that unwritable places and writes cut short by a file size limit are reported at
 * each export's own position, with the folder left as before. The Riparazione tests check
 * RiparaPartita, which appends lost end bytes only when that makes the signature pass and reports
 * failed writes at position 4.
 */
#include "export/Esportazioni.h"

#include "base/ErrorReport.h"
#include "log/Analisi.h"
#include "log/Apertura.h"
#include "log/Partita.h"
#include "support/TempDir.h"
#include "support/ZrvWriter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <ostream>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace zarvo;
using zarvo::test::LeggiFile;
using zarvo::test::ScriviFile;
using zarvo::test::TempDir;
using zarvo::test::ZrvWriter;

namespace {

using Nomi = std::vector<std::string>;

// The fixture holds a temporary folder, the game under test and a report that collects every
// failure, so each test can check that nothing was reported.
class Esportazioni : public testing::Test
{
protected:
    // Opens and analyses the game as the open button does.
    void apri(const std::filesystem::path& percorso)
    {
        partita.NomeFile = percorso.string();
        // Gioco follows ApriPartita, as with the open button; the exports read what these two
        // leave in partita, such as lstEventi and TestoTalloni.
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
    // Message 12 carries a player name and message 42 a stock in hex; the expected text lists
    // "010203" as the three cards AC 2C 3C.
    apri(ZrvWriter().messaggio(12, "Nicol\xF2").messaggio(42, tallone).scriviIn(cartella / "x.zrv"));

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    // From x.zrv come x.txt and x_Talloni.txt, because the last four characters ".zrv" are dropped
    // before each suffix.
    EXPECT_EQ(cartella.contenuto(), (Nomi {"x.txt", "x.zrv", "x_Talloni.txt"}));
    EXPECT_EQ(LeggiFile(cartella / "x.txt"),
        "= Inizio Analisi ==================\r\n"
        "0001 PlayerN [Nicol\xF2]\r\n"
        "0002 Tallone [AC 2C 3C]\r\n"
        "= Fine Analisi ==================\r\n");
    // The stock line is followed by an empty line, and the file ends with one more CRLF.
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

    // With two hands, each hex line is followed by an empty line, and a single extra CRLF closes
    // the file.
    EXPECT_EQ(LeggiFile(cartella / "x_Talloni.txt"), prima + "\r\n\r\n" + seconda + "\r\n\r\n\r\n");
}

TEST_F(Esportazioni, CutTheLastFourCharactersWhateverTheyAre)
{
    // "partita" loses its last four characters, "tita", giving par.txt and par_Talloni.txt.
    partita.NomeFile = (cartella / "partita").string();
    partita.lstEventi.aggiungi("riga");
    partita.TestoTalloni = "01\r\n\r\n";

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    EXPECT_EQ(cartella.contenuto(), (Nomi {"par.txt", "par_Talloni.txt"}));
}

TEST_F(Esportazioni, AGameWithNoStockGivesNoStockFile)
{
    // The game has a move but no message 42, so there is no stock text and SalvaTalloni writes no
    // file.
    apri(ZrvWriter().messaggio("+1").scriviIn(cartella / "x.zrv"));

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    EXPECT_EQ(cartella.contenuto(), (Nomi {"x.txt", "x.zrv"}));
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Esportazioni, AfterARefusedFileTheTextIsEmptyAndThereIsNoStockFile)
{
    partita.NomeFile = ZrvWriter().firma("\xBB").messaggio(42, "0102").scriviIn(cartella / "x.zrv").string();
    // This stock text is left from an earlier game. The refused opening must clear it; otherwise a
    // stale stock file would be written.
    partita.TestoTalloni = "0102\r\n\r\n";
    ASSERT_EQ(ApriPartita(partita, report), EsitoApertura::Rifiutato);

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    EXPECT_EQ(cartella.contenuto(), (Nomi {"x.txt", "x.zrv"}));
    // The plain-text export is still written, but empty, because the refused file left no events.
    EXPECT_EQ(LeggiFile(cartella / "x.txt"), "");
}

// NomeFile is still empty, so both exports must return without writing and without a report.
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
    // The earlier files are longer than the new contents, so the exact contents below show the
    // files were replaced and do not keep an old tail.
    ScriviFile(cartella / "x.txt", std::string(1000, 'v'));
    ScriviFile(cartella / "x_Talloni.txt", std::string(1000, 'v'));
    partita.NomeFile = (cartella / "x.zrv").string();
    partita.lstEventi.aggiungi("nuova");
    partita.TestoTalloni = "01\r\n\r\n";

    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);

    EXPECT_EQ(LeggiFile(cartella / "x.txt"), "nuova\r\n");
    EXPECT_EQ(LeggiFile(cartella / "x_Talloni.txt"), "01\r\n\r\n\r\n");
    // x.zrv was never created, so only the two exports may be left, with no temporary file beside
    // them.
    EXPECT_EQ(cartella.contenuto(), (Nomi {"x.txt", "x_Talloni.txt"}));
}

// Describes one export under test: a case name, the function, the file suffix and the position its
// failure report must carry.
struct Esportazione
{
    std::string caso;
    void (*esporta)(const Partita&, ErrorReport&);
    std::string suffisso;
    int posizione;

    friend void PrintTo(const Esportazione& e, std::ostream* os) { *os << e.caso; }
};

// Plain-text failures are reported at position 2 and stock failures at position 3.
const Esportazione testoInChiaro {"plain text", SalvaPartitaInChiaro, ".txt", 2};
const Esportazione talloni {"stocks", SalvaTalloni, "_Talloni.txt", 3};

// Each value is a kind of game path whose export file cannot be created.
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
    // Reached only by a value outside the enumerators.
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
    // Builds each path; for GenitoreFileNormale it first creates a regular file, so that
    // "file/x.zrv" has a parent that is not a directory.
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
            // "zrv" has three characters, fewer than the four the exports cut from the name.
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
    // Whatever the export creates while failing must be gone afterwards, so the listing must match
    // this one.
    const Nomi prima = cartella.contenuto();

    esportazione.esporta(partita, report);

    // at(0) throws if nothing was reported, so a silent failure still makes the test fail.
    const Segnalazione& segnalazione = report.segnalazioni().at(0);
    EXPECT_EQ(segnalazione.posizione, esportazione.posizione);
    // Export failures carry an empty parameter.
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
    // 2000 lines of 100 characters, about 200 KB, and as many stock lines go far past the
    // 4096-byte limit, so each write fails part-way.
    for (int i = 0; i < 2000; ++i) {
        partita.lstEventi.aggiungi(std::string(100, 'r'));
        partita.TestoTalloni += test::TalloneOrdinato() + "\r\n\r\n";
    }

    {
        // The limit lives only in this block, so the checks below run without it.
        const test::LimiteDimensioneFile limite(4096);
        esportazione.esporta(partita, report);
    }

    ASSERT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(report.segnalazioni().front().posizione, esportazione.posizione);
    EXPECT_EQ(LeggiFile(destinazione), vecchio);
    // Only the old destination is left: x.zrv was never written and no temporary file survives.
    EXPECT_EQ(cartella.contenuto(), (Nomi {destinazione.filename().string()}));
}

INSTANTIATE_TEST_SUITE_P(Exports, ScritturaInterrotta, testing::Values(testoInChiaro, talloni));

class Riparazione : public Esportazioni
{
protected:
    EsitoRiparazione ripara() { return RiparaPartita(partita, report); }

    // A sound file with a player name and one move, from which the damaged copies are cut.
    std::string sana = ZrvWriter().messaggio(12, "Anna").messaggio("+1").bytes();
};

TEST_F(Riparazione, AppendsOnlyTheLostEndBytesAndOnlyWhenThatMakesTheSignaturePass)
{
    struct Caso
    {
        const char* nome;
        std::string prima;
        EsitoRiparazione esito;
        std::string dopo;
    };
    const std::string& s = sana;
    // A copy cut by one to three bytes gets one 0xBB back for each byte lost. A lone 0xC2 is
    // padded with three. An empty file, plain text and a wrong first byte are not repairable and
    // must be left byte for byte.
    const Caso casi[] = {
        {"healthy", s, EsitoRiparazione::NonDanneggiato, s},
        {"cut by 1", s.substr(0, s.size() - 1), EsitoRiparazione::Riparato,
            s.substr(0, s.size() - 1) + "\xBB"},
        {"cut by 2", s.substr(0, s.size() - 2), EsitoRiparazione::Riparato,
            s.substr(0, s.size() - 2) + "\xBB\xBB"},
        {"cut by 3", s.substr(0, s.size() - 3), EsitoRiparazione::Riparato,
            s.substr(0, s.size() - 3) + "\xBB\xBB\xBB"},
        {"one byte", "\xC2", EsitoRiparazione::Riparato, "\xC2\xBB\xBB\xBB"},
        {"empty", "", EsitoRiparazione::NonRiparabile, ""},
        {"text renamed", "Partita di marted\xEC\r\n", EsitoRiparazione::NonRiparabile,
            "Partita di marted\xEC\r\n"},
        {"first byte wrong", "\xBB" + s.substr(1, s.size() - 2), EsitoRiparazione::NonRiparabile,
            "\xBB" + s.substr(1, s.size() - 2)},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        partita.NomeFile = (cartella / "x.zrv").string();
        // The same path is rewritten for each case, so every case starts from its own bytes.
        ScriviFile(partita.NomeFile, caso.prima);

        EXPECT_EQ(ripara(), caso.esito);

        EXPECT_EQ(LeggiFile(partita.NomeFile), caso.dopo);
        EXPECT_EQ(cartella.contenuto(), (Nomi {"x.zrv"}));
        // The open button's signature test, whose own report on a file too short does not count here.
        CollectingErrorReport apertura;
        // Every case except NonRiparabile must now pass the signature test of the open button.
        const bool passa = caso.esito != EsitoRiparazione::NonRiparabile;
        EXPECT_EQ(ApriPartita(partita, apertura) == EsitoApertura::Accettato, passa);
    }
    // No case, not even an unrepairable file, produces a report from the repair.
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Riparazione, ASecondUseFindsTheRepairedFileSoundAndLeavesIt)
{
    const std::string tagliata = sana.substr(0, sana.size() - 2);
    partita.NomeFile = (cartella / "x.zrv").string();
    ScriviFile(partita.NomeFile, tagliata);

    EXPECT_EQ(ripara(), EsitoRiparazione::Riparato);
    // The second call sees the bytes the first appended and finds the file sound, appending
    // nothing more.
    EXPECT_EQ(ripara(), EsitoRiparazione::NonDanneggiato);

    EXPECT_EQ(LeggiFile(partita.NomeFile), tagliata + "\xBB\xBB");
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Riparazione, SaysWhatItDidInTheProgramsWords)
{
    EXPECT_EQ(TestoRiparazione(EsitoRiparazione::Nulla), "");
    EXPECT_EQ(TestoRiparazione(EsitoRiparazione::NonDanneggiato), "Il file non \xE8 danneggiato.");
    EXPECT_EQ(TestoRiparazione(EsitoRiparazione::NonRiparabile), "Il file non pu\xF2 essere riparato.");
    EXPECT_EQ(TestoRiparazione(EsitoRiparazione::Riparato), "Riparato.");
}

TEST_F(Riparazione, KeepsTheFilesPermissionsAndALinkToIt)
{
    const auto vera = cartella / "vera.zrv";
    ScriviFile(vera, sana.substr(0, sana.size() - 1));
    // A mode of owner read/write and group read, reached through a symlink: replacing the path
    // with a new file would turn the link into a plain file and could lose this mode.
    std::filesystem::permissions(vera,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
            | std::filesystem::perms::group_read);
    std::filesystem::create_symlink("vera.zrv", cartella / "link.zrv");
    partita.NomeFile = (cartella / "link.zrv").string();

    EXPECT_EQ(ripara(), EsitoRiparazione::Riparato);

    EXPECT_TRUE(std::filesystem::is_symlink(cartella / "link.zrv"));
    // The appended byte lands in the target behind the link.
    EXPECT_EQ(LeggiFile(vera), sana.substr(0, sana.size() - 1) + "\xBB");
    EXPECT_EQ(std::filesystem::status(vera).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
            | std::filesystem::perms::group_read);
}

TEST_F(Riparazione, DoesNothingBeforeAFileWasChosenOrWhenTheFileIsGone)
{
    // With no file chosen, and then with a missing file, the result is Nulla, nothing is created
    // and nothing is reported.
    EXPECT_EQ(ripara(), EsitoRiparazione::Nulla);

    partita.NomeFile = (cartella / "sparita.zrv").string();
    EXPECT_EQ(ripara(), EsitoRiparazione::Nulla);

    EXPECT_TRUE(cartella.contenuto().empty());
    EXPECT_TRUE(report.segnalazioni().empty());
}

TEST_F(Riparazione, AFailedWriteIsReportedWithPosition4AndLeavesTheFileWhole)
{
    // The file is over 5000 bytes, already past the 4096-byte limit set below, so the repair
    // cannot write a file of this size while the limit holds.
    const std::string originale = ZrvWriter().rumore(std::string(5000, 'x')).fine("\xBB").bytes();
    partita.NomeFile = (cartella / "x.zrv").string();
    ScriviFile(partita.NomeFile, originale);

    EsitoRiparazione esito = EsitoRiparazione::Riparato;
    {
        const test::LimiteDimensioneFile limite(4096);
        esito = ripara();
    }

    // When the write fails the result is Nulla, not Riparato.
    EXPECT_EQ(esito, EsitoRiparazione::Nulla);
    ASSERT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(report.segnalazioni().front().posizione, 4);
    EXPECT_EQ(report.segnalazioni().front().parametro, "");
    // The original is intact byte for byte and no temporary file remains.
    EXPECT_EQ(LeggiFile(partita.NomeFile), originale);
    EXPECT_EQ(cartella.contenuto(), (Nomi {"x.zrv"}));
}

// Keeps anyone from writing a file while it lives, root too: read-only for a
// user, immutable for root where the file system allows it.
class FileBloccato
{
public:
    explicit FileBloccato(const std::filesystem::path& percorso)
        : m_percorso(percorso)
    {
        // Owner read only is enough to stop a normal user; root ignores modes, so for root the
        // immutable flag is also needed.
        std::filesystem::permissions(percorso, std::filesystem::perms::owner_read);
        // A non-root user counts as blocked right away; root counts as blocked only if setting the
        // immutable flag succeeded.
        m_bloccato = ::geteuid() != 0 || impostaImmutabile(true);
    }
    ~FileBloccato()
    {
        // Only root with a flag that was set has anything to undo; left set, the immutable file
        // could not be deleted afterwards.
        if (::geteuid() == 0 && m_bloccato)
            impostaImmutabile(false);
    }
    FileBloccato(const FileBloccato&) = delete;
    FileBloccato& operator=(const FileBloccato&) = delete;

    bool bloccato() const { return m_bloccato; }

private:
    // Reads the inode flags, sets or clears FS_IMMUTABLE_FL and writes them back. Returns false if
    // the open or either ioctl fails, for example on a file system without the flag, and closes
    // the descriptor in every case.
    bool impostaImmutabile(bool immutabile) const
    {
        const int fd = ::open(m_percorso.c_str(), O_RDONLY | O_CLOEXEC);
        int attributi = 0;
        bool fatto = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &attributi) == 0;
        // The new flags are computed even after a failed read; the && below then skips the write.
        attributi = immutabile ? attributi | FS_IMMUTABLE_FL : attributi & ~FS_IMMUTABLE_FL;
        fatto = fatto && ::ioctl(fd, FS_IOC_SETFLAGS, &attributi) == 0;
        if (fd >= 0)
            ::close(fd);
        return fatto;
    }

    std::filesystem::path m_percorso;
    bool m_bloccato = false;
};

TEST_F(Riparazione, AFileThatCannotBeWrittenIsReportedWithPosition4AndLeftAsItWas)
{
    const std::string originale = sana.substr(0, sana.size() - 1);
    partita.NomeFile = (cartella / "x.zrv").string();
    ScriviFile(partita.NomeFile, originale);
    const FileBloccato blocco(partita.NomeFile);
    // Root on such a file system could still write the file, so the test would prove nothing.
    if (!blocco.bloccato())
        GTEST_SKIP() << "this file system lets root write any file";

    EXPECT_EQ(ripara(), EsitoRiparazione::Nulla);

    ASSERT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(report.segnalazioni().front().posizione, 4);
    EXPECT_EQ(LeggiFile(partita.NomeFile), originale);
    EXPECT_EQ(cartella.contenuto(), (Nomi {"x.zrv"}));
}

} // namespace
