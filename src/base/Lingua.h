#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// The languages Zarvo speaks; Italian is its own.
enum class Lingua
{
    Italiano,
    Inglese,
};

// "Lingua / Language" in Zarvo's settings: follow the locale, or one of the two.
enum class SceltaLingua
{
    Automatica,
    Italiano,
    Inglese,
};

// The settings' key, and the words its values are written with.
inline constexpr std::string_view sezioneLingua = "Aspetto";
inline constexpr std::string_view chiaveLingua = "Lingua";
std::string_view ValoreSceltaLingua(SceltaLingua scelta);
SceltaLingua SceltaLinguaDaValore(std::string_view valore);

// The choice kept in a settings file; Automatica when it is missing or unknown.
SceltaLingua LeggiSceltaLingua(const std::filesystem::path& impostazioni);

// "it" or "en" as --lang takes it; nothing for any other word.
std::optional<Lingua> LinguaDaOpzione(std::string_view opzione);
std::string_view CodiceLingua(Lingua lingua);

// The user's languages, most wanted first, as the environment gives them:
// LANGUAGE's list, then the first set of LC_ALL, LC_MESSAGES and LANG; a
// C or POSIX locale ignores LANGUAGE, as gettext does.
std::vector<std::string> LingueAmbiente();

// Italian unless the --lang option, else the settings, else the first of
// the user's languages (tags such as "en_GB.UTF-8" or "en-US") asks for English.
Lingua ScegliLingua(
    std::optional<Lingua> opzione, SceltaLingua impostazione, const std::vector<std::string>& lingueUtente);

} // namespace zarvo
