// What only a shared library on a PostgreSQL server meets: many members
// importing at once, a server that dies in the middle, a library carried
// from SQLite and back, and the server refusing a member, in the core and
// as zarvo-cli tells it.

#include "MagazzinoPostgres.h"
#include "ProveArchivio.h"
#include "archivio/DepositoPostgres.h"
#include "archivio/DepositoSqlite.h"
#include "archivio/ErroreArchivio.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <map>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zarvo {
namespace {

namespace fs = std::filesystem;
using namespace test;

// Each call asks the shared test server for another database and returns its address, so a test or
// a round never sees rows left by another.
std::string nuovoDatabase()
{
    return ServerDiProva().indirizzo(ServerDiProva().nuovoDatabase());
}

// The games of a library by identity, with their file set aside: the same
// game may be shown by another member's copy.
std::map<std::string, RiassuntoPartita> perIdentita(const Deposito& deposito)
{
    // Keyed by identity, so comparing two libraries ignores the order in which games come back and
    // which member's file was read.
    std::map<std::string, RiassuntoPartita> partite;
    for (PartitaArchiviata& archiviata : deposito.partite({})) {
        // With the file cleared, a game read through a copy in another member's folder compares
        // equal to the same game read from its first file.
        archiviata.partita.file.clear();
        const std::string identita = archiviata.partita.identita;
        // emplace returns false in second when the identity is already a key, which would mean one
        // game holds two rows.
        EXPECT_TRUE(partite.emplace(identita, std::move(archiviata.partita)).second) << "a game stored twice";
    }
    return partite;
}

// The games as the library's figures read them, by the path shown.
Raccolta raccoltaDi(const Deposito& deposito)
{
    Raccolta raccolta;
    for (PartitaArchiviata& archiviata : deposito.partite({}))
        raccolta.partite.push_back(std::move(archiviata.partita));
    // Sorting by file makes the comparison independent of the order in which the storage returns
    // games.
    std::sort(raccolta.partite.begin(), raccolta.partite.end(),
        [](const RiassuntoPartita& a, const RiassuntoPartita& b) { return a.file < b.file; });
    // Unreadable files travel in the Raccolta too, so a copy that dropped them would not compare
    // equal.
    raccolta.nonLetti = deposito.nonLetti();
    return raccolta;
}

// Every file of every member with its game, as a copy would carry them.
std::vector<std::tuple<std::string, std::string, std::string>> fileDi(const Deposito& deposito)
{
    std::vector<std::tuple<std::string, std::string, std::string>> file;
    for (const FileArchiviato& f : deposito.tuttiIFile())
        file.emplace_back(f.membro, f.percorso, f.identita);
    return file;
}

// Two members' folders sharing games: the second holds copies of half the
// first's, saved later, and games of its own.
void cartelleDiDueMembri(const fs::path& uno, const fs::path& due, int quante)
{
    // The second folder's own games are the quante / 2 made here plus the quante / 2 simulated
    // below, so with quante = 24 it holds 12 + 12 of its own.
    cartellaDiPartite(uno, quante);
    cartellaDiPartite(due / "sue", quante / 2);
    fs::create_directories(due / "copie");
    int copiate = 0;
    // copiate++ % 2 == 0 is true for the 1st, 3rd, 5th... regular file met, so about half of the
    // first member's files get a copy; the prefix keeps the copies' names apart from the
    // originals'.
    for (const auto& voce : fs::recursive_directory_iterator(uno))
        if (voce.is_regular_file() && copiate++ % 2 == 0)
            fs::copy_file(voce.path(), due / "copie" / ("copia-" + voce.path().filename().string()));
    // Other seeds than the first member's own.
    for (int i = 0; i < quante / 2; ++i)
        simula("--players 4 --hands 2 --seed " + std::to_string(900 + i),
            due / "sue" / ("altra-" + std::to_string(i) + ".zrv"));
}

// The concurrent import must end with exactly the games, and the per-member files, of the same
// work done one member at a time.
TEST(ArchivioPostgres, TwoMembersImportingAtOnceStoreEachGameOnce)
{
    TempDir dir;
    cartelleDiDueMembri(dir / "uno", dir / "due", 24);

    // The same work one after the other, to compare with.
    const std::string calma = nuovoDatabase();
    {
        // The sequential baseline: each member imports only after the other has finished.
        DepositoPostgres uno(calma, "uno@a");
        Scansiona(uno, {(dir / "uno").string()});
        DepositoPostgres due(calma, "due@b");
        Scansiona(due, {(dir / "due").string()});
    }
    // A DepositoPostgres opened with no member reads every member's games.
    const auto attese = perIdentita(DepositoPostgres(calma));

    // Three rounds on fresh databases, with the batch argument 2, 3 and 4, so the writers
    // interleave at different points.
    for (int prova = 0; prova < 3; ++prova) {
        const std::string indirizzo = nuovoDatabase();
        // Small batches, so that the two writers' transactions interleave;
        // the first member runs two importers over folders that overlap.
        std::atomic<int> falliti = 0;
        const auto importa = [&](const std::string& membro, const fs::path& cartella) {
            try {
                DepositoPostgres deposito(indirizzo, membro);
                deposito.aggiungiCartelle({cartella.string()});
                Scansiona(deposito, {cartella.string()}, {}, nullptr, 2 + prova);
            } catch (const std::exception& errore) {
                // The failure is recorded from the worker thread; the counter lets the main thread
                // stop the round before comparing.
                ADD_FAILURE() << errore.what();
                ++falliti;
            }
        };
        std::thread a(importa, "uno@a", dir / "uno");
        std::thread b(importa, "due@b", dir / "due");
        // A second importer for the same member over a subfolder of the first one's, so two
        // transactions of one member reach the same files.
        std::thread c(importa, "uno@a", dir / "uno" / "vecchie");
        a.join();
        b.join();
        c.join();
        // ASSERT ends the test here rather than comparing a library left partly written.
        ASSERT_EQ(falliti, 0);

        // Read back as one member, yet perIdentita still sees the games of both.
        DepositoPostgres deposito(indirizzo, "uno@a");
        const auto partite = perIdentita(deposito);
        ASSERT_EQ(partite.size(), attese.size());
        for (const auto& [identita, partita] : attese) {
            ASSERT_TRUE(partite.contains(identita));
            EXPECT_TRUE(partite.at(identita) == partita);
        }
        EXPECT_EQ(deposito.verificaIntegrita(), "ok");
        // Each member's files are his, each once.
        EXPECT_EQ(fileDi(deposito), fileDi(DepositoPostgres(calma)));
    }
}

// The files of a folder, bytes and time, to see that nothing touched them.
std::map<fs::path, std::pair<std::string, fs::file_time_type>> istantanea(const fs::path& cartella)
{
    // Keyed by path with content and last write time, so two snapshots are equal only if no file
    // was added, removed, rewritten or touched.
    std::map<fs::path, std::pair<std::string, fs::file_time_type>> file;
    for (const auto& voce : fs::recursive_directory_iterator(cartella))
        if (voce.is_regular_file())
            file[voce.path()] = {LeggiFile(voce.path()), voce.last_write_time()};
    return file;
}

// Kills the server after 15 files of 40 have been reported done, then checks that reopening keeps
// what was committed and that one update completes the library.
TEST(ArchivioPostgres, AServerKilledInTheMiddleOfAnImportStopsItAndTheNextScanFinishesIt)
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    cartellaDiPartite(cartella, 40);
    const auto prima = istantanea(cartella);
    // The reference: the same folder scanned without interruption into a database of its own.
    const Raccolta pulita = scansionePulita(cartella, nuovoDatabase());
    const std::string indirizzo = nuovoDatabase();

