/*
 * Wraps libpq. The connection is opened without blocking so that a deadline can be kept, and a
 * failed start is turned into a GuastoArchivio kind. Statements run with optional binary
 * parameters. RisultatoPostgres owns one PGresult and reads its cells as text, decoding bytea from
 * the hex output the constructor selects. Elenco builds comma-separated text of numbers, NULLs and
 * quoted hex bytes. NumeraParametri rewrites the "?" placeholders that CondizioneDi emits into
 * PostgreSQL's numbered form.
 */
#include "ConnessionePostgres.h"

#include "ErroreArchivio.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <libpq-fe.h>
#include <new>
#include <poll.h>
#include <utility>

namespace zarvo {

namespace {

// libpq messages end in a newline; trailing spaces are trimmed with it.
std::string senzaACapo(std::string testo)
{
    while (!testo.empty() && (testo.back() == '\n' || testo.back() == ' '))
        testo.pop_back();
    return testo;
}

// The SQLSTATE of a failed start, which libpq gives only in the text of a
// verbose message ("FATAL:  28P01: ..."): the words around it follow the
// server's language, the code does not.
std::string statoDellAvvio(const std::string& messaggio)
{
    // Tries every ":  " in turn. In "FATAL:  28P01: password ...", the text after the two spaces
    // begins with five code characters and then ": ", so "28P01" is returned.
    const auto codice = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t da = messaggio.find(":  "); da != std::string::npos;
         da = messaggio.find(":  ", da + 1)) {
        const std::string_view resto = std::string_view(messaggio).substr(da + 3);
        if (resto.size() >= 7 && std::all_of(resto.begin(), resto.begin() + 5, codice)
            && resto.substr(5, 2) == ": ")
            return std::string(resto.substr(0, 5));
    }
    return {};
}

GuastoArchivio guastoDellAvvio(PGconn* connessione, const std::string& messaggio)
{
    if (PQconnectionNeedsPassword(connessione))
        return GuastoArchivio::PasswordMancante;
    const std::string stato = statoDellAvvio(messaggio);
    // With no code found, or 57P03 (the server not yet accepting connections), the server counts
    // as unreachable.
    if (stato.empty() || stato == "57P03")
        return GuastoArchivio::NonRaggiungibile;
    // 28P01 a wrong password; 28000 a user the server does not know or let in.
    if (stato.starts_with("28"))
        return GuastoArchivio::PasswordErrata;
    if (stato == "3D000")
        return GuastoArchivio::DatabaseAssente;
    return GuastoArchivio::Altro;
}

// The seconds a start may take: libpq leaves its own limit to whoever polls.
int limiteAvvio(PGconn* connessione)
{
    // The value comes from the connection's own options, so it reflects the address and the
    // environment. A missing, zero or non-numeric value falls back to 10 seconds.
    int secondi = 0;
    if (PQconninfoOption* opzioni = PQconninfo(connessione)) {
        for (const PQconninfoOption* o = opzioni; o->keyword; ++o)
            if (std::string_view(o->keyword) == "connect_timeout" && o->val)
                secondi = std::atoi(o->val);
        PQconninfoFree(opzioni);
    }
    return secondi > 0 ? secondi : 10;
}

// Any character that is not a hex digit reads as 0.
int cifra(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
}

void esadecimale(std::string& uscita, std::string_view byte)
{
    static constexpr char cifre[] = "0123456789abcdef";
    for (const char c : byte) {
        const auto b = static_cast<unsigned char>(c);
        uscita += cifre[b >> 4];
        uscita += cifre[b & 15];
    }
}

} // namespace

// The prefixes are matched case-sensitively.
bool IndirizzoPostgres(std::string_view indirizzo)
{
    return indirizzo.starts_with("postgresql://") || indirizzo.starts_with("postgres://");
}

std::optional<ErroreArchivio> ControllaIndirizzo(const std::string& indirizzo)
{
    char* errore = nullptr;
    // Parses the address without connecting. On failure, libpq allocates the message in errore,
    // which PQfreemem must release.
    PQconninfoOption* opzioni = PQconninfoParse(indirizzo.c_str(), &errore);
    if (!opzioni) {
        std::string dettaglio = errore ? senzaACapo(errore) : std::string();
        PQfreemem(errore);
        return ErroreArchivio(GuastoArchivio::IndirizzoNonValido, dettaglio);
    }
    bool password = false;
    for (const PQconninfoOption* o = opzioni; o->keyword; ++o)
        password = password || (std::string_view(o->keyword) == "password" && o->val && *o->val);
    PQconninfoFree(opzioni);
    if (password)
        return ErroreArchivio(GuastoArchivio::IndirizzoConPassword);
    return std::nullopt;
}

