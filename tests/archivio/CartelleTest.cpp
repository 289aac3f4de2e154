// The one walk of the player's folders: the statistics and the library find
// the same games under the same paths, links to folders followed once.

#include "archivio/Archivio.h"
#include "log/CartellePartite.h"
#include "stats/Raccolta.h"
#include "stats/RicercaPartite.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

namespace fs = std::filesystem;
using test::ScriviFile;
using test::TempDir;

void simula(const std::string& argomenti, const fs::path& zrv)
{
    const std::string comando = std::string(ZARVO_SIM) + " " + argomenti + " -o '" + zrv.string() + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
}

// partite/ holds a game, a subfolder with one, a link to a folder outside
// with one, a second link to that same folder and a link back to itself.
struct CartelleConCollegamenti
{
    TempDir dir;
    fs::path partite = dir / "partite";

    CartelleConCollegamenti()
    {
        fs::create_directories(partite / "sotto");
        fs::create_directories(dir / "fuori");
        simula("--players 2 --hands 2 --seed 31", partite / "a.zrv");
        simula("--players 4 --hands 2 --seed 32", partite / "sotto" / "B.ZRV");
        simula("--players 2 --hands 3 --seed 33", dir / "fuori" / "c.zrv");
        ScriviFile(partite / "note.txt", "non una partita");
        fs::create_directory_symlink("../fuori", partite / "collegata");
        fs::create_directory_symlink(dir / "fuori", partite / "di nuovo");
        fs::create_directory_symlink(partite, partite / "sotto" / "giro");
    }

    std::vector<std::string> attese() const
    {
        return {(partite / "a.zrv").string(), (partite / "collegata" / "c.zrv").string(),
            (partite / "sotto" / "B.ZRV").string()};
    }
};

TEST(EsploraCartelle, FollowsLinksToFoldersEnteringEachFolderOnce)
{
    const CartelleConCollegamenti cartelle;
    const CartelleEsplorate esplorate = EsploraCartelle({cartelle.partite.string()});
    std::vector<std::string> partite;
    for (const FileTrovato& file : esplorate.partite)
        partite.push_back(file.percorso);
    EXPECT_EQ(partite, cartelle.attese());
    EXPECT_EQ(esplorate.cartelle,
        (std::vector<std::string> {cartelle.partite.string(), (cartelle.partite / "collegata").string(),
            (cartelle.partite / "sotto").string()}));
    EXPECT_TRUE(esplorate.illeggibili.empty());
    // A folder given twice, or inside another given, is walked once; a file given is taken as it is.
    const CartelleEsplorate due
        = EsploraCartelle({(cartelle.partite / "sotto").string(), cartelle.partite.string(),
            (cartelle.partite / "note.txt").string(), (cartelle.dir / "assente").string()});
    EXPECT_EQ(due.partite.size(), 4U);
    EXPECT_EQ(due.assenti, (std::vector<std::string> {(cartelle.dir / "assente").string()}));
}

// The fault this walk mends: a linked subfolder counted by the library but
// not by the statistics of the same folder.
TEST(EsploraCartelle, TheStatisticsAndTheLibraryCountALinkedFolderAlike)
{
    const CartelleConCollegamenti cartelle;
    EXPECT_EQ(TrovaPartite({cartelle.partite.string()}).file, cartelle.attese());
    const Raccolta statistiche = LeggiPartite({cartelle.partite.string()});
    Archivio archivio(cartelle.dir / "archivio.sqlite");
    const EsitoScansione scansione = archivio.Aggiungi({cartelle.partite.string()});
    EXPECT_EQ(scansione.aggiunte, 3);
    const Raccolta archiviata = archivio.RaccoltaFiltrata();
    ASSERT_EQ(statistiche.partite.size(), 3U);
    ASSERT_EQ(archiviata.partite.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(archiviata.partite[i].file, statistiche.partite[i].file);
}

} // namespace
} // namespace zarvo