    {
        DepositoPostgres deposito(indirizzo);
        deposito.aggiungiCartelle({cartella.string()});
        // exchange returns the old value, so the server is killed once even if progress is
        // reported again after the 15th file.
        std::atomic<bool> ucciso = false;
        const Avanzamento avanzamento = [&](std::size_t fatti, std::size_t) {
            if (fatti >= 15 && !ucciso.exchange(true))
                ServerDiProva().uccidi();
        };
        try {
            // The batch argument 3 lets some batches commit before the kill, so the library is
            // left partly filled rather than empty.
            Scansiona(deposito, {cartella.string()}, avanzamento, nullptr, 3);
            ADD_FAILURE() << "the import went on without its server";
        } catch (const ErroreArchivio& errore) {
            EXPECT_EQ(errore.guasto, GuastoArchivio::NonRisponde) << errore.what();
        }
        EXPECT_TRUE(ucciso);
    }
    // Restarted before reopening, or Apri would itself meet a dead server.
    ServerDiProva().riavvia();

    Archivio archivio = Apri(indirizzo);
    // What was committed before stays: the scan goes on from there.
    const std::size_t salvate = archivio.Righe().size();
    // Strictly fewer than the full count: the game whose batch was cut off must not have been
    // stored.
    EXPECT_LT(salvate, pulita.partite.size());
    const EsitoScansione esito = archivio.Aggiorna();
    // Only the missing games are added: say 40 in the clean scan and 12 saved, then Aggiorna must
    // report 28.
    EXPECT_EQ(esito.aggiunte, static_cast<int>(pulita.partite.size() - salvate));
    EXPECT_EQ(archivio.deposito().verificaIntegrita(), "ok");
    uguali(pulita, archivio.RaccoltaFiltrata());
    // The interrupted import and the resumed one both left the game files untouched.
    EXPECT_EQ(istantanea(cartella), prima);
}

