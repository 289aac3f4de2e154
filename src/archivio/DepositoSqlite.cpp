/*
 * Keeps the game archive in one SQLite file. The constructor opens it through apri, which checks
 * integrity, version and ownership before writing anything, then turns on WAL and foreign keys and
 * runs migra to bring the schema up through the migrazioni steps. When opening finds damage (a
 * Danneggiato, or a corrupt or non-database result code), the constructor saves the folders it can
 * still read, moves the file and its journals aside, opens a fresh file and puts the folders back.
 * registra writes a whole Lotto in one transaction: it detaches files from their games, drops
 * games no file holds, then inserts or upgrades each game and writes its file row. Readers bind
 * the member at place 1 and turn blob columns back into byte strings through legaBlob, blob and
 * Colonne.
 */
#include "DepositoSqlite.h"

#include "SqlArchivio.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>

namespace zarvo {

namespace {

namespace fs = std::filesystem;

// A database that opens but cannot be ours.
struct Danneggiato : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Each step takes the schema from its index's version to the next; a
// database of an older version runs the steps it lacks, in order.
const char* const migrazioni[] = {
    R"(
    CREATE TABLE cartelle(percorso BLOB PRIMARY KEY) WITHOUT ROWID;
    CREATE TABLE file(
        id INTEGER PRIMARY KEY,
        percorso BLOB NOT NULL UNIQUE,
        dimensione INTEGER NOT NULL,
        modificato INTEGER NOT NULL,
        impronta INTEGER NOT NULL,
        letto INTEGER NOT NULL,
        errore BLOB);
    CREATE TABLE partite(
        id INTEGER PRIMARY KEY REFERENCES file(id) ON DELETE CASCADE,
        data INTEGER NOT NULL,
        mani INTEGER NOT NULL,
        errori INTEGER NOT NULL,
        totale1 INTEGER NOT NULL,
        totale2 INTEGER NOT NULL,
        victory_point1 INTEGER,
        victory_point2 INTEGER,
        vincitore INTEGER,
        -- the names by seat again, so that a list needs no join
        giocatore1 BLOB,
        giocatore2 BLOB,
        giocatore3 BLOB,
        giocatore4 BLOB);
    CREATE INDEX partite_data ON partite(data);
    -- the names by seat, to find the games of a player
    CREATE TABLE giocatori(
        partita INTEGER NOT NULL REFERENCES partite(id) ON DELETE CASCADE,
        seggio INTEGER NOT NULL,
        lato INTEGER NOT NULL,
        nome BLOB NOT NULL,
        chiave BLOB NOT NULL,
        PRIMARY KEY(partita, seggio)) WITHOUT ROWID;
    CREATE INDEX giocatori_chiave ON giocatori(chiave, partita);
    CREATE TABLE mani(
        partita INTEGER NOT NULL REFERENCES partite(id) ON DELETE CASCADE,
        numero INTEGER NOT NULL,
        lato INTEGER NOT NULL,
        totale INTEGER NOT NULL,
        carte_scese INTEGER NOT NULL,
        punti_burrachi_puliti INTEGER NOT NULL,
        punti_burrachi_sporchi INTEGER NOT NULL,
        punti_chiusura INTEGER NOT NULL,
        pozzetto_non_preso INTEGER NOT NULL,
        carte_rimaste INTEGER NOT NULL,
        burrachi_puliti INTEGER NOT NULL,
        burrachi_sporchi INTEGER NOT NULL,
        chiusura INTEGER NOT NULL,
        pozzetto_preso INTEGER NOT NULL,
        PRIMARY KEY(partita, numero, lato)) WITHOUT ROWID;
    -- each player's review tallies, in the order the review lists them
    CREATE TABLE rilievi(
        partita INTEGER NOT NULL REFERENCES partite(id) ON DELETE CASCADE,
        ordine INTEGER NOT NULL,
        nome BLOB NOT NULL,
        scarti INTEGER NOT NULL,
        scarti_regalati INTEGER NOT NULL,
        carte_regalate INTEGER NOT NULL,
        scarti_usati INTEGER NOT NULL,
        matte_scartate INTEGER NOT NULL,
        chiuso_con_carte INTEGER NOT NULL,
        punti_in_mano INTEGER NOT NULL,
        PRIMARY KEY(partita, ordine)) WITHOUT ROWID;
    )",
    // A game stored once, named by its identity, whatever files hold it;
    // folders and files by member. The games stored so far have no
    // identity and are read again from the folders, which are kept.
    R"(
    DROP TABLE rilievi;
    DROP TABLE mani;
    DROP TABLE giocatori;
    DROP TABLE partite;
    DROP TABLE file;
    ALTER TABLE cartelle RENAME TO cartelle_1;
    CREATE TABLE cartelle(
        membro BLOB NOT NULL,
        percorso BLOB NOT NULL,
        PRIMARY KEY(membro, percorso)) WITHOUT ROWID;
    INSERT INTO cartelle SELECT x'', percorso FROM cartelle_1;
    DROP TABLE cartelle_1;
    CREATE TABLE partite(
        id INTEGER PRIMARY KEY,
        identita BLOB NOT NULL UNIQUE,
        data INTEGER NOT NULL,
        mani INTEGER NOT NULL,
        errori INTEGER NOT NULL,
        totale1 INTEGER NOT NULL,
        totale2 INTEGER NOT NULL,
        victory_point1 INTEGER,
        victory_point2 INTEGER,
        vincitore INTEGER,
        giocatore1 BLOB,
        giocatore2 BLOB,
        giocatore3 BLOB,
        giocatore4 BLOB);
    CREATE INDEX partite_data ON partite(data);
    CREATE TABLE file(
        id INTEGER PRIMARY KEY,
        membro BLOB NOT NULL,
        percorso BLOB NOT NULL,
        dimensione INTEGER NOT NULL,
        modificato INTEGER NOT NULL,
        impronta INTEGER NOT NULL,
        letto INTEGER NOT NULL,
        errore BLOB,
        partita INTEGER REFERENCES partite(id),
        UNIQUE(membro, percorso));
    CREATE INDEX file_partita ON file(partita, membro, percorso);
    CREATE TABLE giocatori(
        partita INTEGER NOT NULL REFERENCES partite(id) ON DELETE CASCADE,
        seggio INTEGER NOT NULL,
        lato INTEGER NOT NULL,
        nome BLOB NOT NULL,
        chiave BLOB NOT NULL,
        PRIMARY KEY(partita, seggio)) WITHOUT ROWID;
    CREATE INDEX giocatori_chiave ON giocatori(chiave, partita);
    CREATE TABLE mani(
        partita INTEGER NOT NULL REFERENCES partite(id) ON DELETE CASCADE,
        numero INTEGER NOT NULL,
        lato INTEGER NOT NULL,
        totale INTEGER NOT NULL,
        carte_scese INTEGER NOT NULL,
        punti_burrachi_puliti INTEGER NOT NULL,
        punti_burrachi_sporchi INTEGER NOT NULL,
        punti_chiusura INTEGER NOT NULL,
        pozzetto_non_preso INTEGER NOT NULL,
        carte_rimaste INTEGER NOT NULL,
        burrachi_puliti INTEGER NOT NULL,
        burrachi_sporchi INTEGER NOT NULL,
        chiusura INTEGER NOT NULL,
        pozzetto_preso INTEGER NOT NULL,
        PRIMARY KEY(partita, numero, lato)) WITHOUT ROWID;
    CREATE TABLE rilievi(
        partita INTEGER NOT NULL REFERENCES partite(id) ON DELETE CASCADE,
        ordine INTEGER NOT NULL,
        nome BLOB NOT NULL,
        scarti INTEGER NOT NULL,
        scarti_regalati INTEGER NOT NULL,
        carte_regalate INTEGER NOT NULL,
        scarti_usati INTEGER NOT NULL,
        matte_scartate INTEGER NOT NULL,
        chiuso_con_carte INTEGER NOT NULL,
        punti_in_mano INTEGER NOT NULL,
        PRIMARY KEY(partita, ordine)) WITHOUT ROWID;
    )",
};
// The array and the version must agree, because a file at version v runs migrazioni[v] up to the
// last step. A new step therefore needs versioneSchema raised by one.
static_assert(std::size(migrazioni) == Deposito::versioneSchema);

