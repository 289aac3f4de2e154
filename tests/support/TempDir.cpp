/*
 * Scoped helpers for tests that touch the filesystem: a temporary folder created at construction
 * and removed with its contents at destruction, whole-file binary read and write, and a guard that
 * caps file size for its lifetime. The guard saves the previous limit and SIGXFSZ handler and puts
 * both back when it goes.
 */
#include "TempDir.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace zarvo::test {

TempDir::TempDir()
{
    std::string modello = (std::filesystem::temp_directory_path() / "zarvo-test-XXXXXX").string();
    if (!::mkdtemp(modello.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    m_percorso = modello;
}

TempDir::~TempDir()
{
    std::error_code ignorato;
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(m_percorso, ignorato);
}

std::vector<std::string> TempDir::contenuto() const
{
    std::vector<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(m_percorso))
        nomi.push_back(voce.path().filename().string());
    // directory_iterator's order is unspecified, so the names are sorted to compare reliably.
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

std::string LeggiFile(const std::filesystem::path& percorso)
{
    std::ifstream file(percorso, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + percorso.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void ScriviFile(const std::filesystem::path& percorso, std::string_view byte)
{
    std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
    file.write(byte.data(), static_cast<std::streamsize>(byte.size()));
    // Checked after the write, so a failed open and a short write both throw.
    if (!file)
        throw std::runtime_error("cannot write " + percorso.string());
}

LimiteDimensioneFile::LimiteDimensioneFile(rlim_t byte)
{
    ::getrlimit(RLIMIT_FSIZE, &m_precedente);
    // Ignored so that a write past the cap fails with an error instead of ending the process.
    m_gestorePrecedente = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; the hard limit is kept so the destructor can restore the old
    // soft limit.
    const rlimit limite {byte, m_precedente.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
        throw std::system_error(errno, std::generic_category(), "setrlimit");
}

LimiteDimensioneFile::~LimiteDimensioneFile()
{
    ::setrlimit(RLIMIT_FSIZE, &m_precedente);
    std::signal(SIGXFSZ, m_gestorePrecedente);
}

} // namespace zarvo::test
