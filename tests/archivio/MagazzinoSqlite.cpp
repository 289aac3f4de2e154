// The library's tests over a SQLite file in the test's folder.
#include "ProveArchivio.h"

namespace zarvo::test {

std::string NuovoArchivio(const std::filesystem::path& cartella, const std::string& nome)
{
    return (cartella / (nome + ".sqlite")).string();
}

} // namespace zarvo::test
