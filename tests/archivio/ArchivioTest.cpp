// The library is a cache of the statistics' reading of the player's files:
// whatever happened to the files or to the database, what it answers must be
// what reading the folder again would give.

#include "archivio/Archivio.h"

#include "stats/Figure.h"
#include "support/TempDir.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zarvo {
namespace {

namespace fs = std::filesystem;
using test::LeggiFile;
using test::ScriviFile;
using test::TempDir;

void simula(const std::string& argomenti, const fs::path& zrv)
{
    const std::string comando = std::string(ZARVO_SIM) + " " + argomenti + " -o '" + zrv.string() + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
}

// A folder of games of both table sizes, some in a subfolder, one name in capitals.
void cartellaDiPartite(const fs::path& cartella, int quante = 4)
{
    fs::create_directories(cartella / "vecchie");
    const char* const giochi[] = {
        "--players 2 --hands 2",
        "--players 4 --hands 3",
        "--players 4 --hands 2 --seating mirror",
        "--players 2 --hands 3 --style pickup",
    };
    for (int i = 0; i < quante; ++i) {
        const std::string nome = i == 1 ? "SERA.ZRV" : "partita-" + std::to_string(i) + ".zrv";
        simula(giochi[i % 4] + std::string(" --seed ") + std::to_string(100 + i),
            (i % 2 ? cartella / "vecchie" : cartella) / nome);
    }
}

// What reading the folder afresh gives, through the filter's conditions.
Raccolta letturaDiretta(const fs::path& cartella, const std::function<bool(const RiassuntoPartita&)>& tiene)
{
    Raccolta raccolta = LeggiPartite({cartella.string()});
    std::erase_if(raccolta.partite, [&](const RiassuntoPartita& p) { return !tiene(p); });
    return raccolta;
}

bool gioca(const RiassuntoPartita& partita, std::string_view nome)
{
    return std::find(partita.giocatori.begin(), partita.giocatori.end(), nome) != partita.giocatori.end();
}

void uguali(const Raccolta& attesa, const Raccolta& archiviata)
{
    ASSERT_EQ(archiviata.partite.size(), attesa.partite.size());
    for (std::size_t i = 0; i < attesa.partite.size(); ++i)
        EXPECT_TRUE(archiviata.partite[i] == attesa.partite[i]) << attesa.partite[i].file;
    ASSERT_EQ(archiviata.nonLetti.size(), attesa.nonLetti.size());
    for (std::size_t i = 0; i < attesa.nonLetti.size(); ++i) {
        EXPECT_EQ(archiviata.nonLetti[i].file, attesa.nonLetti[i].file);
        EXPECT_EQ(archiviata.nonLetti[i].errore, attesa.nonLetti[i].errore);
    }
}

struct CasoArchivio
{
    const char* nome;
    // What happens to the folder between the first scan and the second.
    std::function<void(const fs::path& cartella)> cambia;
};

const CasoArchivio casi[] = {
    {"FreshScan", [](const fs::path&) {}},
    {"FileChanged",
        [](const fs::path& c) { simula("--players 4 --hands 4 --seed 77", c / "partita-0.zrv"); }},
    {"FileRemoved", [](const fs::path& c) { fs::remove(c / "vecchie" / "SERA.ZRV"); }},
    {"FileAdded", [](const fs::path& c) { simula("--players 2 --hands 2 --seed 78", c / "nuova.Zrv"); }},
    {"UnreadableFile",
        [](const fs::path& c) {
            ScriviFile(c / "rotta.zrv", "abc");
            ScriviFile(c / "vecchie" / "corta.zrv", "\xAB\xBB");
        }},
    {"GameBecomesUnreadable", [](const fs::path& c) { ScriviFile(c / "partita-2.zrv", "non una partita"); }},
};

class ArchivioComeStatistiche : public testing::TestWithParam<CasoArchivio>
{
};

TEST_P(ArchivioComeStatistiche, TheLibraryAnswersWhatReadingTheFolderAgainGives)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella);
    Archivio archivio(dir / "archivio.sqlite");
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
    Archivio archivio(dir / "archivio.sqlite");
    archivio.Aggiungi({cartella.string()});
    const Raccolta tutte = LeggiPartite({cartella.string()});
    // A player of a 4-player game, to have a partner and opponents.
    const RiassuntoPartita& quattro = *std::find_if(tutte.partite.begin(), tutte.partite.end(),
        [](const RiassuntoPartita& p) { return p.giocatori.size() == 4; });
    const std::string io = quattro.giocatori[0];
    const std::string compagno = quattro.giocatori[2];
    const std::string avversario = quattro.giocatori[1];
    std::string minuscolo = io;
    for (char& c : minuscolo)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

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
                return gioca(p, io) && p.vincitore() && p.vincitore() != lato(p, io);
            }},
        {{"", "", "", {}, {}, R::Pari},
            [&](const RiassuntoPartita& p) { return p.lati[0].victoryPoint && !p.vincitore(); }},
        {{io, "", "", {}, {}, R::NonFinita},
            [&](const RiassuntoPartita& p) { return gioca(p, io) && !p.lati[0].victoryPoint; }},
    };
    for (const Caso& caso : filtri) {
        Raccolta attesa = letturaDiretta(cartella, caso.tiene);
        uguali(attesa, archivio.RaccoltaFiltrata(caso.filtro));
        // The list is newest first; the figures are the statistics'.
        const auto partite = archivio.Partite(caso.filtro);
        EXPECT_TRUE(std::is_sorted(
            partite.begin(), partite.end(), [](const PartitaArchiviata& a, const PartitaArchiviata& b) {
                return a.partita.data > b.partita.data;
            }));
        // The rows of a list are the same games, without their hands.
        const auto righe = archivio.Righe(caso.filtro);
        ASSERT_EQ(righe.size(), partite.size());
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const RiassuntoPartita& p = partite[i].partita;
            EXPECT_EQ(righe[i],
                (RigaArchivio {partite[i].id, p.file, p.data, p.mani(), p.errori, p.giocatori,
                    {p.lati[0].totale, p.lati[1].totale}, {p.lati[0].victoryPoint, p.lati[1].victoryPoint},
                    p.vincitore()}));
        }
        EXPECT_EQ(CalcolaFigure(archivio.RaccoltaFiltrata(caso.filtro).partite, io).giocatori.size(),
            CalcolaFigure(attesa.partite, io).giocatori.size());
    }
}

