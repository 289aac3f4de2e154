// What only the SQLite file of a player meets: damage set aside and rebuilt,
// a path where no file can be, the default place, an older version of the
// file, and the statistics read through the library of a folder.

#include "ProveArchivio.h"
#include "archivio/DepositoSqlite.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <chrono>

namespace zarvo {
namespace {

namespace fs = std::filesystem;
using namespace test;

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
    scansionePulita(cartella, db.string());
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

TEST(Archivio, ALibraryOfTheFirstVersionKeepsItsFoldersAndReadsThemAgain)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 3);
    const fs::path db = dir / "archivio.sqlite";
    {
        // The first version's tables, with the folder and no game: what the migration keeps.
        SQLite::Database vecchio(db, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        vecchio.exec("CREATE TABLE cartelle(percorso BLOB PRIMARY KEY) WITHOUT ROWID;"
                     "CREATE TABLE file(id INTEGER PRIMARY KEY, percorso BLOB NOT NULL UNIQUE);"
                     "CREATE TABLE partite(id INTEGER PRIMARY KEY); CREATE TABLE giocatori(partita INTEGER);"
                     "CREATE TABLE mani(partita INTEGER); CREATE TABLE rilievi(partita INTEGER);"
                     "INSERT INTO file(percorso) VALUES(x'2f612e7a7276'); PRAGMA user_version = 1;");
        SQLite::Statement cartelle(vecchio, "INSERT INTO cartelle VALUES(?)");
        const std::string percorso = cartella.string();
        cartelle.bind(1, percorso.data(), static_cast<int>(percorso.size()));
        cartelle.exec();
    }
    Archivio archivio(db);
    EXPECT_FALSE(archivio.ricostruito());
    EXPECT_EQ(archivio.cartelle(), std::vector<std::string> {cartella.string()});
    uguali(LeggiPartite({cartella.string()}), archivio.RaccoltaFiltrata());
    EXPECT_EQ(SQLite::Database(db).execAndGet("PRAGMA user_version").getInt(), Deposito::versioneSchema);
}

} // namespace
} // namespace zarvo