// Each "?" takes the next number in turn: "a = ? AND b = ?" with primo 3 becomes "a = $3 AND b =
// $4".
std::string NumeraParametri(std::string_view sql, int primo)
{
    std::string numerata;
    for (const char c : sql) {
        if (c == '?')
            numerata += '$' + std::to_string(primo++);
        else
            numerata += c;
    }
    return numerata;
}

void Elenco::separa()
{
    // Puts a comma before every item except the first.
    if (m_quanti++ > 0)
        m_testo += ',';
}

void Elenco::numero(std::optional<std::int64_t> numero)
{
    separa();
    m_testo += numero ? std::to_string(*numero) : "NULL";
}

void Elenco::nullo()
{
    separa();
    m_testo += "NULL";
}

// The bytes are written as hex inside double quotes: 0x01 0xAB gives "01ab".
void Elenco::byte(std::string_view byte)
{
    separa();
    m_testo += '"';
    esadecimale(m_testo, byte);
    m_testo += '"';
}

RisultatoPostgres::RisultatoPostgres(PGresult* risultato)
    : m_risultato(risultato)
{ }

RisultatoPostgres::~RisultatoPostgres()
{
    PQclear(m_risultato);
}

// The moved-from object keeps a null result, and PQclear does nothing on null.
RisultatoPostgres::RisultatoPostgres(RisultatoPostgres&& altro) noexcept
    : m_risultato(std::exchange(altro.m_risultato, nullptr))
{ }

int RisultatoPostgres::righe() const
{
    return PQntuples(m_risultato);
}

bool RisultatoPostgres::nullo(int riga, int colonna) const
{
    return PQgetisnull(m_risultato, riga, colonna) != 0;
}

std::string_view RisultatoPostgres::testo(int riga, int colonna) const
{
    return {PQgetvalue(m_risultato, riga, colonna),
        static_cast<std::size_t>(PQgetlength(m_risultato, riga, colonna))};
}

std::int64_t RisultatoPostgres::intero(int riga, int colonna) const
{
    const std::string_view t = testo(riga, colonna);
    std::int64_t valore = 0;
    // If from_chars fails, valore stays 0, so a NULL or non-numeric cell reads as 0.
    std::from_chars(t.data(), t.data() + t.size(), valore);
    return valore;
}

std::string RisultatoPostgres::byte(int riga, int colonna) const
{
    // With hex output, a bytea arrives as "\x" followed by two digits per byte. The halved size
    // drops a lone trailing digit.
    std::string_view t = testo(riga, colonna);
    if (t.starts_with("\\x"))
        t.remove_prefix(2);
    std::string byte(t.size() / 2, '\0');
    for (std::size_t i = 0; i < byte.size(); ++i)
        byte[i] = static_cast<char>(cifra(t[2 * i]) << 4 | cifra(t[2 * i + 1]));
    return byte;
}

