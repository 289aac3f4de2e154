// The library is a cache of the statistics' reading of the player's files:
// whatever happened to the files or to the database, what it answers must be
// what reading the folder again would give. The same cases run over each
// storage, SQLite and PostgreSQL.

#include "ClassificaDiRiferimento.h"
#include "ProveArchivio.h"
#include "archivio/Classifica.h"
#include "stats/Figure.h"
#include "support/ZrvWriter.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zarvo {
namespace {

namespace fs = std::filesystem;
using namespace test;

// True when the name is in the game's player list with exactly this spelling; the comparison is
// case-sensitive.
bool gioca(const RiassuntoPartita& partita, std::string_view nome)
{
    return std::find(partita.giocatori.begin(), partita.giocatori.end(), nome) != partita.giocatori.end();
}

// One case of the suite below; its nome becomes the instantiated test's name.
struct CasoArchivio
{
    const char* nome;
    // What happens to the folder between the first scan and the second.
    std::function<void(const fs::path& cartella)> cambia;
};

// Each change reaches the library differently: rewriting a known file, deleting one in a
// subfolder, adding one with a mixed-case extension, dropping in files that hold no game, and
// turning a readable game into one that is not. The first case leaves the folder alone, so it
// checks the first scan by itself.
const CasoArchivio casi[] = {
    {"FreshScan", [](const fs::path&) {}},
    {"FileChanged",
        [](const fs::path& c) { simula("--players 4 --hands 4 --seed 77", c / "partita-0.zrv"); }},
    {"FileRemoved", [](const fs::path& c) { fs::remove(c / "vecchie" / "SERA.ZRV"); }},
    {"FileAdded", [](const fs::path& c) { simula("--players 2 --hands 2 --seed 78", c / "nuova.Zrv"); }},
    {"UnreadableFile",
        [](const fs::path& c) {
            // These contents are not games, so the library must leave them out just as the direct
            // reading does.
            ScriviFile(c / "rotta.zrv", "abc");
            ScriviFile(c / "vecchie" / "corta.zrv", "\xAB\xBB");
        }},
    {"GameBecomesUnreadable", [](const fs::path& c) { ScriviFile(c / "partita-2.zrv", "non una partita"); }},
};

class ArchivioComeStatistiche : public testing::TestWithParam<CasoArchivio>
{
};

// Every case runs in the same order: fill the folder, scan it once into a new library, apply the
// change, update, then compare the whole unfiltered collection with a fresh reading of the folder
// that keeps every game.
TEST_P(ArchivioComeStatistiche, TheLibraryAnswersWhatReadingTheFolderAgainGives)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella);
    // A new library is opened under the temporary folder on each run, so no case sees another's
    // database.
    Archivio archivio = Apri(NuovoArchivio(dir.percorso()));
    archivio.Aggiungi({cartella.string()});
    GetParam().cambia(cartella);
    archivio.Aggiorna();

    uguali(
        letturaDiretta(cartella, [](const RiassuntoPartita&) { return true; }), archivio.RaccoltaFiltrata());
}

INSTANTIATE_TEST_SUITE_P(Casi, ArchivioComeStatistiche, testing::ValuesIn(casi),
    [](const testing::TestParamInfo<CasoArchivio>& caso) { return std::string(caso.param.nome); });

