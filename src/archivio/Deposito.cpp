/*
 * Keeps the game library in one SQLite file. Opening reads the file before writing anything. A
 * damaged or foreign file is set aside with its journals and replaced by an empty one, which gets
 * back the folder list the old file could still give. The schema is then migrated step by step.
 * registra writes an import batch in one transaction: it removes files, confirms read times, then
 * upserts each file read and replaces its game's rows through the ON DELETE CASCADE keys. Queries
 * turn a Filtro into a WHERE clause through CondizioneDi and read the list rows, then the hands
 * and tallies of the same games, all inside one read transaction.
 */
#include "Deposito.h"

#include "CondizioneFiltro.h"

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
};
// migra runs migrazioni[v] for each version v below versioneSchema, so the number of steps must
// equal that version.
static_assert(std::size(migrazioni) == Deposito::versioneSchema);

// Renames the database and its journals to ".bak" names placed before the suffix, so "lib.db-wal"
// becomes "lib.db.bak-wal". A failing rename throws; failures of remove and exists are only
// recorded in errore.
void spostaDaParte(const fs::path& file)
{
    // The journals go with their database: left here, SQLite would replay
    // them into the new one.
    for (const char* coda : {"", "-wal", "-shm"}) {
        // The empty suffix stands for the database file itself.
        const fs::path da = file.string() + coda;
        const fs::path a = file.string() + ".bak" + coda;
        std::error_code errore;
        // An earlier set-aside copy is dropped first, so the rename finds no file in its way.
        fs::remove(a, errore);
        // A journal that is not there, as after a clean close, is skipped. exists with an
        // error_code gives false when it fails.
        if (fs::exists(da, errore))
            fs::rename(da, a);
    }
}

// The folders of a database about to be set aside, if it can still tell them.
std::vector<std::string> cartelleLeggibili(const fs::path& file)
{
    std::vector<std::string> cartelle;
    try {
        // Opened read-only so that the damaged file is left as it was found. Any failure, from an
        // unreadable header to a missing cartelle table, gives an empty list, and the rebuild goes
        // on without folders.
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        SQLite::Statement elenco(db, "SELECT percorso FROM cartelle");
        while (elenco.executeStep())
            cartelle.push_back(blob(elenco.getColumn(0)));
    } catch (const std::exception&) {
        return {};
    }
    return cartelle;
}

} // namespace

Deposito::Deposito(const fs::path& file)
    : m_file(file)
{
    std::error_code errore;
    // A folder at the path is refused outright, never set aside.
    if (fs::is_directory(m_file, errore))
        throw SQLite::Exception(m_file.string() + ": is a folder");
    // A failure to make the parent folders is ignored here; apri then fails to open the file and
    // throws.
    if (m_file.has_parent_path())
        fs::create_directories(m_file.parent_path(), errore);
    try {
        apri();
        return;
    } catch (const Danneggiato&) {
    } catch (const SQLite::Exception& eccezione) {
        // Only damage sets the file aside: a busy, locked or read-only
        // database is the user's and stays where it is.
        const int codice = eccezione.getErrorCode() & 0xFF;
        // The error code can be an extended one; its low byte is the primary code, so every
        // extended variant of corruption counts as damage.
        if (codice != SQLITE_CORRUPT && codice != SQLITE_NOTADB)
            throw;
    }
    // The handle is closed before the file is renamed, so that the connection does not hold the
    // file while it is moved.
    m_db.reset();
    // Only a regular file is moved aside; anything else at the path is refused.
    if (!fs::is_regular_file(m_file, errore))
        throw SQLite::Exception(m_file.string() + ": not a regular file");
    // The folders are read before the move, because afterwards the path holds nothing.
    const std::vector<std::string> cartelle = cartelleLeggibili(m_file);
    spostaDaParte(m_file);
    // Reported to the caller through ricostruito(): whatever the old file stored is no longer
    // here.
    m_ricostruito = true;
    // The fresh file has version 0 and no objects, so it passes every check and migra creates all
    // the tables.
    apri();
    // The folders come back so that a scan can read their files again.
    aggiungiCartelle(cartelle);
}

Deposito::~Deposito() = default;