TEST(Archivio, EveryScoreItemOfEveryHandIsKept)
{
    TempDir dir;
    simula("--players 4 --hands 4 --seed 5", dir / "a.zrv");
    Archivio archivio(dir / "archivio.sqlite");
    archivio.Aggiungi({dir.percorso().string()});
    const auto letta = std::get<RiassuntoPartita>(LeggiPartita((dir / "a.zrv").string()));
    const auto partite = archivio.Partite();
    ASSERT_EQ(partite.size(), 1u);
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
    Archivio archivio(dir / "archivio.sqlite");
    EXPECT_EQ(archivio.Aggiungi({dir.percorso().string()}).aggiunte, 2);

    // Same size, same time to the nanosecond, other bytes: only the content tells.
    struct stat prima
    {
    };
    ASSERT_EQ(::stat((dir / "a.zrv").c_str(), &prima), 0);
    std::string byte = LeggiFile(dir / "a.zrv");
    std::swap(byte[10], byte[11]);
    ScriviFile(dir / "a.zrv", byte);
    const timespec tempi[2] = {prima.st_atim, prima.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "a.zrv").c_str(), tempi, 0), 0);

    const EsitoScansione esito = archivio.Aggiorna();
    EXPECT_EQ(esito.aggiornate, 1);
    EXPECT_EQ(esito.aggiunte + esito.rimosse, 0);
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
    fs::create_directory_symlink(cartella, cartella / "vecchie" / "giro");
    fs::copy_file(cartella / "partita-0.zrv", cartella / "partita-\xFF\xFE.zrv");
    fs::create_symlink(cartella / "sparita.zrv", cartella / "rotto.zrv");
    fs::create_directory(cartella / "chiusa");
    fs::permissions(cartella / "chiusa", fs::perms::none);
    const bool radice = ::geteuid() == 0; // root reads a folder whatever its permissions

    Archivio archivio(dir / "archivio.sqlite");
    const EsitoScansione esito = archivio.Aggiungi({cartella.string(), (dir / "assente").string()});
    EXPECT_EQ(esito.aggiunte, 3);
    std::vector<std::string> problemi;
    for (const FileNonLetto& file : esito.nonLetti)
        problemi.push_back(file.file);
    std::vector<std::string> attesi {(dir / "assente").string()};
    if (!radice)
        attesi.push_back((cartella / "chiusa").string());
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(problemi, attesi);
    fs::permissions(cartella / "chiusa", fs::perms::owner_all);
}

