#pragma once

#include <filesystem>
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

} // namespace zarvo
