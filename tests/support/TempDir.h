#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

namespace zarvo::test {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the test ends.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& percorso() const { return m_percorso; }
    std::filesystem::path operator/(std::string_view nome) const { return m_percorso / nome; }

    // The names of the entries, sorted, so that a test sees what a write left behind.
    std::vector<std::string> contenuto() const;

private:
    std::filesystem::path m_percorso;
};

std::string LeggiFile(const std::filesystem::path& percorso);
void ScriviFile(const std::filesystem::path& percorso, std::string_view byte);

// Caps the size any file of this process may grow to, so that a write fails
// part-way even for root; SIGXFSZ is ignored meanwhile so the write returns
// EFBIG instead of ending the process. Keep it alive only around the call
// under test: it caps redirected output files too.
class LimiteDimensioneFile
{
public:
    explicit LimiteDimensioneFile(rlim_t byte);
    ~LimiteDimensioneFile();
    LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
    LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

private:
    rlimit m_precedente {};
    void (*m_gestorePrecedente)(int) = nullptr;
};

} // namespace zarvo::test
