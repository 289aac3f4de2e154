/*
 * Chooses the interface language from the --lang option, then the saved setting, then the
 * environment's locales. LingueAmbiente collects locale tags in order of preference, and
 * ScegliLingua walks them. The settings helpers convert between SceltaLingua and the words stored
 * under sezioneLingua and chiaveLingua.
 */
#include "Lingua.h"

#include "Impostazioni.h"

#include <cstdlib>

namespace zarvo {

namespace {

std::string variabile(const char* nome)
{
    const char* valore = std::getenv(nome);
    // An unset variable and an empty one both give an empty string.
    return valore ? std::string(valore) : std::string();
}

// The language part of a tag: "en" of "en_US.UTF-8@euro" or "en-GB".
std::string_view linguaggioDi(std::string_view etichetta)
{
    // With no separator the whole tag is the language, so "en" stays "en".
    return etichetta.substr(0, etichetta.find_first_of("_-.@"));
}

} // namespace

std::string_view ValoreSceltaLingua(SceltaLingua scelta)
{
    switch (scelta) {
    case SceltaLingua::Italiano:
        return "it";
    case SceltaLingua::Inglese:
        return "en";
    case SceltaLingua::Automatica:
        break;
    }
    // Automatica, and any value outside the enum, is written as "auto".
    return "auto";
}

SceltaLingua SceltaLinguaDaValore(std::string_view valore)
{
    // Only "it" and "en" are recognised; "auto" and any other word fall back to Automatica.
    if (const auto lingua = LinguaDaOpzione(valore))
        return *lingua == Lingua::Inglese ? SceltaLingua::Inglese : SceltaLingua::Italiano;
    return SceltaLingua::Automatica;
}

SceltaLingua LeggiSceltaLingua(const std::filesystem::path& impostazioni)
{
    return SceltaLinguaDaValore(LeggiValore(impostazioni, sezioneLingua, chiaveLingua));
}

std::optional<Lingua> LinguaDaOpzione(std::string_view opzione)
{
    if (opzione == "it")
        return Lingua::Italiano;
    if (opzione == "en")
        return Lingua::Inglese;
    return std::nullopt;
}

std::string_view CodiceLingua(Lingua lingua)
{
    return lingua == Lingua::Inglese ? "en" : "it";
}

std::vector<std::string> LingueAmbiente()
{
    std::string locale;
    // The first non-empty variable wins, in the order LC_ALL, LC_MESSAGES, LANG.
    for (const char* nome : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = variabile(nome); !locale.empty())
            break;
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return {};
    std::vector<std::string> lingue;
    const std::string elenco = variabile("LANGUAGE");
    for (std::size_t inizio = 0; inizio < elenco.size();) {
        // Example: LANGUAGE "en_GB::fr" gives "en_GB" and "fr"; the empty item between the colons
        // is skipped.
        const std::size_t fine = std::min(elenco.find(':', inizio), elenco.size());
        if (fine > inizio)
            lingue.push_back(elenco.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    // The locale itself always comes after the LANGUAGE entries.
    lingue.push_back(locale);
    return lingue;
}

Lingua ScegliLingua(
    std::optional<Lingua> opzione, SceltaLingua impostazione, const std::vector<std::string>& lingueUtente)
{
    if (opzione)
        return *opzione;
    switch (impostazione) {
    case SceltaLingua::Italiano:
        return Lingua::Italiano;
    case SceltaLingua::Inglese:
        return Lingua::Inglese;
    case SceltaLingua::Automatica:
        break;
    }
    for (const std::string& etichetta : lingueUtente) {
        const std::string_view lingua = linguaggioDi(etichetta);
        if (lingua.empty() || lingua == "C" || lingua == "POSIX")
            continue;
        // Only the first usable tag decides: "fr_FR" before "en_US" gives Italian without looking
        // on to the English tag.
        return lingua == "en" ? Lingua::Inglese : Lingua::Italiano;
    }
    return Lingua::Italiano;
}

} // namespace zarvo