ConnessionePostgres::ConnessionePostgres(const std::string& indirizzo)
{
    if (auto errore = ControllaIndirizzo(indirizzo))
        throw *errore;

    // Defaults the address or the environment may change. A network that
    // stops answering must end the work, not hang it: the connection is
    // given up after half a minute without an answer.
    std::vector<const char*> chiavi;
    std::vector<const char*> valori;
    // A key is skipped when its environment variable is set, so libpq's own reading of that
    // variable wins. Keys without a variable are always set.
    const auto predefinito = [&](const char* chiave, const char* variabile, const char* valore) {
        if (variabile && std::getenv(variabile))
            return;
        chiavi.push_back(chiave);
        valori.push_back(valore);
    };
    predefinito("connect_timeout", "PGCONNECT_TIMEOUT", "10");
    predefinito("application_name", "PGAPPNAME", "zarvo");
    predefinito("keepalives_idle", nullptr, "10");
    predefinito("keepalives_interval", nullptr, "5");
    predefinito("keepalives_count", nullptr, "3");
    predefinito("tcp_user_timeout", nullptr, "30000");
    // The address goes last as dbname with expand_dbname set, so the parameters of its URI
    // override the defaults placed before it.
    chiavi.push_back("dbname");
    valori.push_back(indirizzo.c_str());
    chiavi.push_back(nullptr);
    valori.push_back(nullptr);
    m_connessione = PQconnectStartParams(chiavi.data(), valori.data(), 1);
    // PQconnectStartParams returns null only when libpq cannot allocate.
    if (!m_connessione)
        throw std::bad_alloc();
    // Verbose messages during the start carry the SQLSTATE that statoDellAvvio looks for.
    PQsetErrorVerbosity(m_connessione, PQERRORS_VERBOSE);

    const auto scadenza = std::chrono::steady_clock::now() + std::chrono::seconds(limiteAvvio(m_connessione));
    PostgresPollingStatusType stato
        = PQstatus(m_connessione) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    while (stato != PGRES_POLLING_OK && stato != PGRES_POLLING_FAILED) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
            scadenza - std::chrono::steady_clock::now());
        pollfd attesa {PQsocket(m_connessione),
            static_cast<short>(stato == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        // No time left, or a poll that times out, gives up as unreachable. A poll error falls
        // through to PQconnectPoll.
        if (resta.count() <= 0 || ::poll(&attesa, 1, static_cast<int>(resta.count())) == 0) {
            PQfinish(m_connessione);
            throw ErroreArchivio(GuastoArchivio::NonRaggiungibile);
        }
        stato = PQconnectPoll(m_connessione);
    }
    if (stato == PGRES_POLLING_FAILED) {
        // The message is copied before PQfinish frees the connection that owns it.
        const std::string messaggio = senzaACapo(PQerrorMessage(m_connessione));
        const GuastoArchivio guasto = guastoDellAvvio(m_connessione, messaggio);
        PQfinish(m_connessione);
        throw ErroreArchivio(guasto, messaggio);
    }
    // Verbose messages are needed only for the start; later errors are read through
    // PQresultErrorField.
    PQsetErrorVerbosity(m_connessione, PQERRORS_DEFAULT);
    // The server's notices ("already exists, skipping") are not the user's.
    PQsetNoticeProcessor(
        m_connessione, [](void*, const char*) {}, nullptr);
    // The library's statements are short: compiling them costs more than running them.
    esegui("SET bytea_output = 'hex'; SET jit = off");
}

ConnessionePostgres::~ConnessionePostgres()
{
    PQfinish(m_connessione);
}

std::string ConnessionePostgres::utente() const
{
    return PQuser(m_connessione);
}

std::string ConnessionePostgres::database() const
{
    return PQdb(m_connessione);
}

// A parameter without a value is sent as SQL NULL. Byte parameters are sent in binary (format 1),
// the others as text, and results always come back as text.
RisultatoPostgres ConnessionePostgres::esegui(const std::string& sql, const std::vector<Parametro>& parametri)
{
    std::vector<const char*> valori;
    std::vector<int> lunghezze;
    std::vector<int> formati;
    for (const Parametro& p : parametri) {
        valori.push_back(p.valore ? p.valore->data() : nullptr);
        lunghezze.push_back(p.valore ? static_cast<int>(p.valore->size()) : 0);
        formati.push_back(p.byte ? 1 : 0);
    }
    // Without parameters PQexec is used, which also runs several statements separated by ";", as
    // the constructor needs.
    RisultatoPostgres risultato(parametri.empty()
            ? PQexec(m_connessione, sql.c_str())
            : PQexecParams(m_connessione, sql.c_str(), static_cast<int>(parametri.size()), nullptr,
                valori.data(), lunghezze.data(), formati.data(), 0));
    const PGresult* r = risultato.m_risultato;
    // A null result is treated as a fatal error.
    const ExecStatusType esito = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (esito == PGRES_COMMAND_OK || esito == PGRES_TUPLES_OK)
        return risultato;
    const std::string messaggio = senzaACapo(PQerrorMessage(m_connessione));
    const char* campo = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const std::string stato = campo ? campo : "";
    // The connection lost, or the server shutting down under it.
    if (PQstatus(m_connessione) == CONNECTION_BAD || stato.starts_with("08") || stato.starts_with("57P"))
        throw ErroreArchivio(GuastoArchivio::NonRisponde, messaggio);
    throw ErroreSql(stato, messaggio);
}

} // namespace zarvo
