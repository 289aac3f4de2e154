#pragma once

#include "ErroreArchivio.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace zarvo {

// The shared library's address: a PostgreSQL connection URI.
bool IndirizzoPostgres(std::string_view indirizzo);
// What is wrong with such an address before anything is sent: it does not
// parse, or it holds a password, which belongs in ~/.pgpass or PGPASSWORD
// (an address is shown, typed on command lines and kept in settings).
std::optional<ErroreArchivio> ControllaIndirizzo(const std::string& indirizzo);

// One value for a statement's $n: text (numbers, arrays) or bytes, or NULL.
struct Parametro
{
    std::optional<std::string> valore;
    bool byte = false;

    static Parametro Testo(std::string testo) { return {std::move(testo), false}; }
    static Parametro Byte(std::string byte) { return {std::move(byte), true}; }
    static Parametro Numero(std::int64_t numero) { return {std::to_string(numero), false}; }
    static Parametro Nullo() { return {}; }
};

// An array of PostgreSQL's text form, for unnest(): bytes go as hex, to be
// decoded by the statement; a missing value is NULL.
class Elenco
{
public:
    void numero(std::optional<std::int64_t> numero);
    void byte(std::string_view byte);
    void nullo();
    std::size_t size() const { return m_quanti; }
    Parametro parametro() const { return Parametro::Testo("{" + m_testo + "}"); }

private:
    void separa();
    std::string m_testo;
    std::size_t m_quanti = 0;
};

// A statement that failed on the server, with its SQLSTATE.
struct ErroreSql : std::runtime_error
{
    ErroreSql(std::string stato, const std::string& messaggio)
        : std::runtime_error(messaggio)
        , stato(std::move(stato))
    { }
    std::string stato;
};

class RisultatoPostgres
{
public:
    explicit RisultatoPostgres(PGresult* risultato);
    ~RisultatoPostgres();
    RisultatoPostgres(RisultatoPostgres&& altro) noexcept;
    RisultatoPostgres& operator=(RisultatoPostgres&&) = delete;

    int righe() const;
    bool nullo(int riga, int colonna) const;
    std::string_view testo(int riga, int colonna) const;
    std::int64_t intero(int riga, int colonna) const;
    // A bytea column, from its hex text.
    std::string byte(int riga, int colonna) const;

private:
    friend class ConnessionePostgres;
    PGresult* m_risultato;
};

// One connection to the shared library's server, through libpq.
//
// The password comes from ~/.pgpass or PGPASSWORD as libpq reads them; an
// address that holds one is refused before anything is sent. Failing to
// connect, and losing the server later, throw ErroreArchivio of the kind
// the user can act on; a statement the server refuses throws ErroreSql.
class ConnessionePostgres
{
public:
    explicit ConnessionePostgres(const std::string& indirizzo);
    ~ConnessionePostgres();
    ConnessionePostgres(const ConnessionePostgres&) = delete;
    ConnessionePostgres& operator=(const ConnessionePostgres&) = delete;

    // With no parameter the text may hold several statements.
    RisultatoPostgres esegui(const std::string& sql, const std::vector<Parametro>& parametri = {});
    // The user and the database the connection ended up with.
    std::string utente() const;
    std::string database() const;

private:
    PGconn* m_connessione = nullptr;
};

// The statement with its "?" numbered as PostgreSQL's $1, $2... from the one given.
std::string NumeraParametri(std::string_view sql, int primo = 1);

} // namespace zarvo