TEST(Archivio, AGameFileIsNeverWritten)
{
    TempDir dir;
    cartellaDiPartite(dir.percorso(), 2);
    std::map<fs::path, std::pair<std::string, fs::file_time_type>> prima;
    for (const auto& voce : fs::recursive_directory_iterator(dir.percorso()))
        if (voce.is_regular_file())
            prima[voce.path()] = {LeggiFile(voce.path()), voce.last_write_time()};
    {
        Archivio archivio(dir / "db" / "archivio.sqlite");
        archivio.Aggiungi({dir.percorso().string()});
        archivio.Aggiorna();
    }
    for (const auto& [percorso, stato] : prima) {
        EXPECT_EQ(LeggiFile(percorso), stato.first);
        EXPECT_EQ(fs::last_write_time(percorso), stato.second);
    }
}

// A clean scan's answer, to compare the others with.
Raccolta scansionePulita(const fs::path& cartella, const fs::path& db)
{
    Archivio archivio(db);
    archivio.Aggiungi({cartella.string()});
    return archivio.RaccoltaFiltrata();
}

TEST(Archivio, AnImportKilledAtAnyPointLeavesASoundDatabaseThatTheNextScanCompletes)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 24);
    const Raccolta pulita = scansionePulita(cartella, dir / "pulito.sqlite");

    // How long a whole import takes, to kill inside it.
    const auto inizio = std::chrono::steady_clock::now();
    scansionePulita(cartella, dir / "misura.sqlite");
    const auto durata
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inizio);

    std::mt19937 caso(19);
    for (int prova = 0; prova < 8; ++prova) {
        const fs::path db = dir / ("ucciso-" + std::to_string(prova) + ".sqlite");
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            Deposito deposito(db);
            deposito.aggiungiCartelle({cartella.string()});
            Scansiona(deposito, {cartella.string()}, {}, nullptr, 3);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(caso() % (durata.count() + 1)));
        ::kill(figlio, SIGKILL);
        int stato = 0;
        ::waitpid(figlio, &stato, 0);

        Archivio archivio(db);
        EXPECT_FALSE(archivio.ricostruito());
        EXPECT_EQ(archivio.deposito().verificaIntegrita(), "ok");
        // Killed before the folder was stored, the scan is the user's to repeat.
        archivio.Aggiungi({cartella.string()});
        EXPECT_EQ(archivio.deposito().verificaIntegrita(), "ok");
        uguali(pulita, archivio.RaccoltaFiltrata());
    }
}

struct DatabaseDanneggiato
{
    const char* nome;
    std::function<void(const fs::path& db)> danneggia;
    bool cartelleSalve; // the folders can still be read from it
};

void scriviSql(const fs::path& db, const std::string& sql)
{
    SQLite::Database conn(db, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    conn.exec(sql);
}

const DatabaseDanneggiato danni[] = {
    {"NotADatabase", [](const fs::path& db) { ScriviFile(db, "Questo non \xE8 un archivio.\n"); }, false},
    {"Truncated", [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 3); }, false},
    {"Corrupt",
        [](const fs::path& db) {
            std::string byte = LeggiFile(db);
            for (std::size_t i = 4096; i < byte.size(); i += 7)
                byte[i] = static_cast<char>(0xA5);
            ScriviFile(db, byte);
        },
        false},
    {"Foreign",
        [](const fs::path& db) {
            fs::remove(db);
            scriviSql(db, "CREATE TABLE ricette(nome TEXT); INSERT INTO ricette VALUES('pesto');");
        },
        false},
    {"NewerSchema", [](const fs::path& db) { scriviSql(db, "PRAGMA user_version = 99"); }, true},
};

