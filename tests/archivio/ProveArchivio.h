#pragma once

// What the library's tests share: games made by the simulator, the reading
// of a folder that the library must agree with, and where a test keeps its
// library. The same tests run over a SQLite file and over a PostgreSQL
// database: each test program links the storage it tries (Magazzino*.cpp).

#include "archivio/Archivio.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zarvo::test {

// A new empty library for a test, named nome: a SQLite file in the folder,
// or a database of its own on the test's server. Its address.
std::string NuovoArchivio(const std::filesystem::path& cartella, const std::string& nome = "archivio");

inline Archivio Apri(const std::string& indirizzo)
{
    return Archivio(Archivio::ApriDeposito(indirizzo));
}

inline void simula(const std::string& argomenti, const std::filesystem::path& zrv)
{
    const std::string comando = std::string(ZARVO_SIM) + " " + argomenti + " -o '" + zrv.string() + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
}

// A folder of games of both table sizes, some in a subfolder, one name in capitals.
inline void cartellaDiPartite(const std::filesystem::path& cartella, int quante = 4)
{
    std::filesystem::create_directories(cartella / "vecchie");
    const char* const giochi[] = {
        "--players 2 --hands 2",
        "--players 4 --hands 3",
        "--players 4 --hands 2 --seating mirror",
        "--players 2 --hands 3 --style pickup",
    };
    for (int i = 0; i < quante; ++i) {
        const std::string nome = i == 1 ? "SERA.ZRV" : "partita-" + std::to_string(i) + ".zrv";
        simula(giochi[i % 4] + std::string(" --seed ") + std::to_string(100 + i),
            (i % 2 ? cartella / "vecchie" : cartella) / nome);
    }
}

// What reading the folder afresh gives, through the filter's conditions.
inline Raccolta letturaDiretta(
    const std::filesystem::path& cartella, const std::function<bool(const RiassuntoPartita&)>& tiene)
{
    Raccolta raccolta = LeggiPartite({cartella.string()});
    std::erase_if(raccolta.partite, [&](const RiassuntoPartita& p) { return !tiene(p); });
    return raccolta;
}

inline void uguali(const Raccolta& attesa, const Raccolta& archiviata)
{
    ASSERT_EQ(archiviata.partite.size(), attesa.partite.size());
    for (std::size_t i = 0; i < attesa.partite.size(); ++i)
        EXPECT_TRUE(archiviata.partite[i] == attesa.partite[i]) << attesa.partite[i].file;
    ASSERT_EQ(archiviata.nonLetti.size(), attesa.nonLetti.size());
    for (std::size_t i = 0; i < attesa.nonLetti.size(); ++i) {
        EXPECT_EQ(archiviata.nonLetti[i].file, attesa.nonLetti[i].file);
        EXPECT_EQ(archiviata.nonLetti[i].errore, attesa.nonLetti[i].errore);
    }
}

// A clean scan's answer, to compare the others with.
inline Raccolta scansionePulita(const std::filesystem::path& cartella, const std::string& indirizzo)
{
    Archivio archivio = Apri(indirizzo);
    archivio.Aggiungi({cartella.string()});
    return archivio.RaccoltaFiltrata();
}

} // namespace zarvo::test