TEST(Archivio, FiltersByPlayerPartnerOpponentAndDayAsTheFiguresWouldCount)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 8);
    Archivio archivio = Apri(NuovoArchivio(dir.percorso()));
    archivio.Aggiungi({cartella.string()});
    // The direct reading is used here only to pick a four-player game whose names drive the
    // filters below.
    const Raccolta tutte = LeggiPartite({cartella.string()});
    // A player of a 4-player game, to have a partner and opponents.
    const RiassuntoPartita& quattro = *std::find_if(tutte.partite.begin(), tutte.partite.end(),
        [](const RiassuntoPartita& p) { return p.giocatori.size() == 4; });
    // Seats 0 and 2 share a side and seat 1 sits on the other, so these give io a partner and an
    // opponent.
    const std::string io = quattro.giocatori[0];
    const std::string compagno = quattro.giocatori[2];
    const std::string avversario = quattro.giocatori[1];
    // The player filter gets the lower-case spelling while the expected set uses the exact one, so
    // the filter is expected to find io whatever its case.
    std::string minuscolo = io;
    for (char& c : minuscolo)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    // Index of the side whose player list holds the name, checking side 0 first, or -1 when
    // neither holds it.
    const auto lato = [](const RiassuntoPartita& p, std::string_view nome) {
        for (std::size_t l = 0; l < 2; ++l)
            if (std::count(p.lati[l].giocatori.begin(), p.lati[l].giocatori.end(), nome))
                return static_cast<int>(l);
        return -1;
    };
    struct Caso
    {
        Filtro filtro;
        std::function<bool(const RiassuntoPartita&)> tiene;
    };
    using R = Filtro::Risultato;
    // Each filter is the player, partner, opponent, first day, end day and result, paired with the
    // predicate that picks the same games from the direct reading. The day bounds are
    // start-inclusive and end-exclusive: from quattro.data to quattro.data + 1 keeps only games of
    // exactly that date.
    const Caso filtri[] = {
        {{minuscolo, "", "", {}, {}, {}}, [&](const RiassuntoPartita& p) { return gioca(p, io); }},
        {{io, compagno, "", {}, {}, {}},
            [&](const RiassuntoPartita& p) {
                return gioca(p, io) && gioca(p, compagno) && lato(p, io) == lato(p, compagno);
            }},
        {{io, "", avversario, {}, {}, {}},
            [&](const RiassuntoPartita& p) {
                return gioca(p, io) && gioca(p, avversario) && lato(p, io) != lato(p, avversario);
            }},
        {{io, avversario, "", {}, {}, {}}, [](const RiassuntoPartita&) { return false; }},
        {{"", "", "", quattro.data, quattro.data + 1, {}},
            [&](const RiassuntoPartita& p) { return p.data == quattro.data; }},
        {{"", "", "", quattro.data + 1, {}, {}},
            [&](const RiassuntoPartita& p) { return p.data > quattro.data; }},
        {{io, "", "", {}, {}, R::Vinta},
            [&](const RiassuntoPartita& p) { return gioca(p, io) && p.vincitore() == lato(p, io); }},
        {{io, "", "", {}, {}, R::Persa},
            [&](const RiassuntoPartita& p) {
                // A loss needs a winner; games without one are draws or unfinished and belong to
                // the next two filters.
                return gioca(p, io) && p.vincitore() && p.vincitore() != lato(p, io);
            }},
        {{"", "", "", {}, {}, R::Pari},
            [&](const RiassuntoPartita& p) { return p.lati[0].victoryPoint && !p.vincitore(); }},
        {{io, "", "", {}, {}, R::NonFinita},
            [&](const RiassuntoPartita& p) { return gioca(p, io) && !p.lati[0].victoryPoint; }},
    };
    // For every filter, three views of the library are checked against the direct reading: the
    // full collection, the list of games with its order, and the lighter rows.
    for (const Caso& caso : filtri) {
        Raccolta attesa = letturaDiretta(cartella, caso.tiene);
        uguali(attesa, archivio.RaccoltaFiltrata(caso.filtro));
        // The list is newest first; the figures are the statistics'.
        const auto partite = archivio.Partite(caso.filtro);
        // is_sorted with > lets equal dates sit next to each other, so ties may come in any order.
        EXPECT_TRUE(std::is_sorted(
            partite.begin(), partite.end(), [](const PartitaArchiviata& a, const PartitaArchiviata& b) {
                return a.partita.data > b.partita.data;
            }));
        // The rows of a list are the same games, without their hands.
        const auto righe = archivio.Righe(caso.filtro);
        ASSERT_EQ(righe.size(), partite.size());
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const RiassuntoPartita& p = partite[i].partita;
            // Each row is rebuilt from the game at the same index, from id and file through both
            // totals, both victory points and the winner, and must compare equal.
            EXPECT_EQ(righe[i],
                (RigaArchivio {partite[i].id, p.file, p.data, p.mani(), p.errori, p.giocatori,
                    {p.lati[0].totale, p.lati[1].totale}, {p.lati[0].victoryPoint, p.lati[1].victoryPoint},
                    p.vincitore()}));
        }
        // Only the number of players in the figures is compared, computed for io on both
        // collections.
        EXPECT_EQ(CalcolaFigure(archivio.RaccoltaFiltrata(caso.filtro).partite, io).giocatori.size(),
            CalcolaFigure(attesa.partite, io).giocatori.size());
    }
}

