#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zarvo::test {

// Debian's PostgreSQL server started for the tests in a folder of its own
// (server-postgres.sh), stopped when this ends, or by its watchdog when the
// process ends otherwise. Its superuser is "zarvo", whose password this
// process gets in PGPASSWORD, as a member would have it.
class ServerPostgres
{
public:
    static constexpr const char* password = "zarvo-prova";

    ServerPostgres();
    ~ServerPostgres();
    ServerPostgres(const ServerPostgres&) = delete;
    ServerPostgres& operator=(const ServerPostgres&) = delete;

    const std::filesystem::path& cartella() const { return m_cartella; }
    std::string indirizzo(const std::string& database = "zarvo", const std::string& utente = "zarvo") const;
    // A new empty database with a name of its own.
    std::string nuovoDatabase();
    // Runs SQL as the superuser; throws when psql fails. valore gives what
    // it printed, unaligned, without the last line end.
    void sql(const std::string& database, const std::string& comando) const;
    std::string valore(const std::string& database, const std::string& comando) const;
    // The server killed as a crash would, then started again on the same data.
    void uccidi();
    void riavvia();

private:
    std::filesystem::path m_cartella;
    int m_database = 0;
};

// Runs a program with its arguments, no shell between, its output and its
// errors into the files given (or left where they go); its exit status.
int Esegui(const std::vector<std::string>& argomenti, const std::filesystem::path& uscita = {},
    const std::filesystem::path& errori = {});

} // namespace zarvo::test