// Names and paths are stored as the bytes they are (Windows-1252 names,
// paths in any encoding), so they go in and out of SQLite as blobs.
void legaBlob(SQLite::Statement& istruzione, int indice, const std::string& byte)
{
    // The explicit size binds a blob of exactly these bytes, embedded zero bytes included. The
    // cast limits the length to int range.
    istruzione.bind(indice, byte.data(), static_cast<int>(byte.size()));
}

std::string blob(const SQLite::Column& colonna)
{
    // getBytes supplies the length, so zero bytes inside a stored name or path survive the round
    // trip.
    return std::string(
        static_cast<const char*>(colonna.getBlob()), static_cast<std::size_t>(colonna.getBytes()));
}

// The current row of a statement as the shared readers want it.
struct Colonne
{
    // This is a reference, not a copy: each read goes to the statement's current row. A Colonne
    // used after executeStep has moved on reads the new row.
    SQLite::Statement& istruzione;
    std::int64_t intero(int i) const { return istruzione.getColumn(i).getInt64(); }
    bool nullo(int i) const { return istruzione.getColumn(i).isNull(); }
    std::string byte(int i) const { return blob(istruzione.getColumn(i)); }
};

// Binds a condition's values from the place given on.
void lega(SQLite::Statement& istruzione, int indice, const Condizione& c)
{
    // Values bind in order from indice, names as blobs and the rest as 64-bit integers. For
    // example, with indice 2 and values {name, 5}, the name goes to place 2 and 5 to place 3.
    for (const auto& valore : c.valori) {
        if (const auto* nome = std::get_if<std::string>(&valore))
            legaBlob(istruzione, indice++, *nome);
        else
            istruzione.bind(indice++, std::get<std::int64_t>(valore));
    }
}