TEST(ArchivioPostgres, ACopyFromSqliteToPostgresAndBackGivesTheSameLibrary)
{
    TempDir dir;
    cartelleDiDueMembri(dir / "uno", dir / "due", 8);
    // An unreadable file, so the copies must carry the library's unread files as well as its
    // games.
    ScriviFile(dir / "uno" / "rotta.zrv", "abc");
    // A SQLite library with the player's files and, from a club, another member's.
    const std::string club = nuovoDatabase();
    {
        DepositoPostgres altro(club, "due@b");
        altro.aggiungiCartelle({(dir / "due").string()});
        Scansiona(altro, {(dir / "due").string()});
    }
    DepositoSqlite sqlite(dir / "a.sqlite");
    sqlite.aggiungiCartelle({(dir / "uno").string()});
    Scansiona(sqlite, {(dir / "uno").string()});
    // Copying the club into the SQLite library brings that member's files in under his name,
    // beside the player's own.
    CopiaArchivio(DepositoPostgres(club), sqlite);

    const std::string postgres = nuovoDatabase();
    DepositoPostgres andata(postgres);
    const EsitoCopia esito = CopiaArchivio(sqlite, andata);
    DepositoSqlite ritorno(dir / "b.sqlite");
    CopiaArchivio(andata, ritorno);

    // The count reported by the first copy equals the distinct games of the source.
    EXPECT_EQ(esito.partite, static_cast<int>(perIdentita(sqlite).size()));
    for (const Deposito* copia :
        {static_cast<const Deposito*>(&andata), static_cast<const Deposito*>(&ritorno)}) {
        EXPECT_EQ(perIdentita(*copia), perIdentita(sqlite));
        uguali(raccoltaDi(sqlite), raccoltaDi(*copia));
    }
    // The player's own files are the player's in each, and the member's stay his.
    auto senzaMembro = [](std::vector<std::tuple<std::string, std::string, std::string>> file,
                           const std::string& proprio) {
        for (auto& [membro, percorso, identita] : file)
            if (membro == proprio)
                membro = "io";
        std::sort(file.begin(), file.end());
        return file;
    };
    EXPECT_EQ(senzaMembro(fileDi(andata), andata.membro()), senzaMembro(fileDi(sqlite), ""));
    // Back in SQLite the files match the source as they are, member names included.
    EXPECT_EQ(fileDi(ritorno), fileDi(sqlite));
    EXPECT_EQ(ritorno.tutteLeCartelle(), sqlite.tutteLeCartelle());
    EXPECT_EQ(andata.cartelle(), sqlite.cartelle());
}

