/*
 * Tests how the interface language is chosen. ScegliLingua ranks the --lang option above the saved
 * setting, and the setting above the user's locale list. LinguaDaOpzione accepts only the exact
 * option values. LeggiSceltaLingua reads the setting from a config file and falls back to
 * automatic. LingueAmbiente builds the locale list from the environment, and AmbienteLocale sets
 * those variables for one block and restores them after it.
 */
#include "base/Lingua.h"

#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

struct CasoLingua
{
    const char* descrizione;
    std::optional<Lingua> opzione;
    SceltaLingua impostazione;
    std::vector<std::string> lingueUtente;
    Lingua attesa;
};

TEST(ScegliLingua, TheOptionBeatsTheSettingsWhichBeatTheLocale)
{
    // With no locale the result is Italian. A third language listed first also gives Italian,
    // while C is passed over, so an English entry after C decides.
    const CasoLingua casi[] = {
        {"no locale", std::nullopt, SceltaLingua::Automatica, {}, Lingua::Italiano},
        {"an English locale", std::nullopt, SceltaLingua::Automatica, {"en_GB.UTF-8"}, Lingua::Inglese},
        {"a BCP 47 tag", std::nullopt, SceltaLingua::Automatica, {"en-US", "en"}, Lingua::Inglese},
        {"an Italian locale", std::nullopt, SceltaLingua::Automatica, {"it_IT.UTF-8"}, Lingua::Italiano},
        {"a third language first", std::nullopt, SceltaLingua::Automatica, {"de_DE", "en_US"},
            Lingua::Italiano},
        {"C before English", std::nullopt, SceltaLingua::Automatica, {"C", "en_US"}, Lingua::Inglese},
        {"settings over an English locale", std::nullopt, SceltaLingua::Italiano, {"en_US.UTF-8"},
            Lingua::Italiano},
        {"settings over an Italian locale", std::nullopt, SceltaLingua::Inglese, {"it_IT"}, Lingua::Inglese},
        {"--lang over the settings", Lingua::Italiano, SceltaLingua::Inglese, {"en_US"}, Lingua::Italiano},
        {"--lang en over everything", Lingua::Inglese, SceltaLingua::Italiano, {"it_IT"}, Lingua::Inglese},
    };
    for (const CasoLingua& caso : casi)
        EXPECT_EQ(ScegliLingua(caso.opzione, caso.impostazione, caso.lingueUtente), caso.attesa)
            << caso.descrizione;
}

TEST(LinguaDaOpzione, TakesOnlyItAndEn)
{
    EXPECT_EQ(LinguaDaOpzione("it"), Lingua::Italiano);
    EXPECT_EQ(LinguaDaOpzione("en"), Lingua::Inglese);
    // Matching is exact and case-sensitive: "EN" and "english" give no language.
    EXPECT_EQ(LinguaDaOpzione("EN"), std::nullopt);
    EXPECT_EQ(LinguaDaOpzione("english"), std::nullopt);
}

TEST(LeggiSceltaLingua, ReadsTheKeyTheViewerWritesAndFallsBackToAutomatic)
{
    const test::TempDir cartella;
    const auto file = cartella / "Zarvo.conf";
    // A file that does not exist yet gives Automatica.
    EXPECT_EQ(LeggiSceltaLingua(file), SceltaLingua::Automatica);
    for (const SceltaLingua scelta :
        {SceltaLingua::Italiano, SceltaLingua::Inglese, SceltaLingua::Automatica}) {
        // A Lingua key under [Riproduzione] is set to en, and only the one under [Aspetto] must be
        // read. Each value is written through ValoreSceltaLingua, so writing and reading must
        // agree.
        std::ofstream(file) << "[Riproduzione]\nLingua=en\n\n[Aspetto]\nLingua=" << ValoreSceltaLingua(scelta)
                            << "\n";
        EXPECT_EQ(LeggiSceltaLingua(file), scelta) << ValoreSceltaLingua(scelta);
    }
    // An unknown value falls back to Automatica.
    std::ofstream(file) << "[Aspetto]\nLingua=fr\n";
    EXPECT_EQ(LeggiSceltaLingua(file), SceltaLingua::Automatica);
}

// Sets the locale variables for one test and puts them back after it.
class AmbienteLocale
{
public:
    AmbienteLocale(const char* language, const char* lcAll, const char* lcMessages, const char* lang)
    {
        imposta("LANGUAGE", language);
        imposta("LC_ALL", lcAll);
        imposta("LC_MESSAGES", lcMessages);
        imposta("LANG", lang);
    }
    ~AmbienteLocale()
    {
        // Each variable gets back the value it had, or is removed if it was unset.
        for (const auto& [nome, valore] : m_prima)
            valore ? setenv(nome.c_str(), valore->c_str(), 1) : unsetenv(nome.c_str());
    }

private:
    void imposta(const char* nome, const char* valore)
    {
        // The old value is copied into a std::string, because the pointer getenv returns may not
        // survive the setenv below.
        const char* prima = std::getenv(nome);
        m_prima.emplace_back(nome, prima ? std::optional<std::string>(prima) : std::nullopt);
        // A null value unsets the variable rather than setting it empty.
        valore ? setenv(nome, valore, 1) : unsetenv(nome);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_prima;
};

TEST(LingueAmbiente, ReadsLanguageThenTheFirstLocaleVariableSet)
{
    {
        const AmbienteLocale ambiente(nullptr, nullptr, nullptr, "en_US.UTF-8");
        EXPECT_EQ(LingueAmbiente(), std::vector<std::string> {"en_US.UTF-8"});
    }
    {
        const AmbienteLocale ambiente("en_GB:it", "it_IT.UTF-8", "de_DE", "fr_FR");
        // LANGUAGE is split at colons and comes first; after it comes only LC_ALL, the first one
        // set among the other three.
        EXPECT_EQ(LingueAmbiente(), (std::vector<std::string> {"en_GB", "it", "it_IT.UTF-8"}));
    }
    {
        const AmbienteLocale ambiente(nullptr, "", "en_US", "it_IT");
        // An empty LC_ALL counts as unset, so LC_MESSAGES is used before LANG.
        EXPECT_EQ(LingueAmbiente(), std::vector<std::string> {"en_US"});
    }
    {
        // LANGUAGE means nothing under the C locale.
        const AmbienteLocale ambiente("en", nullptr, nullptr, "C");
        // C is not listed either, so the list is empty.
        EXPECT_TRUE(LingueAmbiente().empty());
    }
}

} // namespace
} // namespace zarvo
