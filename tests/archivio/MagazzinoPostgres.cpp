// The library's tests over PostgreSQL: one server for the whole program,
// a new database for every library a test asks for.
#include "MagazzinoPostgres.h"

#include "ProveArchivio.h"

#include <memory>

namespace zarvo::test {

namespace {

std::unique_ptr<ServerPostgres> server;

class AmbientePostgres : public testing::Environment
{
public:
    void SetUp() override { server = std::make_unique<ServerPostgres>(); }
    void TearDown() override { server.reset(); }
};

[[maybe_unused]] testing::Environment* const ambiente
    = testing::AddGlobalTestEnvironment(new AmbientePostgres);

} // namespace

ServerPostgres& ServerDiProva()
{
    return *server;
}

std::string NuovoArchivio(const std::filesystem::path&, const std::string&)
{
    return server->indirizzo(server->nuovoDatabase());
}

} // namespace zarvo::test