// Renames the database and each journal by inserting .bak before the suffix, so games.db-wal
// becomes games.db.bak-wal. Any earlier .bak is removed first so the rename has a free target.
void spostaDaParte(const fs::path& file)
{
    // The journals go with their database: left here, SQLite would replay
    // them into the new one.
    for (const char* coda : {"", "-wal", "-shm"}) {
        const fs::path da = file.string() + coda;
        const fs::path a = file.string() + ".bak" + coda;
        std::error_code errore;
        // A missing old copy is no error, because the error_code overload keeps remove from
        // throwing.
        fs::remove(a, errore);
        // Only files that exist are moved. rename without an error_code throws if it fails, and
        // that exception leaves the constructor.
        if (fs::exists(da, errore))
            fs::rename(da, a);
    }
}

// The player's folders of a database about to be set aside, if it can
// still tell them: by member, or from before there were members.
std::vector<std::string> cartelleLeggibili(const fs::path& file)
{
    // Tries the member-aware query first. On a database from before the member column that query
    // fails, the catch moves on to the plain query, and if both fail no folders are kept.
    for (const char* domanda :
        {"SELECT percorso FROM cartelle WHERE membro = x''", "SELECT percorso FROM cartelle"}) {
        // Declared for each attempt, so rows from a query that failed midway are not carried into
        // the next one.
        std::vector<std::string> cartelle;
        try {
            // Opened read-only, so listing the folders never changes the file that is about to be
            // set aside.
            SQLite::Database db(file, SQLite::OPEN_READONLY);
            SQLite::Statement elenco(db, domanda);
            while (elenco.executeStep())
                cartelle.push_back(blob(elenco.getColumn(0)));
            return cartelle;
        } catch (const std::exception&) { }
    }
    return {};
}

} // namespace