void Deposito::apri()
{
    m_db = std::make_unique<SQLite::Database>(m_file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Waits up to 5000 ms for another connection's lock before failing as busy.
    m_db->setBusyTimeout(5000);
    // Everything is read before anything is written: a file that is not
    // ours is set aside as it was found. The first read of the header fails
    // on a file that is not a database.
    if (verificaIntegrita() != "ok")
        throw Danneggiato("integrity");
    // A new file has user_version 0.
    const int versione = m_db->execAndGet("PRAGMA user_version").getInt();
    // These steps cannot read a schema newer than theirs, so that file is set aside.
    if (versione > versioneSchema)
        throw Danneggiato("newer schema");
    // Version 0 with any object in it means another program's database; a freshly created file has
    // no objects.
    if (versione == 0 && m_db->execAndGet("SELECT count(*) FROM sqlite_master").getInt() > 0)
        throw Danneggiato("foreign database");
    if (versione > 0 && !m_db->tableExists("file"))
        throw Danneggiato("tables missing");

    // With WAL, readers such as another process's queries go on while a batch is written.
    m_db->exec("PRAGMA journal_mode = WAL");
    // With the write-ahead log, NORMAL loses at most the last batches on a
    // power cut and never corrupts the file.
    m_db->exec("PRAGMA synchronous = NORMAL");
    m_db->exec("PRAGMA foreign_keys = ON");
    migra(versione);
}

// The missing steps and the new version number go in one transaction. A failure leaves the file at
// its old version, and the next opening runs all the steps again. For example, version 0 runs
// migrazioni[0] and then sets user_version.
void Deposito::migra(int versione)
{
    if (versione == versioneSchema)
        return;
    SQLite::Transaction transazione(*m_db);
    // migrazioni[v] takes the schema from version v to v + 1.
    for (int v = versione; v < versioneSchema; ++v)
        m_db->exec(migrazioni[v]);
    m_db->exec("PRAGMA user_version = " + std::to_string(versioneSchema));
    transazione.commit();
}

std::string Deposito::verificaIntegrita() const
{
    // The first row of the check: "ok" for a sound file, otherwise its first finding.
    return m_db->execAndGet("PRAGMA quick_check").getString();
}

std::vector<std::string> Deposito::cartelle() const
{
    std::vector<std::string> cartelle;
    // Paths are blobs, so ORDER BY sorts them byte by byte.
    SQLite::Statement elenco(*m_db, "SELECT percorso FROM cartelle ORDER BY percorso");
    while (elenco.executeStep())
        cartelle.push_back(blob(elenco.getColumn(0)));
    return cartelle;
}

void Deposito::aggiungiCartelle(const std::vector<std::string>& cartelle)
{
    SQLite::Transaction transazione(*m_db);
    // INSERT OR IGNORE skips a folder that is already listed, so repeated folders in the input or
    // in the table do no harm.
    SQLite::Statement aggiungi(*m_db, "INSERT OR IGNORE INTO cartelle(percorso) VALUES(?)");
    for (const std::string& cartella : cartelle) {
        legaBlob(aggiungi, 1, cartella);
        aggiungi.exec();
        // The reset lets the statement run again with the next path bound.
        aggiungi.reset();
    }
    transazione.commit();
}

void Deposito::rimuoviCartella(const std::string& cartella)
{
    // Removing a folder that is not listed deletes nothing.
    SQLite::Statement rimuovi(*m_db, "DELETE FROM cartelle WHERE percorso = ?");
    legaBlob(rimuovi, 1, cartella);
    rimuovi.exec();
}

std::map<std::string, FileNoto> Deposito::fileNoti() const
{
    std::map<std::string, FileNoto> noti;
    SQLite::Statement elenco(
        *m_db, "SELECT percorso, dimensione, modificato, impronta, letto, errore FROM file");
    while (elenco.executeStep()) {
        // The fingerprint is stored as a signed 64-bit integer. A value above INT64_MAX is stored
        // as a negative number, and this cast gives the same bits back.
        FileNoto noto {elenco.getColumn(1).getInt64(), elenco.getColumn(2).getInt64(),
            static_cast<std::uint64_t>(elenco.getColumn(3).getInt64()), elenco.getColumn(4).getInt64(), {}};
        // The error column is NULL for a file that held a game, and then errore stays empty.
        if (!elenco.getColumn(5).isNull())
            noto.errore = blob(elenco.getColumn(5));
        noti.emplace(blob(elenco.getColumn(0)), std::move(noto));
    }
    return noti;
}

void Deposito::registra(const Lotto& lotto)
{
    SQLite::Transaction transazione(*m_db);
    SQLite::Statement rimuovi(*m_db, "DELETE FROM file WHERE percorso = ?");
    // Removals come first. Deleting a file row cascades to its game and from there to the game's
    // players, hands and tallies.
    for (const std::string& percorso : lotto.rimossi) {
        legaBlob(rimuovi, 1, percorso);
        rimuovi.exec();
        rimuovi.reset();
    }
    SQLite::Statement conferma(*m_db, "UPDATE file SET letto = ? WHERE percorso = ?");
    // A confirmed path that is not in the table updates nothing.
    for (const auto& [percorso, letto] : lotto.confermati) {
        conferma.bind(1, letto);
        legaBlob(conferma, 2, percorso);
        conferma.exec();
        conferma.reset();
    }

    // The upsert keeps the id of a path already known. RETURNING gives that id whether the row was
    // inserted or updated.
    SQLite::Statement file(*m_db,
        "INSERT INTO file(percorso, dimensione, modificato, impronta, letto, errore) VALUES(?, ?, ?, ?, ?, ?)"
        " ON CONFLICT(percorso) DO UPDATE SET dimensione = excluded.dimensione,"
        " modificato = excluded.modificato, impronta = excluded.impronta, letto = excluded.letto,"
        " errore = excluded.errore RETURNING id");
    // The file's previous game shares its id. Deleting it first means a rewritten file, or one
    // that no longer holds a game, leaves no stale rows behind.
    SQLite::Statement dimentica(*m_db, "DELETE FROM partite WHERE id = ?");
    SQLite::Statement partita(*m_db,
        "INSERT INTO partite(id, data, mani, errori, totale1, totale2, victory_point1, victory_point2, "
        "vincitore,"
        " giocatore1, giocatore2, giocatore3, giocatore4) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    SQLite::Statement giocatore(
        *m_db, "INSERT INTO giocatori(partita, seggio, lato, nome, chiave) VALUES(?, ?, ?, ?, ?)");
    SQLite::Statement mano(*m_db, "INSERT INTO mani VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    SQLite::Statement rilievo(*m_db, "INSERT INTO rilievi VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const FileLetto& letto : lotto.letti) {
        legaBlob(file, 1, letto.percorso);
        file.bind(2, letto.noto.dimensione);
        file.bind(3, letto.noto.modificato);
        file.bind(4, static_cast<std::int64_t>(letto.noto.impronta));
        file.bind(5, letto.noto.letto);
        // A file read as a game stores a NULL error; any other file stores the text of why it
        // could not be read.
        if (letto.partita)
            file.bind(6);
        else
            legaBlob(file, 6, letto.errore);
        // executeStep is used because RETURNING yields a row that must be read before the reset.
        file.executeStep();
        const std::int64_t id = file.getColumn(0).getInt64();
        file.reset();
        dimentica.bind(1, id);
        dimentica.exec();
        dimentica.reset();
        if (!letto.partita)
            continue;

        const RiassuntoPartita& p = *letto.partita;
        partita.bind(1, id);
        partita.bind(2, static_cast<std::int64_t>(p.data));
        partita.bind(3, p.mani());
        partita.bind(4, p.errori);
        partita.bind(5, p.lati[0].totale);
        partita.bind(6, p.lati[1].totale);
        for (int lato = 0; lato < 2; ++lato) {
            // Victory points that were never reached are stored as NULL, as is a missing winner (a
            // draw or an unfinished match).
            if (p.lati[lato].victoryPoint)
                partita.bind(7 + lato, *p.lati[lato].victoryPoint);
            else
                partita.bind(7 + lato);
        }
        if (const auto vincitore = p.vincitore())
            partita.bind(9, *vincitore);
        else
            partita.bind(9);
        // Seats beyond the number of players are NULL; leggiRighe stops reading at the first NULL
        // seat.
        for (std::size_t seggio = 0; seggio < 4; ++seggio) {
            if (seggio < p.giocatori.size())
                legaBlob(partita, static_cast<int>(10 + seggio), p.giocatori[seggio]);
            else
                partita.bind(static_cast<int>(10 + seggio));
        }
        partita.exec();
        partita.reset();

        for (std::size_t seggio = 0; seggio < p.giocatori.size(); ++seggio) {
            giocatore.bind(1, id);
            // Seats are numbered from 1. The side is the seat index modulo 2, so seats 1 and 3
            // (indexes 0 and 2) are side 0.
            giocatore.bind(2, static_cast<int>(seggio + 1));
            giocatore.bind(3, static_cast<int>(seggio % 2));
            legaBlob(giocatore, 4, p.giocatori[seggio]);
            legaBlob(giocatore, 5, chiave(p.giocatori[seggio]));
            giocatore.exec();
            giocatore.reset();
        }
        for (int lato = 0; lato < 2; ++lato) {
            const auto& mani = p.lati[lato].mani;
            for (std::size_t numero = 0; numero < mani.size(); ++numero) {
                const ManoDiUnLato& m = mani[numero];
                // The INSERT has no column list, so these values must follow the order of the mani
                // table's columns. Hands are numbered from 1 within each side.
                const std::int64_t valori[] = {id, static_cast<std::int64_t>(numero + 1), lato, m.totale,
                    m.voci.CarteScese, m.voci.BurrachiPuliti, m.voci.BurrachiSporchi, m.voci.Chiusura,
                    m.voci.PozzettoNonPreso, m.voci.CarteRimaste, m.burrachiPuliti, m.burrachiSporchi,
                    m.chiusura, m.pozzettoPreso};
                for (std::size_t i = 0; i < std::size(valori); ++i)
                    mano.bind(static_cast<int>(i + 1), valori[i]);
                mano.exec();
                mano.reset();
            }
        }
        for (std::size_t ordine = 0; ordine < p.rilievi.size(); ++ordine) {
            const ConteggioGiocatore& r = p.rilievi[ordine];
            rilievo.bind(1, id);
            // ordine counts from 0, in the order of p.rilievi.
            rilievo.bind(2, static_cast<int>(ordine));
            legaBlob(rilievo, 3, r.nome);
            // These values bind columns 4 to 10 in the rilievi table's column order.
            const int conteggi[] = {r.conteggio.scarti, r.conteggio.scartiRegalati, r.conteggio.carteRegalate,
                r.conteggio.scartiUsati, r.conteggio.matteScartate, r.conteggio.chiusoConCarte,
                r.conteggio.puntiInMano};
            for (std::size_t i = 0; i < std::size(conteggi); ++i)
                rilievo.bind(static_cast<int>(i + 4), conteggi[i]);
            rilievo.exec();
            rilievo.reset();
        }
    }
    // If anything throws before this commit, the Transaction's destructor rolls the whole batch
    // back.
    transazione.commit();
}

std::vector<PartitaArchiviata> Deposito::partite(const Filtro& filtro) const
{
    const Condizione c = CondizioneDi(filtro);
    // The same filter, used as a subquery, limits the hands and tallies to the chosen games.
    // c.lega binds its parameters again on each statement.
    const std::string scelte = "SELECT p.id FROM partite p WHERE " + c.sql;

    // One read transaction: the reads see the same games even while
    // another process imports.
    SQLite::Transaction lettura(*m_db);
    std::vector<PartitaArchiviata> partite;
    // Maps each game id to its index in partite, so the hand and tally rows land on their game.
    std::map<std::int64_t, std::size_t> posto;
    for (RigaArchivio& riga : leggiRighe(c)) {
        PartitaArchiviata archiviata;
        archiviata.id = riga.id;
        RiassuntoPartita& p = archiviata.partita;
        p.file = std::move(riga.file);
        p.data = riga.data;
        p.errori = riga.errori;
        for (int lato = 0; lato < 2; ++lato) {
            p.lati[lato].totale = riga.totali[lato];
            p.lati[lato].victoryPoint = riga.victoryPoint[lato];
        }
        // Even seat indexes go to side 0 and odd ones to side 1, as they were stored.
        for (std::size_t seggio = 0; seggio < riga.giocatori.size(); ++seggio)
            p.lati[seggio % 2].giocatori.push_back(riga.giocatori[seggio]);
        p.giocatori = std::move(riga.giocatori);
        posto.emplace(archiviata.id, partite.size());
        partite.push_back(std::move(archiviata));
    }

    SQLite::Statement mani(*m_db,
        "SELECT partita, lato, totale, carte_scese, punti_burrachi_puliti, punti_burrachi_sporchi,"
        " punti_chiusura, pozzetto_non_preso, carte_rimaste, burrachi_puliti, burrachi_sporchi, chiusura,"
        " pozzetto_preso FROM mani WHERE partita IN ("
            + scelte + ") ORDER BY partita, lato, numero");
    c.lega(mani);
    while (mani.executeStep()) {
        // at throws for a game missing from the list; inside one read transaction the two queries
        // see the same games.
        RiassuntoPartita& p = partite[posto.at(mani.getColumn(0).getInt64())].partita;
        ManoDiUnLato m;
        m.totale = mani.getColumn(2).getInt();
        // The last field of voci gets the hand's total.
        m.voci = {mani.getColumn(3).getInt(), mani.getColumn(4).getInt(), mani.getColumn(5).getInt(),
            mani.getColumn(6).getInt(), mani.getColumn(7).getInt(), mani.getColumn(8).getInt(), m.totale};
        m.burrachiPuliti = mani.getColumn(9).getInt();
        m.burrachiSporchi = mani.getColumn(10).getInt();
        m.chiusura = mani.getColumn(11).getInt() != 0;
        m.pozzettoPreso = mani.getColumn(12).getInt() != 0;
        // The ORDER BY on numero keeps each side's hands in number order. & 1 picks side 0 or 1.
        p.lati[mani.getColumn(1).getInt() & 1].mani.push_back(m);
    }

    SQLite::Statement rilievi(*m_db,
        "SELECT partita, nome, scarti, scarti_regalati, carte_regalate, scarti_usati, matte_scartate,"
        " chiuso_con_carte, punti_in_mano FROM rilievi WHERE partita IN ("
            + scelte + ") ORDER BY partita, ordine");
    c.lega(rilievi);
    while (rilievi.executeStep()) {
        RiassuntoPartita& p = partite[posto.at(rilievi.getColumn(0).getInt64())].partita;
        ConteggioGiocatore r;
        r.nome = blob(rilievi.getColumn(1));
        r.conteggio = {rilievi.getColumn(2).getInt(), rilievi.getColumn(3).getInt(),
            rilievi.getColumn(4).getInt(), rilievi.getColumn(5).getInt(), rilievi.getColumn(6).getInt(),
            rilievi.getColumn(7).getInt(), rilievi.getColumn(8).getInt()};
        p.rilievi.push_back(std::move(r));
    }
    return partite;
}

std::vector<RigaArchivio> Deposito::righe(const Filtro& filtro) const
{
    const Condizione c = CondizioneDi(filtro);
    // A read transaction that is never committed; it ends with the read and writes nothing.
    SQLite::Transaction lettura(*m_db);
    return leggiRighe(c);
}

std::vector<RigaArchivio> Deposito::leggiRighe(const Condizione& c) const
{
    std::vector<RigaArchivio> righe;
    SQLite::Statement elenco(*m_db,
        "SELECT p.id, f.percorso, p.data, p.mani, p.errori, p.totale1, p.totale2, p.victory_point1,"
        " p.victory_point2, p.vincitore, p.giocatore1, p.giocatore2, p.giocatore3, p.giocatore4"
        " FROM partite p JOIN file f ON f.id = p.id WHERE "
            + c.sql + " ORDER BY p.data DESC, p.id DESC");
    c.lega(elenco);
    while (elenco.executeStep()) {
        RigaArchivio riga;
        riga.id = elenco.getColumn(0).getInt64();
        riga.file = blob(elenco.getColumn(1));
        riga.data = static_cast<std::time_t>(elenco.getColumn(2).getInt64());
        riga.mani = elenco.getColumn(3).getInt();
        riga.errori = elenco.getColumn(4).getInt();
        for (int lato = 0; lato < 2; ++lato) {
            riga.totali[lato] = elenco.getColumn(5 + lato).getInt();
            if (!elenco.getColumn(7 + lato).isNull())
                riga.victoryPoint[lato] = elenco.getColumn(7 + lato).getInt();
        }
        if (!elenco.getColumn(9).isNull())
            riga.vincitore = elenco.getColumn(9).getInt();
        // Names are read up to the first NULL seat. Seats 1 and 2 filled with seat 3 NULL give two
        // names.
        for (int seggio = 0; seggio < 4 && !elenco.getColumn(10 + seggio).isNull(); ++seggio)
            riga.giocatori.push_back(blob(elenco.getColumn(10 + seggio)));
        righe.push_back(std::move(riga));
    }
    return righe;
}

std::vector<FileNonLetto> Deposito::nonLetti() const
{
    std::vector<FileNonLetto> elenco;
    SQLite::Statement file(
        *m_db, "SELECT percorso, errore FROM file WHERE errore IS NOT NULL ORDER BY percorso");
    while (file.executeStep())
        elenco.push_back({blob(file.getColumn(0)), blob(file.getColumn(1))});
    return elenco;
}

} // namespace zarvo