TEST(Archivio, EveryScoreItemOfEveryHandIsKept)
{
    TempDir dir;
    simula("--players 4 --hands 4 --seed 5", dir / "a.zrv");
    Archivio archivio = Apri(NuovoArchivio(dir.percorso()));
    archivio.Aggiungi({dir.percorso().string()});
    // std::get throws if the reading returned anything but a game, which fails the test.
    const auto letta = std::get<RiassuntoPartita>(LeggiPartita((dir / "a.zrv").string()));
    const auto partite = archivio.Partite();
    ASSERT_EQ(partite.size(), 1u);
    // Both sides must keep all four hands, and each hand's score items must equal those read from
    // the file.
    for (int l = 0; l < 2; ++l) {
        ASSERT_EQ(partite[0].partita.lati[l].mani.size(), 4u);
        for (std::size_t m = 0; m < 4; ++m)
            EXPECT_EQ(partite[0].partita.lati[l].mani[m].voci, letta.lati[l].mani[m].voci);
    }
}

TEST(Archivio, ARescanReadsNothingUnchangedButTheHashCatchesAChangeInTheSameSecond)
{
    TempDir dir;
    simula("--players 2 --hands 2 --seed 21", dir / "a.zrv");
    simula("--players 2 --hands 2 --seed 22", dir / "b.zrv");
    ScriviFile(dir / "rotta.zrv", "abc");
    Archivio archivio = Apri(NuovoArchivio(dir.percorso()));
    // Only the two games count as added; rotta.zrv holds none.
    EXPECT_EQ(archivio.Aggiungi({dir.percorso().string()}).aggiunte, 2);

    // Same size, same time to the nanosecond, other bytes: only the content tells.
    struct stat prima
    {
    };
    // The file's times before the rewrite, to put them back afterwards.
    ASSERT_EQ(::stat((dir / "a.zrv").c_str(), &prima), 0);
    std::string byte = LeggiFile(dir / "a.zrv");
    // Swapping two bytes keeps the file's size.
    std::swap(byte[10], byte[11]);
    ScriviFile(dir / "a.zrv", byte);
    // Access and modification times are restored to the nanosecond, so size and time match the
    // stored ones and only a content check can see the change.
    const timespec tempi[2] = {prima.st_atim, prima.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "a.zrv").c_str(), tempi, 0), 0);

    const EsitoScansione esito = archivio.Aggiorna();
    // The rewritten file must count as updated, not as removed and added.
    EXPECT_EQ(esito.aggiornate, 1);
    EXPECT_EQ(esito.aggiunte + esito.rimosse, 0);
    // With nothing changed since, the second update must find no work.
    const EsitoScansione ancora = archivio.Aggiorna();
    EXPECT_EQ(ancora.aggiunte + ancora.aggiornate + ancora.rimosse, 0);
    // An unreadable file is told on every scan, read again or not.
    for (const EsitoScansione& scansione : {esito, ancora}) {
        ASSERT_EQ(scansione.nonLetti.size(), 1u);
        EXPECT_EQ(scansione.nonLetti[0].file, (dir / "rotta.zrv").string());
    }
}

