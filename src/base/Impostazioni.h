#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

// The settings the Ombrelio client writes, read by the viewer and the
// headless tool alike, without a window toolkit; nothing here writes them.
//
// Where the viewer keeps the user's name: the per-user settings of the
// application "Ombrelio2013" in Qt's native format on Linux, an INI file.
std::filesystem::path PercorsoImpostazioni();

// Zarvo's own settings file, the one the viewer writes through QSettings.
std::filesystem::path PercorsoImpostazioniZarvo();

// A value of an INI file as Qt writes it, as UTF-8; empty when the file,
// the section or the key is missing.
std::string LeggiValore(
    const std::filesystem::path& impostazioni, std::string_view sezione, std::string_view chiave);

// The user's name on the service (section "Installazione", key "Utente") as
// Windows-1252 bytes, like the names in the game files; empty when unset.
std::string LeggiNomeUtente(const std::filesystem::path& impostazioni);

// The user's name from the settings in their usual place.
std::string NomeUtente();
// The chair a replay is seen from, as every face chooses it: the name given
// (as typed, UTF-8), else the user's name from the settings; Windows-1252.
std::string NomeUtente(const std::optional<std::string>& indicato);

// Where the user's games are, "Le mie partite": beside the program, where a
// copy of Zarvo kept with the game client finds the client's games and the
// open dialog has always looked, else in the home folder, the only place an
// installed Zarvo (in /usr/bin) can find them; empty when neither exists.
// The open dialog, the statistics and the library all start from it.
std::filesystem::path CartellaLeMiePartite(
    const std::filesystem::path& cartellaProgramma, const std::filesystem::path& casa);

} // namespace zarvo