DepositoSqlite::DepositoSqlite(const fs::path& file)
    : Deposito("")
    , m_file(file)
{
    std::error_code errore;
    // A folder at the path would make SQLite fail with an error that does not count as damage. It
    // is refused here with a clear message instead.
    if (fs::is_directory(m_file, errore))
        throw SQLite::Exception(m_file.string() + ": is a folder");
    // Creates any missing parent folders. Errors are ignored here and surface as the open failing
    // in apri.
    if (m_file.has_parent_path())
        fs::create_directories(m_file.parent_path(), errore);
    try {
        // On success the database is used as found; only damage reported by apri falls through to
        // the rebuild below.
        apri();
        return;
    } catch (const Danneggiato&) {
    } catch (const SQLite::Exception& eccezione) {
        // Only damage sets the file aside: a busy, locked or read-only
        // database is the user's and stays where it is.
        const int codice = eccezione.getErrorCode() & 0xFF;
        if (codice != SQLITE_CORRUPT && codice != SQLITE_NOTADB)
            throw;
    }
    // Closes the connection before the file is read again and renamed, so this object holds no
    // handle on it.
    m_db.reset();
    // A path that is not a regular file is refused instead of renamed.
    if (!fs::is_regular_file(m_file, errore))
        throw SQLite::Exception(m_file.string() + ": not a regular file");
    // Read before the rename, since afterwards the path names the new, empty file.
    const std::vector<std::string> cartelle = cartelleLeggibili(m_file);
    spostaDaParte(m_file);
    m_ricostruito = true;
    // Set before apri, whose migra keeps m_daRileggere true once it is set.
    m_daRileggere = true;
    // A second failure here is not caught, and it leaves the constructor as an exception.
    apri();
    // The folders read from the old file go into the new one, so a new scan can find their games
    // again.
    aggiungiCartelle(cartelle);
}

DepositoSqlite::~DepositoSqlite() = default;