TEST(Archivio, LoopsUnreadableFoldersAndOddNamesAreScannedAndEachProblemListedOnce)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 2);
    // A link from a subfolder back to the root makes a loop the walk must not follow forever.
    fs::create_directory_symlink(cartella, cartella / "vecchie" / "giro");
    // A copy of an existing game under an unusual byte name.
    fs::copy_file(cartella / "partita-0.zrv", cartella / "partita-\xFF\xFE.zrv");
    // A link whose target does not exist.
    fs::create_symlink(cartella / "sparita.zrv", cartella / "rotto.zrv");
    fs::create_directory(cartella / "chiusa");
    // A folder with no permissions, which only root can still read.
    fs::permissions(cartella / "chiusa", fs::perms::none);
    const bool radice = ::geteuid() == 0; // root reads a folder whatever its permissions

    Archivio archivio = Apri(NuovoArchivio(dir.percorso()));
    const EsitoScansione esito = archivio.Aggiungi({cartella.string(), (dir / "assente").string()});
    // Three games are expected despite the loop, the copy and the broken link.
    EXPECT_EQ(esito.aggiunte, 3);
    std::vector<std::string> problemi;
    for (const FileNonLetto& file : esito.nonLetti)
        problemi.push_back(file.file);
    // Only the missing path and, when not root, the closed folder are problems; the broken link
    // and the loop are not listed, and each problem appears once. Sorting the expected list means
    // the library must report problems in sorted order.
    std::vector<std::string> attesi {(dir / "assente").string()};
    if (!radice)
        attesi.push_back((cartella / "chiusa").string());
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(problemi, attesi);
    // Permissions are given back so the temporary folder can be deleted.
    fs::permissions(cartella / "chiusa", fs::perms::owner_all);
}

TEST(Archivio, AGameFileIsNeverWritten)
{
    TempDir dir;
    cartellaDiPartite(dir.percorso(), 2);
    // Content and modification time of every regular file, taken before the library exists.
    std::map<fs::path, std::pair<std::string, fs::file_time_type>> prima;
    for (const auto& voce : fs::recursive_directory_iterator(dir.percorso()))
        if (voce.is_regular_file())
            prima[voce.path()] = {LeggiFile(voce.path()), voce.last_write_time()};
    {
        // The database goes in a subfolder of the scanned one but is created after the snapshot,
        // so its files are not checked; the enclosing block ends the library before the
        // comparison.
        Archivio archivio = Apri(NuovoArchivio(dir / "db"));
        archivio.Aggiungi({dir.percorso().string()});
        archivio.Aggiorna();
    }
    for (const auto& [percorso, stato] : prima) {
        EXPECT_EQ(LeggiFile(percorso), stato.first);
        EXPECT_EQ(fs::last_write_time(percorso), stato.second);
    }
}

