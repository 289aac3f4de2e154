#include "base/Traduzione.h"

#include "base/Impostazioni.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

struct CasoTraduzione
{
    const char* contesto;
    const char* italiano;
    const char* inglese;
};

// The catalogue the build made from translations/zarvo_en.ts: a text of the
// table, of the score window, of the headless tool, one with accents, one
// with an apostrophe, one spanning lines; and what it does not have.
TEST(Traduci, GivesTheCatalogueTextUnderItsContext)
{
    const CasoTraduzione casi[] = {
        {"zarvo::Tavolo", "Turno di:", "Turn:"},
        {"zarvo::Tavolo", "%1 a %2", "%1 to %2"},
        {"zarvo::Tavolo", "La mano \xC3\xA8 terminata !", "The hand is over!"},
        {"zarvo::StilePunteggio", "Carte scese", "Cards melded"},
        {"zarvo-cli", "il file non esiste", "no such file"},
        {"ElencoPartite", "L'altro lato", "The other side"},
        {"zarvo::FinestraTavolo", "Ridisegna il tavolo", "Redraw the table"},
        // The same Italian word is another text in another context.
        {"ColonneFigure", "Partite", "Games"},
        {"ColonneFigure", "Chiuso", "Caught"},
        {"Rilievi", "Chiuso con carte in mano", "Caught with cards in hand"},
        // Nothing filed: the text as it is.
        {"zarvo::Tavolo", "Mano di prova", "Mano di prova"},
        {"nessun::Contesto", "Turno di:", "Turno di:"},
        {"zarvo::Tavolo", "", ""},
    };
    for (const CasoTraduzione& caso : casi) {
        EXPECT_EQ(Traduci(Lingua::Inglese, caso.contesto, caso.italiano), caso.inglese) << caso.italiano;
        EXPECT_EQ(Traduci(Lingua::Italiano, caso.contesto, caso.italiano), caso.italiano) << caso.italiano;
    }
}

TEST(Traduci, TheCatalogueIsSortedForItsSearchWithEveryTextOnce)
{
    const auto voci = CatalogoInglese();
    ASSERT_GT(voci.size(), 250U);
    const auto chiave = [](const VoceCatalogo& voce) { return std::pair(voce.contesto, voce.italiano); };
    EXPECT_TRUE(std::ranges::is_sorted(voci, {}, chiave));
    EXPECT_EQ(std::ranges::adjacent_find(voci, {}, chiave), voci.end());
    // Every entry is found by the search it was sorted for.
    for (const VoceCatalogo& voce : voci)
        EXPECT_EQ(Traduci(Lingua::Inglese, voce.contesto, voce.italiano).data(), voce.inglese.data())
            << voce.contesto << ": " << voce.italiano;
}

TEST(TraduciCp1252, TranslatesTheCoresBytesAndKeepsWhatItCannot)
{
    EXPECT_EQ(TraduciCp1252(Lingua::Inglese, "zarvo::TestiDelNucleo",
                  "Il file scelto \xE8 corrotto e non pu\xF2 essere aperto."),
        "The chosen file is damaged and cannot be opened.");
    EXPECT_EQ(
        TraduciCp1252(Lingua::Inglese, "zarvo::Tavolo", "La partita \xE8 terminata !"), "The match is over!");
    // A byte with no character in the code page comes back as it went.
    EXPECT_EQ(TraduciCp1252(Lingua::Inglese, "zarvo::Tavolo", "Nicol\xF2 \x81"), "Nicol\xF2 \x81");
    EXPECT_EQ(TraduciCp1252(Lingua::Italiano, "zarvo::Tavolo", "Turno di:"), "Turno di:");
}

TEST(Riempi, PutsEachValueInItsPlaceOnce)
{
    EXPECT_EQ(Riempi("%1 a %2", {"800", "715"}), "800 a 715");
    EXPECT_EQ(Riempi("%2 before %1", {"a", "b"}), "b before a");
    // A value holding a place is not filled again; a place with no value stays.
    EXPECT_EQ(Riempi("%1 e %2", {"50%2", "x"}), "50%2 e x");
    EXPECT_EQ(Riempi("%1 e %3", {"a"}), "a e %3");
    EXPECT_EQ(Riempi("100%", {"a"}), "100%");
    EXPECT_EQ(Riempi("%1%2%3%4%5%6%7%8%9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}), "123456789");
}

// "Le mie partite": beside the program first, then in the home folder, and
// only a folder counts.
TEST(CartellaLeMiePartite, BesideTheProgramThenInTheHomeFolder)
{
    test::TempDir dir;
    const auto programma = dir / "programma";
    const auto casa = dir / "casa";
    std::filesystem::create_directories(programma);
    std::filesystem::create_directories(casa);
    EXPECT_EQ(CartellaLeMiePartite(programma, casa), std::filesystem::path());
    test::ScriviFile(programma / "Le mie partite", "un file, non una cartella");
    EXPECT_EQ(CartellaLeMiePartite(programma, casa), std::filesystem::path());
    std::filesystem::create_directories(casa / "Le mie partite");
    EXPECT_EQ(CartellaLeMiePartite(programma, casa), casa / "Le mie partite");
    std::filesystem::remove(programma / "Le mie partite");
    std::filesystem::create_directories(programma / "Le mie partite");
    EXPECT_EQ(CartellaLeMiePartite(programma, casa), programma / "Le mie partite");
    EXPECT_EQ(CartellaLeMiePartite({}, casa), casa / "Le mie partite");
}

TEST(NomeUtente, TheNameGivenBeatsTheSettings)
{
    EXPECT_EQ(NomeUtente(std::optional<std::string>("Nicol\xC3\xB2")), "Nicol\xF2");
    EXPECT_EQ(NomeUtente(std::optional<std::string>()), NomeUtente());
}

} // namespace
} // namespace zarvo