class ArchivioDanneggiato : public testing::TestWithParam<DatabaseDanneggiato>
{
};

TEST_P(ArchivioDanneggiato, IsSetAsideAsBakAndRebuiltFromTheFoldersItStillNames)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 3);
    const fs::path db = dir / "archivio.sqlite";
    scansionePulita(cartella, db);
    ASSERT_FALSE(fs::exists(db.string() + "-wal"));
    GetParam().danneggia(db);
    const std::string danneggiato = LeggiFile(db);
    ScriviFile(db.string() + ".bak", "un .bak di prima");

    Archivio archivio(db);
    EXPECT_TRUE(archivio.ricostruito());
    EXPECT_TRUE(LeggiFile(db.string() + ".bak") == danneggiato) << "the .bak is not the file found";
    EXPECT_EQ(archivio.deposito().verificaIntegrita(), "ok");
    if (GetParam().cartelleSalve)
        uguali(LeggiPartite({cartella.string()}), archivio.RaccoltaFiltrata());
    else
        EXPECT_TRUE(archivio.Partite().empty());
    // The new one works as a fresh one would.
    archivio.Aggiungi({cartella.string()});
    uguali(LeggiPartite({cartella.string()}), archivio.RaccoltaFiltrata());
    EXPECT_FALSE(Archivio(db).ricostruito());
}

TEST_P(ArchivioDanneggiato, IsRebuiltWholeFromTheFoldersKeptOutsideIt)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 3);
    const fs::path altra = dir / "altre";
    fs::create_directories(altra);
    simula("--players 2 --hands 2 --seed 90", altra / "sola.zrv");
    const fs::path db = dir / "archivio.sqlite";
    {
        Archivio archivio(db);
        archivio.Aggiungi({cartella.string(), altra.string()});
    }
    GetParam().danneggia(db);

    // The viewer keeps the folders in its settings too, one of them written with a slash at its end.
    Archivio archivio(db, {}, {cartella.string() + "/", altra.string()});
    EXPECT_TRUE(archivio.ricostruito());
    EXPECT_EQ(archivio.cartelle(), (std::vector<std::string> {altra.string(), cartella.string()}));
    uguali(LeggiPartite({altra.string(), cartella.string()}), archivio.RaccoltaFiltrata());
}

INSTANTIATE_TEST_SUITE_P(Danni, ArchivioDanneggiato, testing::ValuesIn(danni),
    [](const testing::TestParamInfo<DatabaseDanneggiato>& caso) { return std::string(caso.param.nome); });

TEST(Archivio, ASoundDatabaseGetsBackAFolderKeptOutsideItForTheNextScan)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 2);
    Archivio archivio(dir / "archivio.sqlite", {}, {cartella.string()});
    EXPECT_FALSE(archivio.ricostruito());
    EXPECT_EQ(archivio.cartelle(), std::vector<std::string> {cartella.string()});
    archivio.Aggiorna();
    uguali(LeggiPartite({cartella.string()}), archivio.RaccoltaFiltrata());
}

TEST(Archivio, AFolderTakenOffLeavesTheGamesOfTheOthersAndEveryFile)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 4);
    const fs::path altra = dir / "altre";
    fs::create_directories(altra);
    simula("--players 2 --hands 2 --seed 91", altra / "sola.zrv");
    Archivio archivio(dir / "archivio.sqlite");
    // A subfolder added on its own too: its games stay when the folder above goes.
    archivio.Aggiungi({cartella.string(), (cartella / "vecchie").string(), altra.string()});
    const std::string prima = LeggiFile(altra / "sola.zrv");

    archivio.Rimuovi(altra.string());
    uguali(LeggiPartite({cartella.string()}), archivio.RaccoltaFiltrata());
    EXPECT_EQ(LeggiFile(altra / "sola.zrv"), prima);
    archivio.Rimuovi(cartella.string() + "/");
    EXPECT_EQ(archivio.cartelle(), std::vector<std::string> {(cartella / "vecchie").string()});
    uguali(LeggiPartite({(cartella / "vecchie").string()}), archivio.RaccoltaFiltrata());
    // A scan finds nothing to bring back.
    archivio.Aggiorna();
    uguali(LeggiPartite({(cartella / "vecchie").string()}), archivio.RaccoltaFiltrata());
}