TEST(Archivio, AnImportKilledAtAnyPointLeavesASoundDatabaseThatTheNextScanCompletes)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 24);
    // The reference collection, from an import that ran to the end.
    const Raccolta pulita = scansionePulita(cartella, NuovoArchivio(dir.percorso(), "pulito"));

    // How long a whole import takes, to kill inside it.
    const auto inizio = std::chrono::steady_clock::now();
    // A second complete import on its own database times the work; its result is discarded.
    scansionePulita(cartella, NuovoArchivio(dir.percorso(), "misura"));
    const auto durata
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inizio);

    // A fixed seed, so the eight random draws repeat from run to run.
    std::mt19937 caso(19);
    for (int prova = 0; prova < 8; ++prova) {
        const std::string db = NuovoArchivio(dir.percorso(), "ucciso-" + std::to_string(prova));
        // The child stores the folder and then scans it directly on the store; _exit ends it
        // without running the parent's exit handlers.
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            const auto deposito = Archivio::ApriDeposito(db);
            deposito->aggiungiCartelle({cartella.string()});
            Scansiona(*deposito, {cartella.string()}, {}, nullptr, 3);
            ::_exit(0);
        }
        // Sleeps a random time from zero to the full import time; the +1 keeps the modulus above
        // zero when the measure rounds to 0 microseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(caso() % (durata.count() + 1)));
        ::kill(figlio, SIGKILL);
        // Reaping the child ensures it is gone before the parent opens the same database.
        int stato = 0;
        ::waitpid(figlio, &stato, 0);

        // After the kill, opening must not rebuild the database, the integrity check must pass,
        // and adding the folder again must reach the clean result.
        Archivio archivio = Apri(db);
        EXPECT_FALSE(archivio.ricostruito());
        EXPECT_EQ(archivio.deposito().verificaIntegrita(), "ok");
        // Killed before the folder was stored, the scan is the user's to repeat.
        archivio.Aggiungi({cartella.string()});
        EXPECT_EQ(archivio.deposito().verificaIntegrita(), "ok");
        uguali(pulita, archivio.RaccoltaFiltrata());
    }
}

// The file written that many hours ago.
void datato(const fs::path& file, int ore)
{
    // The new time is the clock's now minus the given hours, so a larger ore means an older file.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(ore));
}

TEST(Archivio, AGameHeldByManyFilesIsListedOnceAndGoesWithTheLastOfThem)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    fs::create_directories(cartella / "copie");
    // The four-player game; below, a second file in copie holds the same bytes.
    simula("--players 4 --hands 2 --seed 31", cartella / "a.zrv");
    simula("--players 2 --hands 2 --seed 32", cartella / "b.zrv");
    fs::copy_file(cartella / "a.zrv", cartella / "copie" / "a.zrv");
    // The original is made two hours old and the copy five, so the copy is the earliest.
    datato(cartella / "a.zrv", 2);
    datato(cartella / "copie" / "a.zrv", 5);

    Archivio archivio = Apri(NuovoArchivio(dir.percorso()));
    // Three files are added, yet the rows count only two games.
    EXPECT_EQ(archivio.Aggiungi({cartella.string()}).aggiunte, 3);
    const auto copia = std::get<RiassuntoPartita>(LeggiPartita((cartella / "copie" / "a.zrv").string()));
    std::vector<RigaArchivio> righe = archivio.Righe();
    // Rows are newest first: b.zrv, just written, comes first and the shared game second.
    ASSERT_EQ(righe.size(), 2u);
    // Dated by the earliest copy, shown by the first path.
    EXPECT_EQ(righe[1].file, (cartella / "a.zrv").string());
    EXPECT_EQ(righe[1].data, copia.data);

    // Removing the shown file moves the row to the remaining copy; removing that too drops the
    // game.
    fs::remove(cartella / "a.zrv");
    archivio.Aggiorna();
    righe = archivio.Righe();
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[1].file, (cartella / "copie" / "a.zrv").string());
    fs::remove(cartella / "copie" / "a.zrv");
    archivio.Aggiorna();
    ASSERT_EQ(archivio.Righe().size(), 1u);
    EXPECT_EQ(archivio.Righe()[0].file, (cartella / "b.zrv").string());
    EXPECT_EQ(archivio.deposito().verificaIntegrita(), "ok");
}