// The tables and their columns, in order, as each storage describes them.
TEST(ArchivioPostgres, BothStoragesHaveTheSameTablesAndColumns)
{
    TempDir dir;
    const auto sqlite = [&] {
        // A temporary DepositoSqlite creates the file with its tables and is destroyed before the
        // raw connection opens it.
        DepositoSqlite {dir / "a.sqlite"};
        SQLite::Database db(dir / "a.sqlite");
        std::vector<std::string> colonne;
        SQLite::Statement tabelle(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (tabelle.executeStep()) {
            const std::string tabella = tabelle.getColumn(0).getString();
            SQLite::Statement info(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
            info.bind(1, tabella);
            while (info.executeStep())
                colonne.push_back(tabella + "." + info.getColumn(0).getString());
        }
        return colonne;
    }();
    const std::string indirizzo = nuovoDatabase();
    // A temporary that creates the tables on the server.
    DepositoPostgres {indirizzo};
    const fs::path uscita = dir / "colonne";
    // -X skips any psqlrc, -A and -t print bare rows, so each output line is exactly
    // "table.column"; versione_schema is left out of the server's list.
    ASSERT_EQ(Esegui({"/usr/lib/postgresql/15/bin/psql", "-X", "-A", "-t", "-d", indirizzo, "-c",
                         "SELECT table_name || '.' || column_name FROM information_schema.columns"
                         " WHERE table_schema = 'public' AND table_name <> 'versione_schema'"
                         " ORDER BY table_name, ordinal_position"},
                  uscita),
        0);
    std::vector<std::string> postgres;
    std::istringstream righe(LeggiFile(uscita));
    for (std::string riga; std::getline(righe, riga);)
        postgres.push_back(riga);
    EXPECT_EQ(postgres, sqlite);
}

// An address of this machine where nothing listens.
std::string indirizzoSenzaServer()
{
    // Binding to port 0 (the zero-initialised sin_port) lets the kernel pick a free port;
    // getsockname reads it back, and closing the socket, which never listened, leaves that port
    // with nothing listening.
    const int presa = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in indirizzo {};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof indirizzo;
    ::bind(presa, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo);
    ::getsockname(presa, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza);
    ::close(presa);
    return "postgresql://zarvo@127.0.0.1:" + std::to_string(ntohs(indirizzo.sin_port)) + "/zarvo";
}

// One way the server refuses a connection, with the fault the core must report and the line
// zarvo-cli must print.
struct Rifiuto
{
    // Also the suffix of the generated test name.
    const char* nome;
    // A function, so that the address is built when the test runs rather than when the table is
    // initialised.
    std::function<std::string()> indirizzo;
    // Put into PGPASSWORD; nullptr removes the variable.
    const char* password;
    GuastoArchivio guasto;
    const char* messaggio; // what zarvo-cli says, in Italian
};

// A wrong password and an unknown user report the same fault and message.
const Rifiuto rifiuti[] = {
    {"WrongPassword", [] { return ServerDiProva().indirizzo(); }, "sbagliata", GuastoArchivio::PasswordErrata,
        "Il server dell'archivio non accetta l'utente o la sua password"},
    {"NoPassword", [] { return ServerDiProva().indirizzo(); }, nullptr, GuastoArchivio::PasswordMancante,
        "Il server dell'archivio chiede una password"},
    {"NoSuchDatabase", [] { return ServerDiProva().indirizzo("nessuno"); }, ServerPostgres::password,
        GuastoArchivio::DatabaseAssente, "Il database dell'archivio non esiste sul server."},
    {"UnknownUser", [] { return ServerDiProva().indirizzo("zarvo", "nessuno"); }, ServerPostgres::password,
        GuastoArchivio::PasswordErrata, "Il server dell'archivio non accetta l'utente o la sua password"},
    {"ConnectionRefused", indirizzoSenzaServer, ServerPostgres::password, GuastoArchivio::NonRaggiungibile,
        "Il server dell'archivio rifiuta la connessione, o l'indirizzo non porta a nessun server."},
    {"PasswordInTheAddress",
        [] {
            std::string indirizzo = ServerDiProva().indirizzo();
            // Replaces the 6 characters "zarvo@" with the user name followed by a password and
            // "@", so the address itself carries a password.
            return indirizzo.replace(indirizzo.find("zarvo@"), 6, "zarvo:zarvo-prova@");
        },
        ServerPostgres::password, GuastoArchivio::IndirizzoConPassword,
        "L'indirizzo dell'archivio condiviso non deve contenere la password"},
};

class ArchivioRifiutato : public testing::TestWithParam<Rifiuto>
{
protected:
    // Sets the password for this case only, and points PGPASSFILE at a file in the temporary
    // folder, so no password is found elsewhere.
    void SetUp() override
    {
        if (GetParam().password)
            ::setenv("PGPASSWORD", GetParam().password, 1);
        else
            ::unsetenv("PGPASSWORD");
        // No ~/.pgpass of the machine's user either.
        ::setenv("PGPASSFILE", (m_dir / "pgpass").c_str(), 1);
    }
    // Puts back the test server's password, so the tests that follow can connect.
    void TearDown() override
    {
        ::setenv("PGPASSWORD", ServerPostgres::password, 1);
        ::unsetenv("PGPASSFILE");
    }

    TempDir m_dir;
};

TEST_P(ArchivioRifiutato, SaysWhyOnceAndWritesNothing)
{
    // Computed once, so the core and zarvo-cli are given the same address.
    const std::string indirizzo = GetParam().indirizzo();
    try {
        DepositoPostgres deposito(indirizzo);
        ADD_FAILURE() << "opened";
    } catch (const ErroreArchivio& errore) {
        EXPECT_EQ(errore.guasto, GetParam().guasto) << errore.what();
    }

    // zarvo-cli: the message once, exit 1, and no library of its own made instead.
    const fs::path dati = m_dir / "dati";
    ::setenv("XDG_DATA_HOME", dati.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
    ::setenv("LANG", "C", 1);
    cartellaDiPartite(m_dir / "partite", 2);
    const auto prima = istantanea(m_dir / "partite");
    // Standard output and standard error go to separate files.
    const int esito = Esegui({ZARVO_CLI, "library", "--db", indirizzo, "scan", (m_dir / "partite").string()},
        m_dir / "uscita", m_dir / "errori");
    EXPECT_EQ(esito, 1);
    const std::string errori = LeggiFile(m_dir / "errori");
    EXPECT_NE(errori.find(GetParam().messaggio), std::string::npos) << errori;
    // A single newline in standard error: the message is printed once, on one line.
    EXPECT_EQ(std::count(errori.begin(), errori.end(), '\n'), 1) << errori;
    EXPECT_EQ(LeggiFile(m_dir / "uscita"), "");
    // The data folder must not even exist: no local library was made in place of the refused one.
    EXPECT_FALSE(fs::exists(dati));
    EXPECT_EQ(istantanea(m_dir / "partite"), prima);
}

// Each case is named by its nome, e.g.
// Rifiuti/ArchivioRifiutato.SaysWhyOnceAndWritesNothing/NoPassword.
INSTANTIATE_TEST_SUITE_P(Rifiuti, ArchivioRifiutato, testing::ValuesIn(rifiuti),
    [](const testing::TestParamInfo<Rifiuto>& caso) { return std::string(caso.param.nome); });

TEST(ArchivioPostgres, AMemberWhoMayNotCreateTheTablesIsToldSo)
{
    const std::string database = ServerDiProva().nuovoDatabase();
    const std::string indirizzo = ServerDiProva().indirizzo(database);
    // The DO block creates the role only when it is missing, so the statement also succeeds on a
    // server where an earlier run made it.
    ServerDiProva().sql("postgres",
        "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'ospite') THEN"
        " CREATE ROLE ospite LOGIN PASSWORD 'zarvo-prova'; END IF; END $$");
    const std::string ospite = ServerDiProva().indirizzo(database, "ospite");
    try {
        DepositoPostgres deposito(ospite);
        ADD_FAILURE() << "opened";
    } catch (const ErroreArchivio& errore) {
        EXPECT_EQ(errore.guasto, GuastoArchivio::SenzaPermessoDiCreare) << errore.what();
    }
    // Once the owner made them, and let the member in, the member uses them.
    DepositoPostgres {indirizzo};
    ServerDiProva().sql(
        database, "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO ospite");
    // With rights on the owner's tables the member opens the library, which is still empty.
    EXPECT_TRUE(DepositoPostgres(ospite).righe({}).empty());
}

TEST(ArchivioPostgres, ZarvoCliScansRanksAndCopiesASharedLibraryAndSaysWhenTheServerDies)
{
    TempDir dir;
    cartellaDiPartite(dir / "partite", 6);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "dati").c_str(), 1);
    ::setenv("LANG", "C", 1);
    const std::string indirizzo = nuovoDatabase();
    // Prepends the binary, and sends output to the same two files each call.
    const auto cli = [&](std::vector<std::string> argomenti) {
        argomenti.insert(argomenti.begin(), ZARVO_CLI);
        return Esegui(argomenti, dir / "uscita", dir / "errori");
    };
    ASSERT_EQ(cli({"library", "--db", indirizzo, "scan", (dir / "partite").string()}), 0)
        << LeggiFile(dir / "errori");
    // "Partite aggiunte: 6." is exactly 20 characters: 7 + 1 + 9 + 1 + 2.
    EXPECT_EQ(LeggiFile(dir / "uscita").substr(0, 20), "Partite aggiunte: 6.");
    ASSERT_EQ(cli({"library", "--db", indirizzo, "ranking", "--json"}), 0);
    const std::string postgres = LeggiFile(dir / "uscita");
    EXPECT_NE(postgres.find("\"victory_points_against\""), std::string::npos);
    // The same games through SQLite rank alike; a copy there and back keeps them.
    const std::string sqlite = (dir / "copia.sqlite").string();
    ASSERT_EQ(cli({"library", "copy", "--from", indirizzo, "--to", sqlite}), 0) << LeggiFile(dir / "errori");
    EXPECT_EQ(LeggiFile(dir / "uscita"), "Partite copiate: 6. File: 6.\n");
    ASSERT_EQ(cli({"library", "--db", sqlite, "ranking", "--json"}), 0);
    // The ranking from the SQLite copy is byte for byte the server's.
    EXPECT_EQ(LeggiFile(dir / "uscita"), postgres);
    const std::string ancora = nuovoDatabase();
    ASSERT_EQ(cli({"library", "copy", "--from", sqlite, "--to", ancora}), 0) << LeggiFile(dir / "errori");
    ASSERT_EQ(cli({"library", "--db", ancora, "ranking", "--json"}), 0);
    EXPECT_EQ(LeggiFile(dir / "uscita"), postgres);

    // The server dies while zarvo-cli imports: one message, exit 1; the next
    // scan finishes. Another session holds a table, so that the import is
    // surely waiting on the server when it dies.
    cartellaDiPartite(dir / "altre", 12);
    // The database name is kept, because the pg_locks and pg_stat_activity queries below are run
    // on it.
    const std::string terzo = ServerDiProva().nuovoDatabase();
    // Creates the tables, so that there is a table named file to lock.
    DepositoPostgres {ServerDiProva().indirizzo(terzo)};
    // psql takes an exclusive lock on file and keeps its transaction open for 120 seconds; killing
    // the server ends it early.
    std::thread blocco([&] {
        Esegui({"/usr/lib/postgresql/15/bin/psql", "-X", "-q", "-d", ServerDiProva().indirizzo(terzo), "-c",
                   "BEGIN; LOCK TABLE file IN ACCESS EXCLUSIVE MODE; SELECT pg_sleep(120)"},
            dir / "blocco", dir / "blocco-errori");
    });
    // Polls at most 600 times, 50 ms apart, so up to 30 seconds, until the query returns something
    // other than "0"; on timeout the test goes on regardless.
    const auto attendi = [&](const std::string& domanda) {
        for (int i = 0; i < 600 && ServerDiProva().valore(terzo, domanda) == "0"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };
    // Waits until the lock is granted, so the import cannot start before it.
    attendi("SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation"
            " WHERE c.relname = 'file' AND l.mode = 'AccessExclusiveLock' AND l.granted");
    int esito = -1;
    std::thread importa([&] {
        esito = cli({"library", "--db", ServerDiProva().indirizzo(terzo), "scan", (dir / "altre").string()});
    });
    // Waits until a session with application_name 'zarvo' is waiting on a lock: the import is
    // blocked on the locked table when the server dies.
    attendi("SELECT count(*) FROM pg_stat_activity WHERE application_name = 'zarvo' AND wait_event_type = "
            "'Lock'");
    ServerDiProva().uccidi();
    importa.join();
    // psql's session ends with the server, so this join returns well before the sleep is over.
    blocco.join();
    ServerDiProva().riavvia();
    EXPECT_EQ(esito, 1);
    const std::string errori = LeggiFile(dir / "errori");
    EXPECT_NE(errori.find("Il server dell'archivio non risponde"), std::string::npos) << errori;
    EXPECT_EQ(std::count(errori.begin(), errori.end(), '\n'), 1) << errori;
    // No folder is named: the scan must find the folder recorded by the interrupted run.
    ASSERT_EQ(cli({"library", "--db", ServerDiProva().indirizzo(terzo), "scan"}), 0)
        << LeggiFile(dir / "errori");
    // All 12 are added, since the import was blocked on the lock before committing any game; the
    // prefix is 21 characters because the count has two digits.
    EXPECT_EQ(LeggiFile(dir / "uscita").substr(0, 21), "Partite aggiunte: 12.");
    // This computer's own library was never touched.
    EXPECT_FALSE(fs::exists(dir / "dati"));
}

} // namespace
} // namespace zarvo
