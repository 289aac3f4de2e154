/*
 * Starts and drives a throwaway PostgreSQL server for the tests through a bash script, and runs
 * psql against it. Esegui forks and execs a program with no shell, optionally sending its output
 * and errors to files. The constructor creates the folder, exports the password and calls the
 * script's "avvia"; the destructor calls "ferma". sql and valore reach the server as user zarvo
 * through the socket folder, and nuovoDatabase numbers new databases with a counter kept per
 * object.
 */
#include "ServerPostgres.h"

#include "TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace zarvo::test {

namespace {

// argomenti must not be empty, because its first entry names the subcommand in the error.
void script(const std::vector<std::string>& argomenti)
{
    std::vector<std::string> comando {"bash", ZARVO_SERVER_POSTGRES};
    comando.insert(comando.end(), argomenti.begin(), argomenti.end());
    if (Esegui(comando) != 0)
        throw std::runtime_error("server-postgres.sh " + argomenti.front() + " failed");
}

} // namespace

int Esegui(const std::vector<std::string>& argomenti, const std::filesystem::path& uscita,
    const std::filesystem::path& errori)
{
    // The pointers point into argomenti's strings, which stay alive until the exec; the const_cast
    // is there because execvp takes char* const*.
    std::vector<char*> argv;
    for (const std::string& argomento : argomenti)
        argv.push_back(const_cast<char*>(argomento.c_str()));
    argv.push_back(nullptr);
    const pid_t figlio = ::fork();
    if (figlio < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (figlio == 0) {
        const auto verso = [](const std::filesystem::path& file, int descrittore) {
            if (file.empty())
                return;
            const int aperto = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (aperto < 0 || ::dup2(aperto, descrittore) < 0)
                ::_exit(127);
            ::close(aperto);
        };
        verso(uscita, STDOUT_FILENO);
        verso(errori, STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int stato = 0;
    // Retries when a signal interrupts the wait.
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) { }
    // A child killed by a signal gives 128 plus the signal number, as shells report it; SIGKILL
    // gives 137.
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
}

ServerPostgres::ServerPostgres()
{
    // Under /tmp whatever TMPDIR says: the server's user must reach it, and
    // a socket's path must stay short.
    std::string modello = "/tmp/zarvo-pg-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, hence the writable string.
    if (!::mkdtemp(modello.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    m_cartella = modello;
    ::setenv("PGPASSWORD", password, 1);
    script({"avvia", m_cartella.string(), password, std::to_string(::getpid())});
}

ServerPostgres::~ServerPostgres()
{
    // A destructor must not throw, so a failed stop is ignored.
    try {
        script({"ferma", m_cartella.string()});
    } catch (const std::exception&) { }
}

std::string ServerPostgres::indirizzo(const std::string& database, const std::string& utente) const
{
    return "postgresql://" + utente + "@/" + database + "?host=" + m_cartella.string();
}

std::string ServerPostgres::nuovoDatabase()
{
    // Gives prova_1, prova_2 and so on: only letters, digits and an underscore, so the name needs
    // no quoting in CREATE DATABASE.
    const std::string nome = "prova_" + std::to_string(++m_database);
    sql("postgres", "CREATE DATABASE " + nome);
    return nome;
}

void ServerPostgres::sql(const std::string& database, const std::string& comando) const
{
    // -X skips any psqlrc, and ON_ERROR_STOP makes an SQL error end psql with a nonzero status,
    // which then throws here.
    if (Esegui({"/usr/lib/postgresql/15/bin/psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-h",
            m_cartella.string(), "-U", "zarvo", "-d", database, "-c", comando})
        != 0)
        throw std::runtime_error("psql: " + comando);
}

std::string ServerPostgres::valore(const std::string& database, const std::string& comando) const
{
    const std::filesystem::path uscita = m_cartella / "valore";
    // -A -t prints unaligned rows without headers; the output goes to a "valore" file in the
    // server's folder, overwritten on each call.
    if (Esegui({"/usr/lib/postgresql/15/bin/psql", "-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-h",
                   m_cartella.string(), "-U", "zarvo", "-d", database, "-c", comando},
            uscita)
        != 0)
        throw std::runtime_error("psql: " + comando);
    std::string testo = LeggiFile(uscita);
    // Strips every trailing newline, not only the last.
    while (!testo.empty() && testo.back() == '\n')
        testo.pop_back();
    return testo;
}

void ServerPostgres::uccidi()
{
    script({"uccidi", m_cartella.string()});
}

void ServerPostgres::riavvia()
{
    script({"riavvia", m_cartella.string()});
}

} // namespace zarvo::test