TEST(Archivio, AFolderTakenOffLeavesTheGamesOfTheOthersAndEveryFile)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 4);
    const fs::path altra = dir / "altre";
    fs::create_directories(altra);
    simula("--players 2 --hands 2 --seed 91", altra / "sola.zrv");
    Archivio archivio = Apri(NuovoArchivio(dir.percorso()));
    // A subfolder added on its own too: its games stay when the folder above goes.
    archivio.Aggiungi({cartella.string(), (cartella / "vecchie").string(), altra.string()});
    const std::string prima = LeggiFile(altra / "sola.zrv");

    // Taking a folder off drops its games but leaves its file byte for byte.
    archivio.Rimuovi(altra.string());
    uguali(LeggiPartite({cartella.string()}), archivio.RaccoltaFiltrata());
    EXPECT_EQ(LeggiFile(altra / "sola.zrv"), prima);
    // The trailing slash must still name the same folder.
    archivio.Rimuovi(cartella.string() + "/");
    // Only the subfolder that was added on its own stays.
    EXPECT_EQ(archivio.cartelle(), std::vector<std::string> {(cartella / "vecchie").string()});
    uguali(LeggiPartite({(cartella / "vecchie").string()}), archivio.RaccoltaFiltrata());
    // A scan finds nothing to bring back.
    archivio.Aggiorna();
    uguali(LeggiPartite({(cartella / "vecchie").string()}), archivio.RaccoltaFiltrata());
}

TEST(Archivio, TheRankingOfTheGamesIsTheReferencesFromTheirFiles)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    fs::create_directories(cartella);
    // Twelve matches over three weeks, some days without any, and a game never finished.
    const int giorni[] = {20, 20, 19, 15, 15, 15, 9, 8, 8, 2, 0, 0};
    // Files 0, 3, 6 and 9 hold two players; the others hold four.
    for (int i = 0; i < 12; ++i) {
        const fs::path file = cartella / ("partita-" + std::to_string(i) + ".zrv");
        simula(std::string(i % 3 ? "--players 4" : "--players 2") + " --hands 2 --seed "
                + std::to_string(400 + i),
            file);
        // Each file is dated that many days back plus i hours, so files of the same day still
        // differ in time.
        datato(file, 24 * giorni[i] + i);
    }
    // The game written here is never finished, so it must add no rated match.
    ScriviFile(cartella / "sospesa.zrv",
        ZrvWriter().messaggio(12, "Anna").messaggio(13, "Bruno").messaggio("+1").bytes());

    Archivio archivio = Apri(NuovoArchivio(dir.percorso()));
    archivio.Aggiungi({cartella.string()});
    // The ranking is computed only from the library's rows.
    const Classifica classifica = CalcolaClassifica(archivio.Righe());

    std::vector<IncontroDiRiferimento> incontri;
    // The reference gets the same games from a direct reading of the folder.
    for (const RiassuntoPartita& p : LeggiPartite({cartella.string()}).partite)
        incontri.push_back({p.data, p.giocatori, p.lati[0].victoryPoint, p.lati[1].victoryPoint});
    const auto riferimento = ClassificaDiRiferimento(incontri);
    ASSERT_EQ(classifica.righe.size(), riferimento.size());
    ASSERT_GE(classifica.righe.size(), 4u);
    for (const RigaClassifica& riga : classifica.righe) {
        // Reference keys are upper case, so the row's name is upper-cased to look it up.
        std::string chiave = riga.nome;
        for (char& c : chiave)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ASSERT_TRUE(riferimento.contains(chiave)) << riga.nome;
        // Rating and deviation must agree to 1e-6, volatility to 1e-9.
        EXPECT_NEAR(riga.valutazione.rating, riferimento.at(chiave).r, 1e-6) << riga.nome;
        EXPECT_NEAR(riga.valutazione.deviazione, riferimento.at(chiave).rd, 1e-6) << riga.nome;
        EXPECT_NEAR(riga.valutazione.volatilita, riferimento.at(chiave).sigma, 1e-9) << riga.nome;
        EXPECT_EQ(riga.partite, riferimento.at(chiave).partite) << riga.nome;
        EXPECT_EQ(riga.vinte, riferimento.at(chiave).vinte) << riga.nome;
        EXPECT_EQ(riga.victoryPointFatti, riferimento.at(chiave).vpFatti) << riga.nome;
    }
}

} // namespace
} // namespace zarvo