TEST(Archivio, APathWhereNoDatabaseCanBeWrittenThrows)
{
    TempDir dir;
    ScriviFile(dir / "file", "x");
    EXPECT_THROW(Archivio(dir / "file" / "archivio.sqlite"), std::exception);
    EXPECT_THROW(Archivio(dir.percorso()), std::exception);
    EXPECT_EQ(LeggiFile(dir / "file"), "x");
}

TEST(Archivio, TheDefaultFileIsUnderTheUsersDataFolder)
{
    ::setenv("XDG_DATA_HOME", "/dati", 1);
    EXPECT_EQ(Archivio::PercorsoPredefinito(), fs::path("/dati/Zarvo/archivio.sqlite"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/casa", 1);
    EXPECT_EQ(Archivio::PercorsoPredefinito(), fs::path("/casa/.local/share/Zarvo/archivio.sqlite"));
}

// The most files any reading was told it had to read.
struct Conteggio
{
    std::size_t totale = 0;
    Avanzamento avanzamento()
    {
        return [this](std::size_t, std::size_t quanti) { totale = std::max(totale, quanti); };
    }
};

// The file, or every file under the folder, written an hour ago: long
// enough for a scan to trust its time.
void invecchia(const fs::path& percorso)
{
    const auto prima = fs::file_time_type::clock::now() - std::chrono::hours(1);
    if (fs::is_regular_file(percorso))
        return fs::last_write_time(percorso, prima);
    for (const fs::directory_entry& voce : fs::recursive_directory_iterator(percorso))
        if (voce.is_regular_file())
            fs::last_write_time(voce.path(), prima);
}

TEST(Archivio, TheStatisticsOfAFolderItHoldsReplayOnlyTheFilesChangedSince)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella);
    invecchia(cartella);
    const fs::path db = dir / "archivio.sqlite";
    // With no library the files are read, and no database is made for them.
    Conteggio senza;
    uguali(LeggiPartite({cartella.string()}),
        LeggiPartiteConArchivio(db, {cartella.string()}, senza.avanzamento()));
    EXPECT_EQ(senza.totale, std::size_t {4});
    EXPECT_FALSE(fs::exists(db));

    Archivio(db).Aggiungi({cartella.string()});
    simula("--players 2 --hands 2 --seed 90", cartella / "vecchie" / "nuova.zrv");
    ScriviFile(cartella / "rotta.zrv", "abc");
    invecchia(cartella / "vecchie" / "nuova.zrv");
    invecchia(cartella / "rotta.zrv");
    struct Caso
    {
        fs::path percorso;
        std::size_t letti;
    };
    // The two new files once; then nothing, for the whole folder or its subfolder.
    for (const Caso& caso : {Caso {cartella, 2}, Caso {cartella, 0}, Caso {cartella / "vecchie", 0}}) {
        Conteggio letti;
        uguali(LeggiPartite({caso.percorso.string()}),
            LeggiPartiteConArchivio(db, {caso.percorso.string()}, letti.avanzamento()));
        EXPECT_EQ(letti.totale, caso.letti) << caso.percorso;
    }
    // A folder the library does not hold is read afresh, and not added to it.
    const fs::path altra = dir / "altra";
    cartellaDiPartite(altra, 2);
    Conteggio fuori;
    uguali(
        LeggiPartite({altra.string()}), LeggiPartiteConArchivio(db, {altra.string()}, fuori.avanzamento()));
    EXPECT_EQ(fuori.totale, std::size_t {2});
    EXPECT_EQ(Archivio(db).cartelle(), std::vector<std::string> {cartella.string()});
}

} // namespace
} // namespace zarvo