void DepositoSqlite::apri()
{
    // OPEN_CREATE turns a missing file into an empty database with user_version 0, which the
    // checks below accept as new.
    m_db = std::make_unique<SQLite::Database>(m_file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Waits up to 5000 ms on a lock held by another process before a busy error is thrown.
    m_db->setBusyTimeout(5000);
    // Everything is read before anything is written: a file that is not
    // ours is set aside as it was found. The first read of the header fails
    // on a file that is not a database.
    if (verificaIntegrita() != "ok")
        throw Danneggiato("integrity");
    // user_version holds the version migra last wrote; a fresh file has 0.
    const int versione = m_db->execAndGet("PRAGMA user_version").getInt();
    // A schema from a newer program cannot be read safely, so it counts as damage and the file is
    // set aside.
    if (versione > versioneSchema)
        throw Danneggiato("newer schema");
    // Version 0 with objects already in sqlite_master is another program's database, not a new one
    // of ours.
    if (versione == 0 && m_db->execAndGet("SELECT count(*) FROM sqlite_master").getInt() > 0)
        throw Danneggiato("foreign database");
    if (versione > 0 && !m_db->tableExists("file"))
        throw Danneggiato("tables missing");

    // Runs only after every check has passed, so nothing is written to a file that is then
    // rejected.
    m_db->exec("PRAGMA journal_mode = WAL");
    // With the write-ahead log, NORMAL loses at most the last batches on a
    // power cut and never corrupts the file.
    m_db->exec("PRAGMA synchronous = NORMAL");
    // foreign_keys is set per connection and is off by default in SQLite. It must be on for the ON
    // DELETE CASCADE clauses to remove players, hands and tallies along with their game.
    m_db->exec("PRAGMA foreign_keys = ON");
    migra(versione);
}

void DepositoSqlite::migra(int versione)
{
    // At the current version there is nothing to do, and no transaction is opened.
    if (versione == versioneSchema)
        return;
    // All steps and the new user_version commit together. A failure rolls back when transazione is
    // destroyed uncommitted, so the file keeps its old version.
    SQLite::Transaction transazione(*m_db);
    // A version-1 file runs only migrazioni[1]; a new file at version 0 runs every step from
    // migrazioni[0].
    for (int v = versione; v < versioneSchema; ++v)
        m_db->exec(migrazioni[v]);
    m_db->exec("PRAGMA user_version = " + std::to_string(versioneSchema));
    transazione.commit();
    // The first version kept no identity of its games: they are read again.
    m_daRileggere = m_daRileggere || versione == 1;
}

std::string DepositoSqlite::verificaIntegrita() const
{
    // quick_check answers with a first row of "ok" when it finds nothing wrong. Only that first
    // row is read, so with several problems the caller sees the first one.
    return m_db->execAndGet("PRAGMA quick_check").getString();
}

std::vector<std::string> DepositoSqlite::cartelle() const
{
    std::vector<std::string> cartelle;
    SQLite::Statement elenco(*m_db, sql::cartelle);
    // Only the folders of this store's own member are listed.
    legaBlob(elenco, 1, membro());
    while (elenco.executeStep())
        cartelle.push_back(blob(elenco.getColumn(0)));
    return cartelle;
}

void DepositoSqlite::aggiungiCartelleDi(const std::string& membro, const std::vector<std::string>& cartelle)
{
    // One transaction covers the whole batch, so a failure adds none of the folders.
    SQLite::Transaction transazione(*m_db);
    // OR IGNORE means a folder already listed for the member is neither an error nor a duplicate.
    SQLite::Statement aggiungi(*m_db, "INSERT OR IGNORE INTO cartelle(membro, percorso) VALUES(?, ?)");
    for (const std::string& cartella : cartelle) {
        legaBlob(aggiungi, 1, membro);
        legaBlob(aggiungi, 2, cartella);
        aggiungi.exec();
        // reset lets the same prepared statement run again, and both values are rebound on every
        // pass.
        aggiungi.reset();
    }
    transazione.commit();
}

void DepositoSqlite::rimuoviCartella(const std::string& cartella)
{
    SQLite::Statement rimuovi(*m_db, sql::rimuoviCartella);
    legaBlob(rimuovi, 1, membro());
    legaBlob(rimuovi, 2, cartella);
    rimuovi.exec();
}

std::map<std::string, FileNoto> DepositoSqlite::fileNoti() const
{
    std::map<std::string, FileNoto> noti;
    SQLite::Statement elenco(*m_db, sql::fileNoti);
    legaBlob(elenco, 1, membro());
    while (elenco.executeStep())
        noti.emplace(blob(elenco.getColumn(0)), sql::fileNotoDa(Colonne {elenco}, 1));
    return noti;
}

void DepositoSqlite::registra(const Lotto& lotto)
{
    // A batch that names a member writes under that member; otherwise it writes under the store's
    // own.
    const std::string& chi = lotto.membro ? *lotto.membro : membro();
    // The whole batch is one transaction. On any exception the destructor rolls it back and
    // nothing of the batch is kept.
    SQLite::Transaction transazione(*m_db);

    // The files that go, or that were read again, leave their games first:
    // a game no file holds any more is dropped before the new readings come.
    std::vector<std::int64_t> lasciate;
    // RETURNING gives the game each deleted row held, so that game can be checked for orphans
    // below.
    SQLite::Statement rimuovi(*m_db, "DELETE FROM file WHERE membro = ? AND percorso = ? RETURNING partita");
    for (const std::string& percorso : lotto.rimossi) {
        legaBlob(rimuovi, 1, chi);
        legaBlob(rimuovi, 2, percorso);
        // Stepping to the end finishes the delete. A NULL partita is a file that held no game.
        while (rimuovi.executeStep())
            if (!rimuovi.getColumn(0).isNull())
                lasciate.push_back(rimuovi.getColumn(0).getInt64());
        rimuovi.reset();
    }
    // A file read again may now hold a different game, or none, so its old game is collected as
    // well.
    SQLite::Statement vecchia(*m_db, "SELECT partita FROM file WHERE membro = ? AND percorso = ?");
    for (const FileLetto& letto : lotto.letti) {
        legaBlob(vecchia, 1, chi);
        legaBlob(vecchia, 2, letto.percorso);
        if (vecchia.executeStep() && !vecchia.getColumn(0).isNull())
            lasciate.push_back(vecchia.getColumn(0).getInt64());
        vecchia.reset();
    }
    // Detaching these files first lets the orphan check below see whether any other file still
    // holds the old game. The file rows themselves are rewritten further down.
    SQLite::Statement libera(*m_db, "UPDATE file SET partita = NULL WHERE membro = ? AND percorso = ?");
    for (const FileLetto& letto : lotto.letti) {
        legaBlob(libera, 1, chi);
        legaBlob(libera, 2, letto.percorso);
        libera.exec();
        libera.reset();
    }
    // A game is deleted only when no file row points at it, and ON DELETE CASCADE then removes its
    // players, hands and tallies. For example, a game held by files A and B stays when only A is
    // removed.
    SQLite::Statement orfana(*m_db,
        "DELETE FROM partite WHERE id = ? AND NOT EXISTS (SELECT 1 FROM file f WHERE f.partita = "
        "partite.id)");
    // An id can appear more than once; the second delete simply finds nothing.
    for (const std::int64_t id : lasciate) {
        orfana.bind(1, id);
        orfana.exec();
        orfana.reset();
    }

    // Confirmed files only get a new letto value; their game and other columns stay as they are.
    SQLite::Statement conferma(*m_db, "UPDATE file SET letto = ? WHERE membro = ? AND percorso = ?");
    for (const auto& [percorso, letto] : lotto.confermati) {
        conferma.bind(1, letto);
        legaBlob(conferma, 2, chi);
        legaBlob(conferma, 3, percorso);
        conferma.exec();
        conferma.reset();
    }

    // The game, new or a more complete copy of one stored: then its players, hands and tallies.
    const char* const colonne
        = "data, mani, errori, totale1, totale2, victory_point1, victory_point2, vincitore,"
          " giocatore1, giocatore2, giocatore3, giocatore4";
    // When the identity already exists, DO NOTHING makes RETURNING give no row, which tells the
    // loop below that the game is already stored.
    SQLite::Statement nuova(*m_db,
        std::string("INSERT INTO partite(identita, ") + colonne
            + ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(identita) DO NOTHING RETURNING "
              "id");
    // Replaces a stored game only with a better copy. Row values compare left to right: first
    // whether victory points are known, then the hand count. Stored (0, 5) against new (1, 3)
    // gives (1, 3) > (0, 5), so the finished copy wins, while an equal (0, 5) changes nothing. The
    // earliest date is kept either way.
    SQLite::Statement migliore(*m_db,
        "UPDATE partite SET data = min(data, ?2), mani = ?3, errori = ?4, totale1 = ?5, totale2 = ?6,"
        " victory_point1 = ?7, victory_point2 = ?8, vincitore = ?9, giocatore1 = ?10, giocatore2 = ?11,"
        " giocatore3 = ?12, giocatore4 = ?13 WHERE identita = ?1"
        " AND (?7 IS NOT NULL, ?3) > (victory_point1 IS NOT NULL, mani) RETURNING id");
    // When the copy is not better, only the date may move earlier.
    SQLite::Statement prima(
        *m_db, "UPDATE partite SET data = min(data, ?2) WHERE identita = ?1 RETURNING id");
    // These run before an upgraded game's details are rewritten, since the new rows' primary keys
    // would clash with the old ones.
    SQLite::Statement svuota[] = {SQLite::Statement(*m_db, "DELETE FROM giocatori WHERE partita = ?"),
        SQLite::Statement(*m_db, "DELETE FROM mani WHERE partita = ?"),
        SQLite::Statement(*m_db, "DELETE FROM rilievi WHERE partita = ?")};
    SQLite::Statement giocatore(
        *m_db, "INSERT INTO giocatori(partita, seggio, lato, nome, chiave) VALUES(?, ?, ?, ?, ?)");
    SQLite::Statement mano(*m_db, "INSERT INTO mani VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    SQLite::Statement rilievo(*m_db, "INSERT INTO rilievi VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Upserts on member and path: a known file keeps its id and takes every column from the new
    // reading, partita included.
    SQLite::Statement file(*m_db,
        "INSERT INTO file(membro, percorso, dimensione, modificato, impronta, letto, errore, partita)"
        " VALUES(?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(membro, percorso) DO UPDATE SET"
        " dimensione = excluded.dimensione, modificato = excluded.modificato, impronta = excluded.impronta,"
        " letto = excluded.letto, errore = excluded.errore, partita = excluded.partita");

    // Returns the id from the RETURNING row, or nothing when no row was matched or inserted. reset
    // makes the statement reusable either way.
    const auto eseguiConId = [](SQLite::Statement& istruzione) -> std::optional<std::int64_t> {
        std::optional<std::int64_t> id;
        if (istruzione.executeStep())
            id = istruzione.getColumn(0).getInt64();
        istruzione.reset();
        return id;
    };
    // Binds places 1 to 13 in the order shared by nuova and migliore. prima uses only places 1 and
    // 2 and is bound by hand.
    const auto legaPartita = [](SQLite::Statement& istruzione, const RiassuntoPartita& p) {
        legaBlob(istruzione, 1, p.identita);
        istruzione.bind(2, static_cast<std::int64_t>(p.data));
        istruzione.bind(3, p.mani());
        istruzione.bind(4, p.errori);
        istruzione.bind(5, p.lati[0].totale);
        istruzione.bind(6, p.lati[1].totale);
        for (int lato = 0; lato < 2; ++lato) {
            // A side without victory points binds NULL. For side 0 that NULL is what the upgrade
            // test reads as a game not over.
            if (p.lati[lato].victoryPoint)
                istruzione.bind(7 + lato, *p.lati[lato].victoryPoint);
            else
                istruzione.bind(7 + lato);
        }
        if (const auto vincitore = p.vincitore())
            istruzione.bind(9, *vincitore);
        else
            istruzione.bind(9);
        // Seats beyond the number of players bind NULL, so a two-player game leaves giocatore3 and
        // giocatore4 empty.
        for (std::size_t seggio = 0; seggio < 4; ++seggio) {
            if (seggio < p.giocatori.size())
                legaBlob(istruzione, static_cast<int>(10 + seggio), p.giocatori[seggio]);
            else
                istruzione.bind(static_cast<int>(10 + seggio));
        }
    };
    // Seats are stored 1-based, and the zero-based seat's parity gives the side, so stored seats 1
    // and 3 form side 0. Hands are written per side, and tallies keep their order in the review.
    const auto scriviDettagli = [&](std::int64_t id, const RiassuntoPartita& p) {
        for (std::size_t seggio = 0; seggio < p.giocatori.size(); ++seggio) {
            giocatore.bind(1, id);
            giocatore.bind(2, static_cast<int>(seggio + 1));
            giocatore.bind(3, static_cast<int>(seggio % 2));
            legaBlob(giocatore, 4, p.giocatori[seggio]);
            // The key of the name goes into the indexed column used to find a player's games.
            legaBlob(giocatore, 5, chiave(p.giocatori[seggio]));
            giocatore.exec();
            giocatore.reset();
        }
        for (int lato = 0; lato < 2; ++lato) {
            const auto& mani = p.lati[lato].mani;
            for (std::size_t numero = 0; numero < mani.size(); ++numero) {
                mano.bind(1, id);
                // The hand's values are bound from place 2 on, after the game id.
                const auto valori = sql::valoriMano(mani[numero], numero, lato);
                for (std::size_t i = 0; i < valori.size(); ++i)
                    mano.bind(static_cast<int>(i + 2), valori[i]);
                mano.exec();
                mano.reset();
            }
        }
        for (std::size_t ordine = 0; ordine < p.rilievi.size(); ++ordine) {
            rilievo.bind(1, id);
            rilievo.bind(2, static_cast<int>(ordine));
            legaBlob(rilievo, 3, p.rilievi[ordine].nome);
            const auto conti = sql::contiRilievo(p.rilievi[ordine]);
            for (std::size_t i = 0; i < conti.size(); ++i)
                rilievo.bind(static_cast<int>(i + 4), conti[i]);
            rilievo.exec();
            rilievo.reset();
        }
    };

    // For each file reading, the game is stored first to learn its id, then the file row is
    // written pointing at it.
    for (const FileLetto& letto : lotto.letti) {
        std::optional<std::int64_t> id;
        if (letto.partita) {
            const RiassuntoPartita& p = *letto.partita;
            legaPartita(nuova, p);
            // A new identity: the insert returned an id, and the details are written fresh.
            if ((id = eseguiConId(nuova))) {
                scriviDettagli(*id, p);
            } else {
                legaPartita(migliore, p);
                // An upgrade: the old players, hands and tallies are cleared and the new ones
                // written under the same id.
                if ((id = eseguiConId(migliore))) {
                    for (SQLite::Statement& tabella : svuota) {
                        tabella.bind(1, *id);
                        tabella.exec();
                        tabella.reset();
                    }
                    scriviDettagli(*id, p);
                } else {
                    // Neither new nor better: only the earlier date is kept, and the returned id
                    // still links the file to the stored game.
                    legaBlob(prima, 1, p.identita);
                    prima.bind(2, static_cast<std::int64_t>(p.data));
                    id = eseguiConId(prima);
                }
            }
        }
        legaBlob(file, 1, chi);
        legaBlob(file, 2, letto.percorso);
        file.bind(3, letto.noto.dimensione);
        file.bind(4, letto.noto.modificato);
        file.bind(5, static_cast<std::int64_t>(letto.noto.impronta));
        file.bind(6, letto.noto.letto);
        // A file with a game stores no error text; one without a game stores letto.errore.
        if (letto.partita)
            file.bind(7);
        else
            legaBlob(file, 7, letto.errore);
        // Without an id, the file's partita is NULL.
        if (id)
            file.bind(8, *id);
        else
            file.bind(8);
        file.exec();
        file.reset();
    }
    transazione.commit();
}

std::vector<RigaArchivio> DepositoSqlite::leggiRighe(
    const Condizione& c, std::vector<std::string>* identita) const
{
    std::vector<RigaArchivio> righe;
    // The query changes shape depending on whether identities are wanted. The member takes place 1
    // and the condition's values start at place 2.
    SQLite::Statement elenco(*m_db, sql::righe(c, identita != nullptr));
    legaBlob(elenco, 1, membro());
    lega(elenco, 2, c);
    while (elenco.executeStep()) {
        std::string sua;
        // sua is filled only when identities are asked for, so the two vectors keep the same
        // length and order.
        righe.push_back(sql::rigaDa(Colonne {elenco}, identita ? &sua : nullptr));
        if (identita)
            identita->push_back(std::move(sua));
    }
    return righe;
}

std::vector<PartitaArchiviata> DepositoSqlite::partite(const Filtro& filtro) const
{
    const Condizione c = CondizioneDi(filtro);
    // One read transaction: the reads see the same games even while
    // another process imports.
    SQLite::Transaction lettura(*m_db);
    // Rows go into sql::PartiteLette first, then hands, then tallies; fine() returns the assembled
    // games.
    sql::PartiteLette lette;
    std::vector<std::string> identita;
    std::vector<RigaArchivio> righe = leggiRighe(c, &identita);
    // identita has one entry per row, filled in step with it by leggiRighe.
    for (std::size_t i = 0; i < righe.size(); ++i)
        lette.riga(std::move(righe[i]), std::move(identita[i]));
    SQLite::Statement mani(*m_db, sql::mani(c));
    // These queries bind the condition from place 1, with no member.
    lega(mani, 1, c);
    while (mani.executeStep())
        lette.mano(Colonne {mani});
    SQLite::Statement rilievi(*m_db, sql::rilievi(c));
    lega(rilievi, 1, c);
    while (rilievi.executeStep())
        lette.rilievo(Colonne {rilievi});
    return lette.fine();
}

std::vector<RigaArchivio> DepositoSqlite::righe(const Filtro& filtro) const
{
    const Condizione c = CondizioneDi(filtro);
    // Opens the read transaction that leggiRighe runs inside.
    SQLite::Transaction lettura(*m_db);
    return leggiRighe(c, nullptr);
}

std::vector<FileNonLetto> DepositoSqlite::nonLetti() const
{
    std::vector<FileNonLetto> elenco;
    SQLite::Statement file(*m_db, sql::nonLetti);
    legaBlob(file, 1, membro());
    while (file.executeStep())
        elenco.push_back({blob(file.getColumn(0)), blob(file.getColumn(1))});
    return elenco;
}

std::vector<std::pair<std::string, std::string>> DepositoSqlite::tutteLeCartelle() const
{
    std::vector<std::pair<std::string, std::string>> cartelle;
    // Not limited to one member: every member's folders come back as pairs taken from columns 0
    // and 1.
    SQLite::Statement elenco(*m_db, sql::tutteLeCartelle);
    while (elenco.executeStep())
        cartelle.emplace_back(blob(elenco.getColumn(0)), blob(elenco.getColumn(1)));
    return cartelle;
}

std::vector<FileArchiviato> DepositoSqlite::tuttiIFile() const
{
    std::vector<FileArchiviato> file;
    SQLite::Statement elenco(*m_db, sql::tuttiIFile);
    while (elenco.executeStep()) {
        const Colonne colonne {elenco};
        // Columns from 2 on are read by sql::fileNotoDa. Column 7 holds the error, and a NULL
        // there becomes an empty string.
        file.push_back({colonne.byte(0), colonne.byte(1), sql::fileNotoDa(colonne, 2),
            colonne.nullo(7) ? std::string() : colonne.byte(7)});
    }
    return file;
}

} // namespace zarvo
